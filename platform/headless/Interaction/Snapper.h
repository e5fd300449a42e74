#pragma once

#include "kort/Snap.h"
#include "kort/UiView.h"

namespace headless
{

/// The best snap within the pick tolerance of the cursor; a free one at the cursor when there is none.
///
/// Where surfaces hide what lies behind them, it looks past `tabs` elements, and starts over after the last.
kort::OwnerPtr<kort::ISnap> SnapAt(const kort::IUiView& view, const kort::Vector3d& cursor,
                                   const kort::SnapContext& context, std::size_t tabs);

} // namespace headless
