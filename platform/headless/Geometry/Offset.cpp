/*
 * Builds the parallel of a chain of flat curves, and tells on which side of the chain a point or a
 * movement lies. Run::Of checks the curves and turns them to one direction, which the other
 * methods rely on. Offset then shifts each curve by itself, closes the corners, refuses a result
 * with new crossings and last of all gives the pieces back the directions in which their curves
 * were drawn.
 */
#include "headless/Geometry/Offset.h"

#include "headless/Geometry/ChainBoxes.h"
#include "headless/Geometry/Trim.h"

#include <array>

namespace headless
{

std::optional<Curve> OffsetCurve(const Curve& curve, double toTheLeft, const Vector3d& normal)
{
    const Vector3d shift = normal.Cross(curve.TangentAt(0)) * toTheLeft;
    if (!curve.IsArc())
        return Curve::Line(curve.Start() + shift, curve.End() + shift);
    const Vector3d radial = curve.Start() - curve.Centre();
    // For an arc the shift runs along the radius. One of radius 5 that turns left has its centre
    // on its left: shifted by 2 it gets radius 3, while by 5 or more it would shrink to a point or
    // come out beyond the centre, where this product is no longer positive.
    if ((radial + shift).Dot(radial) <= 0)
        return std::nullopt;
    // A parallel arc keeps its angle but not its length, so the angle is taken from the old length
    // and the old radius.
    return Curve::Arc(curve.Centre(), curve.Normal(), curve.Start() + shift,
                      curve.IsClosed() ? FULL_TURN : curve.Length() / curve.Radius());
}

std::optional<Run> Run::Of(const std::vector<Curve>& curves, const Vector3d& normal)
{
    if (curves.empty())
        return std::nullopt;
    Run run;
    run.m_normal = normal;
    for (const Curve& curve : curves)
    {
        // The first curve is turned to face the second; every other one to continue the one before it.
        const bool isFirst = run.m_curves.empty();
        // A line from (0, 0) to (10, 0) that comes before one from (0, 0) to (0, 5) is reversed,
        // because its end touches neither end of the second. A single curve stays as it was drawn.
        const bool isReversed = isFirst ? curves.size() > 1 && !Coincide(curve.End(), curves[1].Start()) &&
                                              !Coincide(curve.End(), curves[1].End())
                                        : !Coincide(curve.Start(), run.m_curves.back().End());
        const Curve turned = isReversed ? curve.Reversed() : curve;
        // A reversed curve need not join the run either, so its new start is compared once more.
        if (!curve.IsFlat(normal) || (!isFirst && !Coincide(turned.Start(), run.m_curves.back().End())))
            return std::nullopt;
        run.m_curves.push_back(turned);
        run.m_isReversed.push_back(isReversed);
    }
    return run;
}

double Run::LeftOf(const Vector3d& point) const
{
    const Vector3d flat = OntoPlane(point, m_curves.front().Start(), m_normal);
    const Curve& nearest = *std::ranges::min_element(
        m_curves, {}, [&](const Curve& curve) { return curve.Nearest(flat).DistanceTo(flat); });
    const Vector3d foot = nearest.Nearest(flat);
    const double across = nearest.CarrierParameter(flat);
    const Vector3d left = m_normal.Cross(nearest.TangentAt(across));
    // Beyond a free end, the side is that of the carrier: for an arc, inside or outside its circle.
    if (std::ranges::count_if(m_curves, [&](const Curve& curve) { return curve.Contains(foot); }) < 2)
        return (flat - nearest.PointAt(across)).Dot(left);

    // Beyond a sharp corner, either curve alone would put half the points on the wrong side. Together they do not.
    Vector3d mean;
    // Take a run from (0, 0) over (10, 0) to (0, 2), and the point (12, 1). The first line alone
    // would put it 1 to the left. The two left directions add up to one that points back into the
    // corner, and the result is about -1.9: to the right.
    for (const Curve& curve : m_curves)
        if (curve.Contains(foot))
            mean += m_normal.Cross(curve.TangentAt(curve.NearestParameter(foot)));
    return (flat - foot).Dot(mean.Normalized());
}

double Run::LeftwardsBy(const Vector3d& from, const Vector3d& to, std::size_t preferred) const
{
    const Vector3d flat = OntoPlane(from, m_curves.front().Start(), m_normal);
    const auto distanceTo = [&](const Curve& curve) { return curve.Nearest(flat).DistanceTo(flat); };
    const double least = distanceTo(*std::ranges::min_element(m_curves, {}, distanceTo));
    double most = 0;
    for (std::size_t i = 0; i < m_curves.size(); ++i)
    {
        const Curve& curve = m_curves[i];
        // At a joint both neighbours are equally near, and both stay candidates.
        if (distanceTo(curve) > least + LENGTH_EPS)
            continue;
        const double leftwards = (to - from).Dot(m_normal.Cross(curve.TangentAt(curve.CarrierParameter(flat))));
        // The preferred curve counts only while it is among the nearest. It then wins over a
        // larger value that was found before it.
        if (i == preferred)
            return leftwards;
        // Sizes are compared, but the sign is kept: it tells left from right.
        if (std::abs(leftwards) > std::abs(most))
            most = leftwards;
    }
    return most;
}

bool Run::Meet(const std::vector<Curve>& chain, std::size_t i, std::size_t k) const
{
    const Curve& a = chain[i];
    const Curve& b = chain[k];
    // Neighbours in the chain touch at their joint, which is no crossing. In a closed run the last
    // curve also joins the first, at the start of `a`. This takes both curves to be in the run's
    // direction.
    const auto isShared = [&](const Vector3d& point) {
        const bool isJoint = (k == i + 1 && Coincide(point, a.End())) ||
                             (IsClosed() && k - i == chain.size() - 1 && Coincide(point, a.Start()));
        return !isJoint && a.Contains(point) && b.Contains(point);
    };
    // Curves that lie on each other have no crossing, but an end of one is on the other.
    return std::ranges::any_of(IntersectCarriers(a, b, m_normal), isShared) ||
           std::ranges::any_of(std::array{a.Start(), a.End(), b.Start(), b.End()}, isShared);
}

bool Run::CrossesAnew(const std::vector<Curve>& parallels) const
{
    const std::size_t count = m_curves.size();
    // A crossing that the run had may have slid on to the next curve.
    const auto metNear = [&](std::size_t i, std::size_t k) {
        // The count is added before 1 is taken off, as an unsigned index of 0 would wrap round to
        // a huge number.
        for (const std::size_t one : {(i + count - 1) % count, i, (i + 1) % count})
            for (const std::size_t other : {(k + count - 1) % count, k, (k + 1) % count})
                if (one != other && Meet(m_curves, std::min(one, other), std::max(one, other)))
                    return true;
        return false;
    };
    // The parallels have the same indices as the curves they came from, so a pair can be looked up
    // in the run itself.
    return ChainBoxes(parallels, m_normal).AnyNearPair([&](std::size_t i, std::size_t k) {
        return Meet(parallels, i, k) && !metNear(i, k);
    });
}

std::optional<std::vector<Curve>> Run::Offset(double toTheLeft) const
{
    const std::size_t count = m_curves.size();
    std::vector<Curve> pieces;
    std::vector<std::pair<Vector3d, Vector3d>> ends;
    for (const Curve& curve : m_curves)
    {
        const std::optional<Curve> piece = OffsetCurve(curve, toTheLeft, m_normal);
        if (!piece)
            return std::nullopt;
        pieces.push_back(*piece);
        ends.emplace_back(piece->Start(), piece->End());
    }

    // An open run has one joint fewer than curves, and its two free ends stay where the shift put
    // them.
    for (std::size_t i = 0; i < (IsClosed() ? count : count - 1); ++i)
    {
        // Where the run goes straight on, the parallels still touch, and their carriers may have no crossing at all.
        const std::size_t next = (i + 1) % count;
        const Vector3d& end = pieces[i].End();
        const Vector3d& start = pieces[next].Start();
        // Shifted 2 to the left, the lines (0, 0) to (10, 0) and (10, 0) to (10, 10) end at (10,
        // 2) and start at (8, 0). Their carriers meet at (8, 2), which becomes the end of one and
        // the start of the other. Two arcs can meet twice, so the middle of the gap picks the
        // point.
        const std::optional<Vector3d> joint =
            Coincide(end, start) ? end : NearestMeeting(pieces[i], pieces[next], m_normal, (end + start) / 2);
        if (!joint)
            return std::nullopt;
        ends[i].second = ends[next].first = *joint;
    }

    for (std::size_t i = 0; i < count; ++i)
    {
        const std::optional<Curve> piece = WithEnds(pieces[i], ends[i].first, ends[i].second);
        if (!piece)
            return std::nullopt;
        pieces[i] = *piece;
    }
    // This has to come before the pieces are reversed, since Meet finds the joints by the run's
    // direction.
    if (CrossesAnew(pieces))
        return std::nullopt;
    for (std::size_t i = 0; i < count; ++i)
        if (m_isReversed[i])
            pieces[i] = pieces[i].Reversed();
    return pieces;
}

} // namespace headless
