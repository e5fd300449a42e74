#pragma once

#include "headless/Foundation/Messages.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <malloc.h>

/// The first round that is timed. A cold one pays for fresh memory; a warm one has an untimed round before it.
enum class Round
{
    Cold,
    Warm
};

/// Times `work` alone. `finish` checks its result and takes it back.
template <class Prepare, class Work, class Finish>
void Measure(benchmark::State& state, Prepare prepare, Work work, Finish finish, Round first = Round::Warm)
{
    const auto startOver = [&] {
        if (!finish() || !headless::Messages::Get().debug.empty())
        {
            std::cerr << "The result is wrong.\n";
            std::exit(1);
        }
        prepare();
    };
    prepare();
    if (first == Round::Warm)
    {
        work();
        startOver();
    }
    else
    {
        malloc_trim(0);
    }
    for ([[maybe_unused]] const auto iteration : state)
    {
        work();
        state.PauseTiming();
        startOver();
        state.ResumeTiming();
    }
}

inline void Nothing() {}

inline double StatusBytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    double kibibytes = 0;
    for (std::string word; status >> word;)
        if (word == field)
            status >> kibibytes;
    return kibibytes * 1024;
}

/// By how much the work raises the peak resident size, for each of the state's elements.
template <class Work>
void MeasureMemory(benchmark::State& state, const char* counter, Work work)
{
    for ([[maybe_unused]] const auto iteration : state)
    {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5"; // Forgets the peak so far.
        const double before = StatusBytes("VmRSS:");
        work();
        state.counters[counter] = (StatusBytes("VmHWM:") - before) / static_cast<double>(state.range());
    }
}

inline void Sizes(benchmark::internal::Benchmark* pBenchmark)
{
    pBenchmark->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);
}
