#include "CurveEdit/Offset/ActionOffsetBehavior.h"
#include "CurveEdit/Offset/ActionOffsetElement.h"
#include "Framework/OffsetHandler.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "VyCommonEdit/VyCommonEditUtils.h"
#include "kort/GeometryAlgorithms.h"
#include "vy/CopyAndMove.h"
#include "vy/Joins.h"

// What the offset command previews, and what it makes.
namespace vy
{
namespace
{

kort::Curves3d AllCurvesOf(kort::OffsetCurves&& offsetCurves)
{
    kort::Curves3d all;
    for (auto& [id, curves] : offsetCurves)
    {
        for (auto& opCurve : curves)
        {
            VY_CHECK_ITEM(opCurve, L"偏移curve为空");
            all.push_back(std::move(opCurve));
        }
    }
    return all;
}

/// Where the user sees the point of the work plane on the plane of the offset. On a plane that slopes, the side of the
/// element and the way across it are those that the user sees; a plane seen edge-on keeps the point where it was.
kort::Vector3d SeenOnPlane(const kort::IUiView* pView, const kort::Vector3d& point, const kort::IPlane& plane)
{
    const kort::ICamera* pCamera = CameraOf(pView);
    kort::Vector2d parameters;
    kort::Vector3d seen;
    return pCamera && kort::AlgorithmProject::Project(point, pCamera->GetViewDirection(), plane, parameters, seen)
               ? seen
               : point;
}

} // namespace

void getMoveAndNearestVector(const kort::IElement* pElement, const kort::IPlane& plane, double offsetValue,
                             const kort::Vector3d& pickedPoint, kort::Vector3d& moveVector,
                             kort::Vector3d& nearestPoint)
{
    VY_CHECK(pElement, L"pElement为空");
    const kort::IElementOffsetHandler* pHandler = nullptr;
    if (!FindOffsetHandler(pElement, pHandler) || !pHandler)
        return;

    const kort::Vector3d point = kort::AlgorithmProject::Project(pickedPoint, plane);
    kort::OwnerPtr<kort::ICurve3d> opNearestCurve;
    double smallest = kort::Constants::MATH_INFINITY;
    for (const auto& opCurve : pHandler->GetCurves(pElement, plane))
    {
        auto opImage = opCurve ? kort::AlgorithmProject::ProjectReturnCurve3d(*opCurve, plane) : nullptr;
        VY_CHECK_ITEM(opImage, L"指针为空");
        kort::Vector3d foot;
        if (const double distance = kort::AlgorithmMinimalDistance::Calculate(*opImage, point, foot, false);
            distance < smallest)
        {
            smallest = distance;
            opNearestCurve = std::move(opImage);
        }
    }
    if (!opNearestCurve)
        return;

    // From the curve's end to a point beyond it, the move would be slanted and fall short. Its extension has no end.
    const double across = kort::AlgorithmMinimalDistance::Calculate(*opNearestCurve, point, nearestPoint, true);
    moveVector =
        across > kort::Constants::LENGTH_EPS ? (point - nearestPoint).Normalized() * offsetValue : kort::Vector3d::Zero;
}

bool ActionOffsetElement::CreateOffsetCurves(const kort::IDocument* pDoc, const kort::IPlane& plane,
                                             const kort::NodeReferences& references, const kort::Vector3d& point,
                                             kort::OffsetCurves& curves) const
{
    if (IsFixedValueOffset())
        return kort::OffsetUtils::CreateOffsetCurvesByFixedValue(pDoc, plane, point, references, GetOffsetValue(),
                                                                 curves);
    return kort::OffsetUtils::CreateOffsetCurvesByTwoPoint(pDoc, plane, m_firstPoint, point, references, curves);
}

void ActionOffsetElement::OnOffsetPreview(kort::IUiView* pCurrentView, const kort::Vector3d& mousePoint)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    kort::IDocument* pDoc = GetDoc();
    VY_CHECK(pDoc, L"文档为空");
    VY_CHECK(m_pActionBehavior, L"m_pActionBehavior为空");
    CleanupTempGraphicsShape();
    const kort::NodeReferences* pHovered = CurrentPick();
    if (!pHovered)
        return;
    const bool isFixedValue = IsFixedValueOffset();
    const kort::NodeReferences& references = isFixedValue ? *pHovered : m_gNodeReferencesSelection;
    if (references.empty())
        return;
    VY_CHECK(references.front(), L"vecOpGNodeReference[0]为空");
    const kort::IElement* pElement = pDoc->GetElement(references.front()->GetElementId());
    if (!pElement)
        return;
    SetStatus(isFixedValue ? EnOffsetStatus::ElementPreviewed : m_status);

    const kort::IModelView* pModelView = pCurrentView->GetModelView();
    VY_CHECK(pModelView, L"pIModelView为空");
    kort::OwnerPtr<kort::IPlane> opPlane = pModelView->GetWorkPlane();
    VY_CHECK(opPlane, L"opPlane为空");
    const kort::IPlane* pOwnPlane = GetElementWorkPlane(pDoc, pModelView, opPlane, pElement);
    const kort::IPlane& plane = pOwnPlane ? *pOwnPlane : *opPlane;
    const kort::Vector3d point = SeenOnPlane(pCurrentView, GetMousePointOnWorkPlane(pCurrentView, mousePoint), plane);
    m_firstPoint = SeenOnPlane(pCurrentView, GetMousePointOnWorkPlane(pCurrentView, m_firstPoint), plane);

