#pragma once

#include "kort/Curves.h"
#include "kort/ElementId.h"
#include "kort/Surfaces.h"

namespace kort
{

class IDocument;

enum class GraphicsNodeType : std::int32_t
{
    ElementShape = 0,
    Group = 1,
    Point = 2,
    ZoomFree = 3,
    BRepFace = 14,
    Line = 30,
    Arc = 31
};

enum class RenderLayer
{
    Model = 0,
    Temporary = 6,
    Drag = 9
};

enum class PointStyle
{
    Cross = 0
};

/// Tells the nodes of one shape apart.
using GraphicsNodeId = std::int32_t;
inline constexpr GraphicsNodeId NO_GRAPHICS_NODE = -1;

class KORT_API IGraphicsNode : public IObject
{
    KORT_OBJECT(IGraphicsNode, IObject)

    virtual GraphicsNodeType GetType() const = 0;
    virtual OwnerPtr<IGraphicsNode> Clone() const = 0;
    virtual void Transform(const Matrix4d& matrix) = 0;

    GraphicsNodeId GetId() const { return m_id; }
    void SetId(GraphicsNodeId id) { m_id = id; }
    ElementId GetGraphicsStyleId() const { return m_styleId; }
    void SetGraphicsStyleId(ElementId id) { m_styleId = id; }
    /// The box that was last set. The shape of an element comes with its own.
    const Box3d& GetBox() const { return m_box; }
    void SetBox(const Box3d& box) { m_box = box; }

private:
    GraphicsNodeId m_id = NO_GRAPHICS_NODE;
    ElementId m_styleId;
    Box3d m_box;
};

class KORT_API IGraphicsNodeGroup : public IGraphicsNode
{
    KORT_OBJECT(IGraphicsNodeGroup, IGraphicsNode)

    static OwnerPtr<IGraphicsNodeGroup> Create();

    /// An empty node is passed over, so that degenerate preview geometry needs no test.
    virtual void AddChild(OwnerPtr<IGraphicsNode> opChild) = 0;
    virtual int GetChildCount() const = 0;
    virtual IGraphicsNode* GetChild(int index) const = 0;
};

/// All the graphics of one element, or of one preview.
class KORT_API IGraphicsElementShape : public IGraphicsNodeGroup
{
    KORT_OBJECT(IGraphicsElementShape, IGraphicsNodeGroup)

    static OwnerPtr<IGraphicsElementShape> Create(RenderLayer layer);

    RenderLayer GetRenderLayer() const { return m_layer; }
    void SetRenderLayer(RenderLayer layer) { m_layer = layer; }
    bool IsPickable() const { return m_isPickable; }
    void SetPickable(bool isPickable) { m_isPickable = isPickable; }
    bool IsSnappable() const { return m_isSnappable; }
    void SetSnappable(bool isSnappable) { m_isSnappable = isSnappable; }
    /// Whether the shape belongs to a transient element.
    bool IsElementTransient() const { return m_isElementTransient; }
    void SetElementTransient(bool isTransient) { m_isElementTransient = isTransient; }

private:
    RenderLayer m_layer = RenderLayer::Model;
    bool m_isPickable = true;
    bool m_isSnappable = true;
    bool m_isElementTransient = false;
};

class KORT_API IGraphicsCurve3d : public IGraphicsNode
{
    KORT_OBJECT(IGraphicsCurve3d, IGraphicsNode)

    /// Takes a copy of the curve; empty for null. A straight curve gives an `IGraphicsLine`.
    static OwnerPtr<IGraphicsCurve3d> Create(const ICurve3d* pCurve);

    virtual const ICurve3d* GetCurve() const = 0;
};

class KORT_API IGraphicsLine : public IGraphicsCurve3d
{
    KORT_OBJECT(IGraphicsLine, IGraphicsCurve3d)

    virtual Vector3d GetStartPoint() const = 0;
    virtual Vector3d GetEndPoint() const = 0;
    virtual Vector3d GetDirection() const = 0;
    /// False, and no change, for points that coincide.
    virtual bool SetEndPoints(const Vector3d& start, const Vector3d& end) = 0;
    virtual bool IsParallelTo(const IGraphicsLine& other) const = 0;
};

class KORT_API IGraphicsPoint : public IGraphicsNode
{
    KORT_OBJECT(IGraphicsPoint, IGraphicsNode)

    static OwnerPtr<IGraphicsPoint> Create(const Vector3d& point, PointStyle style);

    virtual Vector3d GetPoint() const = 0;
};

/// Graphics that keep their size on the screen, such as a label. `Transform` leaves them where they are anchored.
class KORT_API IGraphicsZoomFree : public IGraphicsNode
{
    KORT_OBJECT(IGraphicsZoomFree, IGraphicsNode)

    virtual Coordinate3d GetCoordinate() const = 0;
    virtual void SetCoordinate(const Coordinate3d& coordinate) = 0;
};

/// A plane that can be moved about.
class KORT_API IGraphicsPlane : public IPlane
{
    KORT_OBJECT(IGraphicsPlane, IPlane)

    static OwnerPtr<IGraphicsPlane> CreateByDirections(const Coordinate3d& coordinate);
    /// Empty for a normal of no length.
    static OwnerPtr<IGraphicsPlane> CreateByNormal(const Vector3d& origin, const Vector3d& normal);

    virtual void Transform(const Matrix4d& matrix) = 0;
};

class KORT_API IGraphicsBRepEdge
{
public:
    virtual ~IGraphicsBRepEdge() = default;

    virtual const IGraphicsCurve3d* GetEdgeCurve() const = 0;
};

/// A planar or cylindrical face. Surface parameters are millimetres from the start of its first edge.
class KORT_API IGraphicsBRepFace : public IGraphicsNode
{
    KORT_OBJECT(IGraphicsBRepFace, IGraphicsNode)

    virtual bool IsPlanar() const = 0;
    virtual bool IsCylindrical() const = 0;
    virtual Vector3d GetPoint(const Vector2d& parameters) const = 0;
    virtual Vector3d GetNormal(const Vector2d& parameters) const = 0;
    virtual std::vector<const IGraphicsBRepEdge*> GetEdges() const = 0;
    /// Empty unless the face is planar.
    virtual OwnerPtr<IGraphicsPlane> CreatePlane() const = 0;
    /// Null unless the face is cylindrical.
    virtual const ICylinder* GetCylinder() const = 0;
};

struct KORT_API GraphicsNodeUtils
{
    static Box3d CalculateGraphicsNodeBoundingBox(const IDocument* pDoc, const IGraphicsNode& node);
};

} // namespace kort
