#pragma once

#include "headless/Model/Element.h"

// Walls and columns whose top is attached to a slab or roof.
namespace headless
{

/// Where regeneration would take the top of a wall or column that is given `changed`, with its base `rise` higher: to
/// the plate while the attachment would hold there, and otherwise to its own height, or where `FollowAttachment` keeps
/// it once an attachment has ended. The setters ask this, so that they and regeneration keep to one rule.
double RegeneratedTop(const Element& element, const ElementData& changed, double rise);

/// Brings the top to the plate. Without an attachment that holds, it goes back to its own height; where that is too low
/// for an opening the openings hold it up, and where it would leave no solid the element keeps the height that it had.
/// False when the element may not take the new shape, or is pinned and has been given new settings.
bool FollowAttachment(Element& element);

/// The same at the end of an edit. Only now is an attachment that does not hold given up, and a pinned element given
/// back the settings that it had.
void SettleAttachment(Element& element);

} // namespace headless
