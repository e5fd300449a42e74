// Workloads on walls, with their joins, doors and attachments.

#include "Measure.h"
#include "QuarterTurn.h"
#include "Setup/Commands.h"
#include "VyCommonEdit/ActionBreak.h"
#include "VyCommonEdit/ActionDeleteSelection.h"
#include "VyCommonEdit/ActionModifyInput.h"
#include "VyCommonEdit/ActionRadialPatternCreator.h"
#include "VyCommonEdit/ActionTrimMultiElement.h"
#include "VyCommonEdit/ClipBoard.h"
#include "VyCommonEdit/VyLinearArrayUtils.h"
#include "headless/Host/Host.h"

using benchmark::State;
using headless::Coincide;
using headless::Model;
using kort::ElementId;
using kort::ElementIds;
using kort::Vector3d;

namespace
{

// Whether the walls stand free or have their tops attached to one slab that covers the whole grid.
enum class Tops
{
    Free,
    OnOneSlab
};

/// A square grid of joined walls with a door in every second one, and a user in front of it.
struct Grid
{
    static constexpr double BAY = 4000;

    explicit Grid(std::int64_t wallCount, Tops tops = Tops::Free)
    {
        // Each bay has two walls, one along X with a door and one along Y. For 1000 walls there
        // are 500 bays in rows of 23, since the root of 500 is rounded up; bay 30 is then in row
        // 1, column 7, with its corner at (28000, 4000). An odd count is rounded down.
        const auto baysInRow = static_cast<std::int64_t>(std::ceil(std::sqrt(wallCount / 2)));
        const double side = BAY * static_cast<double>(baysInRow);
        const ElementId slabId =
            tops == Tops::Free ? ElementId()
                               : model.AddSlab({{0, 0, 3000}, {side, 0, 3000}, {side, side, 3000}, {0, side, 3000}});
        for (std::int64_t bay = 0; bay < wallCount / 2; ++bay)
        {
            const std::int64_t row = bay / baysInRow;
            const Vector3d corner = Vector3d{static_cast<double>(bay % baysInRow), static_cast<double>(row)} * BAY;
            // Walls along X take the even places in `wallIds` and walls along Y the odd ones,
            // which the checks and picks below build on.
            model.AddDoor(wallIds.emplace_back(model.AddWall(corner, corner + Vector3d{BAY, 0})), 1000);
            wallIds.push_back(model.AddWall(corner, corner + Vector3d{0, BAY}));
        }
        for (const ElementId id : wallIds)
            model.Change(id, [&](headless::ElementData& data) { data.Get<headless::Top>()->plateId = slabId; });
        // Kept as the yardstick for workloads that must end with as many joins as they began with.
        joinCount = JoinCount();
    }

    std::size_t JoinCount() const { return model.Ids(headless::Kind::Join).size(); }
    /// The second wall of the first row starts at (4000, 0).
    bool SecondWallEndsAt(const Vector3d& point) const
    {
        // Place 2 is the X wall of the second bay, so the grid needs at least two bays in its
        // first row.
        return Coincide(model.Data(wallIds[2]).AsCurve()->End(), point);
    }

