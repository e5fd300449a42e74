#pragma once

#include "kort/Box.h"
#include "kort/Matrix.h"

#include <optional>
#include <vector>

namespace headless
{

using kort::Box3d;
using kort::Coordinate3d;
using kort::Matrix4d;
using kort::Vector3d;

inline constexpr double LENGTH_EPS = kort::Constants::LENGTH_EPS;
inline constexpr double ANGLE_EPS = kort::Constants::ANGLE_EPS;
inline constexpr double FULL_TURN = kort::Constants::MATH_2PI;
inline constexpr double MODEL_EXTENT = kort::Constants::MODEL_EXTENT;

inline bool Coincide(const Vector3d& a, const Vector3d& b)
{
    return a.DistanceTo(b) <= LENGTH_EPS;
}

inline bool AreParallel(const Vector3d& a, const Vector3d& b)
{
    return kort::Vector3dUtils::IsParallel(a, b, ANGLE_EPS);
}

inline bool ArePerpendicular(const Vector3d& a, const Vector3d& b)
{
    return kort::Vector3dUtils::IsPerpendicular(a, b, ANGLE_EPS);
}

inline bool AreTouching(const Box3d& a, const Box3d& b)
{
    const auto reaches = [](const Vector3d& high, const Vector3d& low) {
        return low.x <= high.x + LENGTH_EPS && low.y <= high.y + LENGTH_EPS && low.z <= high.z + LENGTH_EPS;
    };
    return reaches(a.GetMax(), b.GetMin()) && reaches(b.GetMax(), a.GetMin());
}

/// The foot of `point` on the plane through `origin` with that unit normal.
inline Vector3d OntoPlane(const Vector3d& point, const Vector3d& origin, const Vector3d& normal)
{
    return point - normal * (point - origin).Dot(normal);
}

inline Matrix4d Translation(const Vector3d& vector)
{
    Matrix4d matrix;
    matrix.MakeTranslate(vector);
    return matrix;
}

/// A line segment or a circular arc, as a plain value. Every curve is finite and has a length: whatever would make
/// another kind answers empty.
///
/// The parameter is the length from the start, and goes on beyond both ends along the curve's *carrier*, its whole
/// line or circle. The end points are stored and not computed, so curves that were made to meet do so exactly.
class KORT_API Curve
{
public:
    static std::optional<Curve> Line(const Vector3d& start, const Vector3d& end);
    /// Counter-clockwise about `normal` from `start`, by up to a full turn.
    static std::optional<Curve> Arc(const Vector3d& centre, const Vector3d& normal, const Vector3d& start,
                                    double sweep);
    static std::optional<Curve> ArcThrough(const Vector3d& start, const Vector3d& end, const Vector3d& through);

    bool IsArc() const { return m_sweep > 0; }
    bool IsClosed() const { return Coincide(m_start, m_end); }
    const Vector3d& Start() const { return m_start; }
    const Vector3d& End() const { return m_end; }
    Vector3d Mid() const { return PointAt(Length() / 2); }
    double Length() const { return IsArc() ? Radius() * m_sweep : m_start.DistanceTo(m_end); }

    // Of arcs only.
    const Vector3d& Centre() const { return m_centre; }
    const Vector3d& Normal() const { return m_normal; }
    double Radius() const { return m_start.DistanceTo(m_centre); }
    double Circumference() const { return Radius() * FULL_TURN; }

    Vector3d PointAt(double t) const;
    Vector3d TangentAt(double t) const;
    /// The parameter of the carrier's point nearest to `point`. The gap of an arc is shared between its two ends, so
    /// that a point just before the start has a small negative parameter.
    double CarrierParameter(const Vector3d& point) const;
    /// The same, but on a circle the short way round from another parameter.
    double CarrierParameter(const Vector3d& point, double from) const;
    double NearestParameter(const Vector3d& point) const;
    Vector3d Nearest(const Vector3d& point) const { return PointAt(NearestParameter(point)); }
    bool Contains(const Vector3d& point) const { return Coincide(Nearest(point), point); }
    /// Whether the curve runs in a plane with that normal.
    bool IsFlat(const Vector3d& normal) const;
    /// The normal of a plane that holds the curve: the given one if that will do. Else a line gets an upright plane.
    Vector3d PlaneNormal(const Vector3d& preferred) const;

    /// The piece of the carrier between two parameters.
    std::optional<Curve> Piece(double from, double to) const;
    /// The same curve with an end that coincides with `point` put exactly there.
    Curve SnappedTo(const Vector3d& point) const;
    Curve Reversed() const;
    std::optional<Curve> Transformed(const Matrix4d& matrix) const;
    /// The image on a plane; empty when that is a point or no circular arc.
    std::optional<Curve> Projected(const Vector3d& origin, const Vector3d& normal) const;

    Box3d Box() const;
    /// Points from start to end whose chords stay within a fraction of a millimetre of an ordinary arc.
    std::vector<Vector3d> Polyline() const;

    friend bool operator==(const Curve&, const Curve&) = default;

private:
    Curve() = default;
    std::optional<Curve> IfSound() const;

    Vector3d m_start;
    Vector3d m_end;
    Vector3d m_centre;
    Vector3d m_normal;
    double m_sweep = 0;
};

/// An unbounded line with a unit direction: what lies under the cursor.
struct Ray
{
    Vector3d origin;
    Vector3d direction;

    double DepthOf(const Vector3d& point) const { return (point - origin).Dot(direction); }
    double DistanceTo(const Vector3d& point) const { return (point - origin).Cross(direction).Length(); }
    /// Empty when the ray runs along the plane.
    std::optional<Vector3d> Hit(const Vector3d& planePoint, const Vector3d& planeNormal) const;
    /// The curve's point nearest to the ray. An arc that is seen edge-on may have two, and of a line that is seen
    /// end-on both ends count: then it is the one nearer to that depth.
    Vector3d NearestOn(const Curve& curve, double depth = 0) const;
    /// The same, but then the one in front.
    Vector3d FrontmostOn(const Curve& curve) const { return NearestOn(curve, -4 * MODEL_EXTENT); }
};

/// Where the carriers of two curves meet, which lie in one plane with that normal. Carriers that coincide meet nowhere.
std::vector<Vector3d> IntersectCarriers(const Curve& a, const Curve& b, const Vector3d& normal);

} // namespace headless
