#pragma once

#include "kort/GraphicsNodeReference.h"

namespace vy
{

/// About the plane that stands on the work plane along a drawn axis.
bool GetMirrorMatrix(const kort::IPlane* pWorkPlane, const kort::Vector3d& start, const kort::Vector3d& end,
                     kort::Matrix4d& matrix);

/// The same for a picked straight curve; about a reference plane or a planar face itself. False for any other pick.
bool GetMirrorMatrix(const kort::IDocument* pDocument, const kort::IPlane* pWorkPlane,
                     const kort::IGraphicsNodeReference& picked, kort::Matrix4d& matrix);

} // namespace vy
