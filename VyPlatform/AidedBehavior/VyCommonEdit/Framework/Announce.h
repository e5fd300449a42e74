#pragma once

#include "VyCommonEdit/EditUpdateEvents.h"

namespace vy
{

/// Emits an edit on the main channel.
void Announce(kort::IDocument* pDoc, VyCommonEditType type, const kort::ElementIds& ids = {});

} // namespace vy
