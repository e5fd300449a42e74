#include "Support/Elements.h"

#include "kort/EditMode.h"

namespace vy
{

const kort::UniIdentity& CategoryOf(const kort::IElement& element)
{
    const kort::IElementBasicInformation* pInfo = element.GetBasicInformation();
    return pInfo ? pInfo->GetCategoryUid() : kort::UniIdentity::InvalidUid;
}

kort::UniIdentity TopCategoryOf(const kort::IElement& element)
{
    const kort::IDocument* pDoc = element.GetDocument();
    return VyCategoryUtils::GetTopCategory(pDoc, VyCategoryUtils::GetUidTree(pDoc), CategoryOf(element));
}

bool IsHostedInstance(const kort::IElement* pElement)
{
    return kort::quick_cast<kort::IInstance>(pElement) && pElement->GetHostElementId().IsValid();
}

bool EditModeAllows(const kort::IDocument* pDoc, kort::ElementId id)
{
    const kort::IEditMode* pEditMode = kort::IEditMode::GetTopActiveEditMode(pDoc);
    return !pEditMode || pEditMode->CanPickElement(id);
}

} // namespace vy
