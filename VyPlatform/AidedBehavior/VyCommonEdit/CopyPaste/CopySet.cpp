/*
 * Works out which elements have to be copied for the given ones to be whole, and the order to
 * clone them in. Collect proceeds in rounds: Visit asks each element of a round what it wants
 * along, and whatever is new forms the next round, until nothing new turns up. On the way Visit
 * also notes related and view-bound ids in the same set, unsorted and with repeats, which Collect
 * tidies at the end. PrepareCloneOrder is a separate step on the ids finally chosen.
 */
#include "CopyPaste/CopySet.h"

#include "CopyPaste/Content.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "kort/CopyPaste.h"
#include "kort/ElementKinds.h"
#include "kort/ElementRelations.h"
#include "kort/ValueContainerUtil.h"

#include <algorithm>
#include <array>

namespace vy
{
namespace
{

using kort::ElementId;
using kort::ElementIds;

void SortUnique(ElementIds& ids)
{
    std::ranges::sort(ids);
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
}

void NoteIfInView(const kort::IElement& element, CopySet& set)
{
    switch (InViewOf(element))
    {
    case InView::DrawingLine:
        set.drawingLineIds.push_back(element.GetId());
        break;
    case InView::Dimension:
        set.dimensionIds.push_back(element.GetId());
        break;
    case InView::Text:
        set.textIds.push_back(element.GetId());
        break;
    case InView::No:
        break;
    }
}

/// Adds to `next` what the element wants copied along.
void Visit(const kort::IElement& element, const kort::ICopyContext& context, CopySet& set, ElementIds& next)
{
    const kort::IElementRelationships& relationships =
        *kort::IElementRelationships::GetElementRelationships(element.GetDocument());
    const auto opReporter = kort::ICopyStrategyReporter::Create();
    VY_CHECK(element.GetCopyStrategyComponent(), L"pIElementCopyStrategyComponent为空！");
    element.GetCopyStrategyComponent()->ReportElementsToCopy(context, *opReporter);
    next.insert(next.end(), opReporter->GetReportedIds().begin(), opReporter->GetReportedIds().end());

    const kort::ICopyPasteComponent* pComponent = element.GetCopyPasteComponent();
    KORT_ASSERT(pComponent, L"pICopyPasteComponent != nullptr");
    // The else belongs to this if and not to the loop. An element is thus noted as bound to a view
    // only when its dependents are not copied along.
    if (pComponent && pComponent->AreDependentsCopiedAlong())
        for (const ElementId id : relationships.GetDependentIds(element.GetId()))
            next.push_back(id);
    else
        NoteIfInView(element, set);
    // These are only recorded and never followed, so being named does not bring an element into
    // the copy.
    for (const ElementId id : relationships.GetReferencedIds(element.GetId()))
        set.relatedIds.push_back(id);
}

// The order of the enumerators is the order of cloning, since they index the groups in
// PrepareCloneOrder. Count has to stay last, as it gives the number of groups.
enum class CloneGroup
{
    ReferencePlanes,
    Others,
    Hosted,
    Relations,
    Count
};

CloneGroup GroupOf(const kort::UniIdentity& category)
{
    if (category == BuiltIn::BICU_REFERENCE_PLANE)
        return CloneGroup::ReferencePlanes;
    if (IsOneOf(category, BuiltIn::BICU_ELEMENT_OPENING, BuiltIn::BICU_INSTANCE_JOIN))
        return CloneGroup::Relations;
    const bool isHosted = IsOneOf(category, BuiltIn::BICU_STRUCTURE_WALL_HOLE, BuiltIn::BICU_STRUCTURE_PLATE_HOLE,
                                  BuiltIn::BICU_NEW_DOOR, BuiltIn::BICU_NEW_WINDOW, BuiltIn::BICU_TRENCH);
    return isHosted ? CloneGroup::Hosted : CloneGroup::Others;
}

} // namespace

std::optional<CopySet> CopySet::Collect(const kort::IDocument& doc, const kort::ElementIds& ids,
                                        const kort::ElementIdMap& presetIds)
{
    CopySet set;
    // The set only grows between rounds, so that one context serves a whole round.
    kort::OwnerPtr<kort::ICopyContext> opContext;
    ElementIds round = ids;
    SortUnique(round);
    // Elements that ask for each other end the loop all the same, because known ids are taken out
    // of `next`. From 5, 3, 5 the first round is 3, 5; if 3 asks for 5 and 9, the second is 9; if
    // 9 asks for 3, nothing is left and the set is 3, 5, 9.
    while (!round.empty())
    {
        const auto middle = std::ssize(set.ids);
        set.ids.insert(set.ids.end(), round.begin(), round.end());
        // Both halves are ascending and share no id, so the merged list stays sorted and unique.
        // Contains depends on that for its binary search, already within this round.
        std::inplace_merge(set.ids.begin(), set.ids.begin() + middle, set.ids.end());
        opContext = kort::ICopyContext::Create(set.ids, ElementId::InvalidID);
        ElementIds next;
        for (const ElementId id : round)
        {
            const kort::IElement* pElement = doc.GetElement(id);
            VY_CHECK(pElement && doc.GetRegenerator(), L"invalid parameter", std::nullopt);
            doc.GetRegenerator()->Regenerate(id);
            Visit(*pElement, *opContext, set, next);
        }
        SortUnique(next);
        std::erase_if(next, [&](ElementId id) { return presetIds.contains(id) || set.Contains(id); });
        round = std::move(next);
    }

    // Filtering waits until the set is complete, so that the last context covers everything
    // collected. Only the refused element goes; what it had brought along stays. With no ids at
    // all the context is null, but then the predicate is never called.
    std::erase_if(set.ids, [&](ElementId id) {
        const kort::ICopyPasteComponent* pComponent = doc.GetElement(id)->GetCopyPasteComponent();
        return VY_EXPECT(pComponent, L"invalid parameter") && !pComponent->CanBeCopiedIn(*opContext);
    });
    for (ElementIds* pIds : {&set.relatedIds, &set.drawingLineIds, &set.dimensionIds, &set.textIds})
        SortUnique(*pIds);
    return set;
}

bool CopySet::Contains(ElementId id) const
{
    return std::ranges::binary_search(ids, id);
}

void PrepareCloneOrder(const kort::IDocument& doc, kort::ElementIds& ids)
{
    kort::ValueContainerUtil::RemoveRepeatItem(ids);
    std::array<kort::ElementIds, static_cast<std::size_t>(CloneGroup::Count)> groups;
    for (const ElementId id : ids)
    {
        const kort::IElement* pElement = doc.GetElement(id);
        VY_CHECK(pElement, L"pElement为空");
        VY_CHECK(pElement->GetBasicInformation(), L"pBasicInformation为空");
        // Within a group the incoming order is kept. A door 3, a join 5, a wall 8 and a reference
        // plane 9 come out as 9, 8, 3, 5.
        groups[static_cast<std::size_t>(GroupOf(CategoryOf(*pElement)))].push_back(id);
    }
    // The list is cleared only after every id has been grouped, so a failed check above does not
    // leave it empty.
    ids.clear();
    for (const kort::ElementIds& group : groups)
        ids.insert(ids.end(), group.begin(), group.end());
}

} // namespace vy
