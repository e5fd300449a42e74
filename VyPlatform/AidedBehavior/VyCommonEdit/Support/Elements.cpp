#include "Support/Elements.h"

#include "kort/EditMode.h"
#include "kort/ElementPosition.h"
#include "kort/ElementRelations.h"

#include <unordered_set>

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

kort::ElementIds CarriedBy(const kort::IDocument& doc, const kort::ElementIds& ids)
{
    const kort::IElementRelationships* pRelationships = kort::IElementRelationships::GetElementRelationships(&doc);
    if (!pRelationships)
        return {};
    std::unordered_set<kort::ElementId> seen(ids.begin(), ids.end());
    kort::ElementIds carried;
    const auto take = [&](kort::ElementId carrierId) {
        for (const kort::ElementId id : pRelationships->GetDependentIds(carrierId))
            if (const kort::IElement* pElement = doc.GetElement(id);
                pElement && pElement->GetPosition() && seen.insert(id).second)
                carried.push_back(id);
    };
    for (const kort::ElementId id : ids)
        take(id);
    for (std::size_t i = 0; i < carried.size(); ++i)
        take(carried[i]);
    return carried;
}

bool EditModeAllows(const kort::IDocument* pDoc, kort::ElementId id)
{
    const kort::IEditMode* pEditMode = kort::IEditMode::GetTopActiveEditMode(pDoc);
    return !pEditMode || pEditMode->CanPickElement(id);
}

} // namespace vy
