#pragma once

#include "headless/Geometry/Prism.h"
#include "kort/Graphics.h"

namespace headless
{

/// Picking tells the curves that elements are drawn along from the edges of their solids.
enum class CurveRole
{
    Curve,
    Edge
};

/// Empty for no curve.
kort::OwnerPtr<kort::IGraphicsCurve3d> MakeCurveNode(const std::optional<Curve>& curve,
                                                     CurveRole role = CurveRole::Curve);
kort::OwnerPtr<kort::IGraphicsZoomFree> MakeLabel(const Vector3d& anchor, const std::wstring& text);

/// Null for a node that is no curve.
KORT_API const Curve* CurveOf(const kort::IGraphicsNode& node);
KORT_API CurveRole RoleOf(const kort::IGraphicsCurve3d& node);
KORT_API const std::wstring& TextOf(const kort::IGraphicsZoomFree& label);

/// The node itself, or all that is not a group below it, in order.
KORT_API std::vector<const kort::IGraphicsNode*> LeavesOf(const kort::IGraphicsNode& node);

} // namespace headless
