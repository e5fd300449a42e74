/*
 * Tests the parts behind the offset command. The search for a run of connected lines is compared,
 * over random grids, with a plain one that has no index. The plain one starts from the picked
 * line, extends the run at both ends by the line with the largest or smallest angle, and stops or
 * cuts the run where it meets itself. Further tests look up values in the point index and check
 * when finishing an offset reports success.
 */
#include "CurveEdit/Offset/ActionOffsetBehavior.h"
#include "CurveEdit/Offset/PickConnectedElements.h"
#include "CurveEdit/Offset/PointGrid.h"
#include "Support/Fixture.h"
#include "headless/Foundation/Text.h"
#include "headless/Geometry/CurveObjects.h"
#include "kort/GeometryAlgorithms.h"

#include <random>

namespace
{

using kort::Constants;
using kort::Vector2d;
using ElementCurve = PickConnectedElements::ElementCurve;
using ElementCurves = PickConnectedElements::ElementCurves;
using CurveRun = PickConnectedElements::Run;

OwnerPtr<kort::IPlane> GroundPlane()
{
    return kort::IPlane::Create({}, Vector3d::UnitX, Vector3d::UnitY);
}

// Equality within a tolerance is not transitive: a may match b and b match c while a and c differ.
// The order in which points are tried can therefore decide a match.
bool Same(const Vector2d& a, const Vector2d& b)
{
    return (a - b).IsZero(Constants::DOUBLE_EPS);
}

/// The search for a run of lines without any index: every pass goes through all the candidates.
class PlainSearch
{
public:
    PlainSearch(bool turnsRight, const ElementCurves& curves, const ElementCurve& picked)
        : run{&picked}, m_picked(picked), m_points{picked.opCurve->GetStartPoint(), picked.opCurve->GetEndPoint()}
    {
        for (const ElementCurve& curve : curves)
            m_candidates.push_back(&curve);
        // The two ends are walked in opposite directions, so a turn to the same side is the
        // largest angle at one and the smallest at the other.
        End ends[] = {{true, turnsRight, m_points.front(), &picked}, {false, !turnsRight, m_points.back(), &picked}};
        // The noted pair starts as nulls, which no run matches, so there is at least one pass. The
        // search ends after a pass that left both outer lines as they were, or at once when Extend
        // answers 1.
        for (std::pair<const ElementCurve*, const ElementCurve*> noted; noted != std::pair(run.front(), run.back());)
        {
            noted = {run.front(), run.back()};
            Choose(ends);
            for (End& end : ends)
                if (Extend(end) == 1)
                    return;
        }
    }

    CurveRun run;
    /// How the run met its own inner joints: whether at its start, and the state that this gave.
    std::set<std::pair<bool, int>> loops;

private:
    struct End
    {
        bool isStart;
        bool takesLargest;
        Vector2d point;
        const ElementCurve* pCurrent;
        // 0 while the end may still grow, 2 or 3 once it has cut off a loop; 1 ends the whole
        // search.
        int state = 0;
        double angle = 0;
        const ElementCurve* pChosen = nullptr;
    };

    static Vector2d Into(const ElementCurve& line, const Vector2d& joint)
    {
        const Vector2d tangent = line.opCurve->GetTangent(0);
        return Same(line.opCurve->GetStartPoint(), joint) ? tangent : -tangent;
    }

    void Choose(End (&ends)[2]) const
    {
        // Both start values lie outside the range that Extend accepts, so an end that no candidate
        // touches stays where it is.
        for (End& end : ends)
            end.angle = end.takesLargest ? -1 : 2 * PI + 1;
        for (const ElementCurve* pCurve : m_candidates)
        {
            for (End& end : ends)
            {
                if (!Same(pCurve->opCurve->GetStartPoint(), end.point) &&
                    !Same(pCurve->opCurve->GetEndPoint(), end.point))
                    continue;
                const double angle =
                    kort::Vector2dUtils::GetAngle(Into(*end.pCurrent, end.point), Into(*pCurve, end.point));
                // The strict comparison keeps the first of equal angles. Twin lines make such
                // ties, and the runs are compared by pointer, so it matters which twin wins.
                if (end.takesLargest ? angle > end.angle : angle < end.angle)
                    std::tie(end.angle, end.pChosen) = std::pair(angle, pCurve);
                // A candidate that touches both ends counts for the start only.
                break;
            }
        }
    }

