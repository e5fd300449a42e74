#pragma once

#include "headless/Model/Element.h"

namespace headless
{

/// Drops the element's cuts with elements that it no longer overlaps.
void DropStaleCuts(const Element& element);

/// Gives `piece` those cuts of `whole` that concern it.
void ShareCuts(const Element& whole, const Element& piece);

} // namespace headless
