#pragma once

#include "kort/Box.h"
#include "kort/Object.h"

#include <vector>

namespace kort
{

/// A line or a circular arc. Every factory answers empty for input that gives no length or is not finite, but for the
/// infinite range of an unbounded line.
class KORT_API ICurve3d : public IObject
{
    KORT_OBJECT(ICurve3d, IObject)

    virtual OwnerPtr<ICurve3d> Clone() const = 0;
    virtual Vector3d GetStartPoint() const = 0;
    virtual Vector3d GetEndPoint() const = 0;
    virtual Vector3d GetMidPoint() const = 0;
};

using Curves3d = std::vector<OwnerPtr<ICurve3d>>;

class KORT_API ILine3d : public ICurve3d
{
    KORT_OBJECT(ILine3d, ICurve3d)

    static OwnerPtr<ILine3d> Create(const Vector3d& start, const Vector3d& end);
    /// The range is measured from the origin in millimetres. With an infinite range the line is unbounded, and its
    /// start point is the origin.
    static OwnerPtr<ILine3d> Create(const Vector3d& origin, const Vector3d& direction, const Intervald& range);

    virtual Vector3d GetDirection() const = 0;
};

class KORT_API IArc3d : public ICurve3d
{
    KORT_OBJECT(IArc3d, ICurve3d)

    static OwnerPtr<IArc3d> Create(const Vector3d& start, const Vector3d& end, const Vector3d& through);
    /// Angles count from the x axis towards the y axis.
    static OwnerPtr<IArc3d> Create(const Vector3d& centre, const Vector3d& xAxis, const Vector3d& yAxis, double radius,
                                   double startAngle, double endAngle, bool counterClockwise);
};

enum class Curve2dType
{
    Line = 0,
    Arc = 1
};

/// A curve in the coordinates of a plane. Its parameter is the length from its start.
class KORT_API ICurve2d : public IObject
{
    KORT_OBJECT(ICurve2d, IObject)

    virtual Curve2dType GetType() const = 0;
    virtual Vector2d GetStartPoint() const = 0;
    virtual Vector2d GetEndPoint() const = 0;
    /// The parameter of the curve's nearest point; `found` tells whether that lies within the tolerance.
    virtual double GetParameter(const Vector2d& point, double tolerance, bool& found) const = 0;
    virtual Vector2d GetPoint(double parameter) const = 0;
    virtual Vector2d GetTangent(double parameter) const = 0;
};

class KORT_API IArc2d : public ICurve2d
{
    KORT_OBJECT_NAMED(IArc2d, ICurve2d, L"kort::IArc2d")

    virtual bool IsClosed() const = 0;
};

} // namespace kort
