// Each workload goes through the add-in's public interface on model lines, with undo on and the commit included.

#include "Measure.h"
#include "QuarterTurn.h"
#include "Setup/Commands.h"
#include "VyCommonEdit/ActionBreak.h"
#include "VyCommonEdit/ActionDeleteSelection.h"
#include "VyCommonEdit/ClipBoard.h"
#include "VyCommonEdit/VyLinearArrayUtils.h"
#include "headless/Host/Host.h"

#include <numeric>
#include <random>

using benchmark::State;
using headless::Model;
using kort::ElementIds;
using kort::Vector3d;

namespace
{

/// Lines of 1000 mm in rows of a hundred, and a user in front of them.
struct Drawing
{
    explicit Drawing(std::int64_t count)
    {
        for (std::int64_t i = 0; i < count; ++i)
        {
            const std::int64_t row = i / 100;
            const Vector3d start{static_cast<double>(i % 100) * 2000, static_cast<double>(row) * 500};
            ids.push_back(model.AddLine(start, start + Vector3d{1000, 0}));
        }
    }

    // Asks the model and not `ids`, which keeps the ids of lines that a command has deleted and
    // never learns of those that it adds.
    std::int64_t LineCount() const { return std::ssize(model.Ids(headless::Kind::ModelLine)); }
    // Needs a drawing with at least one line, as it takes the first id unasked.
    bool FirstLineEndsAt(const Vector3d& point) const
    {
        return headless::Coincide(model.Data(ids.front()).AsCurve()->End(), point);
    }

