#pragma once

#include "kort/Graphics.h"

#include <set>
#include <vector>

namespace kort
{

class IUiView;

enum class GraphicsReferenceType
{
    Element, ///< An element as a whole, with no node.
    Shape,   ///< An element's whole shape.
    Node,    ///< One curve, edge or face of its shape.
};

struct GraphicsNodeAndTransform
{
    WeakRef<const IGraphicsNode> m_wpGraphicsNode;
    /// Takes the node's coordinates to the model's.
    OwnerPtr<Matrix4d> m_opTransfrom;
};

/// Names an element, or a node of its graphics, by ids. It is safe to keep while the model changes.
class KORT_API IGraphicsNodeReference
{
public:
    /// A blank reference, which is not set until it is given an element id.
    static OwnerPtr<IGraphicsNodeReference> Create();
    static OwnerPtr<IGraphicsNodeReference> Create(ElementId elementId, GraphicsNodeId nodeId,
                                                   GraphicsReferenceType type);
    static OwnerPtr<IGraphicsNodeReference> CreateGraphicsElementShapeReference(ElementId elementId);
    virtual ~IGraphicsNodeReference() = default;

    virtual OwnerPtr<IGraphicsNodeReference> Clone() const = 0;

    virtual ElementId GetElementId() const = 0;
    virtual void SetElementId(ElementId id) = 0;
    virtual GraphicsNodeId GetGraphicsNodeId() const = 0;
    virtual GraphicsReferenceType GetReferenceType() const = 0;
    bool IsSet() const { return GetElementId().IsValid(); }
    /// Whether the element exists and that view would show it, whatever the element's status says.
    virtual bool IsValidInView(const IUiView* pView) const = 0;

    /// Null when the reference names no node or the node is gone. Good until the element changes.
    virtual const IGraphicsNode* GetGraphicsNode() const = 0;
    /// Empty for a reference that is not set.
    virtual OwnerPtr<GraphicsNodeAndTransform> GetGraphicsNodeAndTransform() const = 0;
    /// Where on the node it was picked.
    virtual Vector3d GetPickPoint() const = 0;

    /// Makes the reference give that node, held weakly, from now on. It keeps its element.
    virtual void ReferTo(const IGraphicsNode* pNode, const Vector3d& point, const Matrix4d& transform) = 0;

    /// References compare by what they name, not by where they were picked.
    std::pair<ElementId, GraphicsNodeId> GetKey() const { return {GetElementId(), GetGraphicsNodeId()}; }
};

struct NodeReferenceLess
{
    bool operator()(const OwnerPtr<IGraphicsNodeReference>& a, const OwnerPtr<IGraphicsNodeReference>& b) const
    {
        return a->GetKey() < b->GetKey();
    }
};

using NodeReferences = std::vector<OwnerPtr<IGraphicsNodeReference>>;
using NodeReferenceSet = std::set<OwnerPtr<IGraphicsNodeReference>, NodeReferenceLess>;

/// Copies of a list or set of references, in order. An empty entry stays empty.
template <class Range>
NodeReferences CloneAll(const Range& references)
{
    NodeReferences clones;
    clones.reserve(references.size());
    for (const auto& opReference : references)
        clones.push_back(opReference ? opReference->Clone() : nullptr);
    return clones;
}

} // namespace kort
