/*
 * Extends a pick result with one more pick that holds a whole run of connected elements. `Process`
 * takes the first reference of the first pick and hands it to `Search`, which asks the element's
 * offset handler for its curves and for the ids of possible neighbours. Both are projected to the
 * work plane, the cursor's side of the picked curve is worked out there, and the walk then joins
 * the curves into a run. The ids along that run become the new pick. The work plane must be set,
 * as each projection relies on it.
 */
#include "CurveEdit/Offset/PickConnectedElements.h"

#include "CurveEdit/Offset/PointGrid.h"
#include "Framework/OffsetHandler.h"
#include "Support/Guards.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "kort/GeometryAlgorithms.h"
#include "kort/ValueContainerUtil.h"

// From a pick to curves on the work plane, and back. The walk along them is in PickConnectedElementsWalk.cpp.

using kort::Constants;

void PickConnectedElements::On(kort::IPickEventArgs* pArgs)
{
    VY_CHECK(pArgs, L"eventArgs为空");
    Process(pArgs->GetDocument(), pArgs, pArgs->GetPickPoint());
}

void PickConnectedElements::Process(kort::IDocument* pDoc, kort::IPickEventArgs* pArgs, const kort::Vector3d& pickPoint)
{
    VY_CHECK(pArgs, L"pArgs为空");
    // The work is done on a clone that goes back only at the end, so a return on the way leaves
    // the arguments with the result that they had.
    kort::OwnerPtr<kort::IPickResult> opPickResult = pArgs->ClonePickResult();
    VY_CHECK(pDoc, L"pDoc为空");
    VY_CHECK(opPickResult, L"opPickResult为空");
    if (opPickResult->IsEmpty())
        return;
    VY_CHECK(opPickResult->GetAllPicks().front(), L"opPickResult->GetAllPicks().at(0)为空");
    const kort::NodeReferences& references = opPickResult->GetAllPicks().front()->GetNodeReferences();
    VY_CHECK(!references.empty(), L"GNodeReference为空");
    VY_CHECK(references.front(), L"gNodeRef.at(0)为空");

    kort::ElementIds ids;
    // False gives up on the pick altogether. True without ids still goes on, and sets the clone
    // with no pick added.
    if (!Search(pDoc, *references.front(), pickPoint, ids))
        return;
    if (!ids.empty())
    {
        auto opPick = kort::IPick::Create();
        VY_CHECK(opPick, L"pick为空");
        for (const kort::ElementId id : ids)
        {
            // The picked element keeps its own reference, by which the offset tells it from the others.
            auto opReference = id == references.front()->GetElementId() ? references.front()->Clone()
                                                                        : kort::IGraphicsNodeReference::Create();
            VY_CHECK(opReference, L"gnode为空");
            opReference->SetElementId(id);
            opPick->AddNodeReference(std::move(opReference));
        }
        // Right after the element under the cursor, so that one Tab reaches it, whatever else lies there.
        auto& picks = opPickResult->GetAllPicks();
        picks.insert(picks.begin() + 1, std::move(opPick));
    }
    pArgs->SetPickResult(std::move(opPickResult));
}

