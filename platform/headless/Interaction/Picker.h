#pragma once

#include "headless/Model/Element.h"
#include "kort/Pick.h"
#include "kort/UiView.h"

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

    const kort::IGraphicsNode* pNode;
    Kind kind;
    /// On the node.
    Vector3d point;
    /// From the cursor's ray, and along it.
    double distance;
    double depth;
};

struct ElementHit
{
    const Element* pElement;
    /// The finest first, and of those the nearest.
    std::vector<NodeHit> nodes;
};

/// The elements under the cursor that show in the view and that the filter admits, the likeliest first.
std::vector<ElementHit> FindHits(const kort::IPointPickContext& context);

/// A context with the view's own tolerance, and without a filter.
kort::IPointPickContext PickContextAt(const kort::IUiView& view, const Vector3d& point);

} // namespace headless
