#pragma once

#include "headless/Geometry/Curve.h"

#include <functional>

namespace headless
{

/// The boxes of a chain of curves, of its two halves, of their halves and so on.
///
/// Curves that follow each other lie near each other, so these boxes tell the far pairs from the near ones in about
/// n log n steps. They are turned to fit the longest curve, as a building's walls mostly run along or across that.
class ChainBoxes
{
public:
    using PairTest = std::function<bool(std::size_t, std::size_t)>;

    /// The chain is not empty, and is flat in the plane of `normal`.
    ChainBoxes(const std::vector<Curve>& chain, const Vector3d& normal);

    /// Whether the test holds for two curves whose boxes touch. It is given their indices, the lesser first.
    bool AnyNearPair(const PairTest& test) const { return AnyWithin(Whole(), test); }

private:
    /// Some curves in a row, and the index of their box. The boxes of their halves follow that.
    struct Stretch
    {
        std::size_t first;
        std::size_t count;
        std::size_t box;

        Stretch Front() const { return {first, count / 2, box + 1}; }
        Stretch Back() const { return {first + count / 2, count - count / 2, box + count / 2 * 2}; }
    };

    Stretch Whole() const { return {0, (m_boxes.size() + 1) / 2, 0}; }
    const Box3d& Measure(const Stretch& stretch, const std::vector<Curve>& chain, const Matrix4d& toLocal);
    bool AnyWithin(const Stretch& stretch, const PairTest& test) const;
    bool AnyBetween(const Stretch& earlier, const Stretch& later, const PairTest& test) const;

    std::vector<Box3d> m_boxes;
};

} // namespace headless
