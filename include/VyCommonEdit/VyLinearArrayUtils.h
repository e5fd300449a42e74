#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/Document.h"
#include "kort/Vector.h"

namespace vy
{

class VY_API VyLinearArrayUtils
{
public:
    using CopiesBySource = std::map<kort::ElementId, kort::ElementIdSet>;
    using Errors = std::set<std::pair<kort::ElementId, std::wstring>>;

    /// Makes `count` - 1 copies of the elements, `distance` apart along the direction, in the caller's transaction.
    ///
    /// True only when every copy was made. An element that may not be arrayed is left out and listed in the errors,
    /// and the others are still arrayed; so is one from the first place that its copy cannot be moved to. Nothing is
    /// copied for a missing element, a count below 2, an array of more than `kort::RadialArrayUtils::MAX_ELEMENTS`, a
    /// direction of no length, or a distance that is not a positive finite number. Either output may be null.
    static bool LinearArray(const kort::IDocument* pDoc, const kort::ElementIdSet& ids, kort::Vector3d direction,
                            double distance, int count, CopiesBySource* pCopies, Errors* pErrors);
};

} // namespace vy
