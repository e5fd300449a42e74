#pragma once

#include "Support/Guards.h"
#include "kort/GraphicsNodeReference.h"

namespace vy
{

/// Whether a pre-processor has all that it needs. Warns of the first thing that is missing.
inline bool CanPreProcess(const kort::IUiView* pCurrentView, const kort::IGraphicsNodeReference* pSource,
                          const kort::IGraphicsNodeReference* pTarget)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空", false);
    VY_CHECK(pSource, L"pSourceGraphicsNodeReference为空", false);
    VY_CHECK(pTarget, L"pTargetGraphicsNodeReference为空", false);
    return true;
}

} // namespace vy
