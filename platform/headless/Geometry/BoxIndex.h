#pragma once

#include "headless/Foundation/NodePool.h"
#include "headless/Geometry/Curve.h"
#include "kort/ElementId.h"
#include "kort/OwnerPtr.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory_resource>
#include <unordered_map>

namespace headless
{

/// Finds the boxes near a box or a ray without looking at the others.
///
/// Space is halved along each axis again and again. A box is filed in the smallest cell that holds its centre and is as
/// large as the box, so it sticks out of that by half a cell at most, however the sizes are mixed. The cells are also
/// found by their place, so that filing a box costs the same however deep its cell lies.
class BoxIndex
{
    struct Cell;
    struct Key;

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
    /// Files the entry's box anew, in its own cell where the box still belongs there.
    Place Refile(Place place, const Box3d& box);

    /// These two answer in ascending order.
    kort::ElementIds Touching(const Box3d& box) const;
    /// Every id whose box is within that distance of the ray, and maybe some that are a little further.
    kort::ElementIds Along(const Ray& ray, double distance) const;

private:
    /// A cell's depth below the root, and its place among the cells of that depth along each axis.
    struct Key
    {
        int depth = 0;
        std::array<std::int64_t, 3> place{};

        /// The cell at that depth that holds the point.
        static Key Of(const Vector3d& point, int depth);
        Key Parent() const;
        /// Which eighth of its parent it is.
        int Eighth() const;
        friend bool operator==(const Key&, const Key&) = default;
    };

    struct KeyHash
    {
        std::size_t operator()(const Key& key) const;
    };

    /// Only cells with something in or below them exist.
    struct Cell
    {
        Cell* pParent = nullptr;
        Key key;
        std::pmr::list<Entry> entries;
        std::array<kort::OwnerPtr<Cell>, 8> children;
    };

    struct Cube;

    /// The cell that a box belongs in.
    static Key KeyOf(const Box3d& box);
    /// Makes it, and those above it, where they are missing.
    Cell& CellAt(const Key& key);
    template <class Test>
    kort::ElementIds Find(const Test& test) const;

    /// The entries of all cells, side by side.
    NodePool m_memory;
    Cell m_root{nullptr, {}, std::pmr::list<Entry>(&m_memory)};
    /// Every cell but the root.
    std::pmr::unordered_map<Key, Cell*, KeyHash> m_cells{&m_memory};
};

} // namespace headless
