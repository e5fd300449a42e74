// Sends random input to every command, and holds that nothing a user does can damage the model.

#include "Episode.h"
#include "VyCommonEdit/Addin.h"
#include "VyCommonEdit/VyRecordLastAttachInputValue.h"

#include <csignal>
#include <iostream>
#include <unistd.h>

namespace
{

constexpr long INPUTS_PER_EPISODE = 50;
/// One episode in this many ends as a modeller closes the application: in the midst of whatever runs.
constexpr unsigned EPISODES_PER_CLOSE = 8;
constexpr unsigned SECONDS_TO_A_HANG = 60;

/// The seed and inputs of the current episode.
std::string g_log;

void PrintLog()
{
    [[maybe_unused]] const auto written = write(STDERR_FILENO, g_log.data(), g_log.size());
}

} // namespace

// The sanitizers call these before their report.
extern "C" __attribute__((visibility("default"))) void __asan_on_error()
{
    PrintLog();
}

extern "C" __attribute__((visibility("default"))) void __ubsan_on_report()
{
    PrintLog();
}

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
    {
        std::cerr << "usage: RandomWalk INPUTS [FIRST_SEED]\n";
        return 2;
    }
    for (const int signal : {SIGABRT, SIGALRM, SIGSEGV})
    {
        const auto previous = std::signal(signal, [](int) {
            PrintLog();
            _exit(1);
        });
        // A sanitizer's own handler says more.
        if (previous != SIG_DFL && signal == SIGSEGV)
            std::signal(signal, previous);
    }

    InitializeAddin();
    Episode::Tally tally;
    auto seed = static_cast<unsigned>(argc == 3 ? std::stoul(argv[2]) : 0);
    for (long left = std::stol(argv[1]); left > 0; left -= INPUTS_PER_EPISODE, ++seed)
    {
        alarm(SECONDS_TO_A_HANG);
        g_log = "seed " + std::to_string(seed) + '\n';
        vy::VyRecordLastAttachInputValue::Get()->RecordLastCommand(L"lastAttachedSurface", 0);
        Episode episode(seed, g_log, tally);
        const char* pBroken = nullptr;
        for (long i = 0; i < INPUTS_PER_EPISODE && !pBroken; ++i)
            pBroken = episode.Step();
        if (!pBroken && seed % EPISODES_PER_CLOSE != 0)
            pBroken = episode.Finish();
        if (pBroken)
        {
            std::cerr << g_log << "It no longer holds that " << pBroken << ".\n";
            return 1;
        }
    }
    UnInitializeAddin();

    // A walk that no longer reaches a command proves nothing about it.
    constexpr long INPUTS_TO_REACH_ALL = 10'000;
    for (const auto& [command, edits] : tally)
        std::cout << command << ' ' << edits << '\n';
    return std::stol(argv[1]) >= INPUTS_TO_REACH_ALL &&
                   std::ranges::any_of(tally, [](const auto& entry) { return entry.second == 0; })
               ? 1
               : 0;
}
