/*
 * Works out the turn that two points span about a centre, and builds the graphics that show it.
 * Only directions from the centre count for the angle, so the end point may lie at any distance.
 * An end point on the centre has no direction and one on the start gives no turn, which is what
 * RefuseEndPoint tests for.
 */
#include "Transform/Turning.h"

#include "Support/Graphics.h"
#include "Support/Guards.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "kort/TemporaryDimension.h"

namespace vy
{

using kort::Vector3d;

Turn TurnBetween(const Vector3d& centre, const Vector3d& start, const Vector3d& end)
{
    // With the centre at the origin, (5, 0) to (0, 2) gives the axis +Z and 90 degrees, and (5, 0)
    // to (0, -2) gives -Z and again 90 degrees. The sense of the turn is thus in the axis alone,
    // and axis and angle must be used together.
    const Vector3d from = (start - centre).Normalized();
    const Vector3d to = (end - centre).Normalized();
    return {from.Cross(to), kort::Vector3dUtils::GetAngle(from, to)};
}

bool AreSame(const Vector3d& a, const Vector3d& b)
{
    return kort::Vector3dUtils::IsEqual(a, b, kort::Constants::DOUBLE_EPS);
}

bool RefuseEndPoint(const Vector3d& centre, const Vector3d& start, const Vector3d& end)
{
    if (!AreSame(end, centre) && !AreSame(end, start))
        return false;
    ShowBox(L"旋转选中物体", L"角度终止点不能和中心点或角度起始点重合");
    return true;
}

void DropLast(std::vector<Vector3d>& points)
{
    if (!points.empty())
        points.pop_back();
}

kort::OwnerPtr<kort::IGraphicsNode> CentreMark(const kort::ICamera& camera, const Vector3d& centre, double radius)
{
    const kort::Coordinate3d screen = ScreenAxes(camera, centre);
    const auto opCircle =
        kort::IArc3d::Create(centre, screen.GetDirX(), screen.GetDirY(), radius, 0.0, kort::Constants::MATH_2PI, true);
    return kort::IGraphicsCurve3d::Create(opCircle.get());
}

kort::OwnerPtr<kort::IGraphicsNode> Spoke(const Vector3d& centre, const Vector3d& point, double overshoot)
{
    // From (0, 0) through (100, 0) with an overshoot of 10 the line ends at (110, 0).
    return LineNode(centre, point + (point - centre).Normalized() * overshoot);
}

kort::OwnerPtr<kort::IGraphicsNode> AngleDimension(const kort::IUiView* pView, const Vector3d& centre,
                                                   const Vector3d& start, const Vector3d& cursor)
{
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = WorkPlaneOf(pView, L"pPlane为空");
    if (!opWorkPlane)
        return nullptr;
    // Brings the cursor onto the circle through the start: with the start 500 from the centre, a
    // cursor 3000 away is pulled in to 500.
    const Vector3d end = centre + (cursor - centre).Normalized() * start.DistanceTo(centre);
    const auto opContext =
        kort::ITemporaryDimensionContext::CreateRotationContext(centre, start, end, opWorkPlane->GetCoordinate());
    auto opGraphics = kort::ITemporaryDimensionManager::Get()->CreateGraphics(*opContext);
    VY_CHECK(opGraphics, L"tempGNodeGroup为空", nullptr);
    return opGraphics;
}

} // namespace vy
