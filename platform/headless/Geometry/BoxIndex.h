#pragma once

#include "headless/Geometry/Curve.h"
#include "kort/ElementId.h"

#include <array>
#include <map>

namespace headless
{

/// Finds the boxes near a box without looking at the others.
///
/// Each box is filed under the cell of its lowest corner, in the finest of a series of grids whose cells are as large
/// as the box. A search then only has to reach one cell further in each grid, however the sizes are mixed.
class BoxIndex
{
public:
    void Add(kort::ElementId id, const Box3d& box);
    /// The box must be the one that was added.
    void Remove(kort::ElementId id, const Box3d& box);
    /// Every id whose box touches this one, and maybe some more, in ascending order.
    kort::ElementIds Near(const Box3d& box) const;

private:
    using Cell = std::array<std::int64_t, 3>;
    using Grid = std::map<Cell, kort::ElementIds>;

    static double CellSizeFor(const Box3d& box);
    static Cell CellOf(const Vector3d& point, double cellSize);

    std::map<double, Grid> m_gridsByCellSize;
};

} // namespace headless
