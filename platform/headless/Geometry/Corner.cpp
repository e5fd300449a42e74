#include "headless/Foundation/Text.h"
#include "headless/Geometry/CurveObjects.h"
#include "kort/CornerUtils.h"

#include <array>

namespace headless
{
namespace
{

/// Whether the part to keep lies before the corner. A point on the corner itself tells nothing, and then the side
/// towards greater X, Y or Z is kept, so that the result does not depend on the way the line was drawn.
bool KeepsStart(const Curve& line, const Vector3d& corner, const Vector3d& keptPoint)
{
    const Vector3d tangent = line.TangentAt(0);
    if (const double side = (keptPoint - corner).Dot(tangent); std::abs(side) > LENGTH_EPS)
        return side < 0;
    for (const double slope : {tangent.x, tangent.y})
        if (std::abs(slope) > ANGLE_EPS)
            return slope < 0;
    return tangent.z < 0;
}

/// One of the two lines of a corner, running away from the corner on the side that is kept.
struct Leg
{
    Leg(const Curve& line, const Vector3d& corner, const Vector3d& keptPoint)
        : isReversed(KeepsStart(line, corner, keptPoint)),
          direction(isReversed ? -line.TangentAt(0) : line.TangentAt(0)), farEnd(isReversed ? line.Start() : line.End())
    {
    }

    /// What is left of the line from `point` on, in the line's own direction.
    std::optional<Curve> From(const Vector3d& point) const
    {
        if ((farEnd - point).Dot(direction) <= LENGTH_EPS)
            return std::nullopt;
        return isReversed ? Curve::Line(farEnd, point) : Curve::Line(point, farEnd);
    }

    bool isReversed;
    Vector3d direction;
    Vector3d farEnd;
};

struct Corner
{
    Vector3d point;
    Leg first;
    Leg second;
};

std::optional<Corner> FindCorner(const Curve& first, const Vector3d& firstPoint, const Curve& second,
                                 const Vector3d& secondPoint, std::wstring* pError)
{
    const Vector3d normal = first.TangentAt(0).Cross(second.TangentAt(0)).Normalized();
    if (first.IsArc() || second.IsArc())
        Refuse(pError, L"只能对两条直线倒角");
    else if (AreParallel(first.TangentAt(0), second.TangentAt(0)))
        Refuse(pError, L"两条线平行，无法倒角");
    else if (std::abs((second.Start() - first.Start()).Dot(normal)) > LENGTH_EPS)
        Refuse(pError, L"两条线不在同一平面内，无法倒角");
    else
    {
        for (const Vector3d& point : IntersectCarriers(first, second, normal))
            return Corner{point, {first, point, firstPoint}, {second, point, secondPoint}};
    }
    return std::nullopt;
}

/// Cuts both legs back to the ends of the joining piece.
bool Join(const Corner& corner, const std::optional<Curve>& piece, kort::Curves3d& result, std::wstring* pError)
{
    if (!piece)
        return Refuse(pError, L"无法生成连接线");
    const std::optional<Curve> first = corner.first.From(piece->Start());
    const std::optional<Curve> second = corner.second.From(piece->End());
    if (!first || !second)
        return Refuse(pError, L"倒角尺寸超出了线的长度");
    result.clear();
    for (const Curve& curve : {*first, *second, *piece})
        result.push_back(ToObject(curve));
    return true;
}

} // namespace
} // namespace headless

namespace kort
{

using namespace headless;

bool ChamferUtils::Chamfer(const ICurve3d& first, const Vector3d& firstPoint, const ICurve3d& second,
                           const Vector3d& secondPoint, double firstCut, double secondCut, Curves3d& result,
                           std::wstring* pError)
{
    if (!(firstCut > LENGTH_EPS && secondCut > LENGTH_EPS))
        return Refuse(pError, L"倒角距离必须大于0");
    const std::optional<Corner> corner = FindCorner(ToValue(first), firstPoint, ToValue(second), secondPoint, pError);
    if (!corner)
        return false;
    const Vector3d start = corner->point + corner->first.direction * firstCut;
    const Vector3d end = corner->point + corner->second.direction * secondCut;
    return Join(*corner, Curve::Line(start, end), result, pError);
}

bool FilletUtils::Fillet(const ICurve3d& first, const Vector3d& firstPoint, const ICurve3d& second,
                         const Vector3d& secondPoint, double radius, Curves3d& result, std::wstring* pError)
{
    if (!(radius > LENGTH_EPS))
        return Refuse(pError, L"圆角半径必须大于0");
    const std::optional<Corner> corner = FindCorner(ToValue(first), firstPoint, ToValue(second), secondPoint, pError);
    if (!corner)
        return false;

    // The centre lies on the bisector, so the arc touches both legs equally far from the corner. It comes in along
    // the first leg and leaves along the second, which turns it the other way round than the legs follow each other.
    const Vector3d& u = corner->first.direction;
    const Vector3d& v = corner->second.direction;
    const double opening = Vector3dUtils::GetAngle(u, v);
    const double cut = radius / std::tan(opening / 2);
    const Vector3d normal = u.Cross(v).Normalized();
    const Vector3d start = corner->point + u * cut;
    return Join(*corner, Curve::Arc(start + normal.Cross(u) * radius, -normal, start, Constants::MATH_PI - opening),
                result, pError);
}

} // namespace kort