    int Extend(End& end)
    {
        // An angle near 0 or a full turn means that the best candidate lies back over the current
        // line. The end then does not grow in this pass; it does not fall back on the second best.
        if (end.state != 0 || end.angle <= Constants::ANGLE_EPS || end.angle >= 2 * PI - Constants::ANGLE_EPS)
            return end.state;
        const kort::ICurve2d& line = *end.pChosen->opCurve;
        std::erase(m_candidates, end.pChosen);
        end.point = Same(line.GetStartPoint(), end.point) ? line.GetEndPoint() : line.GetStartPoint();
        run.insert(end.isStart ? run.begin() : run.end(), end.pChosen);

        const auto i =
            std::ranges::find_if(m_points, [&](const Vector2d& p) { return Same(p, end.point); }) - m_points.begin();
        if (i == std::ssize(m_points))
        {
            m_points.insert(end.isStart ? m_points.begin() : m_points.end(), end.point);
            end.pCurrent = end.pChosen;
            return 0;
        }
        if (i == 0 || i == std::ssize(m_points) - 1)
            return 1;
        end.state = CutLoop(end.isStart, i);
        loops.emplace(end.isStart, end.state);
        return end.state;
    }

    // Cuts the run where its new line met the inner joint i, and keeps the picked line in each
    // case. If the picked line is outside the loop, the loop is dropped and this end stops with 2
    // or 3. If it is part of the loop, only the loop is kept and 1 ends the search.
    int CutLoop(bool isStart, std::ptrdiff_t i)
    {
        const auto k = std::ranges::find(run, &m_picked) - run.begin();
        if (isStart && i < k)
        {
            // With the lines new, r0, r1, picked and i = 1, the loop is new and r0: two lines go,
            // and r1 becomes the front.
            run.erase(run.begin(), run.begin() + i + 1);
            m_points.erase(m_points.begin(), m_points.begin() + i);
            return 2;
        }
        if (!isStart && i > k)
        {
            run.resize(i);
            m_points.resize(i);
            return 3;
        }
        if (isStart)
            run.resize(i + 1);
        else
            run.erase(run.begin(), run.begin() + i);
        return 1;
    }

