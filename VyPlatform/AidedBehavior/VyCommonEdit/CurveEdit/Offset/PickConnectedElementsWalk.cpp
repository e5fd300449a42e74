#include "CurveEdit/Offset/PickConnectedElements.h"
#include "CurveEdit/Offset/PointGrid.h"
#include "Support/Guards.h"

#include <cmath>
#include <optional>

// The walk from joint to joint. It runs on every mouse move, so no step of it goes through all the curves.

using kort::Constants;

namespace
{

kort::Vector2d TangentAt(const kort::ICurve2d& curve, const kort::Vector2d& point)
{
    bool isFound = false;
    return curve.GetTangent(curve.GetParameter(point, Constants::LENGTH_EPS, isFound));
}

kort::Vector2d DirectionInto(const kort::ICurve2d& curve, const kort::Vector2d& joint)
{
    return vy::IsSamePoint(curve.GetStartPoint(), joint) ? TangentAt(curve, curve.GetStartPoint())
                                                         : -TangentAt(curve, curve.GetEndPoint());
}

/// What a step of the walk reads of a curve, for all the curves side by side rather than strewn over the curves
/// themselves: a walk through a large drawing would otherwise wait on memory at every joint.
struct Ends
{
    static Ends Of(const kort::ICurve2d& curve)
    {
        const kort::Vector2d start = curve.GetStartPoint();
        const kort::Vector2d end = curve.GetEndPoint();
        return {start, end, TangentAt(curve, start), -TangentAt(curve, end), curve.GetType() == kort::Curve2dType::Arc};
    }

    bool Has(const kort::Vector2d& point) const { return vy::IsSamePoint(start, point) || vy::IsSamePoint(end, point); }
    /// As `SetSearchedCurveEndPt`.
    const kort::Vector2d& Across(const kort::Vector2d& joint) const
    {
        return vy::IsSamePoint(start, joint) ? end : start;
    }
    /// As `DirectionInto`.
    const kort::Vector2d& Into(const kort::Vector2d& joint) const
    {
        return vy::IsSamePoint(start, joint) ? intoStart : intoEnd;
    }

    kort::Vector2d start;
    kort::Vector2d end;
    kort::Vector2d intoStart;
    kort::Vector2d intoEnd;
    bool isArc = false;
};

double LengthOf(const kort::ICurve2d& curve)
{
    bool isFound = false;
    return curve.GetParameter(curve.GetEndPoint(), Constants::LENGTH_EPS, isFound);
}

/// The point that lies that far along the curve from the joint.
kort::Vector2d PointAway(const kort::ICurve2d& curve, const kort::Vector2d& joint, double length)
{
    return curve.GetPoint(vy::IsSamePoint(curve.GetStartPoint(), joint) ? length : LengthOf(curve) - length);
}

} // namespace

/// The open curves that have not yet joined the run, by their ends.
class PickConnectedElements::Candidates
{
public:
    explicit Candidates(const ElementCurves& curves)
        : m_curves(curves), m_isRemoved(curves.size()), m_joints(2 * curves.size())
    {
        m_ends.reserve(curves.size());
        for (std::uint32_t i = 0; i < curves.size(); ++i)
        {
            const kort::ICurve2d* pCurve = curves[i].opCurve.get();
            // A curve that is left out keeps its place, so that the others keep theirs.
            m_ends.push_back(pCurve ? Ends::Of(*pCurve) : Ends{});
            VY_CHECK_ITEM(pCurve, L"(*itCurve2d)为空");
            if (vy::IsSamePoint(m_ends[i].start, m_ends[i].end))
                continue;
            m_joints.Add(m_ends[i].start, i);
            m_joints.Add(m_ends[i].end, i);
        }
    }

    void Remove(const ElementCurve& curve) { m_isRemoved[&curve - m_curves.data()] = true; }
    const Ends& EndsOf(const ElementCurve& candidate) const { return m_ends[&candidate - m_curves.data()]; }