bool PickConnectedElements::Search(kort::IDocument* pDoc, const kort::IGraphicsNodeReference& reference,
                                   const kort::Vector3d& pickPoint, kort::ElementIds& ids) const
{
    VY_CHECK(pDoc, L"pDoc为空", false);
    VY_CHECK(m_opWorkPlane, L"m_opWorkPlane为空", false);
    const kort::IElement* pElement = pDoc->GetElement(reference.GetElementId());
    if (!pElement)
        return true;
    kort::Curves3d curves;
    kort::Curves3d pickedCurves;
    kort::ElementIds candidateIds;
    if (!GetOffsetUsedData(pElement, curves, pickedCurves, candidateIds))
        return false;
    VY_CHECK(!curves.empty() && curves.front() && curves.back(), L"vCurves为空", false);
    // Curves that end where they began leave no open end to continue from, so there is no run to
    // look for.
    if (kort::Vector3dUtils::IsEqual(curves.front()->GetStartPoint(), curves.back()->GetEndPoint(),
                                     Constants::DOUBLE_EPS))
        return true;

    ElementCurves candidates;
    if (!CollectCandidates(*pDoc, candidateIds, candidates))
        return false;
    if (candidates.empty())
        return true;
    VY_CHECK(!pickedCurves.empty() && pickedCurves.front(), L"vPickedCurves为空", false);
    ElementCurves picked;
    VY_CHECK(AppendProjected(pElement->GetId(), pickedCurves, picked), L"二维线的投影计算失败!", false);
    Run AdjacentCurves;
    // The run points into `picked` and `candidates`, so neither may grow from here on. An element
    // with several curves gives a run of more than one, which the walk empties, and so gets no
    // further pick.
    for (const ElementCurve& curve : picked)
        AdjacentCurves.push_back(&curve);

    kort::Vector2d cursor;
    ProjectMousePosToPlane(cursor, m_opWorkPlane.get(), pickPoint);
    // If no direction can be found both stay at -1. The second test below then fails, and the run
    // turns right.
    double angleAtStart = -1;
    double angleAtEnd = -1;
    GetOffsetDirectionOnPlane(picked.back().opCurve.get(), cursor, angleAtStart, angleAtEnd);
    // Angles run counter-clockwise from 0 to a full turn. For a line from (0, 0) to (10, 0) and
    // the cursor at (5, 2), they are about 22 degrees at the start and 338 at the end, below 90
    // and above 270: left. With the cursor at (5, -2) they change places, and both tests fail.
    const bool isOnTheLeft =
        angleAtStart < Constants::MATH_PI_2 && angleAtEnd > Constants::MATH_2PI - Constants::MATH_PI_2;
    SearchAdjacentCurvesOnPlane(!isOnTheLeft, candidates, AdjacentCurves);

    // Only the picked curve is left, or the walk has emptied the run.
    if (AdjacentCurves.size() < 2)
        return true;
    for (const ElementCurve* pCurve : AdjacentCurves)
        ids.push_back(pCurve->id);
    // An element with several curves in the run has put its id in once for each of them.
    kort::ValueContainerUtil::RemoveRepeatItem(ids);
    return true;
}

bool PickConnectedElements::GetOffsetUsedData(const kort::IElement* pElement, kort::Curves3d& curves,
                                              kort::Curves3d& pickedCurves, kort::ElementIds& candidateIds) const
{
    VY_CHECK(pElement, L"指针为空", false);
    const kort::ICommonEditOffsetManager* pManager = kort::ICommonEditOffsetManager::Get();
    VY_CHECK(pManager, L"pMgr为空", false);
    VY_CHECK(pElement->GetBasicInformation(), L"pInfo为空", false);
    const kort::IElementOffsetHandler* pHandler = pManager->GetOffsetHandler(pElement);
    if (!pHandler)
        return false;
    // Only the picked element gives a reason to show. Neighbours that cannot be offset are passed
    // over silently in `CollectCandidates`.
    if (std::wstring reason; !pHandler->CanBeOffset(pElement, &reason))
    {
        vy::ShowMiniBox(reason.empty() ? L"构件不支持偏移" : reason, kort::MiniMessageStyle::Information);
        return false;
    }
    if (!pHandler->CanOffsetConnected(pElement))
        return false;
    curves = pHandler->GetCurves(pElement, *m_opWorkPlane);
    pickedCurves = pHandler->GetCurves(pElement, *m_opWorkPlane);
    candidateIds = pHandler->GetCandidateIds(pElement);
    return true;
}

bool PickConnectedElements::CouldBePicked(const kort::IElement& element, const kort::IModelView* pView) const
{
    // Without a view or without a filter, that test lets the element through.
    return (!pView || pView->IsElementVisible(element, false)) &&
           (!m_wpFilter || m_wpFilter->AllowElement(element.GetId()));
}

