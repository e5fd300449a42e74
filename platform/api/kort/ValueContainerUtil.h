#pragma once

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
        std::unordered_set<T> seen(items.size());
        std::erase_if(items, [&](const T& item) { return !seen.insert(item).second; });
    }
};

} // namespace kort