    /// The curve at the joint that makes the largest or the smallest angle with the current one, leaving out those that
    /// end at `pAvoided`. Null when there is none, and when that curve doubles back. `back` is the direction into the
    /// current curve at the joint.
    const ElementCurve* Next(const kort::Vector2d& back, const kort::Vector2d& joint, bool takesLargest,
                             const kort::Vector2d* pAvoided) const
    {
        std::vector<std::pair<double, std::uint32_t>> ranks;
        m_joints.ForEachAt(joint, [&](std::uint32_t i) {
            if (m_isRemoved[i] || (pAvoided && m_ends[i].Has(*pAvoided)))
                return;
            // As `GetAdjacentCurveAngle`.
            const double angle = kort::Vector2dUtils::GetAngle(back, m_ends[i].Into(joint));
            ranks.emplace_back(takesLargest ? -angle : angle, i);
        });
        if (ranks.empty())
            return nullptr;
        const double angle = std::abs(std::ranges::min(ranks).first);
        if (angle <= Constants::ANGLE_EPS || angle >= Constants::MATH_2PI - Constants::ANGLE_EPS)
            return nullptr;
        return &m_curves[Bending(back, joint, takesLargest, ranks)];
    }

private:
    /// Of the ranked curves that leave the joint at the best angle, the one that bends furthest the same way.
    ///
    /// A straight wall and a curved one may set off along one tangent, and rounding alone would then choose. So they
    /// are told apart by their points that lie equally far from the joint along them, at most half way along the
    /// shortest.
    std::uint32_t Bending(const kort::Vector2d& back, const kort::Vector2d& joint, bool takesLargest,
                          std::vector<std::pair<double, std::uint32_t>>& ranks) const
    {
        const double least = std::ranges::min(ranks).first;
        std::erase_if(ranks, [&](const auto& rank) { return rank.first > least + Constants::ANGLE_EPS; });
        // Lines that set off alike lie on each other, and the finer angle between them still holds.
        const auto isArc = [&](const auto& rank) { return m_ends[rank.second].isArc; };
        if (std::ranges::none_of(ranks, isArc))
            return std::ranges::min(ranks).second;
        double length = Constants::MATH_INFINITY;
        for (const auto& rank : ranks)
            length = std::min(length, LengthOf(*m_curves[rank.second].opCurve) / 2);
        for (auto& [rank, i] : ranks)
        {
            // Measured from the tangent, so that a curve that bends back past the current one does not come round.
            const double angle = std::abs(rank);
            const double away =
                kort::Vector2dUtils::GetAngle(back, PointAway(*m_curves[i].opCurve, joint, length) - joint);
            const double bent = angle + std::remainder(away - angle, Constants::MATH_2PI);
            rank = takesLargest ? -bent : bent;
        }
        // The least pair wins, so that curves that also bend alike go to the earlier one.
        return std::ranges::min(ranks).second;
    }

    const ElementCurves& m_curves;
    std::vector<bool> m_isRemoved;
    std::vector<Ends> m_ends;
    vy::PointGrid<std::uint32_t> m_joints;
};

/// The points of the run from its front to its back.
///
/// Each keeps the number that it got when it was added: 0 for the picked curve's start, counting down towards the front
/// and up towards the back. So dropping points only moves a bound. A side that has dropped any must not add more.
class PickConnectedElements::EndPoints
{
public:
    EndPoints(const kort::ICurve2d& picked, std::size_t candidateCount) : m_numbers(candidateCount + 2)
    {
        m_numbers.Add(picked.GetStartPoint(), m_first);
        m_numbers.Add(picked.GetEndPoint(), m_last);
    }

    void Add(Side side, const kort::Vector2d& point)
    {
        m_numbers.Add(point, side == Side::Start ? --m_first : ++m_last);
    }
    void DropBefore(int position) { m_first += position; }
    void DropFrom(int position) { m_last = m_first + position - 1; }

    int LastPosition() const { return m_last - m_first; }
    int PositionOfPickedStart() const { return -m_first; }

    /// The position of the first that is the same point.
    std::optional<int> Find(const kort::Vector2d& point) const
    {
        int least = m_last + 1;
        m_numbers.ForEachAt(point, [&](int number) {
            if (number >= m_first)
                least = std::min(least, number);
        });
        return least <= m_last ? std::optional(least - m_first) : std::nullopt;
    }

private:
    vy::PointGrid<int> m_numbers;
    int m_first = 0;
    int m_last = 1;
};

