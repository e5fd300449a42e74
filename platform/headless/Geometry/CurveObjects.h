#pragma once

#include "headless/Geometry/Curve.h"
#include "kort/Curves.h"
#include "kort/Surfaces.h"

// Between the plain values that the platform computes with and the objects that its interface hands out.
namespace headless
{

KORT_API kort::OwnerPtr<kort::ICurve3d> ToObject(const Curve& curve);
KORT_API const Curve& ToValue(const kort::ICurve3d& curve);
/// The curve's image in the XY coordinates of a system; empty when that is no line or circular arc.
kort::OwnerPtr<kort::ICurve2d> ToObject2d(const Curve& curve, const Coordinate3d& plane);

kort::OwnerPtr<kort::IPlane> ToObject(const Coordinate3d& plane);
Ray ToRay(const kort::ILine3d& line);

/// A system with that Z axis, whose X axis is horizontal.
Coordinate3d PlaneWithNormal(const Vector3d& origin, const Vector3d& normal);

} // namespace headless
