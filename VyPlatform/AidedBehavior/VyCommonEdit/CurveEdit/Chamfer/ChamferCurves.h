#pragma once

#include "VyCommonEdit/ChamferOption.h"
#include "kort/GraphicsNodeReference.h"

#include <optional>

namespace vy
{

/// What a chamfer makes of two lines: all three curves, or none.
struct ChamferCurves
{
    /// Each in the coordinates of its line's node.
    kort::OwnerPtr<kort::IGraphicsCurve3d> opFirst;
    kort::OwnerPtr<kort::IGraphicsCurve3d> opSecond;
    /// In model coordinates.
    kort::OwnerPtr<kort::IGraphicsCurve3d> opPiece;
    /// The platform's reason, when it was asked and could not make the corner.
    std::optional<std::wstring> refusal;
};

/// Serves both the preview and the edit.
ChamferCurves CalculateChamferCurves(const kort::IGraphicsNodeReference& first,
                                     const kort::IGraphicsNodeReference& second, const ChamferOption& option);

} // namespace vy
