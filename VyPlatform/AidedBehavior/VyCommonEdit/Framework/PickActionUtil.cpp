/*
 * Runs a point pick for a screen position and passes the result to the platform's shared
 * candidates, then pre-highlights the current one. UpdateCandidatesSingleton fills a pick context
 * from the view, replaces the old candidates with the new picks and ends in
 * PreHighlightCurrentPick. The candidates and highlights are global singletons, so a change to one
 * has to be followed by the other, as the methods here do.
 */
#include "Framework/PickActionUtil.h"

#include "Support/Guards.h"
#include "Support/Views.h"
#include "kort/Selection.h"

namespace vy
{
namespace
{

// Turns a screen position into a line through the scene by taking the world points at both ends of
// the depth range, 0 and 1.
kort::OwnerPtr<kort::ILine3d> RayAt(const kort::IUiView& view, const kort::Vector2d& position)
{
    constexpr double NEAR_DEPTH = 0.0;
    constexpr double FAR_DEPTH = 1.0;
    return kort::ILine3d::Create(kort::UiViewUtility::ScreenPositionToWorldPosition(view, position, NEAR_DEPTH),
                                 kort::UiViewUtility::ScreenPositionToWorldPosition(view, position, FAR_DEPTH));
}

} // namespace

void PickActionUtil::UpdateCandidatesSingleton(const kort::IUiView* pCurrentView, double screenX, double screenY,
                                               const kort::Vector3d& point, kort::IPickEvent* pPostProcessEvent,
                                               kort::IPickFilter* pFilter, const kort::IPickTarget* pTarget,
                                               bool allowHighlightOnly, bool selectByFaceInterior, int pixelTolerance)
{
    kort::IDocument* pDoc = DocumentOf(pCurrentView);
    if (!pDoc)
        return;
    const kort::IModelView* pModelView = pCurrentView->GetModelView();
    VY_CHECK(pModelView, L"pModelView为空");
    const auto opContext = kort::IPointPickContext::Create();
    VY_CHECK(opContext, L"pickContext为空");
    VY_CHECK(pCurrentView->GetViewerContext(), L"pViewerContext为空");

    opContext->pDocument = pDoc;
    opContext->modelViewId = pCurrentView->GetViewerContext()->GetModelViewId();
    // Only the address is handed over; the set stays with the model view, which must outlive the
    // pick.
    opContext->pExcludedIds = &pModelView->GetHiddenElementIds();
    opContext->opRay = RayAt(*pCurrentView, {screenX, screenY});
    opContext->point = point;
    // The context wants a world width, so pixels are converted for this view. With -1 the view's
    // own tolerance is taken; 0 is a real value and is converted like 5 would be.
    opContext->tolerance = pixelTolerance < 0
                               ? kort::UiViewUtility::GetPickTolerance(*pCurrentView)
                               : kort::UiViewUtility::ComputeWorldWidthFromPixel(*pCurrentView, pixelTolerance);
    opContext->allowHighlightOnly = allowHighlightOnly;
    // Walls fill an elevation, and would be hit wherever the cursor is.
    opContext->selectByFaceInterior =
        selectByFaceInterior && pModelView->GetViewType() != kort::ModelViewType::Elevation;
    opContext->pFilter = pFilter;
    opContext->pPostProcessEvent = pPostProcessEvent;
    // Without a target the context keeps the one it was created with.
    if (pTarget)
        opContext->target = *pTarget;
    const kort::OwnerPtr<kort::IPickResult> opResult = kort::IPicker::PickByPoint(*opContext);
    VY_CHECK(opResult, L"pickResult为空");

    kort::IPickCandidates& candidates = *kort::IPickCandidates::Get();
    candidates.Clear();
    // The picks are moved out, so opResult holds only emptied pointers after this loop.
    for (kort::OwnerPtr<kort::IPick>& opPick : opResult->GetAllPicks())
        candidates.Add(std::move(opPick));
    candidates.Update(pDoc);
    PreHighlightCurrentPick();
}

void PickActionUtil::PreHighlightCurrentPick()
{
    // Cleared first, so that with no current pick nothing stays highlighted from the position
    // before.
    kort::IPreHighlights::Get()->Clear();
    if (const kort::IPick* pPick = kort::IPickCandidates::Get()->GetCurrentPick())
        kort::IPreHighlights::Get()->AddAll(pPick->GetNodeReferences());
}

void PickActionUtil::ClearCandidates()
{
    kort::IPickCandidates::Get()->Clear();
    kort::IPreHighlights::Get()->Clear();
}

} // namespace vy
