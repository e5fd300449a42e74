// Each workload goes through the add-in's public interface on model lines, with undo on and the commit included.

#include "Setup/Commands.h"
#include "VyCommonEdit/ActionBreak.h"
#include "VyCommonEdit/ActionDeleteSelection.h"
#include "VyCommonEdit/ActionRotateElement.h"
#include "VyCommonEdit/ClipBoard.h"
#include "VyCommonEdit/VyLinearArrayUtils.h"
#include "headless/Host/Host.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <malloc.h>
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

    std::int64_t LineCount() const { return std::ssize(model.Ids(headless::Kind::ModelLine)); }
    bool FirstLineEndsAt(const Vector3d& point) const
    {
        return headless::Coincide(model.Data(ids.front()).AsCurve()->End(), point);
    }

    /// Up to the last click of a quarter turn about the origin.
    void BeginRotation()
    {
        // Centre, start and end are given in that order. The turn from -Y to -X is clockwise, and
        // the click that would finish it is left to the caller.
        host.Select(ids);
        host.Start<vy::ActionRotateElement>();
        host.Click({0, 0});
        host.Click({0, -5000});
        host.Move(END_OF_ROTATION);
    }

    static constexpr Vector3d END_OF_ROTATION{-5000, 0};

    // The order matters: the host is built on the model, so the model has to be constructed before
    // it and destroyed after it.
    Model model;
    headless::Host host{model};
    ElementIds ids;
};

/// Times `work` alone. `finish` checks its result and takes it back.
template <class Prepare, class Work, class Finish>
void Measure(State& state, Prepare prepare, Work work, Finish finish)
{
    // Puts the state back between rounds. A wrong result or a debug message ends the whole program
    // with an error, so that no time is ever reported for work that failed. Since `finish` runs
    // before the messages are looked at, those raised while taking the result back count too.
    const auto startOver = [&] {
        if (!finish() || !headless::Messages::Get().debug.empty())
        {
            std::cerr << "The result is wrong.\n";
            std::exit(1);
        }
        prepare();
    };
    // The first round pays for fresh memory, and is left out.
    prepare();
    work();
    startOver();
    for ([[maybe_unused]] const auto iteration : state)
    {
        work();
        // Checking, undoing and preparing happen with the clock stopped. After the last round
        // `prepare` has run once more, so the state is left prepared.
        state.PauseTiming();
        startOver();
        state.ResumeTiming();
    }
}

// For workloads whose `finish` already restores all that the next round needs.
void Nothing() {}

/// The yardstick: the least that copying N records, finding them by id and logging them for undo can cost.
void Floor(State& state)
{
    using Record = std::array<char, 300>;
    std::vector<std::unique_ptr<Record>> sources(state.range());
    for (auto& opSource : sources)
        opSource = std::make_unique<Record>();
    std::unordered_map<std::size_t, std::unique_ptr<Record>> copies;
    std::vector<std::size_t> log;

    const auto copy = [&] {
        // The size of the log serves as the next id: 0, then 1, and so on. Clearing the log after
        // each round makes the ids start over.
        for (const auto& opSource : sources)
            copies.emplace(log.emplace_back(log.size()), std::make_unique<Record>(*opSource));
    };
    Measure(state, Nothing, copy, [&] {
        // Has to be read before the map is cleared.
        const bool isWhole = copies.size() == sources.size();
        copies.clear();
        log.clear();
        return isWhole;
    });
}

void LinearArray(State& state)
{
    // Ten sources with a count of a tenth of the range: for 1000 that is 100 items each, so 990
    // copies join the 10 sources and the total equals the range. The range must therefore be a
    // multiple of ten.
    Drawing drawing(10);
    const auto array = [&] {
        const auto opTransaction = kort::IUserTransaction::Create(drawing.model.Doc(), L"阵列", true);
        vy::VyLinearArrayUtils::LinearArray(drawing.model.Doc(), {drawing.ids.begin(), drawing.ids.end()},
                                            Vector3d::UnitY, 500, static_cast<int>(state.range() / 10), nullptr,
                                            nullptr);
        opTransaction->Commit();
    };
    Measure(state, Nothing, array, [&] { return drawing.LineCount() == state.range() && drawing.host.Undo(); });
}

void Rotate(State& state)
{
    Drawing drawing(state.range());
    Measure(
        state, [&] { drawing.BeginRotation(); }, [&] { drawing.host.Click(Drawing::END_OF_ROTATION); },
        [&] {
            // A clockwise quarter turn takes the end of the first line from (1000, 0) to (0,
            // -1000).
            return drawing.FirstLineEndsAt({0, -1000}) && drawing.host.Undo();
        });
}

void Delete(State& state)
{
    Drawing drawing(state.range());
    Measure(
        state, [&] { drawing.host.Select(drawing.ids); }, [&] { drawing.host.Start<ActionDeleteSelection>(); },
        [&] { return drawing.LineCount() == 0 && drawing.host.Undo(); });
}

void Undo(State& state)
{
    Drawing drawing(state.range());
    // Deleting is the preparation here, so that only the undo is timed and the final check has
    // nothing to take back.
    const auto deleteAll = [&] {
        drawing.host.Select(drawing.ids);
        drawing.host.Start<ActionDeleteSelection>();
    };
    Measure(
        state, deleteAll, [&] { drawing.host.Undo(); }, [&] { return drawing.LineCount() == state.range(); });
}

