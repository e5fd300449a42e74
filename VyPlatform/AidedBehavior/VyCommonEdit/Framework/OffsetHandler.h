#pragma once

#include "kort/OffsetUtils.h"

namespace vy
{

/// Warns and answers false when the platform cannot be asked. Otherwise `pHandler` is the element's offset handler,
/// which is null for most kinds of element.
bool FindOffsetHandler(const kort::IElement* pElement, const kort::IElementOffsetHandler*& pHandler);

} // namespace vy
