#include "headless/Geometry/BoxIndex.h"

namespace headless
{

double BoxIndex::CellSizeFor(const Box3d& box)
{
    constexpr double SMALLEST_CELL = 1024;
    const Vector3d size = box.GetMax() - box.GetMin();
    return std::exp2(std::ceil(std::log2(std::max({size.x, size.y, size.z, SMALLEST_CELL}))));
}

BoxIndex::Cell BoxIndex::CellOf(const Vector3d& point, double cellSize)
{
    const auto step = [&](double coordinate) { return static_cast<std::int64_t>(std::floor(coordinate / cellSize)); };
    return {step(point.x), step(point.y), step(point.z)};
}

void BoxIndex::Add(kort::ElementId id, const Box3d& box)
{
    const double cellSize = CellSizeFor(box);
    m_gridsByCellSize[cellSize][CellOf(box.GetMin(), cellSize)].push_back(id);
}

void BoxIndex::Remove(kort::ElementId id, const Box3d& box)
{
    const double cellSize = CellSizeFor(box);
    Grid& grid = m_gridsByCellSize[cellSize];
    const Cell cell = CellOf(box.GetMin(), cellSize);
    std::erase(grid[cell], id);
    if (grid[cell].empty())
        grid.erase(cell);
}

kort::ElementIds BoxIndex::Near(const Box3d& box) const
{
    const Vector3d diagonal{1, 1, 1};
    kort::ElementIds ids;
    for (const auto& [cellSize, grid] : m_gridsByCellSize)
    {
        const Cell low = CellOf(box.GetMin() - diagonal * (cellSize + LENGTH_EPS), cellSize);
        const Cell high = CellOf(box.GetMax() + diagonal * LENGTH_EPS, cellSize);
        // Cells are ordered by x, then y, then z: each column of the range is one stretch of the map.
        auto next = grid.lower_bound(low);
        while (next != grid.end() && next->first[0] <= high[0])
        {
            const auto [x, y, z] = next->first;
            if (y < low[1])
                next = grid.lower_bound({x, low[1], low[2]});
            else if (y > high[1])
                next = grid.lower_bound({x + 1, low[1], low[2]});
            else
            {
                if (z >= low[2] && z <= high[2])
                    ids.insert(ids.end(), next->second.begin(), next->second.end());
                ++next;
            }
        }
    }
    std::ranges::sort(ids);
    return ids;
}

} // namespace headless
