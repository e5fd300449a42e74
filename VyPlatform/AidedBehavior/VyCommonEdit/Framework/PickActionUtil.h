#pragma once

#include "kort/Pick.h"
#include "kort/UiView.h"

namespace vy
{

/// Keeps the platform's pick candidates and its pre-highlights in step.
struct PickActionUtil
{
    /// Makes what lies at the screen position the candidates. The event, the filter and the target may be null, and a
    /// negative tolerance stands for the view's own.
    static void UpdateCandidatesSingleton(const kort::IUiView* pCurrentView, double screenX, double screenY,
                                          const kort::Vector3d& point, kort::IPickEvent* pPostProcessEvent,
                                          kort::IPickFilter* pFilter, const kort::IPickTarget* pTarget,
                                          bool allowHighlightOnly, bool selectByFaceInterior, int pixelTolerance);
    static void PreHighlightCurrentPick();
    static void ClearCandidates();
};

} // namespace vy
