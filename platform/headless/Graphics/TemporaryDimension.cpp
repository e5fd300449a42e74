/*
 * Draws the lengths and angles shown while something is being drawn or turned. A factory fills a
 * context with points and a plane, and the manager later has the context draw itself into a new
 * group. Both kinds of context share DrawAngle for the arc and its label. The manager casts the
 * interface down to Context, so it can only be given contexts that these factories made.
 */
#include "kort/TemporaryDimension.h"

#include "headless/Graphics/Nodes.h"
#include "kort/StringUtil.h"

using namespace kort;

namespace headless
{
namespace
{

struct Context : ITemporaryDimensionContext
{
    virtual void Draw(IGraphicsNodeGroup& group) const = 0;

    Vector3d start;
    Vector3d end;
    Coordinate3d plane;
};

/// The arc from `from` towards `to` about the centre, with the angle in degrees.
void DrawAngle(IGraphicsNodeGroup& group, const Vector3d& centre, const Vector3d& from, const Vector3d& to,
               const Coordinate3d& plane)
{
    const double angle = Vector3dUtils::GetAngle(from, to);
    // The cross product is the axis that turns `from` towards `to`, but it vanishes when the two
    // are parallel, at 0 or 180 degrees, and the plane's normal stands in. The radius is the
    // length of `from`, and that of `to` does not matter: (1000,0,0) and (0,500,0) give a quarter
    // circle of radius 1000 about +Z.
    const std::optional<Curve> arc =
        Curve::Arc(centre, AreParallel(from, to) ? plane.GetDirZ() : from.Cross(to), centre + from, angle);
    group.AddChild(MakeCurveNode(arc));
    // Without an arc the label goes to where the arc would have started, so the angle is still
    // shown.
    group.AddChild(
        MakeLabel(arc ? arc->Mid() : centre + from, StringUtil::ToWString(angle * 180 / Constants::MATH_PI, 1) + L"°"));
}

struct LinearContext final : Context
{
    void Draw(IGraphicsNodeGroup& group) const override
    {
        // Empty when the two points make no line, and then nothing is drawn. The line itself is
        // never added, only its labels.
        const std::optional<Curve> line = Curve::Line(start, end);
        if (line && showLength)
            group.AddChild(MakeLabel(line->Mid(), StringUtil::ToWString(line->Length(), 0)));
        // The angle is measured from the plane's X direction. The arc's radius is a quarter of the
        // line, so a line of 4000 gets an arc of radius 1000.
        if (line && showAngle)
            DrawAngle(group, start, plane.GetDirX() * (line->Length() / 4), end - start, plane);
    }

    bool showLength = false;
    bool showAngle = false;
};

struct RotationContext final : Context
{
    void Draw(IGraphicsNodeGroup& group) const override
    {
        // The arc begins at the end of this arm, since `start - centre` sets its radius; the other
        // arm may be longer or shorter.
        group.AddChild(MakeCurveNode(Curve::Line(centre, start)));
        group.AddChild(MakeCurveNode(Curve::Line(centre, end)));
        DrawAngle(group, centre, start - centre, end - centre, plane);
    }

    Vector3d centre;
};

// Returns the concrete type, so that the factory can fill in the fields that only this kind has.
template <class T>
OwnerPtr<T> MakeContext(const Vector3d& start, const Vector3d& end, const Coordinate3d& plane)
{
    auto opContext = MakeOwner<T>();
    opContext->start = start;
    opContext->end = end;
    opContext->plane = plane;
    return opContext;
}

class Manager final : public ITemporaryDimensionManager
{
    // The group is new at each call and belongs to the caller.
    OwnerPtr<IGraphicsNodeGroup> CreateGraphics(const ITemporaryDimensionContext& context) const override
    {
        auto opGroup = IGraphicsNodeGroup::Create();
        static_cast<const Context&>(context).Draw(*opGroup);
        return opGroup;
    }
};

} // namespace
} // namespace headless

namespace kort
{

OwnerPtr<ITemporaryDimensionContext> ITemporaryDimensionContext::CreateLinearContext(const Vector3d& start,
                                                                                     const Vector3d& end,
                                                                                     bool showLength, bool showAngle,
                                                                                     const Coordinate3d& plane)
{
    auto opContext = headless::MakeContext<headless::LinearContext>(start, end, plane);
    opContext->showLength = showLength;
    opContext->showAngle = showAngle;
    return opContext;
}

OwnerPtr<ITemporaryDimensionContext> ITemporaryDimensionContext::CreateRotationContext(const Vector3d& centre,
                                                                                       const Vector3d& start,
                                                                                       const Vector3d& end,
                                                                                       const Coordinate3d& plane)
{
    auto opContext = headless::MakeContext<headless::RotationContext>(start, end, plane);
    opContext->centre = centre;
    return opContext;
}

ITemporaryDimensionManager* ITemporaryDimensionManager::Get()
{
    // Made at the first call and never destroyed, so the pointer stays good even while other
    // statics are torn down.
    static auto& s_manager = *new headless::Manager;
    return &s_manager;
}

} // namespace kort
