#pragma once

#include "Support/Elements.h"

namespace vy
{

/// Whether the element is a door, a window or a wall hole, of any subcategory.
inline bool IsOpening(const kort::IElement& element)
{
    return IsOneOf(TopCategoryOf(element), BuiltIn::BICU_NEW_DOOR, BuiltIn::BICU_NEW_WINDOW,
                   BuiltIn::BICU_STRUCTURE_WALL_HOLE);
}

} // namespace vy
