/*
 * Derives geometry and references from an element's plain state. Nothing is cached, so each result
 * follows the latest edit. Solid and Extent build on SolidHeight, which in turn measures from
 * Anchor. The other methods walk, replace or swap the ids and parts that the state holds, with
 * care for the parts that copies share.
 */
#include "headless/Model/ElementData.h"

namespace headless
{

// An arc gives its middle last, so that the ends have the same places as those of a line. An
// outline gives the start of each side, which names each corner once.
std::vector<Vector3d> ElementData::Points() const
{
    if (const Curve* pCurve = AsCurve())
    {
        if (pCurve->IsArc())
            return {pCurve->Start(), pCurve->End(), pCurve->Mid()};
        return {pCurve->Start(), pCurve->End()};
    }
    std::vector<Vector3d> points;
    if (const Placement* pPlacement = AsPlacement())
        points.push_back(pPlacement->origin);
    if (const Outline* pOutline = AsOutline())
        for (const Curve& side : *pOutline)
            points.push_back(side.Start());
    return points;
}

// Equals the first of Points; the curve is answered early to spare making the list.
Vector3d ElementData::Anchor() const
{
    if (const Curve* pCurve = AsCurve())
        return pCurve->Start();
    const std::vector<Vector3d> points = Points();
    return points.empty() ? Vector3d::Zero : points.front();
}

// An attached height wins over the top's own. With plane height 3, offset 0.2 and the anchor at
// 0.5 the result is 2.7; attached at 5.8 it is 5.3. A top below the anchor gives a negative
// height, which Solid and Extent treat as no solid.
double ElementData::SolidHeight() const
{
    const Top* pTop = Get<Top>();
    return pTop ? pTop->attachedHeight.value_or(pTop->OwnHeight()) - Anchor().z : height;
}

std::optional<Prism> ElementData::Solid() const
{
    Prism prism{{}, SolidHeight()};
    if (prism.height <= LENGTH_EPS)
        return std::nullopt;
    if (const Curve* pCurve = AsCurve())
        prism.base = OutlineAround(*pCurve, width);
    else if (const Outline* pOutline = AsOutline())
        prism.base = *pOutline;
    else if (const Placement* pPlacement = AsPlacement())
    {
        // The origin is the middle: a length of 4 along X about x = 10 gives an axis from 8 to 12.
        // If no line can be made of it, the base stays empty and there is no solid.
        const Vector3d half = pPlacement->direction * (pPlacement->length / 2);
        if (const std::optional<Curve> axis = Curve::Line(pPlacement->origin - half, pPlacement->origin + half))
            prism.base = OutlineAround(*axis, width);
    }
    if (prism.base.empty())
        return std::nullopt;
    return prism;
}

Box3d ElementData::Extent() const
{
    Box3d box;
    double margin = width / 2;
    if (const Curve* pCurve = AsCurve())
    {
        box = pCurve->Box();
    }
    else if (const Placement* pPlacement = AsPlacement())
    {
        box.MergePoint(pPlacement->origin);
        // Half the length is added on both axes, whatever the direction. For width 2 and length 6
        // the margin is 1 + 3 = 4, which covers the half diagonal of about 3.2.
        margin += pPlacement->length / 2;
    }
    else if (const Outline* pOutline = AsOutline())
    {
        for (const Curve& side : *pOutline)
            box.MergeBox(side.Box());
    }
    // Only a solid widens and raises the box; a bare line keeps the box of its curve.
    if (const double rise = SolidHeight(); rise > LENGTH_EPS && (width > 0 || AsOutline()))
        box.Set(box.GetMin() - Vector3d{margin, margin, 0}, box.GetMax() + Vector3d{margin, margin, rise});
    return box;
}

ElementData ElementData::Unshared() const
{
    // Each member that is kept apart.
    ElementData copy = *this;
    copy.detail = detail.Unshared();
    copy.relationIds = relationIds.Unshared();
    return copy;
}

std::array<ElementId, 4> ElementData::Dependencies() const
{
    // A relation depends on its two ends alone. Detail holds either a Relation or a Top, so four
    // places are enough.
    if (const Relation* pRelation = Get<Relation>())
        return {pRelation->first, pRelation->second};
    const Top* pTop = Get<Top>();
    return {hostId, ownerId, sourceId, pTop ? pTop->plateId : ElementId()};
}

void ElementData::MapReferences(const std::function<ElementId(ElementId)>& map)
{
    ForEachReferenceOf(*this, [&](ElementId& id) { id = map(id); });
    // Edit would allocate lists for a state that has none, hence the test. If 5 maps to 15 and 7
    // to the invalid id, a list of 5 and 7 ends as 15 alone, while a single field such as hostId
    // keeps the invalid id.
    if (relationIds.IsSet())
    {
        RelationIds& lists = relationIds.Edit();
        for (ElementIds& ids : lists.joinIds)
            std::erase(ids, ElementId::InvalidID);
        std::erase(lists.openingIds, ElementId::InvalidID);
    }
    if (ViewData* pView = Get<ViewData>())
    {
        // Members of a set cannot change in place, so a new set is built. Two ids that map to the
        // same one become a single entry.
        kort::ElementIdSet hiddenIds;
        for (const ElementId id : pView->hiddenIds)
            if (const ElementId mapped = id.IsValid() ? map(id) : id; mapped.IsValid())
                hiddenIds.insert(mapped);
        pView->hiddenIds = std::move(hiddenIds);
    }
}

void swap(ElementData& a, ElementData& b) noexcept
{
    // Grown by a member? Swap that one too.
    static_assert(sizeof(ElementData) == 328);
    using std::swap;
    swap(a.kind, b.kind);
    swap(a.traits, b.traits);
    swap(a.pCategory, b.pCategory);
    swap(a.name, b.name);
    swap(a.location, b.location);
    swap(a.normal, b.normal);
    swap(a.width, b.width);
    swap(a.height, b.height);
    swap(a.base, b.base);
    // Swaps only the pointers to the shared parts, so the counts of sharers stay right.
    swap(a.detail, b.detail);
    swap(a.typeId, b.typeId);
    swap(a.storeyId, b.storeyId);
    swap(a.viewId, b.viewId);
    swap(a.hostId, b.hostId);
    swap(a.ownerId, b.ownerId);
    swap(a.sourceId, b.sourceId);
    swap(a.relationIds, b.relationIds);
    swap(a.parameters, b.parameters);
}

// Hidden ids of a view are included, since the state is read as const here. An id that is named
// twice is listed twice.
ElementIds ElementData::References() const
{
    ElementIds ids;
    ForEachReference([&](ElementId id) { ids.push_back(id); });
    return ids;
}

} // namespace headless
