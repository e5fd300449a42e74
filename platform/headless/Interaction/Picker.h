#pragma once

#include "headless/Graphics/Face.h"
#include "headless/Model/Element.h"
#include "kort/Pick.h"
#include "kort/UiView.h"

#include <span>

namespace headless
{

/// A node of an element's shape that lies under the cursor.
struct NodeHit
{
    enum class Kind
    {
        Curve,
        Edge,
        Face,
        Mark
    };

    /// What lies between the point and the viewer. In a plan, nothing does.
    enum class Cover
    {
        None,
        OtherElements,
        OwnElement
    };

    const kort::IGraphicsNode* pNode;
    Kind kind;
    /// On the node.
    Vector3d point;
    /// From the cursor's ray, and along it.
    double distance;
    double depth;
    Cover cover = Cover::None;
};

struct ElementHit
{
    const Element* pElement;
    /// What is seen first, then the finest, and of those the nearest.
    std::vector<NodeHit> nodes;
    /// By the filter: the element, and something of it that the target takes.
    bool isAdmitted = true;
};

/// The end of the curve that the point is abreast of or beyond; empty for a point along the curve. A closed curve has
/// no end to be abreast of.
std::optional<Vector3d> EndAt(const Curve& curve, const Vector3d& point);

/// Of a strip, its body's.
const ElementData& DataOf(const Element& element);

/// Where the axis of an element runs on through the point at which another one ends: the point on its axis there, away
/// from its own ends. In a plan, where `pPlanSight` is the line of sight through the end, it may pass at any height;
/// elsewhere its body holds the end, as a wall's top holds a beam that bears on it, or its curve where it has none.
std::optional<Vector3d> RunsThrough(const ElementData& data, const Vector3d& end, double tolerance,
                                    const Ray* pPlanSight = nullptr);

/// The faces among some hits, which hide what lies behind them.
class Occluders
{
public:
    Occluders(std::span<const ElementHit> hits, const Vector3d& viewDirection, double tolerance);

    /// What hides a point under the cursor that lies on `pOf`, if given. An end of an element's axis is where it meets
    /// what it bears on or joins, and is seen where that is seen: where the body of another element among these runs
    /// on through it, the element's own body does not hide it. Elsewhere its body hides its ends as any other point.
    NodeHit::Cover CoverOf(const Vector3d& point, const Element* pOf = nullptr) const;
    bool Hide(const Vector3d& point, const Element* pOf = nullptr) const
    {
        return CoverOf(point, pOf) != NodeHit::Cover::None;
    }

private:
    bool IsHeldEnd(const Vector3d& point, const Element& element) const;

    /// By their depth, since the foremost hides the most, with the element that each bounds.
    std::vector<std::tuple<double, const Face*, const Element*>> m_faces;
    /// Those elements, each once.
    std::vector<const Element*> m_bodies;
    Vector3d m_viewDirection;
    double m_tolerance;
};

/// What lies under the cursor, as the view shows it. Snaps and picks of elements ask this, and nothing else, what is
/// seen there.
///
/// A plan is a drawing, in which a wall shows through the slab above it, and what the filter's `AllowElement` refuses
/// is not there at all. Other views show surfaces, which hide what lies behind them, whether the filter admits them or
/// not: what it refuses is never taken, and what it hides is not there either. What an admitted element hides comes
/// after what is seen, where Tab reaches it.
class Sight
{
public:
    /// Where surfaces are seen, it looks past the first `tabs` elements, and starts over after the last.
    explicit Sight(const kort::IPointPickContext& context, std::size_t tabs = 0);

    bool IsSeeThrough() const { return m_isSeeThrough; }
    /// The elements that the filter admits, the likeliest first.
    std::vector<ElementHit>& Hits() { return m_hits; }
    const std::vector<ElementHit>& Hits() const { return m_hits; }
    /// Whether a face of an element that it looks at, admitted or not, lies in front of the point, which lies on
    /// `pOf` if that is given. In a plan, none does. The node picks see by the same rule.
    bool Hides(const Vector3d& point, const Element* pOf = nullptr) const { return m_occluders.Hide(point, pOf); }

private:
    bool m_isSeeThrough;
    /// With those that the filter refuses, until the faces that hide are known.
    std::vector<ElementHit> m_hits;
    Occluders m_occluders;
};

/// The reference to a node or to the whole shape; empty unless both the target and the filter, if any, admit it.
kort::OwnerPtr<kort::IGraphicsNodeReference> AdmitNode(const ElementHit& hit, const NodeHit& node,
                                                       const kort::IPickTarget& target,
                                                       const kort::IPickFilter* pFilter);
kort::OwnerPtr<kort::IGraphicsNodeReference> AdmitShape(const ElementHit& hit, const kort::IPickTarget& target,
                                                        const kort::IPickFilter* pFilter);

/// Each element under the cursor that shows in the view, front first, and whether others hide all of it there.
KORT_API std::vector<std::pair<ElementId, bool>> SeenAt(const kort::IUiView& view, const Vector3d& cursor);

/// A context with the view's own tolerance, and without a filter.
kort::IPointPickContext PickContextAt(const kort::IUiView& view, const Vector3d& point);

} // namespace headless
