/*
 * Cuts or extends curves at the points where their carriers meet, as seen along a normal. Meetings
 * finds those points in a plane, ParameterOver turns them into lengths along the real curve, which
 * may be tilted or at another height, and TrimAt chooses which part stays. NearestMeeting and
 * WithEnds serve curves that are flat already, such as the pieces of an offset run.
 */
#include "headless/Geometry/Trim.h"

namespace headless
{
namespace
{

/// Where the carriers meet, in the plane through the start of `a`.
std::vector<Vector3d> Meetings(const Curve& a, const Curve& b, const Vector3d& normal)
{
    // Both curves go onto the same plane, or curves at different heights would never meet. One
    // without an image there gives no meetings.
    const std::optional<Curve> flatA = a.Projected(a.Start(), normal);
    const std::optional<Curve> flatB = b.Projected(a.Start(), normal);
    return flatA && flatB ? IntersectCarriers(*flatA, *flatB, normal) : std::vector<Vector3d>();
}

/// The parameter at which the carrier passes over `point`. The curve must have an image on the plane.
double ParameterOver(const Curve& curve, const Vector3d& point, const Vector3d& normal)
{
    const Curve image = curve.Projected(point, normal).value_or(curve);
    // Lengths on the image are scaled back to the curve. A line that rises 3 over a distance of 4
    // is 5 long and its image 4, so 2 on the image is 2.5 on the line.
    return image.CarrierParameter(point) * (curve.Length() / image.Length());
}

// Needs at least one point for an open curve: with none, there would be no cut to extend to.
std::optional<Curve> TrimAt(const Curve& curve, const Vector3d& keptPoint, const std::vector<Vector3d>& points,
                            const Vector3d& normal)
{
    const double length = curve.Length();
    const double kept = std::clamp(ParameterOver(curve, keptPoint, normal), 0.0, length);
    std::vector<double> cuts;
    cuts.reserve(points.size());
    for (const Vector3d& point : points)
        cuts.push_back(ParameterOver(curve, point, normal));

    // A circle has no ends to keep or extend. Started afresh at one cut, it is an arc that the other cut divides.
    if (curve.IsClosed())
    {
        if (cuts.size() < 2)
            return std::nullopt;
        const auto [low, high] = std::minmax(cuts[0], cuts[1]);
        // On a circle of length 12 cut at 2 and 5, a click at 3 keeps 2 to 5. A click at 8 keeps 5
        // to 14, across the circle's start.
        return kept >= low && kept <= high ? curve.Piece(low, high) : curve.Piece(high, low + length);
    }

    double from = 0;
    double to = length;
    for (const double cut : cuts)
    {
        // A cut at an end, or beyond it, takes nothing away. It only matters below, if no cut
        // divides the curve.
        if (cut <= LENGTH_EPS || cut >= length - LENGTH_EPS)
            continue;
        if (cut < kept)
            from = std::max(from, cut);
        else
            to = std::min(to, cut);
    }
    // The exact comparison holds, because a cut that was accepted lies more than the tolerance
    // away from both ends.
    if (from == 0 && to == length)
    {
        // The end with the shorter way goes; of two with the same way, the one nearer to the click.
        const auto way = [&](double t) { return std::max(-t, t - length); };
        // With a length of 10 and cuts at -2 and 15, the ways are 2 and 5, so the start moves to
        // -2 and the end stays.
        const double cut = std::ranges::min(cuts, [&](double a, double b) {
            return std::abs(way(a) - way(b)) > LENGTH_EPS ? way(a) < way(b) : std::abs(a - kept) < std::abs(b - kept);
        });
        (cut < length / 2 ? from : to) = cut;
    }
    return curve.Piece(from, to);
}

} // namespace

bool CarriersMeet(const Curve& a, const Curve& b, const Vector3d& normal)
{
    return !Meetings(a, b, normal).empty();
}

std::optional<Curve> TrimToBoundary(const Curve& curve, const Vector3d& keptPoint, const Curve& boundary,
                                    const Vector3d& normal)
{
    const std::vector<Vector3d> all = Meetings(curve, boundary, normal);
    if (all.empty())
        return std::nullopt;
    std::vector<Vector3d> onBoundary = all;
    const Curve image = boundary.Projected(curve.Start(), normal).value_or(boundary);
    std::erase_if(onBoundary, [&](const Vector3d& point) { return !image.Contains(point); });
    // A circle needs two cuts, so it gets all the meetings even where a short boundary reaches
    // only one of them.
    return TrimAt(curve, keptPoint, onBoundary.empty() || curve.IsClosed() ? all : onBoundary, normal);
}

std::optional<std::pair<Curve, Curve>> TrimToCorner(const Curve& first, const Vector3d& firstPoint, const Curve& second,
                                                    const Vector3d& secondPoint, const Vector3d& normal)
{
    const std::vector<Vector3d> points = Meetings(first, second, normal);
    if (points.empty())
        return std::nullopt;
    const Vector3d corner = std::ranges::min(
        points, {}, [&](const Vector3d& p) { return p.DistanceTo(firstPoint) + p.DistanceTo(secondPoint); });
    // TrimAt gets a single cut here, so a full circle yields no corner.
    const std::optional<Curve> a = TrimAt(first, firstPoint, {corner}, normal);
    const std::optional<Curve> b = TrimAt(second, secondPoint, {corner}, normal);
    if (!a || !b)
        return std::nullopt;
    return std::pair(a->SnappedTo(corner), b->SnappedTo(corner));
}

std::optional<Vector3d> NearestMeeting(const Curve& a, const Curve& b, const Vector3d& normal, const Vector3d& near)
{
    const std::vector<Vector3d> points = Meetings(a, b, normal);
    if (points.empty())
        return std::nullopt;
    // False sorts before true, so of two equally near points one on `b` comes first, and `a`
    // decides only between equals.
    const auto misses = [&](const Vector3d& point) { return std::pair(!b.Contains(point), !a.Contains(point)); };
    return std::ranges::min(points, [&](const Vector3d& p, const Vector3d& q) {
        const double lead = q.DistanceTo(near) - p.DistanceTo(near);
        return std::abs(lead) > LENGTH_EPS ? lead > 0 : misses(p) < misses(q);
    });
}

std::optional<Curve> WithEnds(const Curve& curve, const Vector3d& start, const Vector3d& end)
{
    // Unchanged ends return the curve exactly as it is, without a detour through parameters and
    // their rounding.
    if (start == curve.Start() && end == curve.End())
        return curve;
    const std::optional<Curve> piece =
        curve.Piece(curve.CarrierParameter(start, 0), curve.CarrierParameter(end, curve.Length()));
    // The piece is snapped to the given points themselves, so that neighbours which were handed
    // the same joint also share it.
    return piece ? piece->SnappedTo(start).SnappedTo(end) : piece;
}

} // namespace headless
