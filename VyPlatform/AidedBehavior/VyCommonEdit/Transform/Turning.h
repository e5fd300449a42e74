#pragma once

#include "kort/Graphics.h"
#include "kort/UiView.h"

// What rotating and arraying radially share: an angle given by two points, as seen from a centre.
namespace vy
{

struct Turn
{
    /// Of any length, and of none when the two points lie on one line through the centre.
    kort::Vector3d axis;
    /// The shorter way round.
    double angle;
};

Turn TurnBetween(const kort::Vector3d& centre, const kort::Vector3d& start, const kort::Vector3d& end);

bool AreSame(const kort::Vector3d& a, const kort::Vector3d& b);

/// Whether the end point gives no angle, which the user is then told.
bool RefuseEndPoint(const kort::Vector3d& centre, const kort::Vector3d& start, const kort::Vector3d& end);

/// Stepping back drops a point, also where none is left to drop.
void DropLast(std::vector<kort::Vector3d>& points);

/// A circle that faces the viewer.
kort::OwnerPtr<kort::IGraphicsNode> CentreMark(const kort::ICamera& camera, const kort::Vector3d& centre,
                                               double radius);

/// The line from the centre through the point and a little beyond.
kort::OwnerPtr<kort::IGraphicsNode> Spoke(const kort::Vector3d& centre, const kort::Vector3d& point, double overshoot);

/// The dimension from the start to the direction of the cursor, at the start's distance.
kort::OwnerPtr<kort::IGraphicsNode> AngleDimension(const kort::IUiView* pView, const kort::Vector3d& centre,
                                                   const kort::Vector3d& start, const kort::Vector3d& cursor);

} // namespace vy
