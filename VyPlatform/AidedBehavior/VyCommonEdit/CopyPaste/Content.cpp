#include "CopyPaste/Content.h"

#include "kort/ElementKinds.h"
#include "kort/ElementPosition.h"
#include "vy/ElementKinds.h"
#include "vy/Levels.h"

#include <algorithm>

namespace vy
{

bool ForEachWithAssemblyItems(const kort::IDocument& doc, const kort::ElementIds& ids,
                              const std::function<bool(kort::ElementId)>& visit)
{
    std::unordered_set<kort::ElementId> met(ids.size());
    for (kort::ElementIds round = ids; !round.empty();)
    {
        kort::ElementIds next;
        for (const kort::ElementId id : round)
        {
            if (!met.insert(id).second)
                continue;
            if (!visit(id))
                return false;
            if (const auto* pAssembly = kort::ExternalObjectOf<VyAssemblyElement>(doc.GetElement(id)))
                for (const kort::ElementId itemId : pAssembly->GetAssemblyItemElementIdArray())
                    next.push_back(itemId);
        }
        round = std::move(next);
    }
    return true;
}

std::unordered_set<kort::ElementId> WithAssemblyItems(const kort::IDocument& doc, const kort::ElementIds& ids)
{
    std::unordered_set<kort::ElementId> all(ids.size());
    ForEachWithAssemblyItems(doc, ids, [&](kort::ElementId id) {
        all.insert(id);
        return true;
    });
    return all;
}

bool IsCarriedByNewHost(const kort::IElement& element, const AssemblyItemsLookup& newIds)
{
    return element.GetHostElementId().IsValid() && newIds.Contains(element.GetHostElementId());
}

namespace
{

void KeepLower(const ILevel*& pLowest, const ILevel* pLevel)
{
    if (pLevel && (!pLowest || pLevel->GetElevation() < pLowest->GetElevation()))
        pLowest = pLevel;
}

/// The storey that the element says it belongs to. Null for one that says none, such as an opening, which stands
/// where its host does.
const ILevel* NamedStoreyOf(const kort::IDocument& doc, const kort::IElement& element)
{
    const auto opStorey = IVyInstanceBuildingStoreyData::Get(kort::quick_cast<kort::IInstance>(&element));
    return opStorey ? LevelUtils::GetLevelById(&doc, opStorey->GetStoreyId()) : nullptr;
}

const ILevel* BaseLevelOf(const kort::IDocument& doc, const kort::IElement& element)
{
    const kort::IElementPosition* pPosition = element.GetPosition();
    const kort::IPositionAssociatedPlane* pPlane = pPosition ? pPosition->GetAssociatedPlane() : nullptr;
    return pPlane ? LevelUtils::GetLevelById(&doc, pPlane->GetBasePlaneId()) : nullptr;
}

/// A level that is no storey counts as the storey nearest to it, as it does for the storey of a copy.
const ILevel* StoreyOfLevel(const kort::IDocument& doc, const ILevel* pLevel)
{
    if (!pLevel || !IsNoStorey(doc, pLevel->GetLevelId()))
        return pLevel;
    return LevelUtils::GetLevelById(
        &doc,
        LevelUtils::FindNearestLevelByHeight(&doc, pLevel->GetElevation(), ClipBoardUtils::GetAllNonStoreyLevel(&doc)));
}

} // namespace

bool IsNoStorey(const kort::IDocument& doc, kort::ElementId levelId)
{
    const kort::ElementIds nonStoreyIds = ClipBoardUtils::GetAllNonStoreyLevel(&doc);
    return std::ranges::find(nonStoreyIds, levelId) != nonStoreyIds.end();
}

kort::ElementId LowestStoreyOf(const kort::IDocument& doc, const kort::ElementIds& ids)
{
    const ILevel* pLowestStorey = nullptr;
    // Of those that name no storey. The nearer a level, the lower its storey: the lowest one's is all that is needed.
    const ILevel* pLowestLevel = nullptr;
    const kort::ElementIds nonStoreyList = ClipBoardUtils::GetAllNonStoreyLevel(&doc);
    const std::unordered_set<kort::ElementId> nonStoreyIds(nonStoreyList.begin(), nonStoreyList.end());
    ForEachWithAssemblyItems(doc, ids, [&](kort::ElementId id) {
        const kort::IElement* pElement = doc.GetElement(id);
        if (!pElement)
            return true;
        // What stands on a storey belongs to it, whatever storey it names.
        const ILevel* pBase = BaseLevelOf(doc, *pElement);
        if (pBase && !nonStoreyIds.contains(pBase->GetLevelId()))
            KeepLower(pLowestStorey, pBase);
        else if (const ILevel* pStorey = NamedStoreyOf(doc, *pElement))
            KeepLower(pLowestStorey, pStorey);
        else
            KeepLower(pLowestLevel, pBase);
        return true;
    });
    KeepLower(pLowestStorey, StoreyOfLevel(doc, pLowestLevel));
    return pLowestStorey ? pLowestStorey->GetLevelId() : kort::ElementId::InvalidID;
}

InView InViewOf(const kort::IElement& element)
{
    if (kort::quick_cast<kort::IDrawingLine>(&element))
        return InView::DrawingLine;
    if (kort::ExternalObjectOf<kort::IDimension>(&element))
        return InView::Dimension;
    return kort::quick_cast<kort::IAnnotationText>(&element) ? InView::Text : InView::No;
}

} // namespace vy
