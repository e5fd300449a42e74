#include "headless/Geometry/BoxIndex.h"

namespace headless
{
namespace
{

/// A few bays of a building share the smallest cell. It is of no use to tell less apart.
constexpr double SMALLEST_CELL = 8192;
constexpr double LARGEST_CELL = 0x1p38;
static_assert(LARGEST_CELL >= 2 * MODEL_EXTENT);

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

    int EighthOf(const Vector3d& point) const
    {
        return int{point.x >= centre.x} | int{point.y >= centre.y} << 1 | int{point.z >= centre.z} << 2;
    }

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

BoxIndex::Place BoxIndex::Add(kort::ElementId id, const Box3d& box)
{
    const Vector3d extent = box.GetMax() - box.GetMin();
    const double size = std::max({SMALLEST_CELL, extent.x, extent.y, extent.z});
    const Vector3d centre = box.GetCenter();
    Cell* pCell = &m_root;
    for (Cube cube; cube.size / 2 >= size;)
    {
        const int eighth = cube.EighthOf(centre);
        kort::OwnerPtr<Cell>& opChild = pCell->children[eighth];
        if (!opChild)
            opChild = kort::MakeOwner<Cell>(Cell{pCell, std::pmr::list<Entry>(&m_memory)});
        pCell = opChild.get();
        cube = cube.Eighth(eighth);
    }
    return pCell->entries.insert(pCell->entries.end(), {id, box, pCell});
}

void BoxIndex::Remove(Place place)
{
    Cell* pCell = place->pCell;
    pCell->entries.erase(place);
    const auto exists = [](const kort::OwnerPtr<Cell>& opCell) { return opCell != nullptr; };
    while (pCell != &m_root && pCell->entries.empty() && std::ranges::none_of(pCell->children, exists))
    {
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
