/*
 * Defines the built-in category constants and the tree that each document's library makes of them.
 * The macros define a constant and, through Declare, enter it in one list while static objects are
 * initialised. A CategoryLibrary later copies that list into its own tree, directly below the
 * root. The lookups at the end reach the library through the document and climb the tree to find a
 * top category.
 */
#include "headless/Model/Categories.h"

#include "headless/Model/Document.h"
#include "vy/Categories.h"

using kort::UniIdentity;

namespace
{

std::vector<UniIdentity>& BuiltInCategories()
{
    // Local to the function so that it exists by the time the first constant below is initialised.
    static std::vector<UniIdentity> s_categories;
    return s_categories;
}

UniIdentity Declare(const wchar_t* key, const wchar_t* name)
{
    // Returns a copy, since a reference into the vector would dangle as soon as a later entry
    // makes it grow.
    return BuiltInCategories().emplace_back(headless::MakeUid(key, name));
}

// Climbs until the next parent is the root or invalid. With root > A > B > C, both C and A give A.
// A category without a valid parent gives itself, and then the result refers to the argument,
// which must outlive it.
const UniIdentity& TopIn(const kort::IUidTree& tree, const UniIdentity& category)
{
    const UniIdentity* pTop = &category;
    for (const UniIdentity* pParent = &tree.GetParent(category); pParent->IsValid() && *pParent != tree.GetRoot();
         pParent = &tree.GetParent(*pParent))
        pTop = pParent;
    return *pTop;
}

} // namespace

// The key serves as both the constant's name and its identity: BICU_TRENCH becomes a member of
// that name, made from the text L"BICU_TRENCH". Renaming a key therefore changes the identity too.
#define KORT_CATEGORY(key, name) const UniIdentity kort::BuiltInCategoryUniIdentities::key = Declare(L"" #key, name)
#define VY_CATEGORY(key, name) const UniIdentity vy::TarvikCategoryUniIdentities::key = Declare(L"" #key, name)

// These run from top to bottom at start-up, and that order is the order in the tree. A
// CategoryLibrary built by a static object in another file could come too early and miss some of
// them.
KORT_CATEGORY(BICU_STRUCTURE_WALL, L"墙");
KORT_CATEGORY(BICU_STRUCTURE_COLUMN, L"柱");
KORT_CATEGORY(BICU_STRUCTURE_BEAM, L"梁");
KORT_CATEGORY(BICU_BASIC_BEAM, L"基础梁");
KORT_CATEGORY(BICU_CONTINUOUS_BEAM, L"连续梁");
KORT_CATEGORY(BICU_CONTINUOUS_BASIC_BEAM, L"连续基础梁");
KORT_CATEGORY(BICU_STRUCTURE_FLOOR, L"楼板");
KORT_CATEGORY(BICU_NEW_ROOF, L"屋顶");
KORT_CATEGORY(BICU_NEW_COMBINED_STAIR, L"组合楼梯");
KORT_CATEGORY(BICU_PARAMETRIC_STAIR, L"参数化楼梯");
KORT_CATEGORY(BICU_LINE_FAMILY, L"线式构件");
KORT_CATEGORY(BICU_TRENCH, L"地沟");
KORT_CATEGORY(BICU_NEW_DOOR, L"门");
KORT_CATEGORY(BICU_NEW_WINDOW, L"窗");
KORT_CATEGORY(BICU_STRUCTURE_WALL_HOLE, L"墙洞");
KORT_CATEGORY(BICU_STRUCTURE_PLATE_HOLE, L"板洞");
KORT_CATEGORY(BICU_ELEMENT_OPENING, L"开洞关系");
KORT_CATEGORY(BICU_INSTANCE_JOIN, L"连接关系");
KORT_CATEGORY(BICU_MODEL_LINE, L"模型线");
KORT_CATEGORY(BICU_REFERENCE_PLANE, L"参照平面");
KORT_CATEGORY(BICU_NEW_GRID, L"轴网");
KORT_CATEGORY(BICU_ELEVATION, L"参照标高");
KORT_CATEGORY(BICU_NEW_ELEVATION, L"标高");
KORT_CATEGORY(BICU_DRAWING_LINE, L"详图线");
KORT_CATEGORY(BICU_LEVEL_DIMENSION, L"标高标注");
KORT_CATEGORY(BICU_ANGULAR_DIMENSION, L"角度标注");
KORT_CATEGORY(BICU_COORDINATE_DIMENSION, L"坐标标注");
KORT_CATEGORY(BICU_DEFAULT_VIEW_PORT, L"视口");
KORT_CATEGORY(BICU_ELEVATION_VIEW_SYMBOL, L"立面符号");
KORT_CATEGORY(BICU_SECTION_VIEW_SYMBOL, L"剖面符号");
KORT_CATEGORY(BICU_SECTION_VIEW_SYMBOL_BORDER, L"剖面框");
KORT_CATEGORY(BICU_SECTION_VIEW_SYMBOL_LINE, L"剖切线");
KORT_CATEGORY(BICU_VIEW_SYMBOL_AUXILIARY_BORDER, L"视图符号辅助框");
KORT_CATEGORY(BICU_TEMP_STYLE, L"临时样式");

