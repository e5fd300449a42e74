#include "headless/Interaction/Snapper.h"

#include "headless/Geometry/CurveObjects.h"
#include "headless/Graphics/Nodes.h"
#include "headless/Interaction/Picker.h"
#include "headless/Model/NodeReference.h"

using namespace kort;

namespace headless
{
namespace
{

class Snapper
{
public:
    explicit Snapper(const IPointPickContext& context)
        : m_ray(ToRay(*context.opRay)), m_tolerance(context.tolerance), m_hits(FindHits(context))
    {
    }

    ISnapCandidates Collect(const SnapSettings& settings)
    {
        for (const ElementHit& hit : m_hits)
        {
            for (const NodeHit& node : hit.nodes)
            {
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
        for (std::size_t i = 0; settings.intersections && i < m_hits.size(); ++i)
            for (std::size_t k = i + 1; k < m_hits.size(); ++k)
                OfferIntersections(m_hits[i], m_hits[k]);

        std::ranges::stable_sort(m_candidates, {}, [&](const auto& opSnap) {
            return std::pair(Rank(opSnap->GetSnapType()),
                             std::round(m_ray.DistanceTo(opSnap->GetPoint()) / LENGTH_EPS));
        });
        return std::move(m_candidates);
    }

private:
    static SnapType NearestType(NodeHit::Kind kind)
    {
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

    void Offer(SnapType type, const Vector3d& point, const ElementHit& hit, const NodeHit& node)
    {
        if (m_ray.DistanceTo(point) <= m_tolerance)
            m_candidates.push_back(MakeOwner<ISnap>(type, point, Refer(hit, node, point)));
    }

    /// Where the curves of two elements are seen to cross.
    void OfferIntersections(const ElementHit& first, const ElementHit& second)
    {
        const auto a = std::ranges::find(first.nodes, NodeHit::Kind::Curve, &NodeHit::kind);
        const auto b = std::ranges::find(second.nodes, NodeHit::Kind::Curve, &NodeHit::kind);
        if (a == first.nodes.end() || b == second.nodes.end())
            return;
        const std::optional<Curve> imageA = CurveOf(*a->pNode)->Projected(a->point, m_ray.direction);
        const std::optional<Curve> imageB = CurveOf(*b->pNode)->Projected(a->point, m_ray.direction);
        if (!imageA || !imageB)
            return;

        for (const Vector3d& crossing : IntersectCarriers(*imageA, *imageB, m_ray.direction))
        {
            if (m_ray.DistanceTo(crossing) > m_tolerance || !imageA->Contains(crossing) || !imageB->Contains(crossing))
                continue;
            const Vector3d point = Ray{crossing, m_ray.direction}.NearestOn(*CurveOf(*a->pNode));
            ISnapCandidates both;
            both.push_back(MakeOwner<ISnap>(SnapType::OnCurve, point, Refer(first, *a, point)));
            both.push_back(MakeOwner<ISnap>(SnapType::OnCurve, point, Refer(second, *b, point)));
            m_candidates.push_back(
                MakeOwner<ICombinedSnap>(SnapType::Intersection, point, Refer(first, *a, point), std::move(both)));
        }
    }

    Ray m_ray;
    double m_tolerance;
    std::vector<ElementHit> m_hits;
    ISnapCandidates m_candidates;
};

} // namespace

OwnerPtr<ISnap> SnapAt(const IUiView& view, const Vector3d& cursor, const SnapContext& context)
{
    IPointPickContext pickContext = PickContextAt(view, cursor);
    pickContext.pFilter = context.wpFilter.Get();
    ISnapCandidates candidates = pickContext.opRay ? Snapper(pickContext).Collect(context.settings) : ISnapCandidates();
    if (context.wpPreprocessor)
        context.wpPreprocessor->Process(candidates);
    return candidates.empty() || !candidates.front() ? MakeOwner<ISnap>(SnapType::Free, cursor, NodeReferences())
                                                     : std::move(candidates.front());
}

} // namespace headless
