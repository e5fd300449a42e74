#pragma once

#include "kort/Graphics.h"

namespace vy
{

/// Empty, and so passed over by `AddChild`, when the points coincide.
inline kort::OwnerPtr<kort::IGraphicsCurve3d> LineNode(const kort::Vector3d& start, const kort::Vector3d& end)
{
    return kort::IGraphicsCurve3d::Create(kort::ILine3d::Create(start, end).get());
}

} // namespace vy
