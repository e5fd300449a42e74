#include "headless/Geometry/Prism.h"

#include "headless/Geometry/Offset.h"

namespace headless
{

Outline OutlineThrough(const std::vector<Vector3d>& corners)
{
    Outline outline;
    for (std::size_t i = 0; i < corners.size(); ++i)
    {
        const std::optional<Curve> side = Curve::Line(corners[i], corners[(i + 1) % corners.size()]);
        if (!side)
            return {};
        outline.push_back(*side);
    }
    return outline;
}

Outline OutlineAround(const Curve& axis, double width)
{
    const std::optional<Curve> right = OffsetCurve(axis, -width / 2, Vector3d::UnitZ);
    const std::optional<Curve> left = OffsetCurve(axis, width / 2, Vector3d::UnitZ);
    if (!right || !left)
        return {};
    const std::optional<Curve> endCap = Curve::Line(right->End(), left->End());
    const std::optional<Curve> startCap = Curve::Line(left->Start(), right->Start());
    if (!endCap || !startCap)
        return {};
    return {*right, *endCap, left->Reversed(), *startCap};
}

bool Area::Encloses(const Vector3d& point) const
{
    // Seen from inside, the border goes round once.
    const Vector3d eye = Flatten(point);
    double turned = 0;
    for (const Curve& side : m_outline)
    {
        const Vector3d from = side.Start() - eye;
        const Vector3d to = side.End() - eye;
        double angle = std::atan2(from.Cross(to).Dot(m_normal), from.Dot(to));
        // From within its circle, an arc is seen to turn its own way only, and maybe by more than half a turn.
        if (side.IsArc() && eye.DistanceTo(side.Centre()) < side.Radius())
        {
            const double round = std::copysign(FULL_TURN, side.Normal().Dot(m_normal));
            angle = side.IsClosed() ? round : angle * round > 0 ? angle : angle + round;
        }
        turned += angle;
    }
    return std::abs(turned) > FULL_TURN / 2;
}

std::vector<double> Area::StretchesOf(const Curve& curve) const
{
    const std::optional<Curve> image = curve.Projected(m_outline.front().Start(), m_normal);
    if (!image)
        return {0, curve.Length() / 2, curve.Length()};

    // A cut too many does no harm. Those at the corners divide a curve that runs along the border for a while.
    std::vector<double> cuts{0, image->Length()};
    for (const Curve& side : m_outline)
    {
        cuts.push_back(image->NearestParameter(side.Start()));
        for (const Vector3d& crossing : IntersectCarriers(*image, side, m_normal))
            cuts.push_back(image->NearestParameter(crossing));
    }
    std::ranges::sort(cuts);

    std::vector<double> middles;
    for (std::size_t i = 1; i < cuts.size(); ++i)
        if (cuts[i] > cuts[i - 1])
            middles.push_back((cuts[i - 1] + cuts[i]) / 2 * (curve.Length() / image->Length()));
    return middles;
}

bool Area::Covers(const Vector3d& point) const
{
    return Encloses(point) ||
           std::ranges::any_of(m_outline, [flat = Flatten(point)](const Curve& side) { return side.Contains(flat); });
}

bool Area::Covers(const Curve& curve) const
{
    // A stretch is all inside or all outside, so its middle tells.
    return std::ranges::all_of(StretchesOf(curve), [&](double t) { return Covers(curve.PointAt(t)); });
}

bool Area::OverlapsAlongBorder(const Area& other) const
{
    for (const Curve& side : m_outline)
    {
        for (const double t : other.StretchesOf(side))
        {
            const Vector3d step = m_normal.Cross(side.TangentAt(t)) * LENGTH_EPS;
            for (const Vector3d& beside : {side.PointAt(t) + step, side.PointAt(t) - step})
                if (Encloses(beside) && other.Encloses(beside))
                    return true;
        }
    }
    return false;
}

bool Area::Overlaps(const Area& other) const
{
    // What is shared is bounded by stretches of the two borders. Sides that lie on each other need no special case.
    return OverlapsAlongBorder(other) || other.OverlapsAlongBorder(*this);
}

bool Prism::Overlaps(const Prism& other) const
{
    return std::min(Top(), other.Top()) - std::max(Bottom(), other.Bottom()) > LENGTH_EPS &&
           Footprint().Overlaps(other.Footprint());
}

} // namespace headless
