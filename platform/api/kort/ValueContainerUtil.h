#pragma once

#include <algorithm>
#include <concepts>
#include <unordered_set>
#include <vector>

namespace kort
{

struct ValueContainerUtil
{
    /// Keeps the first of equal items, in their order.
    template <class T>
    static void RemoveRepeatItem(std::vector<T>& items)
    {
        // In an ascending list, equal items stand side by side.
        if constexpr (std::totally_ordered<T>)
        {
            if (std::ranges::is_sorted(items))
            {
                items.erase(std::unique(items.begin(), items.end()), items.end());
                return;
            }
        }
        std::unordered_set<T> seen(items.size());
        std::erase_if(items, [&](const T& item) { return !seen.insert(item).second; });
    }
};

} // namespace kort
