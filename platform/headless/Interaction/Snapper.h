#pragma once

#include "kort/Snap.h"
#include "kort/UiView.h"

namespace headless
{

/// The best snap within the pick tolerance of the cursor; a free one at the cursor when there is none.
kort::OwnerPtr<kort::ISnap> SnapAt(const kort::IUiView& view, const kort::Vector3d& cursor,
                                   const kort::SnapContext& context);

} // namespace headless
