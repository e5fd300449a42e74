/*
 * Builds the trees of graphics nodes that elements and previews are drawn with: groups that own
 * their children, and leaves that hold a curve, a point or a label. The factories at the end and
 * the Make functions hand out interfaces, while the concrete classes stay private to this unit.
 * CurveOf, RoleOf and TextOf lead back from an interface to the value inside, and trust the node's
 * type to choose the cast. ForEachLeaf walks a tree depth first, and both LeavesOf and the
 * bounding box rest on it.
 */
#include "headless/Graphics/Nodes.h"

#include "headless/Geometry/CurveObjects.h"
#include "headless/Graphics/Face.h"

using namespace kort;

namespace headless
{
namespace
{

template <class Interface, GraphicsNodeType TYPE>
class Group final : public Interface
{
public:
    Group() = default;
    // The copy is deep: each child is cloned through its own virtual Clone, so transforming one
    // tree leaves the other as it was.
    Group(const Group& other) : Interface(other)
    {
        m_children.reserve(other.m_children.size());
        for (const auto& opChild : other.m_children)
            m_children.push_back(opChild->Clone());
    }

    GraphicsNodeType GetType() const override { return TYPE; }
    OwnerPtr<IGraphicsNode> Clone() const override { return MakeOwner<Group>(*this); }
    int GetChildCount() const override { return static_cast<int>(m_children.size()); }
    IGraphicsNode* GetChild(int index) const override
    {
        return index >= 0 && index < GetChildCount() ? m_children[index].get() : nullptr;
    }

    void Transform(const Matrix4d& matrix) override
    {
        for (const auto& opChild : m_children)
            opChild->Transform(matrix);
    }

    // Null is dropped, so the result of MakeCurveNode can be passed straight in when there was no
    // curve to draw. The loops over the children rely on this and dereference without a test.
    void AddChild(OwnerPtr<IGraphicsNode> opChild) override
    {
        if (opChild)
            m_children.push_back(std::move(opChild));
    }

private:
    std::vector<OwnerPtr<IGraphicsNode>> m_children;
};

/// Keeps its curve as a value, which a clone copies and a box reads; the object that the interface hands out is made
/// when first asked for.
template <class Interface>
class CurveNode : public Interface
{
public:
    CurveNode(const Curve& curve, CurveRole role) : m_curve(curve), m_role(role) {}
    // The cached object stays behind; the copy makes its own from the value on the first call of
    // GetCurve.
    CurveNode(const CurveNode& other) : Interface(other), m_curve(other.m_curve), m_role(other.m_role) {}

    CurveRole Role() const { return m_role; }
    const Curve& Value() const { return m_curve; }
    // The pointer belongs to the node and dies at the next successful Replace, so it must not be
    // kept across a Transform.
    const ICurve3d* GetCurve() const override
    {
        if (!m_opCurve)
            m_opCurve = ToObject(m_curve);
        return m_opCurve.get();
    }
    void Transform(const Matrix4d& matrix) override { Replace(m_curve.Transformed(matrix)); }

protected:
    // An empty curve changes nothing and answers false. Otherwise the cached object goes with the
    // old value, or GetCurve would keep handing out the former shape.
    bool Replace(const std::optional<Curve>& curve)
    {
        if (!curve)
            return false;
        m_curve = *curve;
        m_opCurve.reset();
        return true;
    }

private:
    Curve m_curve;
    mutable OwnerPtr<ICurve3d> m_opCurve;
    CurveRole m_role;
};

class ArcNode final : public CurveNode<IGraphicsCurve3d>
{
public:
    using CurveNode::CurveNode;

    GraphicsNodeType GetType() const override { return GraphicsNodeType::Arc; }
    OwnerPtr<IGraphicsNode> Clone() const override { return MakeOwner<ArcNode>(*this); }
};

class LineNode final : public CurveNode<IGraphicsLine>
{
public:
    using CurveNode::CurveNode;

