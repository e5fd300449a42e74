#pragma once

#include "kort/Journal.h"

#include <deque>
#include <vector>

namespace headless
{

/// The check data of a run. While entries are expected, each new one is compared with the next of those.
struct KORT_API Journal
{
    struct Entry
    {
        std::wstring name;
        std::wstring value;

        friend bool operator==(const Entry&, const Entry&) = default;
    };

    static Journal& Get();

    std::vector<Entry> logged;
    std::deque<Entry> expected;
};

} // namespace headless
