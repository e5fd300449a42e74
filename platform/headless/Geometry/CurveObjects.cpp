/*
 * Wraps Curve values in the objects behind kort's line, arc, 2D curve and plane interfaces, and
 * implements kort's factories and algorithms with them. A call unwraps its arguments with ToValue
 * or ToRay, computes with Curve and Ray, and wraps the outcome again with ToObject, ToObject2d or
 * IfAny. Where Curve answers empty, the functions that return an object give null. Unwrapping
 * casts down without a check, so the class of an object has to match the kind of curve it holds.
 */
#include "headless/Geometry/CurveObjects.h"

#include "kort/GeometryAlgorithms.h"

using namespace kort;

namespace headless
{
namespace
{

template <class Interface>
class Curve3d : public Interface
{
public:
    explicit Curve3d(const Curve& curve) : m_curve(curve) {}

    const Curve& Value() const { return m_curve; }
    Vector3d GetStartPoint() const override { return m_curve.Start(); }
    Vector3d GetEndPoint() const override { return m_curve.End(); }
    Vector3d GetMidPoint() const override { return m_curve.Mid(); }

private:
    Curve m_curve;
};

/// Keeps its direction apart from its ends: far from the origin, a short axis could not be told from them exactly.
class Line3d final : public Curve3d<ILine3d>
{
public:
    Line3d(const Curve& curve, const Vector3d& direction) : Curve3d(curve), m_direction(direction) {}
    explicit Line3d(const Curve& curve) : Line3d(curve, curve.TangentAt(0)) {}

    OwnerPtr<ICurve3d> Clone() const override { return MakeOwner<Line3d>(*this); }
    Vector3d GetDirection() const override { return m_direction; }

private:
    Vector3d m_direction;
};

class Arc3d final : public Curve3d<IArc3d>
{
public:
    using Curve3d::Curve3d;

    OwnerPtr<ICurve3d> Clone() const override { return MakeOwner<Arc3d>(*this); }
};

Vector2d Flatten(const Vector3d& v)
{
    return {v.x, v.y};
}

/// A curve in the plane z = 0.
template <class Interface>
class Curve2d : public Interface
{
public:
    explicit Curve2d(const Curve& curve) : m_curve(curve) {}

    const Curve& Value() const { return m_curve; }
    Curve2dType GetType() const override { return m_curve.IsArc() ? Curve2dType::Arc : Curve2dType::Line; }
    Vector2d GetStartPoint() const override { return Flatten(m_curve.Start()); }
    Vector2d GetEndPoint() const override { return Flatten(m_curve.End()); }
    Vector2d GetPoint(double parameter) const override { return Flatten(m_curve.PointAt(parameter)); }
    Vector2d GetTangent(double parameter) const override { return Flatten(m_curve.TangentAt(parameter)); }

    double GetParameter(const Vector2d& point, double tolerance, bool& found) const override
    {
        // The nearest parameter is returned even when the point is too far off; only `found` tells
        // the two cases apart.
        const double parameter = m_curve.NearestParameter({point.x, point.y});
        found = m_curve.PointAt(parameter).DistanceTo({point.x, point.y}) <= tolerance;
        return parameter;
    }

private:
    Curve m_curve;
};

using Line2d = Curve2d<ICurve2d>;

class Arc2d final : public Curve2d<IArc2d>
{
public:
    using Curve2d::Curve2d;

    bool IsClosed() const override { return Value().IsClosed(); }
};

class Plane final : public IPlane
{
public:
    explicit Plane(const Coordinate3d& coordinate) : m_coordinate(coordinate) {}

    const Coordinate3d& GetCoordinate() const override { return m_coordinate; }

private:
    Coordinate3d m_coordinate;
};

template <class Object>
OwnerPtr<Object> IfAny(const std::optional<Curve>& curve)
{
    return curve ? MakeOwner<Object>(*curve) : nullptr;
}

double Approach(const Curve& curve, const Vector3d& point, Vector3d& nearest, bool extended)
{
    nearest = extended ? curve.PointAt(curve.CarrierParameter(point)) : curve.Nearest(point);
    return nearest.DistanceTo(point);
}

} // namespace

OwnerPtr<ICurve3d> ToObject(const Curve& curve)
{
    if (curve.IsArc())
        return MakeOwner<Arc3d>(curve);
    return MakeOwner<Line3d>(curve);
}

const Curve& ToValue(const ICurve3d& curve)
{
    // Holds only while each ILine3d is a Line3d and each other curve an Arc3d; with another
    // implementation of these interfaces the unchecked cast would be undefined.
    return quick_cast<ILine3d>(&curve) ? static_cast<const Line3d&>(curve).Value()
                                       : static_cast<const Arc3d&>(curve).Value();
}

OwnerPtr<ICurve2d> ToObject2d(const Curve& curve, const Coordinate3d& plane)
{
    // In the plane's own frame its normal is Z, so dropping the height there leaves a curve at z =
    // 0, as Curve2d needs. A line along the normal or a tilted arc has no image and gives null.
    std::optional<Curve> image = curve.Transformed(plane.GetLocalMatrix());
    if (image)
        image = image->Projected(Vector3d::Zero, Vector3d::UnitZ);
    if (curve.IsArc())
        return IfAny<Arc2d>(image);
    return IfAny<Line2d>(image);
}

OwnerPtr<IPlane> ToObject(const Coordinate3d& plane)
{
    return MakeOwner<Plane>(plane);
}

Ray ToRay(const ILine3d& line)
{
    return {line.GetStartPoint(), line.GetDirection()};
}

Coordinate3d PlaneWithNormal(const Vector3d& origin, const Vector3d& normal)
{
    // Z cross the normal is horizontal, which makes y lean upwards: normal -Y gives x = X and y =
    // Z. A vertical normal would give zero, so it takes X instead.
    const Vector3d x = AreParallel(normal, Vector3d::UnitZ) ? Vector3d::UnitX : Vector3d::UnitZ.Cross(normal);
    return {origin, x, normal.Cross(x)};
}

} // namespace headless

