#pragma once

#include "kort/Matrix.h"
#include "kort/Object.h"

namespace kort
{

/// The unbounded XY plane of a coordinate system.
class KORT_API IPlane : public IObject
{
    KORT_OBJECT(IPlane, IObject)

    /// Empty when the two directions span no plane.
    static OwnerPtr<IPlane> Create(const Vector3d& origin, const Vector3d& xAxis, const Vector3d& yAxis);

    virtual const Coordinate3d& GetCoordinate() const = 0;
    Vector3d GetOrigin() const { return GetCoordinate().GetOrigin(); }
    Vector3d GetNormal() const { return GetCoordinate().GetDirZ(); }
};

/// A cylinder about the Z axis of its coordinate system.
class KORT_API ICylinder
{
public:
    virtual ~ICylinder() = default;

    virtual Coordinate3d GetCoordinate() const = 0;
};

} // namespace kort
