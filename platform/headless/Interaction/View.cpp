/*
 * Maps between the model and a window that has a fixed scale and no real screen. All conversions
 * go through ScreenOf, which derives the window's axes from the model view's direction, so the
 * cursor, pixel positions, depths and pick rays agree with each other.
 */
#include "headless/Interaction/View.h"

#include "headless/Geometry/CurveObjects.h"
#include "kort/Document.h"
#include "kort/ModelView.h"

using namespace kort;

namespace headless
{
namespace
{

/// X to the right, Y up and Z towards the viewer.
Coordinate3d ScreenOf(const IUiView& view)
{
    // Without a model view the window looks straight down, along -Z.
    const IModelView* pModelView = view.GetModelView();
    return PlaneWithNormal(Vector3d::Zero, pModelView ? -pModelView->GetViewDirection() : Vector3d::UnitZ);
}

} // namespace

Vector3d View::CursorAt(const Vector3d& point) const
{
    if (!GetModelView())
        return point;
    const OwnerPtr<IPlane> opPlane = GetModelView()->GetWorkPlane();
    // Moves the point along the view direction onto the work plane. If the line of sight misses
    // the plane, as when the plane is seen edge-on, the point stays as it is.
    return Ray{point, GetViewDirection()}.Hit(opPlane->GetOrigin(), opPlane->GetNormal()).value_or(point);
}

IModelView* View::GetModelView() const
{
    return quick_cast<IModelView>(m_uiDocument.GetDbDocument()->GetElement(m_modelViewId));
}

Vector3d View::GetViewDirection() const
{
    return -ScreenOf(*this).GetDirZ();
}

Vector3d View::GetUpDirection() const
{
    return ScreenOf(*this).GetDirY();
}

} // namespace headless

namespace kort
{

using headless::ScreenOf;
using headless::View;

Vector2d UiViewUtility::WorldPositionToScreenPosition(const IUiView& view, const Vector3d& point)
{
    return ScreenOf(view).GetLocalPointXY(point / View::MILLIMETRES_PER_PIXEL);
}

Vector3d UiViewUtility::ScreenPositionToWorldPosition(const IUiView& view, const Vector2d& position, double depth)
{
    // Depth 0 is nearest to the viewer: 0 gives +1,000,000 along Z, 0.5 gives 0 and 1 gives
    // -1,000,000. Pixel 3 lies at 30 mm.
    constexpr double DEPTH_RANGE = 2e6;
    return ScreenOf(view).GetWorldPoint({position.x * View::MILLIMETRES_PER_PIXEL,
                                         position.y * View::MILLIMETRES_PER_PIXEL, (0.5 - depth) * DEPTH_RANGE});
}

OwnerPtr<ILine3d> UiViewUtility::WorldPositionToWorldRay(const IUiView& view, const Vector3d& point)
{
    // Unbounded both ways, so it also meets what lies on the viewer's side of the point.
    return ILine3d::Create(point, -ScreenOf(view).GetDirZ(), {Constants::MATH_NEGINFINITY, Constants::MATH_INFINITY});
}

double UiViewUtility::GetPickTolerance(const IUiView& view)
{
    return ComputeWorldWidthFromPixel(view, View::PICK_PIXELS);
}

double UiViewUtility::ComputeWorldWidthFromPixel(const IUiView&, int pixels)
{
    // The scale is fixed, so the view does not matter: 5 pixels are 50 mm.
    return pixels * View::MILLIMETRES_PER_PIXEL;
}

} // namespace kort