namespace kort
{

using namespace headless;

OwnerPtr<ILine3d> ILine3d::Create(const Vector3d& start, const Vector3d& end)
{
    return IfAny<Line3d>(Curve::Line(start, end));
}

OwnerPtr<ILine3d> ILine3d::Create(const Vector3d& origin, const Vector3d& direction, const Intervald& range)
{
    const Vector3d unit = direction.Normalized();
    // A Curve cannot be endless, so for an infinite range it holds the stretch from 0 to 1: a
    // range from 0 to infinity starts at the origin and ends one unit further on.
    const Intervald shown = std::isfinite(range.max - range.min) ? range : Intervald{0, 1};
    const std::optional<Curve> line = Curve::Line(origin + unit * shown.min, origin + unit * shown.max);
    // Curve::Line would accept a backward range and run against `unit`, so the order is tested
    // here.
    return line && range.min < range.max ? MakeOwner<Line3d>(*line, unit) : nullptr;
}

OwnerPtr<IArc3d> IArc3d::Create(const Vector3d& start, const Vector3d& end, const Vector3d& through)
{
    return IfAny<Arc3d>(Curve::ArcThrough(start, end, through));
}

OwnerPtr<IArc3d> IArc3d::Create(const Vector3d& centre, const Vector3d& xAxis, const Vector3d& yAxis, double radius,
                                double startAngle, double endAngle, bool counterClockwise)
{
    const Vector3d normal = xAxis.Cross(yAxis);
    const Vector3d start = Coordinate3d(centre, xAxis, yAxis)
                               .GetWorldPoint({radius * std::cos(startAngle), radius * std::sin(startAngle)});
    // A negative sweep gets a full turn added: counter-clockwise from 270 to 90 degrees gives -180
    // + 360 = 180. Equal angles give 0, which Curve::Arc refuses, so a circle needs angles a full
    // turn apart. Clockwise arcs are built counter-clockwise about the opposite normal.
    const double sweep = counterClockwise ? endAngle - startAngle : startAngle - endAngle;
    return IfAny<Arc3d>(
        Curve::Arc(centre, counterClockwise ? normal : -normal, start, sweep < 0 ? sweep + FULL_TURN : sweep));
}

OwnerPtr<IPlane> IPlane::Create(const Vector3d& origin, const Vector3d& xAxis, const Vector3d& yAxis)
{
    return xAxis.Cross(yAxis).Normalize() ? ToObject(Coordinate3d(origin, xAxis, yAxis)) : nullptr;
}

Vector3d AlgorithmProject::Project(const Vector3d& point, const IPlane& plane)
{
    return OntoPlane(point, plane.GetOrigin(), plane.GetNormal());
}

bool AlgorithmProject::Project(const Vector3d& point, const Vector3d& direction, const IPlane& plane,
                               Vector2d& parameters, Vector3d& result)
{
    const std::optional<Vector3d> hit = Ray{point, direction.Normalized()}.Hit(plane.GetOrigin(), plane.GetNormal());
    const bool found = hit && hit->IsValid();
    // Without a hit the point itself is returned and the parameters are taken from it, so only the
    // return value tells that the plane was missed.
    result = found ? *hit : point;
    parameters = plane.GetCoordinate().GetLocalPointXY(result);
    return found;
}

OwnerPtr<ICurve2d> AlgorithmProject::Project(const ICurve3d& curve, const IPlane& plane)
{
    return ToObject2d(ToValue(curve), plane.GetCoordinate());
}

OwnerPtr<ICurve3d> AlgorithmProject::ProjectReturnCurve3d(const ICurve3d& curve, const IPlane& plane)
{
    const std::optional<Curve> image = ToValue(curve).Projected(plane.GetOrigin(), plane.GetNormal());
    return image ? ToObject(*image) : nullptr;
}

bool AlgorithmIntersect::Intersect(const ILine3d& line, const IPlane& plane, Vector3d& point)
{
    Vector2d parameters;
    // The line counts as unbounded, so the hit may lie beyond either end. On failure `point`
    // becomes the line's start.
    return AlgorithmProject::Project(line.GetStartPoint(), line.GetDirection(), plane, parameters, point);
}

double AlgorithmMinimalDistance::Calculate(const ILine3d& line, const ICurve3d& curve, Vector3d& nearest)
{
    const Ray ray = ToRay(line);
    // The line is unbounded here too. At the default depth of 0, a curve that is a line seen
    // end-on answers with the end whose depth is closer to this line's start.
    nearest = ray.NearestOn(ToValue(curve));
    return ray.DistanceTo(nearest);
}

double AlgorithmMinimalDistance::Calculate(const ICurve3d& curve, const Vector3d& point, Vector3d& nearest,
                                           bool extended)
{
    return Approach(ToValue(curve), point, nearest, extended);
}

double AlgorithmMinimalDistance::Calculate(const ICurve2d& curve, const Vector2d& point, Vector2d& nearest,
                                           bool extended)
{
    // GetType decides the cast, which works because ToObject2d makes an Arc2d of an arc and a
    // Line2d of a line.
    const Curve& value = curve.GetType() == Curve2dType::Arc ? static_cast<const Arc2d&>(curve).Value()
                                                             : static_cast<const Line2d&>(curve).Value();
    Vector3d found;
    const double distance = Approach(value, {point.x, point.y}, found, extended);
    nearest = Flatten(found);
    return distance;
}

} // namespace kort
