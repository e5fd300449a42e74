#include "headless/Geometry/Offset.h"

#include "headless/Geometry/Trim.h"

namespace headless
{

std::optional<Curve> OffsetCurve(const Curve& curve, double toTheLeft, const Vector3d& normal)
{
    const Vector3d shift = normal.Cross(curve.TangentAt(0)) * toTheLeft;
    if (!curve.IsArc())
        return Curve::Line(curve.Start() + shift, curve.End() + shift);
    const Vector3d radial = curve.Start() - curve.Centre();
    if ((radial + shift).Dot(radial) <= 0)
        return std::nullopt;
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
        const bool isReversed = isFirst ? curves.size() > 1 && !Coincide(curve.End(), curves[1].Start()) &&
                                              !Coincide(curve.End(), curves[1].End())
                                        : !Coincide(curve.Start(), run.m_curves.back().End());
        const Curve turned = isReversed ? curve.Reversed() : curve;
        if (!curve.IsFlat(normal) || (!isFirst && !Coincide(turned.Start(), run.m_curves.back().End())))
            return std::nullopt;
        run.m_curves.push_back(turned);
        run.m_isReversed.push_back(isReversed);
    }
    return run;
}

std::pair<Vector3d, double> Run::LeftAt(const Vector3d& point) const
{
    const Vector3d flat = OntoPlane(point, m_curves.front().Start(), m_normal);
    const Curve& nearest = *std::ranges::min_element(
        m_curves, {}, [&](const Curve& curve) { return curve.Nearest(flat).DistanceTo(flat); });
    const Vector3d foot = nearest.Nearest(flat);
    const double across = nearest.CarrierParameter(flat);
    const Vector3d left = m_normal.Cross(nearest.TangentAt(across));
    // Beyond a free end, the side is that of the carrier: for an arc, inside or outside its circle.
    if (std::ranges::count_if(m_curves, [&](const Curve& curve) { return curve.Contains(foot); }) < 2)
        return {left, (flat - nearest.PointAt(across)).Dot(left)};

    // Beyond a sharp corner, either curve alone would put half the points on the wrong side. Together they do not.
    Vector3d mean;
    for (const Curve& curve : m_curves)
        if (curve.Contains(foot))
            mean += m_normal.Cross(curve.TangentAt(curve.NearestParameter(foot)));
    return {left, (flat - foot).Dot(mean.Normalized())};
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

    for (std::size_t i = 0; i < (IsClosed() ? count : count - 1); ++i)
    {
        // Where the run goes straight on, the parallels still touch, and their carriers may have no crossing at all.
        const std::size_t next = (i + 1) % count;
        const Vector3d& end = pieces[i].End();
        const Vector3d& start = pieces[next].Start();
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
        pieces[i] = m_isReversed[i] ? piece->Reversed() : *piece;
    }
    return pieces;
}

} // namespace headless
