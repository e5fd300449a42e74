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
    /// By the filter's `AllowElement`. What it refuses is not taken, but hides what lies behind it all the same.
    bool isAdmitted = true;
};

/// The faces among some hits, which hide what lies behind them.
class Occluders
{
public:
    Occluders(std::span<const ElementHit> hits, const Vector3d& viewDirection);

    /// For a point under the cursor.
    bool Hide(const Vector3d& point) const;

private:
    /// By their depth, since the foremost hides the most.
    std::vector<std::pair<double, const Face*>> m_faces;
    Vector3d m_viewDirection;
};

/// A plan is a drawing, in which a wall shows through the slab above it. Other views show surfaces.
bool IsSeeThrough(const kort::IPointPickContext& context);

/// The elements under the cursor that show in the view, the likeliest first. Where surfaces hide what lies behind them,
/// those that the filter's `AllowElement` refuses are among them; a plan leaves them out.
std::vector<ElementHit> FindHits(const kort::IPointPickContext& context);

/// The reference to a node or to the whole shape; empty unless both the target and the filter, if any, admit it.
kort::OwnerPtr<kort::IGraphicsNodeReference> AdmitNode(const ElementHit& hit, const NodeHit& node,
                                                       const kort::IPickTarget& target,
                                                       const kort::IPickFilter* pFilter);
kort::OwnerPtr<kort::IGraphicsNodeReference> AdmitShape(const ElementHit& hit, const kort::IPickTarget& target,
                                                        const kort::IPickFilter* pFilter);

/// A context with the view's own tolerance, and without a filter.
kort::IPointPickContext PickContextAt(const kort::IUiView& view, const Vector3d& point);

} // namespace headless
