#pragma once

#include "headless/Geometry/Curve.h"

// Trimming and extending, as seen along the normal of a work plane: curves at different heights still meet.
namespace headless
{

/// Whether the carriers meet, so that there is something to trim or extend to.
bool CarriersMeet(const Curve& a, const Curve& b, const Vector3d& normal);

/// Where the boundary crosses the curve, the part with `keptPoint`. Where it does not, the curve extended the
/// shortest way to it. The boundary's carrier serves where the boundary itself is not reached.
std::optional<Curve> TrimToBoundary(const Curve& curve, const Vector3d& keptPoint, const Curve& boundary,
                                    const Vector3d& normal);

/// Both curves trimmed or extended to the meeting point that is nearest to the two kept points.
std::optional<std::pair<Curve, Curve>> TrimToCorner(const Curve& first, const Vector3d& firstPoint, const Curve& second,
                                                    const Vector3d& secondPoint, const Vector3d& normal);

/// The point where the carriers of two flat curves meet that is nearest to `near`. Of two equally near, it is one that
/// lies on `b`, or else on `a`.
std::optional<Vector3d> NearestMeeting(const Curve& a, const Curve& b, const Vector3d& normal, const Vector3d& near);

/// The curve with its ends slid along its carrier to two points of it; empty when they would pass each other.
std::optional<Curve> WithEnds(const Curve& curve, const Vector3d& start, const Vector3d& end);

} // namespace headless