    GraphicsNodeType GetType() const override { return GraphicsNodeType::Line; }
    OwnerPtr<IGraphicsNode> Clone() const override { return MakeOwner<LineNode>(*this); }
    Vector3d GetStartPoint() const override { return Value().Start(); }
    Vector3d GetEndPoint() const override { return Value().End(); }
    // Distance 0 will do, since a line has the same tangent all along.
    Vector3d GetDirection() const override { return Value().TangentAt(0); }
    bool SetEndPoints(const Vector3d& start, const Vector3d& end) override { return Replace(Curve::Line(start, end)); }
    bool IsParallelTo(const IGraphicsLine& other) const override
    {
        return AreParallel(GetDirection(), other.GetDirection());
    }
};

class PointNode final : public IGraphicsPoint
{
public:
    explicit PointNode(const Vector3d& point) : m_point(point) {}

    GraphicsNodeType GetType() const override { return GraphicsNodeType::Point; }
    OwnerPtr<IGraphicsNode> Clone() const override { return MakeOwner<PointNode>(*this); }
    void Transform(const Matrix4d& matrix) override { m_point = matrix.MapPoint(m_point); }
    Vector3d GetPoint() const override { return m_point; }

private:
    Vector3d m_point;
};

class Label final : public IGraphicsZoomFree
{
public:
    Label(const Vector3d& anchor, std::wstring text) : m_coordinate(anchor), m_text(std::move(text)) {}

    const std::wstring& Text() const { return m_text; }
    GraphicsNodeType GetType() const override { return GraphicsNodeType::ZoomFree; }
    OwnerPtr<IGraphicsNode> Clone() const override { return MakeOwner<Label>(*this); }
    // A label stays where it is when the group around it is transformed; SetCoordinate is what
    // moves it.
    void Transform(const Matrix4d&) override {}
    Coordinate3d GetCoordinate() const override { return m_coordinate; }
    void SetCoordinate(const Coordinate3d& coordinate) override { m_coordinate = coordinate; }

private:
    Coordinate3d m_coordinate;
    std::wstring m_text;
};

class GraphicsPlane final : public IGraphicsPlane
{
public:
    explicit GraphicsPlane(const Coordinate3d& coordinate) : m_coordinate(coordinate) {}

    const Coordinate3d& GetCoordinate() const override { return m_coordinate; }
    void Transform(const Matrix4d& matrix) override { m_coordinate.Transform(matrix); }

private:
    Coordinate3d m_coordinate;
};

// These are the two types that the factories give to Group. A further type of group has to be
// named here too, or the walk takes it for a leaf and never reaches its children.
bool IsGroupType(GraphicsNodeType type)
{
    return type == GraphicsNodeType::ElementShape || type == GraphicsNodeType::Group;
}

// Visits in child order: a group of a line and a group of an arc and a point gives line, arc,
// point. A group without children gives no visit at all.
template <class Visit>
void ForEachLeaf(const IGraphicsNode& node, const Visit& visit)
{
    // Only a node of a group's type can be one, which spares a leaf the search of its bases.
    const auto* pGroup = IsGroupType(node.GetType()) ? quick_cast<IGraphicsNodeGroup>(&node) : nullptr;
    if (!pGroup)
        return visit(node);
    for (int i = 0; i < pGroup->GetChildCount(); ++i)
        ForEachLeaf(*pGroup->GetChild(i), visit);
}

} // namespace

// The class chosen here fixes the type that the node reports, and CurveOf and RoleOf pick their
// casts by that type. Another class of curve node would need a case in both.
OwnerPtr<IGraphicsCurve3d> MakeCurveNode(const std::optional<Curve>& curve, CurveRole role)
{
    if (!curve)
        return nullptr;
    if (curve->IsArc())
        return MakeOwner<ArcNode>(*curve, role);
    return MakeOwner<LineNode>(*curve, role);
}

OwnerPtr<IGraphicsZoomFree> MakeLabel(const Vector3d& anchor, const std::wstring& text)
{
    return MakeOwner<Label>(anchor, text);
}

// The casts need each node that reports Line or Arc to come from MakeCurveNode. The pointer leads
// into the node itself, so it lasts as long as the node does and shows the new curve after a
// Transform.
const Curve* CurveOf(const IGraphicsNode& node)
{
    switch (node.GetType())
    {
    case GraphicsNodeType::Line:
        return &static_cast<const LineNode&>(node).Value();
    case GraphicsNodeType::Arc:
        return &static_cast<const ArcNode&>(node).Value();
    default:
        return nullptr;
    }
}

// Whatever is not a line is taken for an arc, so the node must be one that MakeCurveNode made.
CurveRole RoleOf(const IGraphicsCurve3d& node)
{
    return node.GetType() == GraphicsNodeType::Line ? static_cast<const LineNode&>(node).Role()
                                                    : static_cast<const ArcNode&>(node).Role();
}

// The label must come from MakeLabel, and the text is a reference into it.
const std::wstring& TextOf(const IGraphicsZoomFree& label)
{
    return static_cast<const Label&>(label).Text();
}

// The pointers are borrowed from the tree and become invalid with it. A node that is itself a leaf
// gives a list of one.
std::vector<const IGraphicsNode*> LeavesOf(const IGraphicsNode& node)
{
    std::vector<const IGraphicsNode*> leaves;
    ForEachLeaf(node, [&](const IGraphicsNode& leaf) { leaves.push_back(&leaf); });
    return leaves;
}

} // namespace headless

