#pragma once

#include "kort/Curves.h"
#include "kort/Surfaces.h"

namespace kort
{

struct KORT_API AlgorithmProject
{
    /// The foot of the perpendicular.
    static Vector3d Project(const Vector3d& point, const IPlane& plane);
    /// Along a direction. False, with the point as it was, when the direction runs along the plane.
    static bool Project(const Vector3d& point, const Vector3d& direction, const IPlane& plane, Vector2d& parameters,
                        Vector3d& result);
    /// These two answer empty for a line square to the plane, and for an arc that does not lie parallel to it, even
    /// where its image is a line.
    static OwnerPtr<ICurve2d> Project(const ICurve3d& curve, const IPlane& plane);
    static OwnerPtr<ICurve3d> ProjectReturnCurve3d(const ICurve3d& curve, const IPlane& plane);
};

struct KORT_API AlgorithmIntersect
{
    /// Where the line, extended as far as needed, meets the plane. False when it runs along it.
    static bool Intersect(const ILine3d& line, const IPlane& plane, Vector3d& point);
};

/// Each function finds the point of `curve` that is nearest to the other argument, and answers the distance. An
/// extended curve is its whole line or circle.
struct KORT_API AlgorithmMinimalDistance
{
    /// The line counts as unbounded. Of two points that are equally near it, the one nearer to the line's start point
    /// is found.
    static double Calculate(const ILine3d& line, const ICurve3d& curve, Vector3d& nearest);
    static double Calculate(const ICurve3d& curve, const Vector3d& point, Vector3d& nearest, bool extended);
    static double Calculate(const ICurve2d& curve, const Vector2d& point, Vector2d& nearest, bool extended);
};

} // namespace kort
