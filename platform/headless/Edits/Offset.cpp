/*
 * Offers elements for offsetting, computes their parallel curves and applies those to the elements
 * or to copies. CreateCurves joins the picked elements' curves into one Run and offsets it by a
 * signed distance, positive to the left; the two public Create functions differ only in how they
 * find that distance. OffsetElements takes such a result, checks each curve, lets neighbours
 * follow where walls or beams move, and then changes the curves and rebuilds joins. A manager set
 * by the host replaces the one defined here.
 */
#include "headless/Geometry/Offset.h"

#include "headless/Edits/Copy.h"
#include "headless/Edits/Neighbours.h"
#include "headless/Edits/OffsetManager.h"
#include "headless/Foundation/Text.h"
#include "headless/Geometry/CurveObjects.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Relations.h"
#include "kort/OffsetUtils.h"
#include "kort/ValueContainerUtil.h"
#include "vy/CopyAndMove.h"

using namespace kort;

namespace headless
{
namespace
{

const ElementData& BodyData(const IElement* pElement)
{
    return BodyOf(*Element::From(pElement)).Data();
}

// Serves as both the manager and the handler that it gives out. It has no state of its own, so one
// instance does for all elements.
class OffsetManager final : public ICommonEditOffsetManager, public IElementOffsetHandler
{
    const IElementOffsetHandler* GetOffsetHandler(const IElement* pElement) const override
    {
        // Only an element whose body has a curve gets a handler, and GetCurves relies on that when
        // it dereferences AsCurve.
        return pElement && BodyData(pElement).AsCurve() ? this : nullptr;
    }

    bool CanBeOffset(const IElement* pElement, std::wstring* pMessage) const override
    {
        // A pinned element is refused with a reason; an owned element or a composite child is
        // refused without one, leaving `pMessage` untouched.
        const ElementData& data = Element::From(pElement)->Data();
        return data.Has(Trait::Pinned) ? Refuse(pMessage, PINNED_REASON)
                                       : !data.ownerId.IsValid() && !data.Has(Trait::CompositeChild);
    }

    bool CanOffsetConnected(const IElement* pElement) const override
    {
        const Element& element = *Element::From(pElement);
        return element.Is(Kind::ModelLine) || element.Is(Kind::DrawingLine) || element.Is(Kind::Instance);
    }

    Curves3d GetCurves(const IElement* pElement, const IPlane& plane) const override
    {
        Curves3d curves;
        if (const Curve& curve = *BodyData(pElement).AsCurve(); curve.IsFlat(plane.GetNormal()))
            curves.push_back(ToObject(curve));
        return curves;
    }

    ElementIds GetCandidateIds(const IElement* pElement) const override
    {
        const Element& element = *Element::From(pElement);
        const ElementData& data = element.Data();
        ElementIds ids;
        for (const Element* pOther : element.Doc().OfCategory(*data.pCategory))
        {
            const ElementData& other = pOther->Data();
            // Candidates share the element's category and view, and their anchors lie level with
            // its own along its normal. With a normal of Z, an anchor 3000 higher is left out,
            // however far apart the two may be sideways without harm.
            if (pOther != &element && other.AsCurve() && other.viewId == data.viewId && !other.Has(Trait::Hidden) &&
                !other.Has(Trait::HighlightOnly) &&
                std::abs((other.Anchor() - data.Anchor()).Dot(data.normal)) <= LENGTH_EPS)
                ids.push_back(pOther->Id());
        }
        return ids;
    }
};

/// The normal about which an element is offset. A grid or a reference plane is more than the line that it is drawn by,
/// and moves across itself also where that line leaves the plane of the offset.
Vector3d OffsetNormal(const ElementData& data, const IPlane& plane)
{
    const Curve& curve = *data.AsCurve();
    if (curve.IsFlat(plane.GetNormal()))
        return plane.GetNormal();
    // Crossing the tangent with the plane's normal makes the leftward direction, normal × tangent,
    // come out as the plane's own normal. With tangent X and normal Y this gives Z, and Z × X is Y
    // again.
    if (data.kind == Kind::ReferencePlane)
        return curve.TangentAt(0).Cross(data.normal).Normalized();
    return data.kind == Kind::Grid ? data.normal : plane.GetNormal();
}

/// `distanceOf` is given the run and the index of its picked curve, and answers the offset to its left.
template <class Distance>
bool CreateCurves(const IDocument* pDoc, const IPlane& plane, const NodeReferences& references, OffsetCurves& result,
                  const Distance& distanceOf)
{
    result.clear();
    ElementIds ids;
    ElementId pickedId;
    for (const auto& opReference : references)
    {
        ids.push_back(opReference ? opReference->GetElementId() : ElementId());
        // The picked element is the one whose reference is to something other than the whole
        // element; if there are several, the last counts.
        if (opReference && opReference->GetReferenceType() != GraphicsReferenceType::Element)
            pickedId = ids.back();
    }
    if (ids.empty())
        return false;
    // Repeats go before the curves are gathered, because `ids`, `curves` and the parallels are
    // matched by index from here on.
    ValueContainerUtil::RemoveRepeatItem(ids);

    std::vector<Curve> curves;
    for (const ElementId id : ids)
    {
        const Element* pBody = FindBody(pDoc, id);
        if (!pBody || !pBody->Data().AsCurve())
            return false;
        curves.push_back(*pBody->Data().AsCurve());
    }
    const std::optional<Run> run = Run::Of(curves, OffsetNormal(FindBody(pDoc, ids.front())->Data(), plane));
    // If `pickedId` is not in the list, the index is ids.size(), so `distanceOf` can be handed one
    // past the last curve. A missing run gives distance 0, which also keeps the next line from
    // dereferencing it.
    const double distance = run ? distanceOf(*run, std::ranges::find(ids, pickedId) - ids.begin()) : 0;
    const auto parallels = std::abs(distance) > LENGTH_EPS ? run->Offset(distance) : std::nullopt;
    if (!parallels)
        return false;
    // Each id gets exactly one curve, the form that OffsetElements insists on.
    for (std::size_t i = 0; i < ids.size(); ++i)
        result.emplace_back(ids[i], Curves3d()).second.push_back(ToObject((*parallels)[i]));
    return true;
}

} // namespace
} // namespace headless

