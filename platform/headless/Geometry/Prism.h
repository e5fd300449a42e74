#pragma once

#include "headless/Geometry/Curve.h"

namespace headless
{

/// Curves that follow each other and close.
using Outline = std::vector<Curve>;

/// Empty when two corners in a row coincide.
KORT_API Outline OutlineThrough(const std::vector<Vector3d>& corners);

/// The outline of a strip about a horizontal curve; empty when an arc is too tight for that width.
Outline OutlineAround(const Curve& axis, double width);

/// What an outline encloses, as seen along the normal of its plane. It borrows the outline.
class Area
{
public:
    Area(const Outline& outline, const Vector3d& normal) : m_outline(outline), m_normal(normal) {}

    /// The border counts as inside.
    bool Covers(const Vector3d& point) const;
    bool Covers(const Curve& curve) const;
    /// Whether the two share some area; touching is not enough. Their planes must be parallel.
    bool Overlaps(const Area& other) const;

private:
    Vector3d Flatten(const Vector3d& point) const { return OntoPlane(point, m_outline.front().Start(), m_normal); }
    /// For a point of the border, either answer may come.
    bool Encloses(const Vector3d& point) const;
    /// The parameter of the middle of each stretch into which the border divides a curve.
    std::vector<double> StretchesOf(const Curve& curve) const;
    /// Whether there is shared area beside some stretch of this border.
    bool OverlapsAlongBorder(const Area& other) const;

    const Outline& m_outline;
    Vector3d m_normal;
};

/// A horizontal outline extruded upwards: the only kind of solid there is.
struct Prism
{
    Outline base;
    double height = 0;

    double Bottom() const { return base.front().Start().z; }
    double Top() const { return Bottom() + height; }
    Area Footprint() const { return {base, Vector3d::UnitZ}; }
    bool Overlaps(const Prism& other) const;
};

} // namespace headless