void PickConnectedElements::SearchAdjacentCurvesOnPlane(bool turnsRight, const ElementCurves& curves,
                                                        Run& AdjacentCurves)
{
    if (AdjacentCurves.size() != 1)
        return AdjacentCurves.clear();
    const ElementCurve* pPicked = AdjacentCurves.front();
    VY_CHECK(pPicked && pPicked->opCurve, L"pPickedCurve为空");

    struct OpenEnd
    {
        Side side;
        kort::Vector2d point;
        /// Into the run's last curve on this side.
        kort::Vector2d back;
        LoopState state = LoopState::None;
    };
    const kort::ICurve2d& picked = *pPicked->opCurve;
    OpenEnd start{Side::Start, picked.GetStartPoint(), DirectionInto(picked, picked.GetStartPoint())};
    OpenEnd end{Side::End, picked.GetEndPoint(), DirectionInto(picked, picked.GetEndPoint())};
    Candidates candidates(curves);
    EndPoints endPoints(*pPicked->opCurve, curves.size());

    const auto next = [&](const OpenEnd& open, bool takesLargest, const kort::Vector2d* pAvoided) {
        return open.state == LoopState::None ? candidates.Next(open.back, open.point, takesLargest, pAvoided) : nullptr;
    };
    // Answers whether the run has closed.
    const auto extend = [&](OpenEnd& open, const ElementCurve* pNext) {
        DeleteSearchedCurve(pNext, candidates);
        const Ends& ends = candidates.EndsOf(*pNext);
        open.point = ends.Across(open.point);
        open.back = ends.Into(open.point);
        AdjacentCurves.insert(open.side == Side::Start ? AdjacentCurves.begin() : AdjacentCurves.end(), pNext);
        open.state = FindLoop(open.side, open.point, AdjacentCurves, endPoints);
        if (open.state == LoopState::None)
            endPoints.Add(open.side, open.point);
        return open.state == LoopState::Closed;
    };

    for (bool isOver = false; !isOver;)
    {
        // Both sides choose before either moves. A curve that touches both open ends is the start side's to take.
        const ElementCurve* pBefore = next(start, turnsRight, nullptr);
        const ElementCurve* pAfter = next(end, !turnsRight, &start.point);
        isOver = (!pBefore && !pAfter) || (pBefore && extend(start, pBefore)) || (pAfter && extend(end, pAfter));
    }
}

double PickConnectedElements::GetAdjacentCurveAngle(const kort::ICurve2d* pCurrentCurve,
                                                    const kort::ICurve2d* pConnectedCurve, const kort::Vector2d& joint)
{
    VY_CHECK(pCurrentCurve, L"pCurrentCurve为空", -1);
    VY_CHECK(pConnectedCurve, L"pConnectedCurve为空", -1);
    return kort::Vector2dUtils::GetAngle(DirectionInto(*pCurrentCurve, joint), DirectionInto(*pConnectedCurve, joint));
}

PickConnectedElements::LoopState PickConnectedElements::FindLoop(Side side, const kort::Vector2d& openEnd,
                                                                 Run& AdjacentCurves, EndPoints& endPoints)
{
    const std::optional<int> found = endPoints.Find(openEnd);
    if (!found)
        return LoopState::None;
    const int index = *found;
    if (index == 0 || index == endPoints.LastPosition())
        return LoopState::Closed;
    KORT_ASSERT(index < std::ssize(AdjacentCurves), L"index < (int)AdjacentCurves.size()");

    // The run has met one of its own joints. A loop with the picked curve in it is all that is kept; another is
    // dropped. A new curve at the front has moved every curve one place on, so there the loop ends with the curve at
    // `index`.
    const auto joint = AdjacentCurves.begin() + (side == Side::Start ? index + 1 : index);
    const bool isPickedBeforeJoint = endPoints.PositionOfPickedStart() < index;
    if (isPickedBeforeJoint)
    {
        AdjacentCurves.erase(joint, AdjacentCurves.end());
        endPoints.DropFrom(index);
        return side == Side::Start ? LoopState::Closed : LoopState::CutAtEnd;
    }
    AdjacentCurves.erase(AdjacentCurves.begin(), joint);
    endPoints.DropBefore(index);
    return side == Side::End ? LoopState::Closed : LoopState::CutAtStart;
}

void PickConnectedElements::DeleteSearchedCurve(const ElementCurve* pCurve, Candidates& candidates)
{
    VY_CHECK(pCurve, L"pDeleteCurve为空");
    candidates.Remove(*pCurve);
}

void PickConnectedElements::SetSearchedCurveEndPt(const kort::ICurve2d* pCurve, kort::Vector2d& point)
{
    VY_CHECK(pCurve, L"pDeleteCurve为空");
    point = vy::IsSamePoint(pCurve->GetStartPoint(), point) ? pCurve->GetEndPoint() : pCurve->GetStartPoint();
}
