#pragma once

#include "kort/Graphics.h"

namespace kort
{

/// What a temporary dimension measures, and the plane in which it is drawn.
class KORT_API ITemporaryDimensionContext
{
public:
    static OwnerPtr<ITemporaryDimensionContext> CreateLinearContext(const Vector3d& start, const Vector3d& end,
                                                                    bool showLength, bool showAngle,
                                                                    const Coordinate3d& plane);
    /// The angle from `start` to `end` as seen from the centre, the shorter way round.
    static OwnerPtr<ITemporaryDimensionContext> CreateRotationContext(const Vector3d& centre, const Vector3d& start,
                                                                      const Vector3d& end, const Coordinate3d& plane);
    virtual ~ITemporaryDimensionContext() = default;
};

class KORT_API ITemporaryDimensionManager
{
public:
    static ITemporaryDimensionManager* Get();
    virtual ~ITemporaryDimensionManager() = default;

    /// Lines, arcs and labels. What has no length is left out.
    virtual OwnerPtr<IGraphicsNodeGroup> CreateGraphics(const ITemporaryDimensionContext& context) const = 0;
};

} // namespace kort
