#include "headless/Geometry/Prism.h"

#include "headless/Geometry/Offset.h"

using kort::Vector2d;

namespace headless
{

Outline OutlineThrough(const std::vector<Vector3d>& corners)
{
    Outline outline;
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        const std::optional<Curve> side = Curve::Line(corners[i], corners[(i + 1) % corners.size()]);
        if (!side)
            return {};
        outline.push_back(*side);
    }
    return outline;
}

Outline OutlineAround(const Curve& axis, double width)
{
    const std::optional<Curve> right = OffsetCurve(axis, -width / 2, Vector3d::UnitZ);
    const std::optional<Curve> left = OffsetCurve(axis, width / 2, Vector3d::UnitZ);
    if (!right || !left)
        return {};
    const std::optional<Curve> endCap = Curve::Line(right->End(), left->End());
    const std::optional<Curve> startCap = Curve::Line(left->Start(), right->Start());
    if (!endCap || !startCap)
        return {};
    return {*right, *endCap, left->Reversed(), *startCap};
}

Polygon::Polygon(const Outline& outline, const Coordinate3d& plane) : m_plane(plane)
{
    for (const Curve& curve : outline)
    {
        const std::vector<Vector3d> points = curve.Polyline();
        for (std::size_t i = 1; i < points.size(); ++i)
            m_sides.push_back({plane.GetLocalPointXY(points[i - 1]), plane.GetLocalPointXY(points[i])});
    }
}

std::optional<double> Polygon::Crossing(const Side& side, const Side& other)
{
    const auto cross = [](const Vector2d& u, const Vector2d& v) { return u.x * v.y - u.y * v.x; };
    const double area = cross(side.b - side.a, other.b - other.a);
    if (area == 0)
        return std::nullopt;
    const double alongSide = cross(other.a - side.a, other.b - other.a) / area;
    const double alongOther = cross(other.a - side.a, side.b - side.a) / area;
    if (alongSide < 0 || alongSide > 1 || alongOther < 0 || alongOther > 1)
        return std::nullopt;
    return alongSide;
}

std::vector<double> Polygon::HeightsAt(double x) const
{
    std::vector<double> heights;
    for (const auto& [a, b] : m_sides)
        if ((a.x <= x) != (b.x <= x))
            heights.push_back(a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x));
    std::ranges::sort(heights);
    return heights;
}

bool Polygon::Holds(const Vector2d& point) const
{
    if (std::ranges::count_if(HeightsAt(point.x), [&](double y) { return y < point.y; }) % 2 == 1)
        return true;
    return std::ranges::any_of(m_sides, [&](const Side& side) {
        const std::optional<Curve> line = Curve::Line({side.a.x, side.a.y}, {side.b.x, side.b.y});
        return line && line->Contains({point.x, point.y});
    });
}

bool Polygon::Covers(const Vector3d& point) const
{
    return Holds(m_plane.GetLocalPointXY(point));
}

bool Polygon::Covers(const Curve& curve) const
{
    // Between two crossings of the border a chord is all inside or all outside, so its middle tells.
    const std::vector<Vector3d> points = curve.Polyline();
    for (std::size_t i = 1; i < points.size(); ++i)
    {
        const Side chord{m_plane.GetLocalPointXY(points[i - 1]), m_plane.GetLocalPointXY(points[i])};
        std::vector<double> cuts{0, 1};
        for (const Side& side : m_sides)
            if (const std::optional<double> cut = Crossing(chord, side))
                cuts.push_back(*cut);
        std::ranges::sort(cuts);
        for (std::size_t k = 1; k < cuts.size(); ++k)
            if (!Covers(points[i - 1] + (points[i] - points[i - 1]) * ((cuts[k - 1] + cuts[k]) / 2)))
                return false;
    }
    return true;
}

bool Polygon::Overlaps(const Polygon& other) const
{
    // Slice the plane at every corner and crossing. Within a slice no two sides change order, so one vertical line
    // through its middle shows whether there is shared area in it. Sides that lie on each other need no special case.
    std::vector<double> slices;
    for (const Side& side : other.m_sides)
        slices.push_back(side.a.x);
    for (const Side& side : m_sides)
    {
        slices.push_back(side.a.x);
        for (const Side& otherSide : other.m_sides)
            if (const std::optional<double> cut = Crossing(side, otherSide))
                slices.push_back(side.a.x + (side.b.x - side.a.x) * *cut);
    }
    std::ranges::sort(slices);

    for (std::size_t s = 1; s < slices.size(); ++s)
    {
        if (slices[s] - slices[s - 1] <= LENGTH_EPS)
            continue;
        const std::vector<double> mine = HeightsAt((slices[s - 1] + slices[s]) / 2);
        const std::vector<double> theirs = other.HeightsAt((slices[s - 1] + slices[s]) / 2);
        for (std::size_t i = 1; i < mine.size(); i += 2)
            for (std::size_t k = 1; k < theirs.size(); k += 2)
                if (std::min(mine[i], theirs[k]) - std::max(mine[i - 1], theirs[k - 1]) > LENGTH_EPS)
                    return true;
    }
    return false;
}

bool Prism::Overlaps(const Prism& other) const
{
    const Coordinate3d plane(base.front().Start());
    return std::min(Top(), other.Top()) - std::max(Bottom(), other.Bottom()) > LENGTH_EPS &&
           Polygon(base, plane).Overlaps({other.base, plane});
}

} // namespace headless
