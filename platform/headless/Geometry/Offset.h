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

    /// The unit vector to the run's left where it is nearest to `point`, and how far `point` lies that way.
    std::pair<Vector3d, double> LeftAt(const Vector3d& point) const;

    /// One parallel for each curve, in that curve's own direction, with the corners closed again. Empty when a piece
    /// would vanish or turn round, or two pieces would no longer meet.
    std::optional<std::vector<Curve>> Offset(double toTheLeft) const;

private:
    bool IsClosed() const { return m_curves.size() > 1 && Coincide(m_curves.back().End(), m_curves.front().Start()); }

    /// All in the run's direction.
    std::vector<Curve> m_curves;
    std::vector<bool> m_isReversed;
    Vector3d m_normal;
};

} // namespace headless
