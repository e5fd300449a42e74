#include "headless/Geometry/BoxIndex.h"

#include <algorithm>
#include <cmath>

namespace headless
{
namespace
{

/// A few bays of a building share the smallest cell. It is of no use to tell less apart.
constexpr double SMALLEST_CELL = 8192;
constexpr double LARGEST_CELL = 0x1p38;
static_assert(LARGEST_CELL >= 2 * MODEL_EXTENT);
/// How many times the root is halved down to the smallest cells.
constexpr int DEEPEST = 25;
static_assert(LARGEST_CELL / (std::int64_t{1} << DEEPEST) == SMALLEST_CELL);

/// Whether the ray passes through the box, were that grown by the margin on every side.
bool Pierces(const Ray& ray, const Box3d& box, double margin)
{
    double enter = kort::Constants::MATH_NEGINFINITY;
    double leave = kort::Constants::MATH_INFINITY;
    for (const auto axis : {&Vector3d::x, &Vector3d::y, &Vector3d::z})
    {
        const double low = box.GetMin().*axis - ray.origin.*axis - margin;
        const double high = box.GetMax().*axis - ray.origin.*axis + margin;
        if (const double slope = ray.direction.*axis; slope != 0)
        {
            enter = std::max(enter, std::min(low / slope, high / slope));
            leave = std::min(leave, std::max(low / slope, high / slope));
        }
        else if (low > 0 || high < 0)
        {
            return false;
        }
    }
    return enter <= leave;
}

} // namespace

/// The space of a cell. Its eighths are numbered by a bit for each axis.
struct BoxIndex::Cube
{
    Vector3d centre;
    double size = LARGEST_CELL;

    Cube Eighth(int index) const
    {
        const auto side = [&](int bit) { return (index >> bit & 1) - 0.5; };
        return {centre + Vector3d{side(0), side(1), side(2)} * (size / 2), size / 2};
    }

    /// How far the boxes that are filed in or below it can reach.
    Box3d Reach() const
    {
        Box3d box;
        box.Set(centre - Vector3d{size, size, size}, centre + Vector3d{size, size, size});
        return box;
    }
};

// A cube of a depth is as large as the root halved that many times, and the cube at place i along an axis spans from i
// to i + 1 times its size, counted from the root's lowest corner. Rounding may file a point that lies on a face of a
// cube in the cube beside it; the reach of a cube leaves room for far more than that.
BoxIndex::Key BoxIndex::Key::Of(const Vector3d& point, int depth)
{
    const double size = LARGEST_CELL / static_cast<double>(std::int64_t{1} << depth);
    const auto placeAlong = [&](double coordinate) {
        return static_cast<std::int64_t>(std::floor((coordinate + LARGEST_CELL / 2) / size));
    };
    return {depth, {placeAlong(point.x), placeAlong(point.y), placeAlong(point.z)}};
}

BoxIndex::Key BoxIndex::Key::Parent() const
{
    return {depth - 1, {place[0] / 2, place[1] / 2, place[2] / 2}};
}

int BoxIndex::Key::Eighth() const
{
    return int(place[0] % 2) | int(place[1] % 2) << 1 | int(place[2] % 2) << 2;
}

std::size_t BoxIndex::KeyHash::operator()(const Key& key) const
{
    std::size_t hash = static_cast<std::size_t>(key.depth);
    for (const std::int64_t i : key.place)
        hash = hash * 0x9E3779B97F4A7C15ULL ^ static_cast<std::size_t>(i);
    return hash;
}

BoxIndex::Cell& BoxIndex::CellAt(const Key& key)
{
    if (key.depth == 0)
        return m_root;
    if (const auto found = m_cells.find(key); found != m_cells.end())
        return *found->second;
    Cell& parent = CellAt(key.Parent());
    kort::OwnerPtr<Cell>& opCell = parent.children[key.Eighth()];
    opCell = kort::MakeOwner<Cell>(Cell{&parent, key, std::pmr::list<Entry>(&m_memory)});
    m_cells.emplace(key, opCell.get());
    return *opCell;
}

BoxIndex::Key BoxIndex::KeyOf(const Box3d& box)
{
    const Vector3d extent = box.GetMax() - box.GetMin();
    const double size = std::max({SMALLEST_CELL, extent.x, extent.y, extent.z});
    // The deepest cube that is at least as large as the box: the root halved as many times as its exponent exceeds the
    // box's, one time fewer where the box is larger than the power of two below it.
    const int exponent = std::ilogb(size);
    const int halvings = std::ilogb(LARGEST_CELL) - exponent - (std::ldexp(1.0, exponent) < size ? 1 : 0);
    return Key::Of(box.GetCenter(), std::clamp(halvings, 0, DEEPEST));
}

BoxIndex::Place BoxIndex::Add(kort::ElementId id, const Box3d& box)
{
    Cell& cell = CellAt(KeyOf(box));
    return cell.entries.insert(cell.entries.end(), {id, box, &cell});
}

BoxIndex::Place BoxIndex::Refile(Place place, const Box3d& box)
{
    Cell* pCell = place->pCell;
    if (pCell->key == KeyOf(box))
    {
        // The list gives out only constant iterators; its entry is this index's own.
        const auto at = pCell->entries.erase(place, place);
        at->box = box;
        return at;
    }
    const Place moved = Add(place->id, box);
    Remove(place);
    return moved;
}

void BoxIndex::Remove(Place place)
{
    Cell* pCell = place->pCell;
    pCell->entries.erase(place);
    const auto exists = [](const kort::OwnerPtr<Cell>& opCell) { return opCell != nullptr; };
    while (pCell != &m_root && pCell->entries.empty() && std::ranges::none_of(pCell->children, exists))
    {
        m_cells.erase(pCell->key);
        const Cell* pEmpty = std::exchange(pCell, pCell->pParent);
        std::ranges::find(pCell->children, pEmpty, &kort::OwnerPtr<Cell>::get)->reset();
    }
}

template <class Test>
kort::ElementIds BoxIndex::Find(const Test& test) const
{
    kort::ElementIds ids;
    std::vector<std::pair<const Cell*, Cube>> open{{&m_root, {}}};
    while (!open.empty())
    {
        const auto [pCell, cube] = open.back();
        open.pop_back();
        for (const Entry& entry : pCell->entries)
            if (test(entry.box))
                ids.push_back(entry.id);
        for (int i = 0; i < std::ssize(pCell->children); ++i)
            if (pCell->children[i] && test(cube.Eighth(i).Reach()))
                open.emplace_back(pCell->children[i].get(), cube.Eighth(i));
    }
    std::ranges::sort(ids);
    return ids;
}

kort::ElementIds BoxIndex::Touching(const Box3d& box) const
{
    return Find([&](const Box3d& other) { return AreTouching(box, other); });
}

kort::ElementIds BoxIndex::Along(const Ray& ray, double distance) const
{
    return Find([&](const Box3d& box) { return Pierces(ray, box, distance + LENGTH_EPS); });
}

} // namespace headless
