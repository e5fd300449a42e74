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

/// An outline in the XY coordinates of a plane, with its arcs as chords.
class Polygon
{
public:
    Polygon(const Outline& outline, const Coordinate3d& plane);

    /// These three look along the plane's normal. The border counts as inside.
    bool Covers(const Vector3d& point) const;
    bool Covers(const Curve& curve) const;
    /// Whether the two share some area; touching is not enough. Both must be made with the same plane.
    bool Overlaps(const Polygon& other) const;

private:
    struct Side
    {
        kort::Vector2d a;
        kort::Vector2d b;
    };

    /// The fraction of `side` at which it crosses `other`.
    static std::optional<double> Crossing(const Side& side, const Side& other);
    /// The heights at which the border crosses a vertical line, in order. Each pair bounds an inner stretch.
    std::vector<double> HeightsAt(double x) const;
    bool Holds(const kort::Vector2d& point) const;

    Coordinate3d m_plane;
    std::vector<Side> m_sides;
};

/// A horizontal outline extruded upwards: the only kind of solid there is.
struct Prism
{
    Outline base;
    double height = 0;

    double Bottom() const { return base.front().Start().z; }
    double Top() const { return Bottom() + height; }
    Polygon Footprint() const { return {base, Coordinate3d(base.front().Start())}; }
    bool Overlaps(const Prism& other) const;
};

} // namespace headless