void Paste(State& state, const Drawing& source, const Model& target)
{
    ElementIds newIds;
    Measure(
        state, [&] { vy::ClipBoard::Get()->Copy(source.model.Doc(), source.model.Plan(), source.ids); },
        [&] {
            newIds = example::Paste(target, {target.Ground()}, {100, 200});
        },
        [&] {
            // Sizes are compared first, so that `front` is not called on an empty result. The
            // first line starts at the origin, and its copy must start at the paste point.
            return newIds.size() == source.ids.size() && target.Data(newIds.front()).Anchor() == Vector3d{100, 200} &&
                   target.Doc()->Undo();
        });
}

void PasteSameDocument(State& state)
{
    const Drawing drawing(state.range());
    Paste(state, drawing, drawing.model);
}

void PasteCrossDocument(State& state)
{
    // Both temporaries live until the call returns, so the references to them hold for the whole
    // measurement.
    Paste(state, Drawing(state.range()), Model());
}

/// One mouse move of the offset command over a side of a regular polygon.
void ConnectedRun(State& state)
{
    const auto sides = static_cast<double>(state.range());
    const auto corner = [&](int i) {
        const double angle = headless::FULL_TURN * static_cast<double>(i % state.range()) / sides;
        // The radius makes the circumference 1000 per side, so sides are close to 1000 long: 1000
        // sides give a radius of about 159155. The modulo above brings the last corner back to
        // exactly the first, which closes the polygon.
        return Vector3d{std::cos(angle), std::sin(angle)} * (sides * 1000 / headless::FULL_TURN);
    };
    std::vector<int> order(state.range());
    std::iota(order.begin(), order.end(), 0);
    // Lines that touch should not follow each other in the document. The generator has its default
    // seed, so the order is the same in each run.
    std::ranges::shuffle(order, std::mt19937());
    Drawing drawing(0);
    for (const int i : order)
        drawing.model.AddLine(corner(i), corner(i + 1));

    drawing.host.Start(example::MakeOffset());
    // The first side starts on the X axis and runs nearly along Y, so 20 in X puts the cursor just
    // outside it.
    const Vector3d cursor = (corner(0) + corner(1)) / 2 + Vector3d{20, 0};
    const auto hover = [&] { drawing.host.Move(cursor); };
    // The preview must hold as many curves as the polygon has sides, which shows that the whole
    // run was found and not just the side under the cursor.
    Measure(state, hover, hover,
            [&] { return drawing.host.Press(kort::Key::Tab) && std::ssize(drawing.host.Preview()) == state.range(); });
}

/// From the finished pick to the commit, again and again with the same pick.
void SingleEdit(State& state)
{
    struct TimedBreak final : vy::ActionBreak
    {
        TimedBreak(benchmark::State& timer, Drawing& edited) : state(timer), drawing(edited) {}

        void OnChildActionFinished(kort::IUiView*, const kort::ActionOutput&) override
        {
            // The whole measurement runs inside this callback. The pick stays valid between rounds
            // because each one is undone before the next, which breaks the same line at the same
            // point.
            Measure(
                state, Nothing, [&] { BreakElement(); },
                [&] {
                    return drawing.FirstLineEndsAt({400, 0}) && drawing.model.Doc()->Undo();
                });
        }

        benchmark::State& state;
        Drawing& drawing;
    };
    Drawing drawing(state.range());
    drawing.host.Start<TimedBreak>(state, drawing);
    // Finishes the pick and so sets off the measurement; the click returns only when all rounds
    // are done.
    drawing.host.Click({400, 0});
}

double StatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    // Reads word by word until the field name turns up and takes the number after it, which the
    // kernel gives in kB. A field that is not found yields 0.
    for (std::string word; status >> word;)
        if (word == field)
            status >> kibibytes;
    return kibibytes * 1024;
}

/// By how much the peak resident size grows for a line that was drawn, shown, selected and rotated.
void Memory(State& state)
{
    for ([[maybe_unused]] const auto iteration : state)
    {
        // Hands freed heap pages back to the system; otherwise the drawing could reuse them and
        // its growth would look too small.
        malloc_trim(0);
        // The temporary stream is closed at the end of the statement, so the reset has taken place
        // before the next reading.
        std::ofstream("/proc/self/clear_refs") << "5"; // Forgets the peak so far.
        const double before = StatusBytes("VmRSS:");
        Drawing drawing(state.range());
        drawing.BeginRotation();
        drawing.host.Click(Drawing::END_OF_ROTATION);
        state.counters["bytes_per_line"] = (StatusBytes("VmHWM:") - before) / static_cast<double>(state.range());
    }
}

void Sizes(benchmark::internal::Benchmark* pBenchmark)
{
    // Steps of ten make the growth easy to read: linear work takes about ten times as long at each
    // step.
    pBenchmark->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
}

} // namespace

// Registered ahead of the workloads below, so that it runs before they have used the heap.
BENCHMARK(Memory)->Arg(100'000)->Iterations(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(Floor)->Apply(Sizes);
BENCHMARK(LinearArray)->Apply(Sizes);
BENCHMARK(Rotate)->Apply(Sizes);
BENCHMARK(Delete)->Apply(Sizes);
BENCHMARK(Undo)->Apply(Sizes);
BENCHMARK(PasteSameDocument)->Apply(Sizes);
BENCHMARK(PasteCrossDocument)->Apply(Sizes);
BENCHMARK(ConnectedRun)->Apply(Sizes);
BENCHMARK(SingleEdit)->Apply(Sizes);
