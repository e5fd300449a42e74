/*
 * Turns the cursor's ray into an ordered list of the elements and nodes under it, and that list
 * into pick references. Sight drives the work: AllHits gathers what lies within the tolerance,
 * LookPast marks what is covered and sorts, and the constructor of Sight then takes out what the
 * filter refuses, with what that hides. PickByPoint and SeenAt both read the list that results, so
 * they agree on its order. Occluders keeps plain pointers to faces and elements, which must
 * outlive it. A hit needs at least one node, since sorting and references read the front one.
 */
#include "headless/Interaction/Picker.h"

#include "headless/Geometry/CurveObjects.h"
#include "headless/Model/Document.h"
#include "headless/Model/NodeReference.h"
#include "headless/Model/Relations.h"
#include "headless/Model/Shapes.h"

using namespace kort;

namespace headless
{
namespace
{

/// Lines come before the faces behind them. Distances that differ by rounding alone are the same. Where surfaces are
/// seen, of two lines equally near the cursor the one in front is seen first; a plan shows lines at any height alike.
std::tuple<bool, double, double> Likelihood(const NodeHit& hit, bool isSeeThrough)
{
    const auto rounded = [](double length) { return std::round(length / LENGTH_EPS); };
    // The bool leads the tuple, so a curve, edge or mark sorts before a face even if the face is
    // nearer to the ray. The depth of a face stays unrounded and settles the order of faces at the
    // same rounded distance.
    if (hit.kind == NodeHit::Kind::Face)
        return {true, rounded(hit.distance), hit.depth};
    // With the depth set to 0, lines at the same rounded distance tie in a plan, and the stable
    // sorts leave them in the order in which they were found.
    return {false, rounded(hit.distance), isSeeThrough ? 0 : rounded(hit.depth)};
}

// Reduces a node to one point that stands for it, by the kind of node, and then holds that point
// against the tolerance. Distance and depth are both taken from this point, so the later sorting
// and covering judge the node by it alone.
std::optional<NodeHit> HitNode(const IGraphicsNode& node, const Ray& ray, const IPointPickContext& context)
{
    NodeHit::Kind kind = NodeHit::Kind::Mark;
    std::optional<Vector3d> point;
    if (const auto* pCurveNode = quick_cast<IGraphicsCurve3d>(&node))
    {
        kind = RoleOf(*pCurveNode) == CurveRole::Edge ? NodeHit::Kind::Edge : NodeHit::Kind::Curve;
        point = ray.FrontmostOn(*CurveOf(node));
    }
    else if (const Face* pFace = quick_cast<Face>(&node))
    {
        // A face that is seen edge-on, as the side of a wall is in plan, can only be hit by its border.
        kind = NodeHit::Kind::Face;
        point = context.selectByFaceInterior ? pFace->Hit(ray) : std::nullopt;
        // The border replaces an interior hit only where it is nearer to the ray by more than
        // LENGTH_EPS. An interior hit on the ray itself, at distance 0, therefore stays. Without
        // an interior hit, the first edge sets the point and later edges have to beat it.
        for (const Curve& edge : pFace->Border())
            if (const Vector3d nearest = ray.FrontmostOn(edge);
                !point || ray.DistanceTo(nearest) < ray.DistanceTo(*point) - LENGTH_EPS)
                point = nearest;
    }
    else
    {
        point = GraphicsNodeUtils::CalculateGraphicsNodeBoundingBox(context.pDocument, node).GetCenter();
    }
    // Written as a negated "at most", so that a distance that is not a number is dropped as well.
    // A distance equal to the tolerance still counts as a hit.
    if (!point || !(ray.DistanceTo(*point) <= context.tolerance))
        return std::nullopt;
    return NodeHit{&node, kind, *point, ray.DistanceTo(*point), ray.DepthOf(*point)};
}

bool IsOffered(const Element& element, const Element& view, const IPointPickContext& context)
{
    const ElementData& data = element.Data();
    // The owner matters for one case only: an instance owned by a strip mother is not offered. An
    // owner that is not found raises no objection.
    const Element* pOwner = element.Doc().Find(data.ownerId);
    return !data.Has(Trait::Hidden) && (context.allowHighlightOnly || !data.Has(Trait::HighlightOnly)) &&
           !(pOwner && pOwner->Is(Kind::StripMother) && element.Is(Kind::Instance)) &&
           !(context.pExcludedIds && context.pExcludedIds->contains(element.Id())) && ShowsIn(element, view);
}

// A mark matches none of these, so it cannot be taken as a node. An element hit only by a mark can
// still be taken as a shape or as a whole, if the target takes elements.
bool Takes(const IPickTarget& target, NodeHit::Kind kind)
{
    return (kind == NodeHit::Kind::Curve && target.TakesCurves()) ||
           (kind == NodeHit::Kind::Edge && target.TakesEdges()) || (kind == NodeHit::Kind::Face && target.TakesFaces());
}

void FindCovers(std::vector<ElementHit>& hits, const Vector3d& viewDirection, double tolerance)
{
    // Built from all the hits before the first cover is set, so each node is tested against the
    // faces of every element, its own included. It copies what it needs from the hits, which may
    // be reordered afterwards.
    const Occluders all(hits, viewDirection, tolerance);
    for (ElementHit& hit : hits)
        for (NodeHit& node : hit.nodes)
            node.cover = all.CoverOf(node.point, hit.pElement);
}

void SortByLikelihood(std::vector<ElementHit>& hits, bool isSeeThrough)
{
    // The nodes have to be sorted first, because the order of the elements below is read from each
    // front node. Cover leads the key: a seen face comes before an edge that is hidden.
    for (ElementHit& hit : hits)
        std::ranges::stable_sort(
            hit.nodes, {}, [&](const NodeHit& node) { return std::pair(node.cover, Likelihood(node, isSeeThrough)); });
    // A grip lies on its master, and is there to be taken before it. What is hidden comes last, from front to back.
    std::ranges::stable_sort(hits, {}, [&](const ElementHit& hit) {
        const NodeHit& node = hit.nodes.front();
        const bool isHidden = node.cover != NodeHit::Cover::None;
        // False sorts before true, so a grip comes first even if it is hidden, and then what is
        // seen before what is hidden. Depth counts here for hidden elements only; the seen ones
        // all get 0 and are told apart by their likelihood.
        return std::tuple(!hit.pElement->Is(Kind::Grip), isHidden, isHidden ? std::round(node.depth / LENGTH_EPS) : 0,
                          Likelihood(node, isSeeThrough));
    });
}

OwnerPtr<IGraphicsNodeReference> CandidateOf(const ElementHit& hit, const IPickTarget& target,
                                             const IPickFilter* pFilter)
{
    for (const NodeHit& node : hit.nodes)
    {
        // Rather the whole element where it is seen than a node of it somewhere behind.
        if (node.cover != hit.nodes.front().cover && target.TakesElements())
            break;
        if (auto opReference = AdmitNode(hit, node, target, pFilter))
            return opReference;
    }
    // Where the filter refuses the shape, a target that takes elements still gets a reference to
    // the whole element, which AllowElement has admitted by then. The answer is null only if the
    // target takes no elements and no node was admitted.
    if (auto opShape = AdmitShape(hit, target, pFilter); opShape || !target.TakesElements())
        return opShape;
    return MakeReference(hit.pElement->Id(), NO_GRAPHICS_NODE, GraphicsReferenceType::Element, hit.nodes.front().point);
}

/// A plan is a drawing, in which a wall shows through the slab above it. Other views show surfaces.
bool IsSeeThroughView(const IPointPickContext& context)
{
    const auto* pView =
        context.pDocument ? quick_cast<IModelView>(context.pDocument->GetElement(context.modelViewId)) : nullptr;
    // Without a document, or with a view that is not a model view, the answer is true, as for a
    // plan.
    return !pView || pView->GetViewType() == ModelViewType::Plan;
}

Vector3d ViewDirection(const IPointPickContext& context)
{
    return context.opRay ? ToRay(*context.opRay).direction : Vector3d();
}

/// The elements under the cursor that show in the view. Where surfaces are seen, those that the filter refuses are
/// among them, for they hide what lies behind them. So are those of which the filter admits nothing that the target
/// takes: they cannot be taken either.
std::vector<ElementHit> AllHits(const IPointPickContext& context, bool isSeeThrough)
{
    const Document* pDocument = Document::From(context.pDocument);
    const Element* pView = pDocument ? pDocument->Find(context.modelViewId) : nullptr;
    if (!pView || !pView->Is(Kind::View) || !context.opRay)
        return {};

    const Ray ray = ToRay(*context.opRay);
    // A copy, since the filter may change the options and the context is const. PickByPoint
    // adjusts its own copy in the same way, so that both judge by the same target.
    IPickTarget target = context.target;
    if (context.pFilter)
        context.pFilter->SetPickTargetOption(&target);
    std::vector<ElementHit> hits;
    for (const Element* pElement : pDocument->Along(ray, context.tolerance))
    {
        const IGraphicsElementShape* pShape = IsOffered(*pElement, *pView, context) ? pElement->Shape() : nullptr;
        if (!pShape)
            continue;
        ElementHit hit{pElement, {}};
        for (const IGraphicsNode* pNode : LeavesOf(*pShape))
            if (const std::optional<NodeHit> node = HitNode(*pNode, ray, context))
                hit.nodes.push_back(*node);
        if (hit.nodes.empty())
            continue;
        // AllowElement is asked first, and a refusal settles it. A target that takes elements
        // needs no more; otherwise one node must pass AdmitNode, so a wall hit only on its face is
        // not admitted when the target takes edges alone.
        hit.isAdmitted =
            !context.pFilter || (context.pFilter->AllowElement(pElement->Id()) &&
                                 (target.TakesElements() || std::ranges::any_of(hit.nodes, [&](const NodeHit& node) {
                                      return AdmitNode(hit, node, target, context.pFilter) != nullptr;
                                  })));
        // In a plan a refused element hides nothing and can go at once. Elsewhere it has to stay
        // until the constructor of Sight has used its faces.
        if (hit.isAdmitted || !isSeeThrough)
            hits.push_back(std::move(hit));
    }
    return hits;
}

/// Orders the hits, drops the first `tabs` where surfaces are seen, and answers the faces of those that are left.
Occluders LookPast(std::vector<ElementHit>& hits, std::size_t tabs, bool isSeeThrough, const IPointPickContext& context)
{
    const Vector3d viewDirection = ViewDirection(context);
    if (isSeeThrough)
    {
        // No covers are worked out in a plan, so they keep their default of None, and the empty
        // Occluders hides nothing. The tabs are not used here.
        SortByLikelihood(hits, isSeeThrough);
        return Occluders({}, viewDirection, context.tolerance);
    }
    FindCovers(hits, viewDirection, context.tolerance);
    SortByLikelihood(hits, isSeeThrough);
    // The count wraps round: with 3 hits, 4 tabs drop 1 and 3 tabs drop none. Taking at least 1 as
    // the divisor avoids dividing by zero when there are no hits. Inside the branch there are at
    // least 2 hits, of which at least one is left. Refused elements count as hits here.
    if (tabs % std::max<std::size_t>(hits.size(), 1) != 0)
    {
        hits.erase(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(tabs % hits.size()));
        // Dropping elements uncovers what they hid, so the covers are found afresh and the order
        // with them.
        FindCovers(hits, viewDirection, context.tolerance);
        SortByLikelihood(hits, isSeeThrough);
    }
    return Occluders(hits, viewDirection, context.tolerance);
}

/// Whether the point lies in the element's body, or on its curve where it has none.
bool Holds(const ElementData& data, const Vector3d& point, const Vector3d& onCurve)
{
    const std::optional<Prism> solid = data.Solid();
    if (!solid)
        return point.DistanceTo(onCurve) <= data.width / 2 + LENGTH_EPS;
    return point.z >= solid->Bottom() - LENGTH_EPS && point.z <= solid->Top() + LENGTH_EPS &&
           solid->Footprint().Covers(point);
}

} // namespace

std::optional<Vector3d> EndAt(const Curve& curve, const Vector3d& point)
{
    const double t = curve.NearestParameter(point);
    // The parameter is compared with the length of the curve: on an open curve of length 10, 4
    // gives nothing, 0 gives the start and 10 the end. A curve shorter than LENGTH_EPS answers its
    // start.
    if (curve.IsClosed() || (t > LENGTH_EPS && t < curve.Length() - LENGTH_EPS))
        return std::nullopt;
    return t <= LENGTH_EPS ? curve.Start() : curve.End();
}

const ElementData& DataOf(const Element& element)
{
    return BodyOf(*Element::From(&element)).Data();
}

std::optional<Vector3d> RunsThrough(const ElementData& data, const Vector3d& end, double tolerance,
                                    const Ray* pPlanSight)
{
    const Curve* pAxis = data.AsCurve();
    if (!pAxis)
        return std::nullopt;
    const Vector3d foot = pPlanSight ? pPlanSight->NearestOn(*pAxis) : pAxis->Nearest(end);
    const bool isThrough =
        pPlanSight ? pPlanSight->DistanceTo(foot) <= data.width / 2 + LENGTH_EPS : Holds(data, end, foot);
    // The foot must be clear of both ends by more than the larger of the two limits. With a width
    // of 0.2 and a tolerance of 0.05, it has to lie more than 0.1 and LENGTH_EPS from either end,
    // so elements that merely meet at a corner do not run through.
    if (!isThrough || std::min(foot.DistanceTo(pAxis->Start()), foot.DistanceTo(pAxis->End())) <=
                          std::max(tolerance, data.width / 2 + LENGTH_EPS))
        return std::nullopt;
    return foot;
}

Occluders::Occluders(std::span<const ElementHit> hits, const Vector3d& viewDirection, double tolerance)
    : m_viewDirection(viewDirection), m_tolerance(tolerance)
{
    for (const ElementHit& hit : hits)
    {
        // The cast relies on HitNode, which gives the kind Face only to a node that it has cast to
        // Face itself.
        for (const NodeHit& node : hit.nodes)
            if (node.kind == NodeHit::Kind::Face)
                m_faces.emplace_back(node.depth, static_cast<const Face*>(node.pNode), hit.pElement);
        // The faces of one hit are added together, so a last face of this element means that the
        // hit had one. That holds only while the list is unsorted, which is why the sort waits
        // until after the loop.
        if (!m_faces.empty() && std::get<const Element*>(m_faces.back()) == hit.pElement)
            m_bodies.push_back(hit.pElement);
    }
    std::ranges::sort(m_faces);
}

NodeHit::Cover Occluders::CoverOf(const Vector3d& point, const Element* pOf) const
{
    // What lies on a face is seen, even where a flat angle of view has blown up the rounding.
    constexpr double THINNEST_COVER = 0.1;
    const Ray ray{point, m_viewDirection};
    bool isByOwn = false;
    bool isByOthers = false;
    // A face towards the viewer has a negative depth along this ray: one at -0.2 covers the point,
    // one at -0.05 does not. Own and other faces are noted apart, and once either is settled its
    // further faces are skipped. The order of the faces saves work but does not change the answer.
    for (const auto& [depth, pFace, pElement] : m_faces)
    {
        bool& isCovered = pElement == pOf ? isByOwn : isByOthers;
        if (isCovered)
            continue;
        const std::optional<Vector3d> onFace = pFace->Hit(ray);
        isCovered = onFace && ray.DepthOf(*onFace) < -THINNEST_COVER;
    }
    // The own element can only have covered the point if pOf was given, so it may be dereferenced
    // here. A held end goes on to the next test, as other elements may still hide it.
    if (isByOwn && !IsHeldEnd(point, *pOf))
        return NodeHit::Cover::OwnElement;
    return isByOthers ? NodeHit::Cover::OtherElements : NodeHit::Cover::None;
}

bool Occluders::IsHeldEnd(const Vector3d& point, const Element& element) const
{
    const Curve* pAxis = DataOf(element).AsCurve();
    const std::optional<Vector3d> end = pAxis ? EndAt(*pAxis, point) : std::nullopt;
    // EndAt also answers for points beyond or beside an end, so the point must coincide with the
    // end itself.
    if (!end || !Coincide(*end, point))
        return false;
    return std::ranges::any_of(m_bodies, [&](const Element* pBody) {
        return pBody != &element && RunsThrough(DataOf(*pBody), point, m_tolerance);
    });
}

OwnerPtr<IGraphicsNodeReference> AdmitNode(const ElementHit& hit, const NodeHit& node, const IPickTarget& target,
                                           const IPickFilter* pFilter)
{
    auto opNode = MakeReference(hit.pElement->Id(), node.pNode->GetId(), GraphicsReferenceType::Node, node.point);
    // The kind is tested first, so the filter is not asked about nodes that the target does not
    // take.
    return Takes(target, node.kind) && (!pFilter || pFilter->AllowGraphicsNode(*opNode)) ? std::move(opNode) : nullptr;
}

OwnerPtr<IGraphicsNodeReference> AdmitShape(const ElementHit& hit, const IPickTarget& target,
                                            const IPickFilter* pFilter)
{
    auto opShape =
        MakeReference(hit.pElement->Id(), NO_GRAPHICS_NODE, GraphicsReferenceType::Shape, hit.nodes.front().point);
    return target.TakesElements() && (!pFilter || pFilter->AllowGraphicsNode(*opShape)) ? std::move(opShape) : nullptr;
}

// The members are initialised in the order of their declaration, and each needs the one before.
// LookPast also reorders and shortens m_hits. The occluders it returns include the refused
// elements, so Hides goes on counting them after they have left the hits.
Sight::Sight(const IPointPickContext& context, std::size_t tabs)
    : m_isSeeThrough(IsSeeThroughView(context)), m_hits(AllHits(context, m_isSeeThrough)),
      m_occluders(LookPast(m_hits, tabs, m_isSeeThrough, context))
{
    if (m_isSeeThrough)
        return;
    // What an element that cannot be taken hides is not there to be taken.
    std::vector<ElementHit> refused;
    // Copied with their nodes before any are erased, since the faces among those nodes are what
    // hides.
    std::ranges::copy_if(m_hits, std::back_inserter(refused), [](const ElementHit& hit) { return !hit.isAdmitted; });
    const Occluders hiders(refused, ViewDirection(context), context.tolerance);
    for (ElementHit& hit : m_hits)
        std::erase_if(hit.nodes, [&](const NodeHit& node) { return !hit.isAdmitted || hiders.Hide(node.point); });
    std::erase_if(m_hits, [](const ElementHit& hit) { return hit.nodes.empty(); });
    // An element may have lost its front node, by which it was placed, so the order is made again.
    SortByLikelihood(m_hits, m_isSeeThrough);
}

std::vector<std::pair<ElementId, bool>> SeenAt(const IUiView& view, const Vector3d& cursor)
{
    std::vector<std::pair<ElementId, bool>> seen;
    const Sight sight(PickContextAt(view, cursor));
    for (const ElementHit& hit : sight.Hits())
        seen.emplace_back(hit.pElement->Id(), std::ranges::all_of(hit.nodes, [](const NodeHit& node) {
                              return node.cover == NodeHit::Cover::OtherElements;
                          }));
    return seen;
}

IPointPickContext PickContextAt(const IUiView& view, const Vector3d& point)
{
    const IModelView* pModelView = view.GetModelView();
    return {.pDocument = view.GetUiDocument()->GetDbDocument(),
            .modelViewId = view.GetViewerContext()->GetModelViewId(),
            .pExcludedIds = pModelView ? &pModelView->GetHiddenElementIds() : nullptr,
            .opRay = UiViewUtility::WorldPositionToWorldRay(view, point),
            .point = point,
            .tolerance = UiViewUtility::GetPickTolerance(view)};
}

} // namespace headless

OwnerPtr<IPickResult> IPicker::PickByPoint(const IPointPickContext& context)
{
    // Null means that no pick could be tried. A try that finds nothing gives a result without
    // picks instead.
    if (!context.pDocument || !context.pDocument->GetElement(context.modelViewId) || !context.opRay)
        return nullptr;
    IPickTarget target = context.target;
    if (context.pFilter)
        context.pFilter->SetPickTargetOption(&target);

    auto opResult = MakeOwner<IPickResult>();
    const headless::Sight sight(context);
    for (const headless::ElementHit& hit : sight.Hits())
    {
        if (auto opReference = headless::CandidateOf(hit, target, context.pFilter))
        {
            opResult->AddPick(IPick::Create());
            opResult->GetAllPicks().back()->AddNodeReference(std::move(opReference));
        }
    }
    if (!context.pPostProcessEvent)
        return opResult;
    // The arguments take over the result, and handlers may put another in its place. What comes
    // back is a copy of the one held after all of them have run.
    const auto opArgs = IPickEventArgs::Create(context.pDocument, context.point, std::move(opResult));
    context.pPostProcessEvent->GetHandlers().Dispatch(opArgs.get());
    return opArgs->ClonePickResult();
}
