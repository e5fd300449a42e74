#pragma once

#include "headless/Geometry/Curve.h"

namespace headless
{

/// The parallel of a curve that is flat in the plane of `normal`, to the left as seen against that normal. Empty when
/// an arc would collapse.
std::optional<Curve> OffsetCurve(const Curve& curve, double toTheLeft, const Vector3d& normal);

/// Curves that follow each other end to end in one plane, whichever way each of them was drawn.
class Run
{
public:
    /// Empty when the curves, in their order, do not form a run in a plane with that normal.
    static std::optional<Run> Of(const std::vector<Curve>& curves, const Vector3d& normal);

    /// How far a point lies to the left of the run, where that is nearest.
    double LeftOf(const Vector3d& point) const;
    /// How far the way between two points leads to the left of the curve that is nearest to the first. Of several such
    /// curves the preferred one counts, or else the one that the way leads across the most.
    double LeftwardsBy(const Vector3d& from, const Vector3d& to, std::size_t preferred) const;

    /// One parallel for each curve, in that curve's own direction, with the corners closed again. Empty when a piece
    /// would vanish or turn round, two pieces would no longer meet, or the run would cross itself where it did not.
    std::optional<std::vector<Curve>> Offset(double toTheLeft) const;

private:
    bool IsClosed() const { return m_curves.size() > 1 && Coincide(m_curves.back().End(), m_curves.front().Start()); }
    /// Whether two curves of a chain like this one meet, other than at a joint between them. `i` is the lesser.
    bool Meet(const std::vector<Curve>& chain, std::size_t i, std::size_t k) const;
    bool CrossesAnew(const std::vector<Curve>& parallels) const;

    /// All in the run's direction.
    std::vector<Curve> m_curves;
    std::vector<bool> m_isReversed;
    Vector3d m_normal;
};

} // namespace headless