bool PickConnectedElements::CollectCandidates(const kort::IDocument& doc, const kort::ElementIds& ids,
                                              ElementCurves& candidates) const
{
    const kort::IModelView* pView = kort::UiDocumentViewUtils::GetCurrentModelView();
    // Only a first estimate, since a handler may return several curves for one element.
    candidates.reserve(ids.size());
    for (const kort::ElementId id : ids)
    {
        const kort::IElement* pElement = doc.GetElement(id);
        VY_CHECK_ITEM(pElement, L"pElement为空");
        const kort::IElementOffsetHandler* pHandler = nullptr;
        if (!vy::FindOffsetHandler(pElement, pHandler) || !pHandler || !pHandler->CanBeOffset(pElement, nullptr) ||
            !pHandler->CanOffsetConnected(pElement) || !CouldBePicked(*pElement, pView))
            continue;
        // One curve that cannot be projected ends the whole search, rather than leaving a gap at
        // which the run would stop or turn wrongly.
        VY_CHECK(AppendProjected(id, pHandler->GetCurves(pElement, *m_opWorkPlane), candidates),
                 L"二维线计算ICurve2d失败!", false);
    }
    return true;
}

bool PickConnectedElements::AppendProjected(kort::ElementId id, const kort::Curves3d& curves,
                                            ElementCurves& result) const
{
    for (const auto& opCurve : curves)
    {
        auto opImage = opCurve ? kort::AlgorithmProject::Project(*opCurve, *m_opWorkPlane) : nullptr;
        // Curves before the failing one are already in `result`, so after false the caller must
        // not use it.
        if (!opImage)
            return false;
        result.push_back({id, std::move(opImage)});
    }
    return true;
}

void PickConnectedElements::ProjectMousePosToPlane(kort::Vector2d& result, const kort::IPlane* pPlane,
                                                   const kort::Vector3d& pickPoint)
{
    // Stays at the plane's origin if there is no camera or the projection fails.
    result = kort::Vector2d::Zero;
    VY_CHECK(pPlane, L"elemInPlane为空");
    const kort::IUiDocumentViewManager* pViewManager = kort::IUiDocumentViewManager::Get();
    VY_CHECK(pViewManager, L"pUiDocumentViewManager为空");
    VY_CHECK(pViewManager->GetCurrentUiView(), L"pUiView为空");
    const kort::ICamera* pCamera = vy::CameraOf(pViewManager->GetCurrentUiView());
    kort::Vector2d parameters;
    kort::Vector3d point;
    // The local coordinates are those of the plane's own axes, in which the cursor can be compared
    // with the projected curves.
    if (pCamera && kort::AlgorithmProject::Project(pickPoint, pCamera->GetViewDirection(), *pPlane, parameters, point))
        result = pPlane->GetCoordinate().GetLocalPointXY(point);
}

void PickConnectedElements::GetOffsetDirectionOnPlane(const kort::ICurve2d* pCurve, const kort::Vector2d& cursor,
                                                      double& angleAtStart, double& angleAtEnd)
{
    VY_CHECK(pCurve, L"pCurve2d为空");
    kort::Vector2d start = pCurve->GetStartPoint();
    kort::Vector2d end = pCurve->GetEndPoint();
    // Without two distinct ends there is no direction to measure from, so the angles keep the
    // caller's values.
    if (vy::IsSamePoint(start, end))
        return;
    if (pCurve->GetType() == kort::Curve2dType::Arc)
    {
        // A short piece of the tangent beside the cursor stands in for the arc.
        kort::Vector2d nearest;
        kort::AlgorithmMinimalDistance::Calculate(*pCurve, cursor, nearest, true);
        bool isFound = false;
        const double parameter = pCurve->GetParameter(nearest, Constants::LENGTH_EPS, isFound);
        if (!isFound)
            return;
        // The point nearest to the cursor becomes the middle of the piece. With that point at (3,
        // 4) and the tangent (1, 0), the piece runs from (2, 4) to (4, 4), and a cursor at (3, 5)
        // is seen at 45 degrees from its start and at 315 from its end, which `Search` takes as
        // left.
        start = pCurve->GetPoint(parameter) - pCurve->GetTangent(parameter);
        end = pCurve->GetPoint(parameter) + pCurve->GetTangent(parameter);
    }
    angleAtStart = kort::Vector2dUtils::GetAngle(end - start, cursor - start);
    // Measured from the reversed direction, so a cursor on the left gives a small angle at the
    // start and one close to a full turn here.
    angleAtEnd = kort::Vector2dUtils::GetAngle(start - end, cursor - end);
}
