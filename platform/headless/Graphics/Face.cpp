/*
 * Faces that can be hit by a ray, traced on a work plane and asked for their edges, and the
 * assembly of a prism from them. A face is a closed border with a flat or cylindrical surface. Its
 * first curve is the base: hits, parameters and normals are all worked out from it, so the order
 * in which Swept lists the border matters.
 */
#include "headless/Graphics/Face.h"

#include "headless/Geometry/CurveObjects.h"

using namespace kort;

namespace headless
{
namespace
{

Outline Moved(const Outline& outline, const Matrix4d& matrix)
{
    Outline moved;
    // A curve that cannot be transformed is kept as it was, so the number and order of the curves
    // never change.
    for (const Curve& curve : outline)
        moved.push_back(curve.Transformed(matrix).value_or(curve));
    return moved;
}

} // namespace

// The border must not be empty, since the other methods read its first curve without asking.
Face::Face(Outline border, const Vector3d& normal, bool isCylindrical)
    : m_border(std::move(border)), m_normal(normal), m_isCylindrical(isCylindrical)
{
}

OwnerPtr<Face> Face::Planar(Outline border, const Vector3d& normal)
{
    return MakeOwner<Face>(std::move(border), normal, false);
}

OwnerPtr<Face> Face::Swept(const Curve& base, const Vector3d& rise)
{
    const std::optional<Curve> up = Curve::Line(base.End(), base.End() + rise);
    // The top runs backwards, so that the four curves follow each other round. Over a full circle,
    // the ways up and down are the same line.
    const std::optional<Curve> top = base.Reversed().Transformed(Translation(rise));
    const std::optional<Curve> down = Curve::Line(base.Start() + rise, base.Start());
    if (!up || !top || !down)
        return nullptr;
    // For a base along X and a rise along Z the normal is -Y, which is outwards if the outline
    // runs counter-clockwise seen from above. On a cylinder it holds at the start of the base
    // only; GetNormal works out the others.
    return MakeOwner<Face>(Outline{base, *up, *top, *down}, base.TangentAt(0).Cross(rise).Normalized(), base.IsArc());
}

std::optional<Vector3d> Face::Hit(const Ray& ray) const
{
    const Curve& base = m_border.front();
    if (IsPlanar())
    {
        const std::optional<Vector3d> point = ray.Hit(base.Start(), m_normal);
        return point && Area(m_border, m_normal).Covers(*point) ? point : std::nullopt;
    }

    // Seen along the axis, the face is its base arc and the ray is a line that crosses it.
    const Vector3d axis = Rise().Normalized();
    const Vector3d across = ray.direction - axis * ray.direction.Dot(axis);
    const Vector3d foot = OntoPlane(ray.origin, base.Start(), axis);
    // Only the carrier of this line is used, so its length is free. A ray along the axis leaves
    // nothing across it, and there is no line and no hit.
    const std::optional<Curve> image = Curve::Line(foot, foot + across * base.Radius());
    if (!image)
        return std::nullopt;
    std::optional<Vector3d> first;
    for (const Vector3d& crossing : IntersectCarriers(base, *image, axis))
    {
        // The crossing lies in the base's plane, so its distance along `across` is turned back
        // into a point of the ray. From (-10, 0, 5) in direction (1, 0, -0.2), a circle of radius
        // 5 about the origin is crossed at heights 4 and 2. If the face is 3 high, the ray passes
        // over the near side and hits the far one.
        const Vector3d point = ray.origin + ray.direction * ((crossing - foot).Dot(across) / across.SquaredLength());
        const double height = (point - crossing).Dot(axis);
        if (base.Contains(crossing) && height >= -LENGTH_EPS && height <= Rise().Length() + LENGTH_EPS &&
            (!first || ray.DepthOf(point) < ray.DepthOf(*first)))
            first = point;
    }
    return first;
}

std::optional<Curve> Face::Trace(const Vector3d& point, const Vector3d& planeNormal) const
{
    if (IsCylindrical())
        return m_border.front().Projected(point, planeNormal);
    const Vector3d along = m_normal.Cross(planeNormal).Normalized();
    // This ray stays in the work plane and runs at right angles to the trace, so it reaches the
    // face's plane at a point of both.
    const std::optional<Vector3d> onFace = Ray{point, planeNormal.Cross(along)}.Hit(m_border.front().Start(), m_normal);
    if (AreParallel(m_normal, planeNormal) || !onFace)
        return std::nullopt;
    // The trace is as wide as the face, since a trim prefers the meetings that lie on the boundary itself.
    std::vector<double> reaches;
    for (const Curve& edge : m_border)
        for (const Vector3d& corner : edge.Polyline())
            reaches.push_back((corner - *onFace).Dot(along));
    // For a wall from x = 0 to x = 10, met at x = 2 with `along` being -X, the reaches go from -8
    // to 2, which gives the line from x = 10 to x = 0.
    const auto [from, to] = std::ranges::minmax(reaches);
    return Curve::Line(*onFace + along * from, *onFace + along * to);
}

OwnerPtr<IGraphicsNode> Face::Clone() const
{
    // The edges are not handed over; the clone makes its own when it is asked for them.
    auto opClone = MakeOwner<Face>(m_border, m_normal, m_isCylindrical);
    opClone->SetId(GetId());
    opClone->SetGraphicsStyleId(GetGraphicsStyleId());
    return opClone;
}

void Face::Transform(const Matrix4d& matrix)
{
    m_border = Moved(m_border, matrix);
    m_normal = matrix.MapVector(m_normal);
    // The cached edges were made from the old border. Pointers that GetEdges gave out before must
    // not be used after this.
    m_edges.clear();
}

Vector3d Face::GetPoint(const Vector2d& parameters) const
{
    const Curve& base = m_border.front();
    if (IsCylindrical())
        return base.PointAt(parameters.x) + Rise().Normalized() * parameters.y;
    // On a swept flat face the second direction is that of the rise, so both kinds of face count
    // along the base first and then upwards.
    return base.Start() + base.TangentAt(0) * parameters.x + m_normal.Cross(base.TangentAt(0)) * parameters.y;
}

Vector3d Face::GetNormal(const Vector2d& parameters) const
{
    return IsCylindrical() ? m_border.front().TangentAt(parameters.x).Cross(Rise()).Normalized() : m_normal;
}

std::vector<const IGraphicsBRepEdge*> Face::GetEdges() const
{
    std::vector<const IGraphicsBRepEdge*> edges;
    for (std::size_t i = 0; i < m_border.size(); ++i)
    {
        // Edges are made on the first call and kept, so later calls return the same pointers until
        // the face is transformed.
        if (i == m_edges.size())
            m_edges.emplace_back(MakeOwner<Edge>())->opCurve = MakeCurveNode(m_border[i], CurveRole::Edge);
        edges.push_back(m_edges[i].get());
    }
    return edges;
}

OwnerPtr<IGraphicsPlane> Face::CreatePlane() const
{
    return IsPlanar() ? IGraphicsPlane::CreateByNormal(m_border.front().Start(), m_normal) : nullptr;
}

Coordinate3d Face::GetCoordinate() const
{
    // Meant for a cylindrical face: the origin is the centre of the base arc, and Z is the axis.
    return PlaneWithNormal(m_border.front().Centre(), Rise().Normalized());
}

// A base with four sides gives 12 edge curves and 6 faces. The base should run counter-clockwise
// seen from above, or the side faces get normals that point inwards.
void AddPrism(IGraphicsNodeGroup& group, const Prism& prism)
{
    const Vector3d rise = Vector3d::UnitZ * prism.height;
    const Outline top = Moved(prism.base, Translation(rise));
    for (const Outline* pOutline : {&prism.base, &top})
        for (const Curve& edge : *pOutline)
            group.AddChild(MakeCurveNode(edge, CurveRole::Edge));
    for (const Curve& edge : prism.base)
        group.AddChild(MakeCurveNode(Curve::Line(edge.Start(), edge.Start() + rise), CurveRole::Edge));

    for (const Curve& edge : prism.base)
        group.AddChild(Face::Swept(edge, rise));
    group.AddChild(Face::Planar(prism.base, Vector3d::NegaUnitZ));
    group.AddChild(Face::Planar(top, Vector3d::UnitZ));
}

} // namespace headless
