/*
 * Works out what the cursor snaps to. SnapAt turns the cursor into a pick context, and a Snapper
 * takes the elements that the pick ray meets, drops what the filter refuses and offers points of
 * the nodes that remain: ends, midpoints, nearest points and crossings. A point becomes a
 * candidate only if it is within tolerance of the ray and not hidden. The candidates are sorted
 * with the best in front, a preprocessor may change the list, and SnapAt hands out the front one.
 */
#include "headless/Interaction/Snapper.h"

#include "headless/Geometry/CurveObjects.h"
#include "headless/Graphics/Nodes.h"
#include "headless/Interaction/Picker.h"
#include "headless/Model/NodeReference.h"
#include "headless/Model/Relations.h"

using namespace kort;

namespace headless
{
namespace
{

/// An element that the filter admits as a whole is snapped to everywhere, and any other on the nodes that it admits.
void KeepAdmitted(std::vector<ElementHit>& hits, IPickFilter& filter)
{
    // The filter fills in the target once, and every hit and node below is judged against that
    // same target.
    IPickTarget target;
    filter.SetPickTargetOption(&target);
    for (ElementHit& hit : hits)
        if (!AdmitShape(hit, target, &filter))
            std::erase_if(hit.nodes, [&](const NodeHit& node) { return !AdmitNode(hit, node, target, &filter); });
    // Besides having nothing to snap to, a hit without nodes would break RunningThrough, which
    // takes the front node of a hit unchecked.
    std::erase_if(hits, [](const ElementHit& hit) { return hit.nodes.empty(); });
}

class Snapper
{
public:
    // The context must have a ray, which is dereferenced here; SnapAt checks that first. The
    // filter works on the list that the sight hands out, not on a copy.
    Snapper(const IPointPickContext& context, std::size_t tabs)
        : m_ray(ToRay(*context.opRay)), m_tolerance(context.tolerance), m_sight(context, tabs),
          m_isSeeThrough(m_sight.IsSeeThrough()), m_hits(m_sight.Hits())
    {
        if (context.pFilter)
            KeepAdmitted(m_hits, *context.pFilter);
    }

    ISnapCandidates Collect(const SnapSettings& settings)
    {
        for (const ElementHit& hit : m_hits)
        {
            for (const NodeHit& node : hit.nodes)
            {
                // Null for a node without a curve, which can then give only its nearest point. A
                // closed curve has no ends to offer, though it still has a midpoint.
                const Curve* pCurve = CurveOf(*node.pNode);
                if (pCurve && settings.endPoints && !pCurve->IsClosed())
                {
                    Offer(SnapType::EndPoint, pCurve->Start(), hit, node);
                    Offer(SnapType::EndPoint, pCurve->End(), hit, node);
                }
                if (pCurve && settings.midPoints)
                    Offer(SnapType::MidPoint, pCurve->Mid(), hit, node);
                if (settings.nearest)
                    Offer(NearestType(node.kind), node.point, hit, node);
            }
        }
        if (settings.intersections)
            OfferIntersections();

        // Where surfaces are seen, of two points under the cursor the one in front is seen: a line that is seen
        // end-on shows its near end, not the one straight behind it.
        std::ranges::stable_sort(m_candidates, {}, [&](const auto& opSnap) {
            // The rank outweighs the distance: an end point 30 from the ray goes before a face
            // point right on it. Rounding to steps of LENGTH_EPS makes distances that differ only
            // by noise equal, so that the depth can decide. Full ties keep the order in which they
            // were offered.
            const Vector3d& point = opSnap->GetPoint();
            return std::tuple(Rank(opSnap->GetSnapType()), std::round(m_ray.DistanceTo(point) / LENGTH_EPS),
                              m_isSeeThrough ? 0 : std::round(m_ray.DepthOf(point) / LENGTH_EPS));
        });
        // This empties the member, so a Snapper is good for one call.
        return std::move(m_candidates);
    }

private:
    static SnapType NearestType(NodeHit::Kind kind)
    {
        // A mark gives an EndPoint, which puts it in the first rank, ahead of lines and faces.
        if (kind == NodeHit::Kind::Mark)
            return SnapType::EndPoint;
        if (kind == NodeHit::Kind::Face)
            return SnapType::OnFace;
        return kind == NodeHit::Kind::Edge ? SnapType::OnEdge : SnapType::OnCurve;
    }

    /// Particular points before any point of a line, and lines before faces.
    static int Rank(SnapType type)
    {
        return type == SnapType::OnFace ? 2 : type == SnapType::OnCurve || type == SnapType::OnEdge ? 1 : 0;
    }

    static NodeReferences Refer(const ElementHit& hit, const NodeHit& node, const Vector3d& point)
    {
        NodeReferences references;
        references.push_back(
            MakeReference(hit.pElement->Id(), node.pNode->GetId(), GraphicsReferenceType::Node, point));
        return references;
    }

    // One part of a combined snap. It is an OnCurve snap whatever the kind of the node.
    static OwnerPtr<ISnap> OnCurveOf(const ElementHit& hit, const NodeHit& node, const Vector3d& point)
    {
        return MakeOwner<ISnap>(SnapType::OnCurve, point, Refer(hit, node, point));
    }

    // The distance is measured to the ray and not to the cursor's position, so a point far along
    // the line of sight still counts as near.
    bool IsInSight(const Vector3d& point, const ElementHit& hit) const
    {
        return m_ray.DistanceTo(point) <= m_tolerance && !m_sight.Hides(point, hit.pElement);
    }