    kort::OffsetCurves offsetCurves;
    const bool hasDistance = isFixedValue || m_status == EnOffsetStatus::PickSecondPoint;
    if (hasDistance && VyOffsetUtil::CanBeOffset(pElement, nullptr) &&
        !CreateOffsetCurves(pDoc, plane, references, point, offsetCurves))
        return UpdateView();

    kort::Curves3d curves = AllCurvesOf(std::move(offsetCurves));
    auto opGroup = kort::IGraphicsNodeGroup::Create();
    m_pActionBehavior->OnUpdatePreview(pCurrentView, mousePoint, curves, opGroup);
    DrawTempGraphicsNodeGroup(std::move(opGroup));
    UpdateView();
}

void ActionOffsetElement::OnOffsetFinished(kort::IUiView* pCurrentView)
{
    VY_CHECK(m_pActionBehavior, L"m_pActionBehavior为空");
    VY_CHECK(pCurrentView && pCurrentView->GetModelView(), L"视图为空");
    const kort::IModelView* pModelView = pCurrentView->GetModelView();
    kort::IDocument* pDoc = pModelView->GetDocument();
    VY_CHECK(pDoc, L"文档为空");
    if (m_gNodeReferencesSelection.empty())
        return;
    for (kort::Vector3d* pPoint : {&m_pickedPoint, &m_firstPoint, &m_secondPoint})
        *pPoint = GetMousePointOnWorkPlane(pCurrentView, *pPoint);
    VY_CHECK(m_gNodeReferencesSelection.front(), L"m_gNodeReferencesSelection[0]为空");
    kort::IElement* pElement = pDoc->GetElement(m_gNodeReferencesSelection.front()->GetElementId());
    if (!pElement)
        return;

    kort::OwnerPtr<kort::IPlane> opPlane = pModelView->GetWorkPlane();
    VY_CHECK(opPlane, L"opPlane为空");
    const kort::IPlane* pOwnPlane = GetElementWorkPlane(pDoc, pModelView, opPlane, pElement);
    const kort::IPlane& plane = pOwnPlane ? *pOwnPlane : *opPlane;
    for (kort::Vector3d* pPoint : {&m_pickedPoint, &m_firstPoint, &m_secondPoint})
        *pPoint = SeenOnPlane(pCurrentView, *pPoint, plane);
    if (!VyOffsetUtil::CanBeOffset(pElement, nullptr))
        return ShowOffsetRefused();

    kort::OffsetCurves curves;
    CreateOffsetCurves(pDoc, plane, m_gNodeReferencesSelection, IsFixedValueOffset() ? m_pickedPoint : m_secondPoint,
                       curves);
    VY_CHECK(!curves.empty() && !curves.front().second.empty(), L"vecOffsetElementCurve为空");
    if (!IsJoiningMove(pElement, curves) ||
        !MoveWithJoining(*pElement, pModelView, plane, *curves.front().second.front()))
        m_pActionBehavior->OnOffsetFinished(pDoc, &plane, m_gNodeReferencesSelection, curves);
    ClearSelectionAndHighlights(pDoc);
}

bool ActionOffsetElement::IsJoiningMove(const kort::IElement* pElement, const kort::OffsetCurves& curves) const
{
    // A joining move takes one element. A run keeps its corners closed by being offset as a whole.
    return curves.size() == 1 && !IsCopy() && LumoMoveUtils::IsNeedKeepConnected(pElement) &&
           !VyJoinGeometryAlgorithm::GetJoinDatas(pElement).empty();
}

bool ActionOffsetElement::MoveWithJoining(kort::IElement& element, const kort::IModelView* pModelView,
                                          const kort::IPlane& plane, const kort::ICurve3d& parallel) const
{
    const auto opTransaction = BeginTransaction(element.GetDocument(), L"偏移");
    VY_CHECK(opTransaction, L"opUserTransaction为空", true);

    kort::Vector3d basePoint;
    kort::Vector3d moveVector;
    if (IsFixedValueOffset())
    {
        getMoveAndNearestVector(&element, plane, GetOffsetValue(), m_pickedPoint, moveVector, basePoint);
        // A cursor on the axis is on neither side, so go where the preview was.
        if (moveVector == kort::Vector3d::Zero)
            getMoveAndNearestVector(&element, plane, std::abs(GetOffsetValue()), parallel.GetMidPoint(), moveVector,
                                    basePoint);
    }
    else
    {
        basePoint = m_firstPoint;
        moveVector = m_secondPoint - m_firstPoint;
    }
    const bool isMoved =
        LumoMoveUtils::MoveElementWithJoining(&element, basePoint, moveVector, true, pModelView, nullptr);

    const VyProfileLineLengthTypeManager* pLengths = VyProfileLineLengthTypeManager::Get();
    VY_CHECK(pLengths, L"指针为空", true);
    if (pLengths->GetProfileLineLengthType() != ProfileLineLengthType::Normal)
    {
        opTransaction->Rollback();
        return false;
    }
    if (isMoved)
    {
        opTransaction->Commit();
    }
    else
    {
        opTransaction->Rollback();
        ShowOffsetRefused();
    }
    return true;
}

} // namespace vy
