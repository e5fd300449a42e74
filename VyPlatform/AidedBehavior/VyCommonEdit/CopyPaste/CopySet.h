#pragma once

#include "kort/Document.h"

#include <optional>

namespace vy
{

/// All that has to go into another document for some elements to be whole there. Each list is ascending and holds an
/// id once.
struct CopySet
{
    /// Empty when an element is missing. What the presets stand for is not taken along.
    static std::optional<CopySet> Collect(const kort::IDocument& doc, const kort::ElementIds& ids,
                                          const kort::ElementIdMap& presetIds);

    bool Contains(kort::ElementId id) const;

    kort::ElementIds ids;
    /// What they name.
    kort::ElementIds relatedIds;
    /// Those that belong to a view.
    kort::ElementIds drawingLineIds;
    kort::ElementIds dimensionIds;
    kort::ElementIds textIds;
};

/// Puts what others name before them: reference planes first, openings after their hosts, relations last.
void PrepareCloneOrder(const kort::IDocument& doc, kort::ElementIds& ids);

} // namespace vy
