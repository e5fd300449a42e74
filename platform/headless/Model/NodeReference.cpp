/*
 * Implements a reference to an element or to graphics within it. It keeps ids instead of pointers,
 * so the element is looked up again at each query, and the answer is null or false when it is not
 * found. ReferTo attaches a node from outside the element's shape; from then on that node answers
 * the node and transform queries, while visibility still goes by the element id.
 */
#include "headless/Model/NodeReference.h"

#include "headless/Model/Document.h"
#include "kort/UiView.h"

using namespace kort;

namespace headless
{
namespace
{

class NodeReference final : public IGraphicsNodeReference
{
public:
    NodeReference(ElementId elementId, GraphicsNodeId nodeId, GraphicsReferenceType type, const Vector3d& point)
        : m_elementId(elementId), m_nodeId(nodeId), m_type(type), m_point(point)
    {
    }

    OwnerPtr<IGraphicsNodeReference> Clone() const override { return MakeOwner<NodeReference>(*this); }
    ElementId GetElementId() const override { return m_elementId; }
    void SetElementId(ElementId id) override { m_elementId = id; }
    GraphicsNodeId GetGraphicsNodeId() const override { return m_nodeId; }
    GraphicsReferenceType GetReferenceType() const override { return m_type; }
    Vector3d GetPickPoint() const override { return m_point; }

    bool IsValidInView(const IUiView* pView) const override
    {
        const Element* pElement = Document::FindAnywhere(m_elementId);
        const IModelView* pModelView = pView ? pView->GetModelView() : nullptr;
        return pElement && pModelView && pModelView->IsElementVisible(*pElement, false);
    }

    const IGraphicsNode* GetGraphicsNode() const override
    {
        if (m_foreign)
            return m_foreign->wpNode.Get();
        const Element* pElement = Document::FindAnywhere(m_elementId);
        const IGraphicsElementShape* pShape =
            pElement && m_type != GraphicsReferenceType::Element ? pElement->Shape() : nullptr;
        // A Node reference picks the child with m_nodeId, and other types give the whole shape. An
        // Element reference has left pShape null above, so it names no node at all.
        return pShape && m_type == GraphicsReferenceType::Node ? pShape->GetChild(m_nodeId) : pShape;
    }

    OwnerPtr<GraphicsNodeAndTransform> GetGraphicsNodeAndTransform() const override
    {
        if (!IsSet())
            return nullptr;
        // The shapes of elements are built in model coordinates.
        return MakeOwner<GraphicsNodeAndTransform>(GraphicsNodeAndTransform{
            GetGraphicsNode(), MakeOwner<Matrix4d>(m_foreign ? m_foreign->transform : Matrix4d())});
    }

    void ReferTo(const IGraphicsNode* pNode, const Vector3d& point, const Matrix4d& transform) override
    {
        // The holder is replaced and not changed in place, because clones share it: a clone made
        // earlier stays on the old node. The ids and the type are left as they were.
        m_foreign = std::make_shared<const ForeignNode>(ForeignNode{pNode, transform});
        m_point = point;
    }

private:
    /// A node that is no part of the element's shape.
    struct ForeignNode
    {
        WeakRef<const IGraphicsNode> wpNode;
        Matrix4d transform;
    };

    ElementId m_elementId;
    GraphicsNodeId m_nodeId;
    GraphicsReferenceType m_type;
    Vector3d m_point;
    // Null until ReferTo is called. Being const, it can be shared by clones without one affecting
    // another.
    std::shared_ptr<const ForeignNode> m_foreign;
};

} // namespace

OwnerPtr<IGraphicsNodeReference> MakeReference(ElementId elementId, GraphicsNodeId nodeId, GraphicsReferenceType type,
                                               const Vector3d& point)
{
    return MakeOwner<NodeReference>(elementId, nodeId, type, point);
}

} // namespace headless

namespace kort
{

OwnerPtr<IGraphicsNodeReference> IGraphicsNodeReference::Create()
{
    // The Element type makes GetGraphicsNode give null for such a blank reference.
    return Create(ElementId::InvalidID, NO_GRAPHICS_NODE, GraphicsReferenceType::Element);
}

OwnerPtr<IGraphicsNodeReference> IGraphicsNodeReference::Create(ElementId elementId, GraphicsNodeId nodeId,
                                                                GraphicsReferenceType type)
{
    return headless::MakeReference(elementId, nodeId, type, Vector3d::Zero);
}

OwnerPtr<IGraphicsNodeReference> IGraphicsNodeReference::CreateGraphicsElementShapeReference(ElementId elementId)
{
    // An invalid id gives null here, whereas Create makes a reference from whatever id it gets.
    return elementId.IsValid() ? Create(elementId, NO_GRAPHICS_NODE, GraphicsReferenceType::Shape) : nullptr;
}

} // namespace kort
