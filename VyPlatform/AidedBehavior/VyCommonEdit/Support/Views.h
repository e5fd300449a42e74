#pragma once

#include "kort/ModelView.h"
#include "kort/UiView.h"

// Ways from a view to what lies behind it. Each warns of the link that is missing, and answers null or empty.
namespace vy
{

kort::IDocument* DocumentOf(const kort::IUiView* pView, const wchar_t* missingWarning = L"pDoc为空");
const kort::ICamera* CameraOf(const kort::IUiView* pView);
kort::OwnerPtr<kort::IPlane> WorkPlaneOf(const kort::IUiView* pView, const wchar_t* missingWarning = L"pWorkPlane为空");

/// The foot of the point on the work plane; the origin when there is none.
kort::Vector3d OnWorkPlane(const kort::IUiView* pView, const kort::Vector3d& point);

/// The system whose X and Y axes run to the right of and up the screen.
kort::Coordinate3d ScreenAxes(const kort::ICamera& camera, const kort::Vector3d& origin);

bool Is3dView(const kort::IModelView* pView);

} // namespace vy