    // Adds the point if it is in sight. Where it is also an end of the element's own axis and
    // other elements run through there, the snap becomes a combined one that carries a snap on
    // each of them but keeps its own type. The end of a beam on the axis of a wall, for instance,
    // stays an EndPoint and brings an OnCurve snap on the wall.
    void Offer(SnapType type, const Vector3d& point, const ElementHit& hit, const NodeHit& node)
    {
        if (!IsInSight(point, hit))
            return;
        const Curve* pAxis = DataOf(*hit.pElement).AsCurve();
        const std::optional<Vector3d> end = pAxis ? EndAt(*pAxis, point) : std::nullopt;
        if (ISnapCandidates through = end ? RunningThrough(*end, hit) : ISnapCandidates(); !through.empty())
            m_candidates.push_back(MakeOwner<ICombinedSnap>(type, point, Refer(hit, node, point), std::move(through)));
        else
            m_candidates.push_back(MakeOwner<ISnap>(type, point, Refer(hit, node, point)));
    }

    /// A snap on each element that runs through where another one ends.
    ISnapCandidates RunningThrough(const Vector3d& end, const ElementHit& ending) const
    {
        // The line of sight through the end is passed on only in a see-through view; otherwise the
        // test gets the end and the tolerance alone.
        const Ray sight{end, m_ray.direction};
        ISnapCandidates snaps;
        for (const ElementHit& hit : m_hits)
        {
            // Compares addresses, so `ending` must be an entry of m_hits itself and not a copy.
            if (&hit == &ending)
                continue;
            const ElementData& data = DataOf(*hit.pElement);
            if (const auto foot = RunsThrough(data, end, m_tolerance, m_isSeeThrough ? &sight : nullptr))
                snaps.push_back(OnCurveOf(hit, hit.nodes.front(), *foot));
        }
        return snaps;
    }

    void OfferIntersections()
    {
        // At most one curve per element: its first curve node, and only if the point that was hit
        // on it is in sight. The pointers lead into m_hits, which must not change until the
        // crossings are offered.
        std::vector<std::pair<const ElementHit*, const NodeHit*>> curves;
        for (const ElementHit& hit : m_hits)
            if (const auto node = std::ranges::find(hit.nodes, NodeHit::Kind::Curve, &NodeHit::kind);
                node != hit.nodes.end() && IsInSight(node->point, hit))
                curves.emplace_back(&hit, &*node);
        // Starting at i + 1 takes each pair once and no curve with itself: three curves give 0-1,
        // 0-2 and 1-2.
        for (std::size_t i = 0; i < curves.size(); ++i)
            for (std::size_t k = i + 1; k < curves.size(); ++k)
                OfferCrossings(*curves[i].first, *curves[i].second, *curves[k].first, *curves[k].second);
    }

    /// Where the curves of two elements are seen to cross.
    void OfferCrossings(const ElementHit& first, const NodeHit& a, const ElementHit& second, const NodeHit& b)
    {
        // Both curves are projected through the same point, a.point, so that lines at different
        // heights can meet in one plane. If either has no image, the pair gives no crossing.
        const std::optional<Curve> imageA = CurveOf(*a.pNode)->Projected(a.point, m_ray.direction);
        const std::optional<Curve> imageB = CurveOf(*b.pNode)->Projected(a.point, m_ray.direction);
        if (!imageA || !imageB)
            return;

        // The carriers may meet beyond the ends of the curves, hence the Contains tests below.
        for (const Vector3d& crossing : IntersectCarriers(*imageA, *imageB, m_ray.direction))
        {
            const Ray sight{crossing, m_ray.direction};
            // Goes back along the line of sight from the image to the real curve. With the first
            // line at height 0 and the second at 3000, seen from above, the snap lies at 0 and its
            // second part at 3000.
            const Vector3d point = sight.NearestOn(*CurveOf(*a.pNode));
            if (!imageA->Contains(crossing) || !imageB->Contains(crossing) || !IsInSight(point, first))
                continue;
            ISnapCandidates both;
            both.push_back(OnCurveOf(first, a, point));
            both.push_back(OnCurveOf(second, b, sight.NearestOn(*CurveOf(*b.pNode))));
            // If only the first curve ends at the crossing, the one that runs through is put in
            // front.
            if (EndAt(*imageA, crossing) && !EndAt(*imageB, crossing))
                std::swap(both[0], both[1]);
            m_candidates.push_back(
                MakeOwner<ICombinedSnap>(SnapType::Intersection, point, Refer(first, a, point), std::move(both)));
        }
    }

    Ray m_ray;
    double m_tolerance;
    // Must stay declared before m_isSeeThrough and m_hits: members are initialised in this order,
    // and both are taken from it.
    Sight m_sight;
    bool m_isSeeThrough;
    std::vector<ElementHit>& m_hits;
    ISnapCandidates m_candidates;
};

} // namespace

OwnerPtr<ISnap> SnapAt(const IUiView& view, const Vector3d& cursor, const SnapContext& context, std::size_t tabs)
{
    IPointPickContext pickContext = PickContextAt(view, cursor);
    // The filter is held weakly by the context; without one, every hit is kept.
    pickContext.pFilter = context.wpFilter.Get();
    ISnapCandidates candidates =
        pickContext.opRay ? Snapper(pickContext, tabs).Collect(context.settings) : ISnapCandidates();
    // The preprocessor also runs on an empty list, so it can add a snap where none was found. It
    // can also leave a null in front, which is why the front is tested below.
    if (context.wpPreprocessor)
        context.wpPreprocessor->Process(candidates);
    return candidates.empty() || !candidates.front() ? MakeOwner<ISnap>(SnapType::Free, cursor, NodeReferences())
                                                     : std::move(candidates.front());
}

} // namespace headless
