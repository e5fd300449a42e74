/*
 * Builds a binary tree of bounding boxes over a chain and searches it for pairs of curves that lie
 * close together. The constructor fills the boxes through Measure, and queries only read them.
 * AnyWithin looks for a pair inside one stretch and hands pairs that straddle its halves to
 * AnyBetween; both stop at the first pair that passes the test.
 */
#include "headless/Geometry/ChainBoxes.h"

namespace headless
{

ChainBoxes::ChainBoxes(const std::vector<Curve>& chain, const Vector3d& normal) : m_boxes(2 * chain.size() - 1)
{
    const Curve& longest = *std::ranges::max_element(chain, {}, &Curve::Length);
    const Vector3d along = longest.TangentAt(0);
    Measure(Whole(), chain, Coordinate3d(longest.Start(), along, normal.Cross(along)).GetLocalMatrix());
}

const Box3d& ChainBoxes::Measure(const Stretch& stretch, const std::vector<Curve>& chain, const Matrix4d& toLocal)
{
    // A stretch of n curves takes 2n - 1 boxes in a row: of five curves the whole has box 0, the
    // front two have 1 to 3 and the back three 4 to 8.
    Box3d& box = m_boxes[stretch.box];
    if (stretch.count > 1)
    {
        box = Measure(stretch.Front(), chain, toLocal);
        box.MergeBox(Measure(stretch.Back(), chain, toLocal));
    }
    else if (const std::optional<Curve> local = chain[stretch.first].Transformed(toLocal))
    {
        box = local->Box();
    }
    return box;
}

bool ChainBoxes::AnyWithin(const Stretch& stretch, const PairTest& test) const
{
    return stretch.count > 1 && (AnyWithin(stretch.Front(), test) || AnyWithin(stretch.Back(), test) ||
                                 AnyBetween(stretch.Front(), stretch.Back(), test));
}

bool ChainBoxes::AnyBetween(const Stretch& earlier, const Stretch& later, const PairTest& test) const
{
    if (!AreTouching(m_boxes[earlier.box], m_boxes[later.box]))
        return false;
    if (earlier.count == 1 && later.count == 1)
        return test(earlier.first, later.first);

    // The larger box is divided, so that the outer turns of a spiral come apart and the inner ones stay one box.
    const auto size = [&](const Stretch& stretch) {
        // A single curve gets -1, below any real size, so it is never the one divided.
        return stretch.count > 1 ? m_boxes[stretch.box].GetMin().DistanceTo(m_boxes[stretch.box].GetMax()) : -1;
    };
    if (size(earlier) > size(later))
        return AnyBetween(earlier.Front(), later, test) || AnyBetween(earlier.Back(), later, test);
    return AnyBetween(earlier, later.Front(), test) || AnyBetween(earlier, later.Back(), test);
}

} // namespace headless
