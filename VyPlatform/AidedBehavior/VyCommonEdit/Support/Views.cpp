/*
 * Walks from a view to its document, camera and work plane, and derives points and axes from what
 * it finds. The chains test each link before taking the next, so a missing one ends in a warning
 * and a null answer. OnWorkPlane relies on WorkPlaneOf for that and falls back to the zero vector.
 */
#include "Support/Views.h"

#include "Support/Guards.h"
#include "kort/GeometryAlgorithms.h"
#include "vy/Levels.h"

namespace vy
{

kort::IDocument* DocumentOf(const kort::IUiView* pView, const wchar_t* missingWarning)
{
    VY_CHECK(pView, L"pCurrentView为空", nullptr);
    VY_CHECK(pView->GetUiDocument(), L"pUiDoc为空", nullptr);
    kort::IDocument* pDoc = pView->GetUiDocument()->GetDbDocument();
    VY_CHECK(pDoc, missingWarning, nullptr);
    return pDoc;
}

const kort::ICamera* CameraOf(const kort::IUiView* pView)
{
    VY_CHECK(pView, L"pCurrentView为空", nullptr);
    VY_CHECK(pView->GetCanvas(), L"pCanvas为空", nullptr);
    const kort::ICamera* pCamera = pView->GetCanvas()->GetCamera();
    VY_CHECK(pCamera, L"pCamera为空", nullptr);
    return pCamera;
}

kort::OwnerPtr<kort::IPlane> WorkPlaneOf(const kort::IUiView* pView, const wchar_t* missingWarning)
{
    VY_CHECK(pView, L"pCurrentView为空", nullptr);
    VY_CHECK(pView->GetModelView(), L"pModelView为空", nullptr);
    kort::OwnerPtr<kort::IPlane> opPlane = pView->GetModelView()->GetWorkPlane();
    VY_CHECK(opPlane, missingWarning, nullptr);
    return opPlane;
}

kort::Vector3d OnWorkPlane(const kort::IUiView* pView, const kort::Vector3d& point)
{
    const kort::OwnerPtr<kort::IPlane> opPlane = WorkPlaneOf(pView);
    return opPlane ? kort::AlgorithmProject::Project(point, *opPlane) : kort::Vector3d::Zero;
}

kort::Coordinate3d ScreenAxes(const kort::ICamera& camera, const kort::Vector3d& origin)
{
    // View direction cross up direction points to the right: looking along (0,0,-1) with up
    // (0,1,0) gives (1,0,0). Swapping the operands would turn the X axis to the left.
    return {origin, camera.GetViewDirection().Cross(camera.GetUpDirection()), camera.GetUpDirection()};
}

bool Is3dView(const kort::IModelView* pView)
{
    return LumoModelViewUtil::GetModelViewType(pView) == LumoModelViewUtil::THREE_D_VIEW_TYPE;
}

} // namespace vy