namespace kort
{

using namespace headless;

OwnerPtr<IGraphicsNodeGroup> IGraphicsNodeGroup::Create()
{
    return MakeOwner<Group<IGraphicsNodeGroup, GraphicsNodeType::Group>>();
}

OwnerPtr<IGraphicsElementShape> IGraphicsElementShape::Create(RenderLayer layer)
{
    auto opShape = MakeOwner<Group<IGraphicsElementShape, GraphicsNodeType::ElementShape>>();
    opShape->SetRenderLayer(layer);
    return opShape;
}

// Null in gives null out, as does a curve that ToValue cannot express. The node gets the default
// role, so it counts as a curve that an element is drawn along and not as an edge.
OwnerPtr<IGraphicsCurve3d> IGraphicsCurve3d::Create(const ICurve3d* pCurve)
{
    return pCurve ? MakeCurveNode(ToValue(*pCurve)) : nullptr;
}

// A point outside the model's range gives null, and the style has no effect on the node.
OwnerPtr<IGraphicsPoint> IGraphicsPoint::Create(const Vector3d& point, PointStyle)
{
    return point.IsInModel() ? MakeOwner<PointNode>(point) : nullptr;
}

OwnerPtr<IGraphicsPlane> IGraphicsPlane::CreateByDirections(const Coordinate3d& coordinate)
{
    return MakeOwner<GraphicsPlane>(coordinate);
}

// The normal may have any length, as a copy is normalised first. One that cannot be normalised
// gives null.
OwnerPtr<IGraphicsPlane> IGraphicsPlane::CreateByNormal(const Vector3d& origin, const Vector3d& normal)
{
    Vector3d unit = normal;
    return unit.Normalize() ? CreateByDirections(PlaneWithNormal(origin, unit)) : nullptr;
}

// Starts from an empty box, which is also the answer for a tree without leaves. A label counts
// with its anchor alone, whatever the length of its text, and a face with the curves of its
// border. Leaves of other kinds add nothing.
Box3d GraphicsNodeUtils::CalculateGraphicsNodeBoundingBox(const IDocument*, const IGraphicsNode& node)
{
    Box3d box;
    ForEachLeaf(node, [&](const IGraphicsNode& leaf) {
        if (const Curve* pCurve = CurveOf(leaf))
            box.MergeBox(pCurve->Box());
        else if (const auto* pPoint = quick_cast<IGraphicsPoint>(&leaf))
            box.MergePoint(pPoint->GetPoint());
        else if (const auto* pLabel = quick_cast<IGraphicsZoomFree>(&leaf))
            box.MergePoint(pLabel->GetCoordinate().GetOrigin());
        else if (const auto* pFace = quick_cast<Face>(&leaf))
            for (const Curve& edge : pFace->Border())
                box.MergeBox(edge.Box());
    });
    return box;
}

} // namespace kort
