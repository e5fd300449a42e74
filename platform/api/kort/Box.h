#pragma once

#include "kort/Vector.h"

#include <algorithm>

namespace kort
{

struct Intervald
{
    double min = 0;
    double max = 0;
};

/// An axis-parallel box; empty until it is given a point.
class Box3d
{
public:
    const Vector3d& GetMin() const { return m_min; }
    const Vector3d& GetMax() const { return m_max; }
    Vector3d GetCenter() const { return (m_min + m_max) / 2; }
    bool IsEmpty() const { return m_min.x > m_max.x; }

    void Set(const Vector3d& min, const Vector3d& max)
    {
        m_min = min;
        m_max = max;
    }

    void MergePoint(const Vector3d& p)
    {
        m_min = {std::min(m_min.x, p.x), std::min(m_min.y, p.y), std::min(m_min.z, p.z)};
        m_max = {std::max(m_max.x, p.x), std::max(m_max.y, p.y), std::max(m_max.z, p.z)};
    }

    void MergeBox(const Box3d& box)
    {
        if (box.IsEmpty())
            return;
        MergePoint(box.m_min);
        MergePoint(box.m_max);
    }

    friend bool operator==(const Box3d&, const Box3d&) = default;

private:
    Vector3d m_min{Constants::MATH_INFINITY, Constants::MATH_INFINITY, Constants::MATH_INFINITY};
    Vector3d m_max = -m_min;
};

} // namespace kort