    Model model;
    headless::Host host{model};
    ElementIds wallIds;
    std::size_t joinCount = 0;
};

/// The move, the pick and the commit. Cold, it is the first click in the document.
void BreakClick(State& state, Tops tops, Round first)
{
    Grid grid(state.range(), tops);
    grid.host.Start<vy::ActionBreak>();
    Measure(
        state, Nothing,
        [&] {
            // Hits the second wall, which runs from (4000, 0) to (8000, 0), so that after the
            // break it ends at 7000.
            grid.host.Click({7000, 0});
        },
        [&] {
            return grid.SecondWallEndsAt({7000, 0}) && grid.host.Undo();
        },
        first);
}

void TrimMove(State& state, Tops tops)
{
    Grid grid(state.range(), tops);
    grid.host.Start<vy::ActionTrimMultiElement>();
    // Picks the Y wall at x = 12000 as the boundary. The second wall, hovered over later, ends at
    // 8000 and has to be extended to reach it, which is why the preview must end at (12000, 0).
    grid.host.Click({12000, 2000});
    Measure(
        state, Nothing,
        [&] {
            grid.host.Move({7000, 0});
        },
        [&] {
            // A move only changes the preview, so there is nothing to undo.
            return grid.host.Preview().size() == 1 && Coincide(grid.host.Preview()[0].End(), {12000, 0});
        });
}

void DragWalls(State& state)
{
    Grid grid(state.range());
    const auto drag = [&] {
        const auto opTransaction = kort::IUserTransaction::Create(grid.model.Doc(), L"拖动", true);
        vy::ActionModifyDefaultBehavior behavior;
        for (const ElementId id : grid.wallIds)
            behavior.ModifyElement(grid.host.CurrentView(), id, {}, {100, 200});
        // Called once after all walls have moved, not per wall. The joins are expected to survive,
        // as walls that move together still meet.
        behavior.ProcessPostModify(grid.host.CurrentView(), grid.wallIds, nullptr);
        opTransaction->Commit();
    };
    Measure(state, Nothing, drag, [&] {
        return grid.SecondWallEndsAt({8100, 200}) && grid.JoinCount() == grid.joinCount && grid.host.Undo();
    });
}

void RotateWalls(State& state)
{
    Grid grid(state.range());
    Measure(
        state, [&] { QuarterTurn::Begin(grid.host, grid.wallIds); }, [&] { grid.host.Click(QuarterTurn::END); },
        [&] {
            // The end at (8000, 0) goes to (0, -8000) in the clockwise quarter turn.
            return grid.SecondWallEndsAt({0, -8000}) && grid.JoinCount() == grid.joinCount && grid.host.Undo();
        });
}

/// Onto the level above.
void PasteWalls(State& state)
{
    Grid grid(state.range());
    const ElementId upperId = grid.model.AddLevel(3000);
    // Copied once outside the measurement, as the clipboard serves all rounds and only pasting is
    // timed.
    vy::ClipBoard::Get()->Copy(grid.model.Doc(), grid.model.Plan(), grid.wallIds);
    ElementIds newIds;
    Measure(
        state, Nothing,
        [&] {
            newIds = example::Paste(grid.model, {upperId}, {-100, -100});
        },
        [&] {
            // The first wall must land straight above its source, and the joins must double, which
            // shows that the copies are joined among themselves as the sources are.
            return Coincide(grid.model.Data(newIds.at(0)).Anchor(), {0, 0, 3000}) &&
                   grid.JoinCount() == 2 * grid.joinCount && grid.host.Undo();
        });
}

/// Of walls that all but lie on each other.
void UndoRadialArray(State& state)
{
    Grid grid(2);
    const auto array = [&] {
        // Takes the wall along Y, the one without a door.
        grid.host.Select({grid.wallIds[1]});
        grid.host.Start(example::MakeRadialArray());
        grid.host.TypeInPanel(vy::RadialArrayInputs::COUNT, std::to_wstring(state.range()));
        grid.host.TypeInPanel(vy::RadialArrayInputs::ANGLE, L"0.001");
    };
    bool isUndone = false;
    // The array is built anew before each round and only its undo is timed. The answer of the undo
    // is carried over to the check, which also wants just the two original walls left.
    Measure(
        state, array, [&] { isUndone = grid.host.Undo(); }, [&] { return isUndone && grid.model.Walls().size() == 2; });
}

/// One long wall, with one window that can be arrayed all along it.
struct Facade
{
    explicit Facade(std::int64_t windowCount) : count(static_cast<int>(windowCount)) {}

    void Array() const
    {
        const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"阵列", true);
        vy::VyLinearArrayUtils::LinearArray(model.Doc(), {windowId}, Vector3d::UnitX, 2000, count, nullptr, nullptr);
        opTransaction->Commit();
    }
    std::int64_t OpeningCount() const { return std::ssize(model.Data(wallId).relationIds->openingIds); }

    // The order of these members is binding, since the initializers further down use the ones
    // above. The wall is 2000 long per window: with 1000 windows the last one sits at 1000 + 999 *
    // 2000 = 1999000, still within the 2000000 of the wall.
    int count;
    Model model;
    headless::Host host{model};
    ElementId wallId = model.AddWall({0, 0}, {2000.0 * count, 0});
    ElementId windowId = model.AddWindow(wallId, 1000);
};

void ArrayWindows(State& state)
{
    Facade facade(state.range());
    Measure(
        state, Nothing, [&] { facade.Array(); },
        [&] { return facade.OpeningCount() == state.range() && facade.host.Undo(); });
}

void DeleteWindows(State& state)
{
    Facade facade(state.range());
    // Done once and in a transaction of its own, so the undo after each round brings back the
    // deleted windows but leaves the array in place.
    facade.Array();
    const ElementIds ids = facade.model.Ids(kort::BuiltInCategoryUniIdentities::BICU_NEW_WINDOW);
    Measure(
        state, [&] { facade.host.Select(ids); }, [&] { facade.host.Start<ActionDeleteSelection>(); },
        [&] { return facade.OpeningCount() == 0 && facade.host.Undo(); });
}

/// Of a wall with its joins and half a door, that was built, selected and rotated.
void WallMemory(State& state)
{
    MeasureMemory(state, "bytes_per_wall", [&] {
        Grid grid(state.range());
        QuarterTurn::Begin(grid.host, grid.wallIds);
        grid.host.Click(QuarterTurn::END);
    });
}

} // namespace

BENCHMARK(WallMemory)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BreakClick, free, Tops::Free, Round::Warm)->Apply(Sizes);
BENCHMARK_CAPTURE(BreakClick, attached, Tops::OnOneSlab, Round::Warm)->Apply(Sizes);
// A single iteration, because a second click would no longer be the first one in the document.
BENCHMARK_CAPTURE(BreakClick, first, Tops::Free, Round::Cold)->Apply(Sizes)->Iterations(1);
BENCHMARK_CAPTURE(TrimMove, free, Tops::Free)->Apply(Sizes);
BENCHMARK_CAPTURE(TrimMove, attached, Tops::OnOneSlab)->Apply(Sizes);
BENCHMARK(DragWalls)->Apply(Sizes);
BENCHMARK(RotateWalls)->Apply(Sizes);
BENCHMARK(PasteWalls)->Apply(Sizes);
BENCHMARK(UndoRadialArray)->Apply(Sizes);
BENCHMARK(ArrayWindows)->Apply(Sizes);
BENCHMARK(DeleteWindows)->Apply(Sizes);
