/*
 * Holds points and directions as plain doubles, with the arithmetic on them inline and mostly
 * constexpr, so that constants can be computed at compile time. Operators return new values; only
 * `+=` and `Normalize` change the vector they are called on. Exact comparison belongs to the
 * vector itself, while comparison within a tolerance, angles and matrix transforms are left to the
 * two utility structs.
 */
#pragma once

#include "kort/Constants.h"
#include "kort/Export.h"

namespace kort
{

// A forward declaration is enough, since the transforms below take the matrix by reference.
class Matrix4d;

struct Vector2d
{
    // Only declared here, because the struct is still incomplete inside its own braces; the
    // constexpr definition follows the struct.
    static const Vector2d Zero;

    double x = 0;
    double y = 0;

    // Tests each component, not the length: with a tolerance of 1, (1, 1) counts as zero although
    // it is about 1.41 long.
    bool IsZero(double tolerance) const { return std::abs(x) <= tolerance && std::abs(y) <= tolerance; }

    friend constexpr Vector2d operator+(const Vector2d& a, const Vector2d& b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2d operator-(const Vector2d& a, const Vector2d& b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2d operator-(const Vector2d& a) { return {-a.x, -a.y}; }
};

inline constexpr Vector2d Vector2d::Zero{};

/// A point or a direction.
struct Vector3d
{
    static const Vector3d Zero, UnitX, UnitY, UnitZ, NegaUnitZ;

    double x = 0;
    double y = 0;
    double z = 0;

    constexpr double Dot(const Vector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    // Right-handed: UnitX.Cross(UnitY) is UnitZ, and swapping the operands flips the sign.
    constexpr Vector3d Cross(const Vector3d& v) const
    {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    constexpr double SquaredLength() const { return Dot(*this); }
    double Length() const { return std::sqrt(SquaredLength()); }
    double DistanceTo(const Vector3d& v) const { return (*this - v).Length(); }
    bool IsValid() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }
    /// False also for what is no number.
    bool IsInModel() const
    {
        // The limit itself still counts as inside. NaN fails because every comparison with it is
        // false.
        constexpr double LIMIT = Constants::MODEL_EXTENT;
        return std::abs(x) <= LIMIT && std::abs(y) <= LIMIT && std::abs(z) <= LIMIT;
    }

    /// Scales to length 1. A vector that has no direction becomes zero, and the answer is false.
    bool Normalize()
    {
        // Unlike `Length`, `hypot` does not overflow on the squares: for (1e200, 0, 0) it gives
        // 1e200, where `SquaredLength` is infinite.
        const double length = std::hypot(x, y, z);
        const bool hasDirection = length > 0 && std::isfinite(length);
        *this = hasDirection ? *this / length : Vector3d();
        return hasDirection;
    }

    Vector3d Normalized() const
    {
        // Works on a copy and drops the answer of `Normalize`, so a caller has to recognise a
        // missing direction by the zero vector.
        Vector3d unit = *this;
        unit.Normalize();
        return unit;
    }

    constexpr Vector3d& operator+=(const Vector3d& v) { return *this = *this + v; }
    friend constexpr Vector3d operator+(const Vector3d& a, const Vector3d& b)
    {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3d operator-(const Vector3d& a, const Vector3d& b)
    {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3d operator-(const Vector3d& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3d operator*(const Vector3d& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
    // Does not check `k`; `Normalize` rules out a zero length before it divides.
    friend constexpr Vector3d operator/(const Vector3d& a, double k) { return {a.x / k, a.y / k, a.z / k}; }
    // Exact, component by component; computed points usually need `Vector3dUtils::IsEqual` with a
    // tolerance.
    friend constexpr bool operator==(const Vector3d&, const Vector3d&) = default;
};

inline constexpr Vector3d Vector3d::Zero{};
inline constexpr Vector3d Vector3d::UnitX{1, 0, 0};
inline constexpr Vector3d Vector3d::UnitY{0, 1, 0};
inline constexpr Vector3d Vector3d::UnitZ{0, 0, 1};
inline constexpr Vector3d Vector3d::NegaUnitZ{0, 0, -1};

struct KORT_API Vector2dUtils
{
    /// Counter-clockwise from `a` to `b`, from 0 to a full turn.
    static double GetAngle(const Vector2d& a, const Vector2d& b);
};

struct KORT_API Vector3dUtils
{
    static bool IsEqual(const Vector3d& a, const Vector3d& b, double tolerance);
    /// Lengths do not matter to these two; a zero vector is neither parallel nor perpendicular to anything.
    static bool IsParallel(const Vector3d& a, const Vector3d& b, double tolerance);
    static bool IsPerpendicular(const Vector3d& a, const Vector3d& b, double tolerance);
    /// From 0 to half a turn.
    static double GetAngle(const Vector3d& a, const Vector3d& b);
    static Vector3d TransformPoint(const Vector3d& point, const Matrix4d& matrix);
    static Vector3d TransformVector(const Vector3d& vector, const Matrix4d& matrix);
};

} // namespace kort
