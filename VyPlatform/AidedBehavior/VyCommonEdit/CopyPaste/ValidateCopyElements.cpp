#include "CopyPaste/Content.h"
#include "CopyPaste/CopyElements.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Text.h"
#include "kort/EditMode.h"
#include "kort/Family.h"

#include <optional>
#include <unordered_set>

namespace vy
{
namespace
{

bool AreEditModesAlike(const ClipContent& content, const kort::IDocument* pDocTo)
{
    const kort::IEditMode* pEditMode = kort::IEditMode::GetTopActiveEditMode(pDocTo);
    if (!pEditMode)
        return !content.isCopiedInEditMode || RefusePaste(Tr(L"编辑模式内的内容不允许复制到编辑模式外"));
    if (!content.isCopiedInEditMode)
        return RefusePaste(Tr(L"编辑模式外的内容不允许复制到编辑模式内"));
    return pEditMode->GetName() == content.editModeName || RefusePaste(Tr(L"不同编辑模式之间暂不支持复制"));
}

/// What to warn of when an instance, its family or its type has no basic information.
struct DescriptionWarnings
{
    const wchar_t* family;
    const wchar_t* instance;
    const wchar_t* type;
};

std::optional<std::wstring> Describe(const kort::IInstance& instance, const DescriptionWarnings& warnings)
{
    const kort::IFamily* pFamily = instance.GetFamily();
    VY_CHECK(!pFamily || pFamily->GetBasicInformation(), warnings.family, std::nullopt);
    VY_CHECK(instance.GetBasicInformation(), warnings.instance, std::nullopt);
    const kort::IElement* pType = instance.GetDocument()->GetElement(instance.GetBasicInformation()->GetTypeId());
    VY_CHECK(!pType || pType->GetBasicInformation(), warnings.type, std::nullopt);
    const auto nameOf = [](const kort::IElement* pElement) {
        return pElement ? pElement->GetBasicInformation()->GetName() : std::wstring();
    };
    return nameOf(pFamily) + L"," + nameOf(pType) + L"," + nameOf(&instance) + L"-ID" +
           std::to_wstring(instance.GetId().AsInt64());
}

bool RefuseWithoutHost(const kort::IInstance& instance)
{
    const kort::IElement* pHost = instance.GetDocument()->GetElement(instance.GetHostElementId());
    VY_CHECK(pHost, L"找不到Host对象！", false);
    const auto* pHostInstance = kort::quick_cast<kort::IInstance>(pHost);
    VY_CHECK(pHostInstance, L"pHost不是实例", false);
    const auto guest =
        Describe(instance, {L"pInstanceFamilyBasic为空！", L"pInstanceBasic为空！", L"pInstanceTypeBasic为空！"});
    const auto host =
        Describe(*pHostInstance, {L"pHostFamilyBasic为空！", L"pHostBasic为空！", L"pHostTypeBasic为空！"});
    return guest && host &&
           RefusePaste(Tr(L"构件【") + *guest + Tr(L"】被拷贝，但是它的Host构件【") + *host + Tr(L"】未被拷贝！"));
}

bool IsNameFreeForCategory(const kort::IFamily& family, const kort::IDocument* pDocTo)
{
    VY_CHECK(family.GetBasicInformation(), L"pFamilySrcBasic为空！", true);
    const std::wstring& name = family.GetBasicInformation()->GetName();
    for (const kort::IFamily* pTarget : kort::IFamily::GetAllFamilies(pDocTo))
    {
        VY_CHECK_ITEM(pTarget, L"familyTarget为空！");
        VY_CHECK_ITEM(pTarget->GetBasicInformation(), L"pFamilyTargetBasic为空！");
        if (pTarget->GetBasicInformation()->GetName() == name && CategoryOf(*pTarget) != CategoryOf(family))
            return RefusePaste(Tr(L"【族复制异常】：族名字相同，但是类别CategoryUid不同("
                                  L"这可能会导致未来不可预料的错误，请先修改)! 族名称 =") +
                               name);
    }
    return true;
}

} // namespace

bool ValidateCopyElements(const ClipContent& content, const kort::IDocument* pDocTo)
{
    if (!AreEditModesAlike(content, pDocTo))
        return false;
    // The items of an assembly go with it.
    const AssemblyItemsLookup copiedIds(*content.pDoc, content.ids);
    std::unordered_set<const kort::IFamily*> checkedFamilies;
    for (const kort::ElementId id : content.ids)
    {
        const kort::IElement* pElement = content.pDoc->GetElement(id);
        VY_CHECK_ITEM(pElement, L"pElement为空");
        const auto* pInstance = kort::quick_cast<kort::IInstance>(pElement);
        if (!pInstance)
            continue;
        if (IsHostedInstance(pInstance) && !copiedIds.Contains(pInstance->GetHostElementId()))
            return RefuseWithoutHost(*pInstance);
        if (const kort::IFamily* pFamily = pInstance->GetFamily();
            pFamily && checkedFamilies.insert(pFamily).second && !IsNameFreeForCategory(*pFamily, pDocTo))
            return false;
    }
    return true;
}

} // namespace vy
