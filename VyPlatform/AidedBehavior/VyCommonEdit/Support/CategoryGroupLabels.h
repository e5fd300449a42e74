#pragma once

#include "Support/Text.h"

// The names of the groups in which categories are listed, translated when the library is loaded.
namespace vy
{

inline const std::wstring CATEGORY_GROUP_LABEL_CONSTRUCTION_SITE = Tr(L"施工场布");
inline const std::wstring CATEGORY_GROUP_LABEL_CONSTRUCTION_SECTION = Tr(L"施工段");
inline const std::wstring CATEGORY_GROUP_LABEL_PRODUCT_COMPONENTS = Tr(L"TRAVIK构件");
inline const std::wstring CATEGORY_GROUP_LABEL_FOUNDATION = Tr(L"基础");
inline const std::wstring CATEGORY_GROUP_LABEL_IMPORTED_OBJECTS = Tr(L"导入对象");
inline const std::wstring CATEGORY_GROUP_LABEL_LINKED_OBJECTS = Tr(L"链接对象");
inline const std::wstring CATEGORY_GROUP_LABEL_MAIN_STRUCTURE = Tr(L"主体结构");
inline const std::wstring CATEGORY_GROUP_LABEL_POSITIONING = Tr(L"定位");
inline const std::wstring CATEGORY_GROUP_LABEL_TERRAIN_PIT = Tr(L"地形基坑");
inline const std::wstring CATEGORY_GROUP_LABEL_CUSTOM_COMPONENTS = Tr(L"自定义构件");
inline const std::wstring CATEGORY_GROUP_LABEL_VIEW_ANNOTATIONS = Tr(L"视图注释");

} // namespace vy
