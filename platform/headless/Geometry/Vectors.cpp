/*
 * Angles, comparisons, rigid transforms and coordinate systems. Rotations and mirrors are both
 * built by About from a map of plain vectors, and Inverse relies on the orthonormal axes that this
 * gives.
 */
#include "kort/Matrix.h"

namespace kort
{

double Vector2dUtils::GetAngle(const Vector2d& a, const Vector2d& b)
{
    const double angle = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    // The angle runs counter-clockwise from `a` to `b`: from (1, 0) to (0, -1) it is three
    // quarters of a turn, not minus one quarter.
    return angle < 0 ? angle + Constants::MATH_2PI : angle;
}

bool Vector3dUtils::IsEqual(const Vector3d& a, const Vector3d& b, double tolerance)
{
    return a.DistanceTo(b) <= tolerance;
}

bool Vector3dUtils::IsParallel(const Vector3d& a, const Vector3d& b, double tolerance)
{
    // The lengths on the right make the tolerance a bound on the sine of the angle. Opposite
    // vectors count as parallel; a zero vector is parallel to nothing, since 0 is not less than 0.
    return a.Cross(b).Length() < tolerance * a.Length() * b.Length();
}

bool Vector3dUtils::IsPerpendicular(const Vector3d& a, const Vector3d& b, double tolerance)
{
    return std::abs(a.Dot(b)) < tolerance * a.Length() * b.Length();
}

double Vector3dUtils::GetAngle(const Vector3d& a, const Vector3d& b)
{
    // The arc cosine of the dot product would lose half its digits near 0 and near half a turn.
    return std::atan2(a.Cross(b).Length(), a.Dot(b));
}

Vector3d Vector3dUtils::TransformPoint(const Vector3d& point, const Matrix4d& matrix)
{
    return matrix.MapPoint(point);
}

Vector3d Vector3dUtils::TransformVector(const Vector3d& vector, const Matrix4d& matrix)
{
    return matrix.MapVector(vector);
}

namespace
{

/// The transform that maps vectors as `map` does and leaves `point` where it is.
template <class Map>
Matrix4d About(const Vector3d& point, Map map)
{
    // The map must be linear, as only its images of the three axes are kept. For a half turn about
    // Z through (1, 0, 0) the last column is (2, 0, 0), which brings that point back to its place.
    return {map(Vector3d::UnitX), map(Vector3d::UnitY), map(Vector3d::UnitZ), point - map(point)};
}

} // namespace

void Matrix4d::MakeTranslate(const Vector3d& vector)
{
    *this = {Vector3d::UnitX, Vector3d::UnitY, Vector3d::UnitZ, vector};
}

bool Matrix4d::MakeRotate(const Vector3d& point, const Vector3d& axis, double angle)
{
    Vector3d n = axis;
    // On failure the matrix keeps its former value.
    if (!n.Normalize() || !std::isfinite(angle))
        return false;
    *this = About(point, [&](const Vector3d& v) {
        // The part along the axis stays, and only the rest turns. A quarter turn about Z takes X
        // to Y.
        const Vector3d along = n * n.Dot(v);
        return along + (v - along) * std::cos(angle) + n.Cross(v) * std::sin(angle);
    });
    return true;
}

bool Matrix4d::MakeMirror(const Vector3d& point, const Vector3d& normal)
{
    Vector3d n = normal;
    if (!n.Normalize())
        return false;
    *this = About(point, [&](const Vector3d& v) { return v - n * (2 * n.Dot(v)); });
    return true;
}

Matrix4d Matrix4d::Inverse() const
{
    // The inverse of an orthonormal matrix is its transpose.
    Matrix4d inverse({m_x.x, m_y.x, m_z.x}, {m_x.y, m_y.y, m_z.y}, {m_x.z, m_y.z, m_z.z}, Vector3d::Zero);
    // Moving back comes after turning back, so the old origin has to be turned as well.
    inverse.m_origin = -inverse.MapVector(m_origin);
    return inverse;
}

Coordinate3d::Coordinate3d(const Vector3d& origin, const Vector3d& x, const Vector3d& y) : m_origin(origin)
{
    Vector3d z = x.Cross(y);
    // Parallel or zero directions set the origin only, and leave the axes at their defaults.
    if (!z.Normalize())
        return;
    m_x = x.Normalized();
    // `y` only has to show the side: from (2, 0, 0) and (1, 1, 0) come the unit axes X and Y.
    m_y = z.Cross(m_x);
}

Vector3d Coordinate3d::GetWorldPoint(const Vector3d& local) const
{
    return m_origin + (m_x * local.x + m_y * local.y + GetDirZ() * local.z);
}

Vector2d Coordinate3d::GetLocalPointXY(const Vector3d& world) const
{
    // The height above the plane is dropped.
    return {(world - m_origin).Dot(m_x), (world - m_origin).Dot(m_y)};
}

Matrix4d Coordinate3d::GetLocalMatrix() const
{
    return Matrix4d(m_x, m_y, GetDirZ(), m_origin).Inverse();
}

// Z follows from the mapped X and Y, so a mirrored system stays right-handed: mirrored at its own
// XY plane, it does not change.
void Coordinate3d::Transform(const Matrix4d& matrix)
{
    *this = {matrix.MapPoint(m_origin), matrix.MapVector(m_x), matrix.MapVector(m_y)};
}

} // namespace kort
