#include "CopyPaste/Content.h"

#include "kort/ElementKinds.h"
#include "kort/ElementPosition.h"
#include "vy/ElementKinds.h"
#include "vy/Levels.h"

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

kort::ElementId LowestLevelOf(const kort::IDocument& doc, const kort::ElementIds& ids)
{
    const ILevel* pLowest = nullptr;
    ForEachWithAssemblyItems(doc, ids, [&](kort::ElementId id) {
        // An opening stands where its host does.
        const kort::IElement* pElement = doc.GetElement(id);
        const kort::IElementPosition* pPosition = pElement ? pElement->GetPosition() : nullptr;
        const kort::IPositionAssociatedPlane* pPlane = pPosition ? pPosition->GetAssociatedPlane() : nullptr;
        const ILevel* pLevel = pPlane ? LevelUtils::GetLevelById(&doc, pPlane->GetBasePlaneId()) : nullptr;
        if (pLevel && (!pLowest || pLevel->GetElevation() < pLowest->GetElevation()))
            pLowest = pLevel;
        return true;
    });
    return pLowest ? pLowest->GetLevelId() : kort::ElementId::InvalidID;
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
