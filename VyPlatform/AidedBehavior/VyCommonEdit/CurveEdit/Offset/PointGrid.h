#pragma once

#include "kort/Vector.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace vy
{

inline bool IsSamePoint(const kort::Vector2d& a, const kort::Vector2d& b)
{
    return (a - b).IsZero(kort::Constants::DOUBLE_EPS);
}

/// Finds the values that were added at the same point as another, in a time that does not grow with their number.
///
/// Points are hashed by the square cell that they lie in. The cells only narrow the search: `IsSamePoint` decides.
template <class Value>
class PointGrid
{
public:
    /// It takes more points than expected, but gets slower.
    explicit PointGrid(std::size_t expectedCount) : m_newestInBucket(std::bit_ceil(expectedCount), NONE)
    {
        m_entries.reserve(expectedCount);
    }

    void Add(const kort::Vector2d& point, Value value)
    {
        std::uint32_t& newest = m_newestInBucket[BucketOf(CellOf(point.x), CellOf(point.y))];
        m_entries.push_back({point, value, newest});
        newest = static_cast<std::uint32_t>(m_entries.size() - 1);
    }

    /// In no particular order, and possibly more than once for a value.
    template <class Visit>
    void ForEachAt(const kort::Vector2d& point, const Visit& visit) const
    {
        for (std::int64_t x = CellOf(point.x - REACH); x <= CellOf(point.x + REACH); ++x)
            for (std::int64_t y = CellOf(point.y - REACH); y <= CellOf(point.y + REACH); ++y)
                for (std::uint32_t i = m_newestInBucket[BucketOf(x, y)]; i != NONE; i = m_entries[i].older)
                    if (IsSamePoint(m_entries[i].point, point))
                        visit(m_entries[i].value);
    }

private:
    struct Entry
    {
        kort::Vector2d point;
        Value value;
        /// The entry before this one in its bucket.
        std::uint32_t older;
    };

    static constexpr std::uint32_t NONE = UINT32_MAX;
    static constexpr double CELLS_PER_MILLIMETRE = 16;
    /// The tolerance, with room for rounding.
    static constexpr double REACH = 2 * kort::Constants::DOUBLE_EPS;

    /// Round coordinates fall in the middle of a cell, so that a search seldom has to look into a second one.
    static std::int64_t CellOf(double coordinate) { return std::llround(coordinate * CELLS_PER_MILLIMETRE); }

    std::size_t BucketOf(std::uint64_t x, std::uint64_t y) const
    {
        // Buildings are regular. Multiplying by a large odd number, and folding the high bits down, scatters them.
        constexpr std::uint64_t SCATTER = 0x9E3779B97F4A7C15;
        const auto scatter = [](std::uint64_t bits) { return (bits * SCATTER) ^ ((bits * SCATTER) >> 32); };
        return scatter(scatter(x) + y) & (m_newestInBucket.size() - 1);
    }

    std::vector<std::uint32_t> m_newestInBucket;
    std::vector<Entry> m_entries;
};

} // namespace vy
