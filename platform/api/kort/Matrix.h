#pragma once

#include "kort/Vector.h"

namespace kort
{

/// A rigid transform, possibly mirroring: the identity until one of the `Make` functions fills it.
class KORT_API Matrix4d
{
public:
    Matrix4d() = default;
    /// The images of the three unit vectors, which must be orthonormal, and of the origin.
    Matrix4d(const Vector3d& x, const Vector3d& y, const Vector3d& z, const Vector3d& origin)
        : m_x(x), m_y(y), m_z(z), m_origin(origin)
    {
    }

    void MakeTranslate(const Vector3d& vector);
    /// These two answer false, and leave the matrix, when given no direction.
    bool MakeRotate(const Vector3d& point, const Vector3d& axis, double angle);
    bool MakeMirror(const Vector3d& point, const Vector3d& normal);

    Matrix4d Inverse() const;
    bool IsMirroring() const { return m_x.Cross(m_y).Dot(m_z) < 0; }
    Vector3d MapVector(const Vector3d& v) const { return m_x * v.x + m_y * v.y + m_z * v.z; }
    Vector3d MapPoint(const Vector3d& p) const { return MapVector(p) + m_origin; }

private:
    Vector3d m_x = Vector3d::UnitX;
    Vector3d m_y = Vector3d::UnitY;
    Vector3d m_z = Vector3d::UnitZ;
    Vector3d m_origin;
};

/// A right-handed orthonormal coordinate system; by default the world's.
class KORT_API Coordinate3d
{
public:
    Coordinate3d() = default;
    explicit Coordinate3d(const Vector3d& origin) : m_origin(origin) {}
    /// `y` is straightened against `x`. Directions that span no plane give the world's axes.
    Coordinate3d(const Vector3d& origin, const Vector3d& x, const Vector3d& y);

    const Vector3d& GetOrigin() const { return m_origin; }
    const Vector3d& GetDirX() const { return m_x; }
    const Vector3d& GetDirY() const { return m_y; }
    Vector3d GetDirZ() const { return m_x.Cross(m_y); }

    Vector3d GetWorldPoint(const Vector3d& local) const;
    Vector2d GetLocalPointXY(const Vector3d& world) const;
    /// Takes world points to local ones.
    Matrix4d GetLocalMatrix() const;
    void Transform(const Matrix4d& matrix);

    friend bool operator==(const Coordinate3d&, const Coordinate3d&) = default;

private:
    Vector3d m_origin;
    Vector3d m_x = Vector3d::UnitX;
    Vector3d m_y = Vector3d::UnitY;
};

} // namespace kort
