#pragma once

#include "headless/Model/Element.h"

// Walls and columns whose top is attached to a slab or roof.
namespace headless
{

/// Brings the top to the plate, or back to its own height without one. An attachment that does not hold leaves the
/// shape as it is. False when the element may not take the new shape.
bool FollowAttachment(Element& element);

/// The same at the end of an edit, where an attachment that does not hold is given up.
void SettleAttachment(Element& element);

} // namespace headless
