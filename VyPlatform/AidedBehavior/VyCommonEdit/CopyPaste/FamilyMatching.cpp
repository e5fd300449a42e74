/*
 * Finds or makes, in a target document, the family and type that stand for those of a source
 * element. A family is first compared with those of the target, and only when none fits is it
 * loaded through the clipboard's callback, under a name chosen beforehand. GetOrCreateTargetFamily
 * has to run before GetOrCreateTargetType, which takes the matched family's id and adds a missing
 * type to that family. System types have no family and are only looked up by category and name.
 */
#include "CopyPaste/FamilyMatching.h"

#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Text.h"
#include "VyCommonEdit/ClipBoard.h"
#include "vy/ElementUtils.h"

#include <limits>

namespace vy
{
namespace
{

using kort::ElementId;

// The bracket is left open on purpose of the number that follows: a copy is named with this text,
// a number and the closing bracket, so this much is common to all copies.
std::wstring CopySuffix()
{
    return Tr(L"（副本");
}

std::vector<kort::UniIdentity> GetFamilyParameterUids(const kort::IFamilyType* pType)
{
    VY_CHECK(pType, L"函数的参数非法!", {});
    std::vector<kort::UniIdentity> uids;
    for (const kort::IFamilyParameter* pParameter : pType->GetParameters())
    {
        VY_CHECK_ITEM(pParameter, L"famParam为空！");
        uids.push_back(pParameter->GetDefinitionUid());
    }
    return uids;
}

bool CheckIfTheSameFamily(const kort::IFamily& source, const kort::IFamily& target)
{
    VY_CHECK(source.GetBasicInformation(), L"pFamilySrcBasic为空！", false);
    VY_CHECK(target.GetBasicInformation(), L"pFamilyTargetBasic为空！", false);
    // The name is cut at the first copy suffix, and is kept whole when there is none. "Desk（副本2）"
    // becomes "Desk", so it matches both "Desk" and "Desk（副本3）".
    const auto plainName = [](const kort::IFamily& family) {
        const std::wstring& name = family.GetBasicInformation()->GetName();
        return name.substr(0, name.find(CopySuffix()));
    };
    if (CategoryOf(source) != CategoryOf(target) || plainName(source) != plainName(target))
        return false;

    const auto sourceTypes = source.GetFamilyTypes();
    const auto targetTypes = target.GetFamilyTypes();
    VY_CHECK(!sourceTypes.empty() && !targetTypes.empty() && sourceTypes.front() && targetTypes.front(),
             L"族下面应该至少有一个族类型！", false);
    // Only the first type of each family is read. The uids are compared in sequence, so the same
    // parameters in another order make a different family.
    return GetFamilyParameterUids(sourceTypes.front().get()) == GetFamilyParameterUids(targetTypes.front().get());
}

/// The name itself while that is free, else with a number above those that its copies have.
std::wstring GetNewFamilyName(const kort::IDocument* pDocTo, const std::wstring& name)
{
    VY_CHECK(pDocTo, L"pDocTo为空！", {});
    std::set<std::wstring> names;
    for (const kort::IFamily* pFamily : kort::IFamily::GetAllFamilies(pDocTo))
    {
        VY_CHECK_ITEM(pFamily, L"familyTarget为空！");
        VY_CHECK_ITEM(pFamily->GetBasicInformation(), L"pFamilyTargetBasic为空！");
        names.insert(pFamily->GetBasicInformation()->GetName());
    }
    if (!names.contains(name))
        return name;

    const std::wstring prefix = name + CopySuffix();
    const std::wstring closing = Tr(L"）");
    // Gaps are not filled. With "Desk", "Desk（副本1）" and "Desk（副本4）" taken, `next` goes from 1 to 2
    // and then to 5, and the new name is "Desk（副本5）".
    int next = 1;
    for (const std::wstring& taken : names)
    {
        // The name may hold a closing bracket of its own, so the search begins after it.
        const std::size_t end = taken.starts_with(prefix) ? taken.find(closing, prefix.size()) : std::wstring::npos;
        // Names that do not start with the prefix, or that go on after the closing bracket, are no
        // numbered copies and do not count.
        if (end == std::wstring::npos || end + closing.size() != taken.size())
            continue;
        const std::wstring digits = taken.substr(prefix.size(), end - prefix.size());
        // The number counts only if the text between the brackets is made of digits and blanks.
        // The largest int is left out because adding 1 to it would overflow.
        if (const int number = ReadInteger(digits);
            digits.find_first_not_of(L" 0123456789") == std::wstring::npos && number < std::numeric_limits<int>::max())
            next = std::max(next, number + 1);
    }
    return prefix + std::to_wstring(next) + closing;
}

ElementId LoadFamily(const kort::IDocument* pDocFrom, const kort::IFamily& source, kort::IDocument* pDocTo)
{
    VY_CHECK(source.GetBasicInformation(), L"pFamilySrcBasic为空", ElementId::InvalidID);
    const std::wstring& name = source.GetBasicInformation()->GetName();
    // The free name has to be worked out before loading. Afterwards the loaded family would itself
    // be among the names taken, and would get a number without need.
    const std::wstring newName = GetNewFamilyName(pDocTo, name);
    const kort::IFamilyConfigElement* pConfig =
        kort::IFamilyConfigElement::GetFamilyConfigElementByName(pDocFrom, name);
    VY_CHECK(pConfig, L"FamilyConfigElement为空", ElementId::InvalidID);

    const ClipBoard* pClipBoard = ClipBoard::Get();
    VY_CHECK(pClipBoard, L"获取默认的粘贴板管理器失败", ElementId::InvalidID);
    const ClipBoard::LoadFamilyCallBack load = pClipBoard->GetLoadFamilyCallBack();
    // Without a registered callback nothing can be loaded, and the answer is the invalid id.
    const kort::IFamily* pLoaded = load ? load(pDocTo, pConfig->GetLoadText(pDocFrom)) : nullptr;
    VY_CHECK(pLoaded && pLoaded->GetBasicInformation(), L"获取Family异常!", ElementId::InvalidID);

    // Going by the name it was loaded under finds the new family, also where the source's was itself a numbered copy.
    const std::wstring loadedName = pLoaded->GetBasicInformation()->GetName();
    // Renaming is tried only when the family did not arrive under the wanted name. If it fails the
    // answer is the invalid id, although the family is in the target by then.
    VY_CHECK(loadedName == newName || kort::FamilyUtils::RenameFamily(pDocTo, loadedName, newName), L"族重命名失败!",
             ElementId::InvalidID);
    return pLoaded->GetId();
}

// Both category and name have to agree, and the first hit is taken. The caller must have checked
// the type's basic information, which is read here unchecked.
ElementId FindSystemType(const kort::IElement& type, const kort::IDocument* pDocTo)
{
    VY_CHECK(kort::quick_cast<kort::IGenericType>(&type), L"这个类型Type不能获取族却不是系统类型!",
             ElementId::InvalidID);
    for (const kort::IElement* pTarget : LumoDocUtils::GetElementsByCategory(pDocTo, CategoryOf(type)))
    {
        VY_CHECK_ITEM(pTarget, L"systemTypeTarget为空!");
        VY_CHECK_ITEM(pTarget->GetBasicInformation(), L"pSystemTypeTargetBasic为空!");
        if (kort::quick_cast<kort::IGenericType>(pTarget) &&
            pTarget->GetBasicInformation()->GetName() == type.GetBasicInformation()->GetName())
            return pTarget->GetId();
    }
    return ElementId::InvalidID;
}

} // namespace

ElementId GetOrCreateTargetFamily(const kort::IDocument* pDocFrom, const kort::IFamily* pFamily,
                                  kort::IDocument* pDocTo)
{
    VY_CHECK(pDocFrom && pFamily && pDocTo, L"输入的参数异常!", ElementId::InvalidID);
    for (const kort::IFamily* pTarget : kort::IFamily::GetAllFamilies(pDocTo))
    {
        VY_CHECK_ITEM(pTarget, L"familyTarget为空!");
        VY_CHECK_ITEM(pTarget->GetBasicInformation(), L"pFamilyTargetBasic为空!");
        if (!CheckIfTheSameFamily(*pFamily, *pTarget))
            continue;
        const std::wstring& name = pTarget->GetBasicInformation()->GetName();
        // A match that has no config element under its name in the target is passed over. The
        // search goes on, and may end in loading the family anew.
        VY_CHECK_ITEM(kort::IFamilyConfigElement::GetFamilyConfigElementByName(pDocTo, name),
                      L"【目标文档异常】：无法取得对应族的ConfigItem！族=>" + name);
        return pTarget->GetId();
    }
    return LoadFamily(pDocFrom, *pFamily, pDocTo);
}

const kort::IFamily* FamilyOfType(const kort::IElement* pType)
{
    const auto* pInstanceType = kort::quick_cast<kort::IInstanceType>(pType);
    return pInstanceType ? pInstanceType->GetFamily() : nullptr;
}

ElementId GetOrCreateTargetType(const kort::IElement& type, ElementId targetFamilyId, kort::IDocument* pDocTo)
{
    VY_CHECK(type.GetBasicInformation(), L"pTypeSrcBasic为空!", ElementId::InvalidID);
    const kort::IFamily* pFamily = FamilyOfType(&type);
    if (!pFamily)
        return FindSystemType(type, pDocTo);

    // Only types of a family get this far, so the id that comes with a system type may be invalid.
    auto* pTarget = kort::quick_cast<kort::IFamily>(pDocTo->GetElement(targetFamilyId));
    VY_CHECK(pTarget, L"目标文档族状态异常!", ElementId::InvalidID);
    const std::wstring& name = type.GetBasicInformation()->GetName();
    // A type that the target family already has under this name is used as it is, without
    // comparing values. A missing one is made from the source's type of the same name.
    if (!pTarget->FindFamilyType(name))
        pTarget->AddFamilyType(kort::IFamilyType::Create(name, pFamily->FindFamilyType(name).get()));

    // The instance type is created from the name alone, so the family type of that name has to be
    // in place first.
    const kort::IInstanceType* pTargetType = pTarget->FindInstanceType(name);
    if (!pTargetType)
        pTargetType = pTarget->CreateInstanceType(name);
    VY_CHECK(pTargetType, L"获取目标文档族类型异常!", ElementId::InvalidID);
    return pTargetType->GetId();
}

} // namespace vy
