#pragma once

#include "headless/Model/Element.h"

// Walls and columns whose top is attached to a slab or roof.
namespace headless
{

/// Brings the top to the plate. Without an attachment that holds, it goes back to its own height, but not below the
/// highest opening. False when the element may not take the new shape, or is pinned and has been given new settings.
bool FollowAttachment(Element& element);

/// The same at the end of an edit. Only now is an attachment that does not hold given up, and a pinned element given
/// back the settings that it had.
void SettleAttachment(Element& element);

} // namespace headless
