#include "Support/Elements.h"

#include "kort/EditMode.h"
#include "kort/ElementPosition.h"
#include "kort/ElementRelations.h"

#include <optional>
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
    // What one element carries is a handful, which a set would only slow down.
    std::optional<std::unordered_set<kort::ElementId>> seen;
    if (ids.size() > 1)
        seen.emplace(ids.begin(), ids.end());
    kort::ElementIds carried;
    const auto isNew = [&](kort::ElementId id) {
        if (seen)
            return seen->insert(id).second;
        return std::ranges::find(ids, id) == ids.end() && std::ranges::find(carried, id) == carried.end();
    };
    const auto take = [&](kort::ElementId carrierId) {
        for (const kort::ElementId id : pRelationships->GetDependentIds(carrierId))
            if (const kort::IElement* pElement = doc.GetElement(id); pElement && pElement->GetPosition() && isNew(id))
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
