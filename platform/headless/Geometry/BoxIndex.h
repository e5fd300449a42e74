#pragma once

#include "headless/Geometry/Curve.h"
#include "kort/ElementId.h"
#include "kort/OwnerPtr.h"

#include <array>
#include <list>
#include <memory_resource>

namespace headless
{

/// Finds the boxes near a box or a ray without looking at the others.
///
/// Space is halved along each axis again and again. A box is filed in the smallest cell that holds its centre and is as
/// large as the box, so it sticks out of that by half a cell at most, however the sizes are mixed.
class BoxIndex
{
    struct Cell;

public:
    struct Entry
    {
        kort::ElementId id;
        Box3d box;
        Cell* pCell;
    };
    /// Where a box is filed, so that it is taken out without a search, however crowded its cell.
    using Place = std::pmr::list<Entry>::const_iterator;

    Place Add(kort::ElementId id, const Box3d& box);
    void Remove(Place place);

    /// These two answer in ascending order.
    kort::ElementIds Touching(const Box3d& box) const;
    /// Every id whose box is within that distance of the ray, and maybe some that are a little further.
    kort::ElementIds Along(const Ray& ray, double distance) const;

private:
    /// Only cells with something in or below them exist.
    struct Cell
    {
        Cell* pParent = nullptr;
        std::pmr::list<Entry> entries;
        std::array<kort::OwnerPtr<Cell>, 8> children;
    };

    struct Cube;

    template <class Test>
    kort::ElementIds Find(const Test& test) const;

    /// The entries of all cells, side by side.
    std::pmr::unsynchronized_pool_resource m_memory;
    Cell m_root{nullptr, std::pmr::list<Entry>(&m_memory)};
};

} // namespace headless