// These go into the same list, after the ones above.
VY_CATEGORY(BICU_STAIR_STEP, L"梯段");
VY_CATEGORY(BICU_STAIR_PLATFORM, L"楼梯平台");
VY_CATEGORY(BICU_SURFACE_DIVISION, L"表面分割");
VY_CATEGORY(VY_DRAWING_RAMP_LANDING, L"坡道平台");
VY_CATEGORY(VY_DRAWING_RAMP_SEGMENT, L"坡道段");
VY_CATEGORY(VY_DRAWING_RAMP_RAFT_FLOOR, L"坡道筏板");
VY_CATEGORY(VY_DRAWING_RAMP_SLAB, L"坡道板");
VY_CATEGORY(VY_POST_POURED_STRIP, L"后浇带");
VY_CATEGORY(VY_STRIP_FOUNDATION, L"条形基础");
VY_CATEGORY(VY_ASSEMBLY, L"部件");
VY_CATEGORY(VY_TOPOGRAPHY, L"地形");
VY_CATEGORY(VY_EXCAVATION, L"开挖");
VY_CATEGORY(VY_BACKFILLING, L"回填");
VY_CATEGORY(VY_LEVELSITE, L"场地平整");
VY_CATEGORY(VY_WATERS, L"水域");
VY_CATEGORY(VY_FLOWSECTION, L"流水段");
VY_CATEGORY(VY_REGIONELEMENT, L"面域");
// The shared prefix makes no hierarchy: this and the ones below are siblings of VY_REGIONELEMENT,
// not its children.
VY_CATEGORY(VY_REGIONELEMENT_PLANT_LAWN, L"草坪");
VY_CATEGORY(VY_REGIONELEMENT_DRY_FARM, L"旱地");
VY_CATEGORY(VY_REGIONELEMENT_WATER_STONE, L"水磨石地面");
VY_CATEGORY(VY_REGIONELEMENT_FLOOR_TILE, L"地砖");
VY_CATEGORY(VY_REGIONELEMENT_FLOOR_TILE_1, L"地砖1");
VY_CATEGORY(VY_REGIONELEMENT_ASPHALT, L"沥青地面");
VY_CATEGORY(VY_REGIONELEMENT_ASPHALT_1, L"沥青地面1");
VY_CATEGORY(VY_REGIONELEMENT_CEMENT, L"水泥地面");
VY_CATEGORY(VY_REGIONELEMENT_CONCRETE, L"混凝土地面");
VY_CATEGORY(VY_REGIONELEMENT_GRAVEL, L"碎石地面");

namespace headless
{

CategoryLibrary::CategoryLibrary() : m_tree(MakeUid(L"Category", L"类别"))
{
    // Every built-in category becomes a direct child of the root, so each is its own top category.
    // Only categories added deeper give TopOf something to climb.
    for (const UniIdentity& category : BuiltInCategories())
        m_tree.Add(category, m_tree.GetRoot());
}

// May return the argument itself, so don't keep the result of a call with a temporary.
const UniIdentity& CategoryLibrary::TopOf(const UniIdentity& category) const
{
    return TopIn(m_tree, category);
}

} // namespace headless

const kort::ICategoryLibrary* kort::ICategoryLibrary::Get(const IDocument* pDoc)
{
    return pDoc ? &headless::Document::From(pDoc)->Categories() : nullptr;
}

const kort::IUidTree* vy::VyCategoryUtils::GetUidTree(const kort::IDocument* pDoc)
{
    return pDoc ? &headless::Document::From(pDoc)->Categories().Tree() : nullptr;
}

UniIdentity vy::VyCategoryUtils::GetTopCategory(const kort::IDocument* pDoc, const kort::IUidTree* pTree,
                                                const UniIdentity& category)
{
    // The tree that is climbed is `pTree`; the document is only tested for null. If either is
    // missing, the category counts as its own top.
    return pDoc && pTree ? TopIn(*pTree, category) : category;
}
