/*
 * Computes with line segments and circular arcs: building, measuring, cutting, mapping and
 * intersecting them. The factories and mappings end in IfSound, so a curve that is too short or
 * leaves the model comes back empty. Positions along a curve are lengths from its start:
 * CarrierParameter turns a point into one and PointAt turns it back, and nearest points and boxes
 * are built on the two. Ray and IntersectCarriers use them as well, to find the point closest to a
 * ray and the places where whole lines and circles meet.
 */
#include "headless/Geometry/Curve.h"

namespace headless
{

std::optional<Curve> Curve::IfSound() const
{
    if (m_start.IsInModel() && m_end.IsInModel() && m_centre.IsInModel() && Length() > LENGTH_EPS)
        return *this;
    return std::nullopt;
}

std::optional<Curve> Curve::Line(const Vector3d& start, const Vector3d& end)
{
    Curve line;
    line.m_start = start;
    line.m_end = end;
    return line.IfSound();
}

std::optional<Curve> Curve::Arc(const Vector3d& centre, const Vector3d& normal, const Vector3d& start, double sweep)
{
    Curve arc;
    arc.m_centre = centre;
    arc.m_normal = normal;
    arc.m_start = start;
    // A sweep up to ANGLE_EPS over a full turn counts as a full turn, so rounding does not lose a
    // circle. The raw sweep is tested below, since the clamped one would let any excess through.
    arc.m_sweep = std::min(sweep, FULL_TURN);
    if (!arc.m_normal.Normalize() || !(sweep > 0 && sweep <= FULL_TURN + ANGLE_EPS) || arc.Radius() <= LENGTH_EPS)
        return std::nullopt;
    arc.m_end = start;
    if (arc.m_sweep < FULL_TURN)
    {
        const Vector3d radial = start - centre;
        // Turns the radius about the normal, which must be square to it: about Z, a radius of (1,
        // 0, 0) swept by a quarter turn becomes (0, 1, 0).
        arc.m_end = centre + (radial * std::cos(sweep) + arc.m_normal.Cross(radial) * std::sin(sweep));
    }
    return arc.IfSound();
}

std::optional<Curve> Curve::ArcThrough(const Vector3d& start, const Vector3d& end, const Vector3d& through)
{
    // The circumcentre, relative to the start so that far coordinates cost no digits.
    const Vector3d a = through - start;
    const Vector3d b = end - start;
    if (Coincide(start, end) || Coincide(start, through) || Coincide(end, through) || AreParallel(a, b))
        return std::nullopt;
    // Counter-clockwise about this normal the points follow as start, through, end, so the arc
    // made below passes through the middle one.
    const Vector3d n = a.Cross(b);
    const Vector3d toCentre =
        (b.Cross(n) * a.SquaredLength() + n.Cross(a) * b.SquaredLength()) / (2 * n.SquaredLength());

    const Vector3d from = -toCentre;
    const Vector3d to = b - toCentre;
    // atan2 answers within half a turn either way, and a result that is not positive means the
    // long way round. For start (0, 0), end (2, 0) and through (1, 1) the centre is (1, 0) and the
    // sweep half a turn.
    const double sweep = std::atan2(from.Cross(to).Dot(n.Normalized()), from.Dot(to));
    const std::optional<Curve> arc = Arc(start + toCentre, n, start, sweep > 0 ? sweep : sweep + FULL_TURN);
    return arc ? arc->SnappedTo(end) : arc;
}

Vector3d Curve::PointAt(double t) const
{
    // The stored ends are returned as they are; computed ones could differ in the last digits, and
    // curves made to meet would part.
    if (t == 0)
        return m_start;
    if (t == Length())
        return m_end;
    if (!IsArc())
        return m_start + TangentAt(0) * t;
    const Vector3d radial = m_start - m_centre;
    const double angle = t / Radius();
    return m_centre + (radial * std::cos(angle) + m_normal.Cross(radial) * std::sin(angle));
}

Vector3d Curve::TangentAt(double t) const
{
    if (!IsArc())
        return (m_end - m_start) / Length();
    const Vector3d radial = (m_start - m_centre) / Radius();
    const double angle = t / Radius();
    return m_normal.Cross(radial) * std::cos(angle) - radial * std::sin(angle);
}

double Curve::CarrierParameter(const Vector3d& point) const
{
    if (!IsArc())
        return (point - m_start).Dot(TangentAt(0));
    const Vector3d radial = m_start - m_centre;
    const Vector3d toPoint = point - m_centre;
    const double angle = std::atan2(m_normal.Cross(radial).Dot(toPoint), radial.Dot(toPoint));
    // Moves the angle into the turn centred on the arc's middle. For a sweep of 90 degrees that is
    // -135 to 225: a point at -160 becomes 200, beyond the end, and one at -10 stays just before
    // the start.
    return (m_sweep / 2 + std::remainder(angle - m_sweep / 2, FULL_TURN)) * Radius();
}

double Curve::CarrierParameter(const Vector3d& point, double from) const
{
    const double t = CarrierParameter(point);
    // Takes the lap closest to `from`, so the result may lie outside the arc's own range: with a
    // circumference of 10, a point at 1 seen from 9 gives 11.
    return IsArc() ? from + std::remainder(t - from, Circumference()) : t;
}

double Curve::NearestParameter(const Vector3d& point) const
{
    // Clamping finds the nearer end of an arc only because CarrierParameter divides the gap in its
    // middle.
    return std::clamp(CarrierParameter(point), 0.0, Length());
}

bool Curve::IsFlat(const Vector3d& normal) const
{
    return IsArc() ? AreParallel(m_normal, normal) : std::abs((m_end - m_start).Dot(normal)) <= LENGTH_EPS;
}

Vector3d Curve::PlaneNormal(const Vector3d& preferred) const
{
    if (IsFlat(preferred))
        return preferred;
    if (IsArc())
        return m_normal;
    const Vector3d upright = TangentAt(0).Cross(Vector3d::UnitZ).Normalized();
    return upright == Vector3d::Zero ? -Vector3d::UnitY : upright;
}

std::optional<Curve> Curve::Piece(double from, double to) const
{
    if (!(to - from > LENGTH_EPS))
        return std::nullopt;
    if (from == 0 && to == Length())
        return *this;
    if (!IsArc())
        return Line(PointAt(from), PointAt(to));
    const std::optional<Curve> arc = Arc(m_centre, m_normal, PointAt(from), (to - from) / Radius());
    // Arc computes its own end, which may differ from PointAt by rounding. Snapping puts it on the
    // point that a neighbouring piece cut at the same parameter starts from.
    return arc ? arc->SnappedTo(PointAt(to)) : arc;
}

Curve Curve::SnappedTo(const Vector3d& point) const
{
    Curve snapped = *this;
    // Both ends are tried, so a closed arc stays closed. If the move leaves the curve too short,
    // the unsnapped one is returned.
    for (Vector3d* pEnd : {&snapped.m_start, &snapped.m_end})
        if (Coincide(*pEnd, point))
            *pEnd = point;
    return snapped.IfSound().value_or(*this);
}

Curve Curve::Reversed() const
{
    Curve reversed = *this;
    std::swap(reversed.m_start, reversed.m_end);
    reversed.m_normal = -m_normal;
    return reversed;
}

std::optional<Curve> Curve::Transformed(const Matrix4d& matrix) const
{
    // The sweep is copied unchanged, so the matrix has to keep angles.
    Curve image = *this;
    image.m_start = matrix.MapPoint(m_start);
    image.m_end = matrix.MapPoint(m_end);
    if (IsArc())
    {
        // A mirror turns counter-clockwise into clockwise; turning the normal over keeps the bulge on its side.
        image.m_centre = matrix.MapPoint(m_centre);
        image.m_normal = matrix.MapVector(matrix.IsMirroring() ? -m_normal : m_normal);
    }
    return image.IfSound();
}

std::optional<Curve> Curve::Projected(const Vector3d& origin, const Vector3d& normal) const
{
    if (IsArc() && !IsFlat(normal))
        return std::nullopt;
    Curve image = *this;
    image.m_start = OntoPlane(m_start, origin, normal);
    image.m_end = OntoPlane(m_end, origin, normal);
    if (IsArc())
        image.m_centre = OntoPlane(m_centre, origin, normal);
    return image.IfSound();
}

Box3d Curve::Box() const
{
    Box3d box;
    box.MergePoint(m_start);
    box.MergePoint(m_end);
    if (!IsArc())
        return box;
    // Between its ends an arc reaches farthest where its radius leans most towards an axis.
    for (const Vector3d& axis : {Vector3d::UnitX, Vector3d::UnitY, Vector3d::UnitZ})
    {
        // Nearest clamps to the arc, so an extreme point that the arc does not reach only yields
        // one of its ends again. For the quarter from (1, 0) to (0, 1), the -X point gives the end
        // and the -Y point the start.
        box.MergePoint(Nearest(m_centre + axis * Radius()));
        box.MergePoint(Nearest(m_centre - axis * Radius()));
    }
    return box;
}

std::vector<Vector3d> Curve::Polyline() const
{
    constexpr double CHORDS_PER_TURN = 256;
    const int chords = IsArc() ? static_cast<int>(std::ceil(m_sweep / FULL_TURN * CHORDS_PER_TURN)) : 1;
    std::vector<Vector3d> points;
    points.reserve(chords + 1);
    for (int i = 0; i < chords; ++i)
        points.push_back(PointAt(Length() * i / chords));
    points.push_back(m_end);
    return points;
}

std::optional<Vector3d> Ray::Hit(const Vector3d& planePoint, const Vector3d& planeNormal) const
{
    if (ArePerpendicular(direction, planeNormal))
        return std::nullopt;
    return origin + direction * ((planePoint - origin).Dot(planeNormal) / direction.Dot(planeNormal));
}

// Tells four cases apart: a curve whose image keeps its proportions, a line seen end-on, an arc
// seen edge-on and a tilted arc. In the first, the image's parameter is scaled back by length: 2
// along an image of 5 is 4 along a line of 10.
Vector3d Ray::NearestOn(const Curve& curve, double depth) const
{
    // Seen along the ray, the ray is a point. Lines and arcs that face it keep their proportions in that image.
    if (const std::optional<Curve> image = curve.Projected(origin, direction))
        return curve.PointAt(image->NearestParameter(origin) / image->Length() * curve.Length());
    const auto depthMissed = [&](const Vector3d& point) { return std::abs(DepthOf(point) - depth); };
    if (!curve.IsArc())
        return std::min(curve.Start(), curve.End(),
                        [&](const Vector3d& a, const Vector3d& b) { return depthMissed(a) < depthMissed(b); });

    if (ArePerpendicular(direction, curve.Normal()))
    {
        // Edge-on, the ray passes over a chord of the circle, or beside its outermost point.
        const Vector3d across = curve.Normal().Cross(direction);
        const double radius = curve.Radius();
        const double aside = std::clamp((origin - curve.Centre()).Dot(across), -radius, radius);
        const Vector3d middle = curve.Centre() + across * aside;
        // Half the chord, as a product that keeps its digits close to the rim: radius 5 and 3
        // aside give the root of 2 * 8, which is 4.
        const Vector3d half = direction * std::sqrt((radius - aside) * (radius + aside));
        const auto missed = [&](const Vector3d& point) { return std::abs((point - middle).Dot(across)); };
        return std::min({curve.Nearest(middle - half), curve.Nearest(middle + half), curve.Start(), curve.End()},
                        [&](const Vector3d& a, const Vector3d& b) {
                            return std::abs(missed(a) - missed(b)) > LENGTH_EPS ? missed(a) < missed(b)
                                                                                : depthMissed(a) < depthMissed(b);
                        });
    }

    // A tilted arc shows as an ellipse, whose nearest point has no handy formula: sample, and close in on the best.
    constexpr int SAMPLES = 32;
    constexpr int ROUNDS = 10;
    double from = 0;
    double to = curve.Length();
    double best = 0;
    for (int round = 0; round < ROUNDS; ++round)
    {
        const double step = (to - from) / SAMPLES;
        for (int i = 0; i <= SAMPLES; ++i)
            if (DistanceTo(curve.PointAt(from + step * i)) < DistanceTo(curve.PointAt(best)))
                best = from + step * i;
        // The next round searches one step to either side of the best, at most a sixteenth of this
        // range.
        from = std::max(best - step, 0.0);
        to = std::min(best + step, curve.Length());
    }
    return curve.PointAt(best);
}

namespace
{

/// Where a circle meets the line through `foot`, which is that line's point nearest to the centre.
std::vector<Vector3d> ChordEnds(const Curve& circle, const Vector3d& foot, const Vector3d& direction)
{
    // Near a tangency the square root would blow rounding up into two distinct points.
    constexpr double TANGENCY_EPS = 1e-5;
    const double distance = foot.DistanceTo(circle.Centre());
    const double depth = circle.Radius() - distance;
    if (depth < -TANGENCY_EPS)
        return {};
    if (depth < TANGENCY_EPS)
        return {foot};
    const Vector3d half = direction * std::sqrt(depth * (circle.Radius() + distance));
    return {foot - half, foot + half};
}

} // namespace

std::vector<Vector3d> IntersectCarriers(const Curve& a, const Curve& b, const Vector3d& normal)
{
    if (a.IsArc() && b.IsArc())
    {
        // Two circles meet on a line across the one that joins their centres.
        const double distance = a.Centre().DistanceTo(b.Centre());
        if (distance <= LENGTH_EPS)
            return {};
        const Vector3d along = (b.Centre() - a.Centre()) / distance;
        // The distance from a's centre to the common chord: radii 4 and 3 with centres 5 apart
        // give (5 + 7 / 5) / 2 = 3.2.
        const double toChord = (distance + (a.Radius() - b.Radius()) * (a.Radius() + b.Radius()) / distance) / 2;
        return ChordEnds(a, a.Centre() + along * toChord, normal.Cross(along));
    }
    if (a.IsArc())
        return ChordEnds(a, b.PointAt(b.CarrierParameter(a.Centre())), b.TangentAt(0));
    if (b.IsArc())
        return IntersectCarriers(b, a, normal);
    // The plane stands on b, square to the shared plane, so the first line hits it where it
    // crosses b's carrier. Parallel lines give no point.
    if (const auto point = Ray{a.Start(), a.TangentAt(0)}.Hit(b.Start(), normal.Cross(b.TangentAt(0))))
        return {*point};
    return {};
}

} // namespace headless