namespace kort
{

using namespace headless;

ICommonEditOffsetManager* ICommonEditOffsetManager::Get()
{
    // Asked on every call, so a change of the host's manager takes effect at once.
    if (ICommonEditOffsetManager* pHosts = HostsOffsetManager())
        return pHosts;
    static auto& s_manager = *new OffsetManager;
    return &s_manager;
}

bool OffsetUtils::CreateOffsetCurvesByFixedValue(const IDocument* pDoc, const IPlane& plane, const Vector3d& sidePoint,
                                                 const NodeReferences& references, double distance,
                                                 OffsetCurves& curves)
{
    // The side point sets only the sign. With a distance of 500, a point to the right gives -500;
    // a point to the left or on the run gives 500.
    return CreateCurves(pDoc, plane, references, curves,
                        [&](const Run& run, std::size_t) { return run.LeftOf(sidePoint) < 0 ? -distance : distance; });
}

bool OffsetUtils::CreateOffsetCurvesByTwoPoint(const IDocument* pDoc, const IPlane& plane, const Vector3d& from,
                                               const Vector3d& to, const NodeReferences& references,
                                               OffsetCurves& curves)
{
    return CreateCurves(pDoc, plane, references, curves,
                        [&](const Run& run, std::size_t picked) { return run.LeftwardsBy(from, to, picked); });
}

bool OffsetUtils::OffsetElements(IDocument* pDoc, const IPlane& plane, bool copy, const OffsetCurves& curves,
                                 ElementIds& changedIds)
{
    ElementIds ids;
    CurveChanges changes;
    std::unordered_set<ElementId> seen;
    for (const auto& [id, parallels] : curves)
    {
        Element* pBody = FindBody(pDoc, id);
        if (!pBody || !pBody->Data().AsCurve() || parallels.size() != 1 || !parallels.front())
            return false;
        const Curve& curve = ToValue(*parallels.front());
        // Every curve is checked in this loop, before anything is copied or changed.
        if (!curve.IsFlat(OffsetNormal(pBody->Data(), plane)) || !CanTakeCurve(*pBody, curve, nullptr))
            return false;
        // An id listed twice is still checked both times, but only its first curve is used.
        if (!seen.insert(id).second)
            continue;
        ids.push_back(id);
        changes.emplace_back(pBody, curve);
    }

    if (copy && !ids.empty())
        ids = CopyElements(*Document::From(pDoc), ids);
    // The curves were worked out for the sources and are now pointed at the elements in `ids`,
    // which may be copies. Copies must therefore come back in the order of their sources: if 4 and
    // 9 became 20 and 21, the curve for 4 goes to 20.
    for (std::size_t i = 0; i < ids.size(); ++i)
        changes[i].first = FindBody(pDoc, ids[i]);
    // Copies leave the neighbours alone, and so does a single element. The first element decides
    // for the whole set whether connections are kept.
    if (!copy && ids.size() > 1 && vy::LumoMoveUtils::IsNeedKeepConnected(changes.front().first))
    {
        Rejoined rejoined = Rejoin(changes, plane.GetNormal());
        if (rejoined.isRefused)
            return false;
        changes = std::move(rejoined.changes);
        // Rejoin lists the moved elements first, so the entries past the original count are
        // neighbours. They are added to `ids` so that the caller hears of them too.
        for (std::size_t i = ids.size(); i < changes.size(); ++i)
            ids.push_back(changes[i].first->Id());
    }
    if (ids.empty() || LiesOnAnother(changes) || !ChangeCurves(changes, nullptr))
        return false;
    for (const auto& change : changes)
        RebuildJoins(*change.first);
    // Written only on success; after a failure the caller's list is as it was.
    changedIds = std::move(ids);
    return true;
}

} // namespace kort