    const ElementCurve& m_picked;
    std::vector<const ElementCurve*> m_candidates;
    std::vector<Vector2d> m_points;
};

/// Lines between neighbouring points of a grid, some of them twice, and some with ends that are about the tolerance
/// off.
ElementCurves RandomGrid(std::mt19937& random, const Vector3d& origin)
{
    const auto near = [&](int x, int y) {
        // About one coordinate in twelve slips, by -1.2e-6 to 1.2e-6 in steps of 0.6e-6. The cast
        // comes before the subtraction because an unsigned 0 - 2 would wrap around.
        const auto slip = [&] { return random() % 12 == 0 ? (static_cast<int>(random() % 5) - 2) * 0.6e-6 : 0; };
        return origin + Vector3d{1000.0 * x + slip(), 1000.0 * y + slip()};
    };
    constexpr std::pair<int, int> STEPS[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {-1, 1}};
    ElementCurves curves;
    for (std::size_t count = 20 + random() % 50; curves.size() < count;)
    {
        const int x = static_cast<int>(random() % 5);
        const int y = static_cast<int>(random() % 5);
        const auto [dx, dy] = STEPS[random() % std::size(STEPS)];
        // Drawn in a statement of its own, because the evaluation order of a call's arguments is
        // unspecified and a seed must give the same grid each time.
        const Vector3d start = near(x, y);
        const auto opLine = kort::ILine3d::Create(start, near(x + dx, y + dy));
        curves.push_back({ElementId(std::ssize(curves)), kort::AlgorithmProject::Project(*opLine, *GroundPlane())});
    }
    return curves;
}

TEST(ConnectedSearch, FindsTheSameRunAsASearchWithoutAnIndex)
{
    // The second origin puts every joint on a corner of the index's cells.
    const Vector3d origins[] = {{-2000, -2000}, {1.0 / 32, -1.0 / 32}, SURVEY};
    std::set<std::pair<bool, int>> loops;
    for (unsigned seed = 0; seed < 1500; ++seed)
    {
        std::mt19937 random(seed);
        ElementCurves curves = RandomGrid(random, origins[seed % std::size(origins)]);
        // The picked line is taken out of the list, or a search could meet it again as a
        // candidate.
        const ElementCurve picked = std::move(curves.back());
        curves.pop_back();
        for (const bool turnsRight : {false, true})
        {
            CurveRun run{&picked};
            PickConnectedElements::SearchAdjacentCurvesOnPlane(turnsRight, curves, run);
            PlainSearch plain(turnsRight, curves, picked);
            ASSERT_EQ(run, plain.run) << "seed " << seed;
            loops.merge(plain.loops);
        }
    }
    EXPECT_THAT(loops, SizeIs(4)) << "the grids must cut a run in every way";
}

TEST(ConnectedSearch, FindsEveryValueAtAPointWhenMoreWereAddedThanExpected)
{
    // On a corner of the cells, and nearer to it than the tolerance.
    const Vector2d points[] = {{1.0 / 32, -1.0 / 32}, {1.0 / 32 + 1e-7, -1.0 / 32}, {7000, 3000}, {SURVEY.x, SURVEY.y}};
    vy::PointGrid<int> grid(1);
    for (int value = 0; value < 400; ++value)
        grid.Add(points[value % std::size(points)], value);
    const auto valuesAt = [&](const Vector2d& point) {
        std::set<int> values;
        grid.ForEachAt(point, [&](int value) { values.insert(value); });
        return values;
    };
    // The first two points are 1e-7 apart, so each finds the values of both, 100 + 100.
    EXPECT_THAT(valuesAt(points[0]), SizeIs(200));
    EXPECT_EQ(valuesAt(points[1]), valuesAt(points[0]));
    EXPECT_THAT(valuesAt(points[2]), SizeIs(100));
    EXPECT_THAT(valuesAt(points[3]), AllOf(SizeIs(100), Contains(3), Contains(399)));
    EXPECT_THAT(valuesAt({7000, 3001}), IsEmpty());
}

using DefaultOffsetBehavior = EditTest;

TEST_F(DefaultOffsetBehavior, AnswersWhetherTheOffsetWasMade)
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    kort::NodeReferences references;
    references.push_back(kort::IGraphicsNodeReference::CreateGraphicsElementShapeReference(wall));
    const auto offsetTo = [&](const Curve& curve) {
        kort::OffsetCurves curves;
        curves.emplace_back(wall, kort::Curves3d()).second.push_back(headless::ToObject(curve));
        return vy::ActionOffsetBehavior().OnOffsetFinished(model.Doc(), GroundPlane().get(), references, curves);
    };

    EXPECT_TRUE(offsetTo(Line({0, 500}, {6000, 500})));
    // One end is 1000 higher than the other, so the line is not parallel to the plane, and the
    // offset is refused.
    EXPECT_FALSE(offsetTo(Line({0, 900}, {6000, 900, 1000})));
    model.Set(wall, Trait::Pinned);
    EXPECT_FALSE(offsetTo(Line({0, 900}, {6000, 900})));
    EXPECT_THAT(host.TakeMessages(),
                ElementsAre(Box(L"偏移", L"偏移操作不满足约束条件！"), MiniBox(headless::PINNED_REASON)));
    // Only the first offset added a wall; the two refused ones left nothing behind.
    EXPECT_THAT(model.Walls(), SizeIs(2));
}

} // namespace