    // The host is built from the model, so the model must be declared before it; being destroyed
    // in reverse order, the host also goes first.
    Model model;
    headless::Host host{model};
    ElementIds ids;
};

/// The yardstick: the least that copying N records, finding them by id and logging them for undo can cost.
void Floor(State& state)
{
    using Record = std::array<char, 300>;
    // Each record is an allocation of its own, as is each copy.
    std::vector<std::unique_ptr<Record>> sources(state.range());
    for (auto& opSource : sources)
        opSource = std::make_unique<Record>();
    std::unordered_map<std::size_t, std::unique_ptr<Record>> copies;
    std::vector<std::size_t> log;

    // The size of the log before it grows is the next id, so the ids run 0, 1, 2 and so on. Both
    // containers must be emptied together: with old copies left under restarted ids, `emplace`
    // would insert nothing.
    const auto copy = [&] {
        for (const auto& opSource : sources)
            copies.emplace(log.emplace_back(log.size()), std::make_unique<Record>(*opSource));
    };
    Measure(state, Nothing, copy, [&] {
        // Must be read before the copies are cleared.
        const bool isWhole = copies.size() == sources.size();
        copies.clear();
        log.clear();
        return isWhole;
    });
}

void LinearArray(State& state)
{
    // The count passed on includes the originals: for a range of 1000 it is 100, and ten lines a
    // hundred times over make the 1000 that the check expects, 990 of them new.
    Drawing drawing(10);
    const auto array = [&] {
        const auto opTransaction = kort::IUserTransaction::Create(drawing.model.Doc(), L"阵列", true);
        vy::VyLinearArrayUtils::LinearArray(drawing.model.Doc(), {drawing.ids.begin(), drawing.ids.end()},
                                            Vector3d::UnitY, 500, static_cast<int>(state.range() / 10), nullptr,
                                            nullptr);
        opTransaction->Commit();
    };
    // The undo runs only after a right count and brings back the ten lines for the next round.
    Measure(state, Nothing, array, [&] { return drawing.LineCount() == state.range() && drawing.host.Undo(); });
}

void Rotate(State& state)
{
    Drawing drawing(state.range());
    // Selecting, starting the command and its first clicks are preparation; the last click alone
    // is timed.
    Measure(
        state, [&] { QuarterTurn::Begin(drawing.host, drawing.ids); }, [&] { drawing.host.Click(QuarterTurn::END); },
        [&] {
            // The turn goes clockwise, from the ray towards (0, -5000) to the one towards (-5000,
            // 0), and so takes the first line's end from (1000, 0) to (0, -1000).
            return drawing.FirstLineEndsAt({0, -1000}) && drawing.host.Undo();
        });
}

void Delete(State& state)
{
    // The same ids are selected again in every round, so the undo has to bring the lines back
    // under their old ids.
    Drawing drawing(state.range());
    Measure(
        state, [&] { drawing.host.Select(drawing.ids); }, [&] { drawing.host.Start<ActionDeleteSelection>(); },
        [&] { return drawing.LineCount() == 0 && drawing.host.Undo(); });
}

void Undo(State& state)
{
    Drawing drawing(state.range());
    // The reverse of `Delete`: here the deletion is the untimed preparation and the undo is the
    // work, so the check has nothing left to take back.
    const auto deleteAll = [&] {
        drawing.host.Select(drawing.ids);
        drawing.host.Start<ActionDeleteSelection>();
    };
    Measure(
        state, deleteAll, [&] { drawing.host.Undo(); }, [&] { return drawing.LineCount() == state.range(); });
}

void Paste(State& state, const Drawing& source, const Model& target, Round first)
{
    // Shared by the steps: the work fills it and the check reads it.
    ElementIds newIds;
    Measure(
        state, [&] { vy::ClipBoard::Get()->Copy(source.model.Doc(), source.model.Plan(), source.ids); },
        [&] {
            newIds = example::Paste(target, {target.Ground()}, {100, 200});
        },
        [&] {
            // The sizes are compared first, which keeps `front` from being called on an empty
            // result. The source's lowest corner is the origin, where its first line starts, so
            // the copy of that line must be anchored at the insert point itself.
            return newIds.size() == source.ids.size() && target.Data(newIds.front()).Anchor() == Vector3d{100, 200} &&
                   target.Doc()->Undo();
        },
        first);
}

void PasteSameDocument(State& state, Round first)
{
    const Drawing drawing(state.range());
    Paste(state, drawing, drawing.model, first);
}

void PasteCrossDocument(State& state, Round first)
{
    // Both temporaries live until the call returns, so `Paste` may hold them by reference
    // throughout the measurement.
    Paste(state, Drawing(state.range()), Model(), first);
}

/// One mouse move of the offset command over a side of a regular polygon.
void ConnectedRun(State& state)
{
    // The circumference of the circle is 1000 mm for each side, so a side is slightly shorter than
    // that whatever their number; a thousand sides give a radius of about 159155 mm.
    const auto sides = static_cast<double>(state.range());
    const auto corner = [&](int i) {
        // The remainder makes the last side end at exactly the corner where the first begins,
        // without a rounding gap.
        const double angle = headless::FULL_TURN * static_cast<double>(i % state.range()) / sides;
        return Vector3d{std::cos(angle), std::sin(angle)} * (sides * 1000 / headless::FULL_TURN);
    };
    std::vector<int> order(state.range());
    std::iota(order.begin(), order.end(), 0);
    // Neighbours in the polygon are thus rarely neighbours in the order of creation. The generator
    // has its default seed, so runs stay comparable.
    std::ranges::shuffle(order, std::mt19937());
    Drawing drawing(0);
    for (const int i : order)
        drawing.model.AddLine(corner(i), corner(i + 1));

    drawing.host.Start(example::MakeOffset());
    // Side 0 is nearly upright at the right end of the polygon, so 20 mm in x puts the cursor just
    // outside its middle.
    const Vector3d cursor = (corner(0) + corner(1)) / 2 + Vector3d{20, 0};
    const auto hover = [&] { drawing.host.Move(cursor); };
    // Only the move is timed. Tab belongs to the check, which expects a preview of the whole
    // polygon and not of one side.
    Measure(state, hover, hover,
            [&] { return drawing.host.Press(kort::Key::Tab) && std::ssize(drawing.host.Preview()) == state.range(); });
}

/// The Tab that previews the parallel of a slanting serpentine, whose long legs all lie side by side.
void OffsetRun(State& state)
{
    // Two unit vectors at a right angle: 0.8 * -0.6 + 0.6 * 0.8 is 0.
    const Vector3d along{0.8, 0.6};
    const Vector3d across{-0.6, 0.8};
    // Corners 0 to 4 lie at 0, 1e7, 1e7, 0 and 0 along, and at 0, 0, 3000, 3000 and 6000 across.
    // Even sides are therefore the long legs and odd ones the 3000 mm links between them.
    const auto corner = [&](std::int64_t i) {
        const std::int64_t leg = i / 2;
        return along * (i % 4 == 0 || i % 4 == 3 ? 0 : 1e7) + across * (static_cast<double>(leg) * 3000);
    };
    Drawing drawing(0);
    for (std::int64_t i = 0; i < state.range(); ++i)
        drawing.model.AddLine(corner(i), corner(i + 1));

    drawing.host.Start(example::MakeOffset());
    // The cursor rests beside the first leg, 20 mm off it, before each timed Tab.
    Measure(
        state, [&] { drawing.host.Move(along * 5000 + across * 20); }, [&] { drawing.host.Press(kort::Key::Tab); },
        [&] { return std::ssize(drawing.host.Preview()) == state.range(); });
}

void DeletePlanes(State& state)
{
    Drawing drawing(0);
    // The number of ids made so far ends the loop, and the step in x keeps the planes 500 mm
    // apart.
    for (Vector3d start; std::ssize(drawing.ids) < state.range(); start.x += 500)
        drawing.ids.push_back(drawing.model.AddReferencePlane(start, start + Vector3d{0, 1000}));
    Measure(
        state, [&] { drawing.host.Select(drawing.ids); }, [&] { drawing.host.Start<ActionDeleteSelection>(); },
        [&] { return !drawing.model.Has(drawing.ids.back()) && drawing.host.Undo(); });
}

/// From the finished pick to the commit, again and again with the same pick.
void SingleEdit(State& state)
{
    struct TimedBreak final : vy::ActionBreak
    {
        TimedBreak(benchmark::State& timer, Drawing& edited) : state(timer), drawing(edited) {}

        // The whole measurement runs inside this one callback, so a single pick serves every round
        // and its cost stays out of the times.
        void OnChildActionFinished(kort::IUiView*, const kort::ActionOutput&) override
        {
            Measure(
                state, Nothing, [&] { BreakElement(); },
                [&] {
                    // The first line keeps the part before the break, from the origin to (400, 0).
                    // The undo makes it whole again, so that the same pick fits the next round.
                    return drawing.FirstLineEndsAt({400, 0}) && drawing.model.Doc()->Undo();
                });
        }

        benchmark::State& state;
        Drawing& drawing;
    };
    Drawing drawing(state.range());
    // The action keeps references to both, so they have to outlive it.
    drawing.host.Start<TimedBreak>(state, drawing);
    drawing.host.Click({400, 0});
}

/// Of a line that was drawn, shown, selected and rotated.
void Memory(State& state)
{
    MeasureMemory(state, "bytes_per_line", [&] {
        // Built inside the work so that the lines themselves count. It is gone when the work
        // returns, but the peak that is read afterwards still includes it.
        Drawing drawing(state.range());
        QuarterTurn::Begin(drawing.host, drawing.ids);
        // Asked for its effect alone, as drawing the lines would.
        for (const kort::ElementId id : drawing.ids)
            drawing.model.Doc()->Find(id)->Shape();
        drawing.host.Click(QuarterTurn::END);
    });
}

} // namespace

BENCHMARK(Memory)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Floor)->Apply(Sizes);
BENCHMARK(LinearArray)->Apply(Sizes);
BENCHMARK(Rotate)->Apply(Sizes);
BENCHMARK(Delete)->Apply(Sizes);
BENCHMARK(Undo)->Apply(Sizes);
BENCHMARK_CAPTURE(PasteSameDocument, warm, Round::Warm)->Apply(Sizes);
// Only the first round can be cold, hence the single iteration.
BENCHMARK_CAPTURE(PasteSameDocument, cold, Round::Cold)->Apply(Sizes)->Iterations(1);
BENCHMARK_CAPTURE(PasteCrossDocument, warm, Round::Warm)->Apply(Sizes);
BENCHMARK_CAPTURE(PasteCrossDocument, cold, Round::Cold)->Apply(Sizes)->Iterations(1);
BENCHMARK(ConnectedRun)->Apply(Sizes);
BENCHMARK(OffsetRun)->Apply(Sizes);
BENCHMARK(DeletePlanes)->Apply(Sizes);
BENCHMARK(SingleEdit)->Apply(Sizes);
