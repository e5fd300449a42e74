/*
 * Lets the user rotate the selection by picking a centre, a start point and an end point, each
 * through a child action. OnChildActionFinished drives the sequence by m_rotateElementStatus: it
 * goes on, asks again for a refused point or steps back. m_pickedPoints has to match the points
 * accepted so far, so it loses its last entry whenever a point is refused or undone. After the end
 * point Rotate changes the document in one transaction and returns to the start point with the
 * same centre.
 */
#include "VyCommonEdit/ActionRotateElement.h"

#include "Framework/Announce.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "Transform/Turning.h"
#include "kort/ElementPosition.h"
#include "kort/TransformUtils.h"
#include "kort/ValueContainerUtil.h"
#include "vy/Joins.h"

namespace vy
{
namespace
{

constexpr double CENTRE_MARK_RADIUS = 10.0;
constexpr double SPOKE_OVERSHOOT = 10.0;

bool TakesPartInRotation(const kort::IElement& element, bool isSeenFromTheSide)
{
    const kort::IElementTransformationComponent* pTransformation = element.GetTransformationComponent();
    // Only a component that says no rules the element out here. An element without one goes on to
    // the checks below.
    if (pTransformation && !pTransformation->CanBeRotated(nullptr))
        return false;
    if (!kort::quick_cast<kort::IInstance>(&element))
        return true;
    // A hosted instance stays out even if its host isn't among the selected elements.
    if (element.GetHostElementId().IsValid())
        return false;
    if (!isSeenFromTheSide)
        return true;

    // A rotation in an elevation would tilt the instance.
    const kort::IElementPosition* pPosition = element.GetPosition();
    const auto* pPlane = kort::quick_cast<kort::IPositionSingleAssociatedPlaneWithTwoOffsets>(
        pPosition ? pPosition->GetAssociatedPlane() : nullptr);
    // Seen from the side, an instance needs a position, and its plane must not be one that is kept
    // level. An instance with another kind of plane, or with none, takes part.
    return pPosition && !(pPlane && pPlane->IsKeptLevel());
}

kort::ElementIds CollectIdsToRotate(const kort::IDocument& doc, const kort::IModelView& view)
{
    // True when the view looks horizontally, for instance along (1, 0, 0). A plan view along (0,
    // 0, -1) and a tilted view don't count as seen from the side.
    const bool isSeenFromTheSide = kort::Vector3dUtils::IsPerpendicular(view.GetViewDirection(), kort::Vector3d::UnitZ,
                                                                        kort::Constants::DOUBLE_EPS);
    kort::ElementIds ids;
    for (const auto& opReference : Selection())
    {
        VY_CHECK_ITEM(opReference, L"item为空");
        const kort::ElementId id = opReference->GetElementId();
        const kort::IElement* pElement = doc.GetElement(id);
        if (kort::RotateUtils::CanFamilyBeRotated(&doc, id, nullptr) && pElement &&
            TakesPartInRotation(*pElement, isSeenFromTheSide))
            ids.push_back(id);
    }
    // Several selected references can name the same element, and its id should reach the rotation
    // once.
    kort::ValueContainerUtil::RemoveRepeatItem(ids);
    return ids;
}

bool RebuildJoins(kort::IDocument* pDoc, const kort::ElementIds& ids)
{
    VyModifyJoinRelationship* pJoins = VyModifyJoinRelationship::Get();
    VY_CHECK(pJoins, L"pModifyJoinRelationship为空", false);
    pJoins->KeepAndBuildJoins(pDoc, ids, JoinTrigger::Edit);

    VyProfileLineLengthTypeManager* pLengths = VyProfileLineLengthTypeManager::Get();
    VY_CHECK(pLengths, L"pProfileLineLengthTypeManager为空", false);
    // A length type other than Normal holds for one edit. The joins are rebuilt one by one while
    // it is still set, and only then is it put back to Normal.
    if (pLengths->GetProfileLineLengthType() != ProfileLineLengthType::Normal)
    {
        for (const kort::ElementId id : ids)
            pJoins->RebuildJoins(pDoc, id);
        pLengths->SetProfileLineLengthType(ProfileLineLengthType::Normal);
    }
    return true;
}

} // namespace

ActionRotateElement::ActionRotateElement() = default;

ActionRotateElement::~ActionRotateElement() = default;

void ActionRotateElement::InitAction(kort::IUiView*)
{
    if (Selection().empty())
    {
        // Each refusal in this method marks the action as done before it shows its message and
        // returns, so no child action is started.
        MarkFinishStatus(kort::FinishStatus::Done);
        return Notify(kort::NotificationType::Hint, L"请先选中对象，再进行旋转操作。");
    }
    const kort::IDocument* pDoc = GetDoc();
    VY_CHECK(pDoc, L"空指针pDoc");

    // Stays true only while each element looked at is a hosted instance. One free element is
    // enough to go on, and CollectIdsToRotate later leaves the hosted ones out.
    bool areAllHosted = true;
    for (const auto& opReference : Selection())
    {
        VY_CHECK_ITEM(opReference, L"selectedItem为空");
        // The first element that can't be rotated ends the whole action, with the reason given for
        // it.
        if (std::wstring reason; !kort::RotateUtils::CanFamilyBeRotated(pDoc, opReference->GetElementId(), &reason))
        {
            MarkFinishStatus(kort::FinishStatus::Done);
            return kort::UiCommonDialog::ShowMessageBox(Tr(L"旋转"), reason, kort::MessageButtons::Ok);
        }
        areAllHosted = areAllHosted && IsHostedInstance(pDoc->GetElement(opReference->GetElementId()));
    }
    if (areAllHosted)
    {
        MarkFinishStatus(kort::FinishStatus::Done);
        return ShowBox(L"旋转", L"禁止旋转选中的图元！");
    }
    EnterGettingCenterPointState();
}

void ActionRotateElement::ActionCancelled()
{
    VyActionBase::ActionCancelled();
    CleanupTempGraphicsShape();
}

void ActionRotateElement::EnterGettingCenterPointState()
{
    m_rotateElementStatus = EnRotateElementStatus::Center;
    SetPromptMessage(Tr(L"旋转选中物体 - 请输入旋转中心点"));
    // The pick is given m_center, m_isPickEnded and m_pickedPoints, which OnChildActionFinished
    // relies on afterwards. No update callback is passed, so nothing is drawn while the centre is
    // being chosen.
    StartChildAction(PickOnePoint(m_center, m_isPickEnded, m_pickedPoints));
}

void ActionRotateElement::EnterGettingStartPointState()
{
    m_rotateElementStatus = EnRotateElementStatus::StartPoint;
    SetPromptMessage(Tr(L"旋转选中物体 - 请输入旋转角度起点"));
    PickAnglePoint(m_startPoint);
}

void ActionRotateElement::EnterGettingEndPointState()
{
    m_rotateElementStatus = EnRotateElementStatus::EndPoint;
    SetPromptMessage(Tr(L"旋转选中物体 - 请输入旋转角度终点"));
    PickAnglePoint(m_endPoint);
}

void ActionRotateElement::PickAnglePoint(kort::Vector3d& point)
{
    auto opPick =
        PickOnePoint(point, m_isPickEnded, m_pickedPoints, std::bind_front(&ActionRotateElement::OnPointUpdate, this));
    VY_CHECK(opPick, L"oPickAction为空");
    // Must be set before the next line, which gives the pick away.
    opPick->SetReferencePoint(m_center);
    StartChildAction(std::move(opPick));
}

void ActionRotateElement::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    VY_CHECK(m_rotateElementStatus != EnRotateElementStatus::None, L"未知的m_rotateElementStatus状态");
    // Has to come before the tests of the status, or an ended pick would be treated as a chosen
    // point and carry the action forward.
    if (m_isPickEnded)
        return StepBack();
    if (m_rotateElementStatus == EnRotateElementStatus::Center)
        return EnterGettingStartPointState();

    if (m_rotateElementStatus == EnRotateElementStatus::StartPoint)
    {
        // A start point on the centre gives no direction from which an angle could be measured.
        if (!AreSame(m_startPoint, m_center))
            return EnterGettingEndPointState();
        ShowBox(L"旋转选中物体", L"中心点和角度起始点不能重合");
        DropLast(m_pickedPoints);
        return EnterGettingStartPointState();
    }

    if (!RefuseEndPoint(m_center, m_startPoint, m_endPoint))
        return Rotate(pCurrentView);
    // Only the end point is dropped. The centre and the start point stay valid for the next try.
    DropLast(m_pickedPoints);
    EnterGettingEndPointState();
}

void ActionRotateElement::StepBack()
{
    CleanupTempGraphicsShape();
    // While the end point is being picked, the list holds the centre and the start point. Dropping
    // the start point fits the return to its own step, and one step back further the centre goes
    // in the same way.
    DropLast(m_pickedPoints);
    if (m_rotateElementStatus == EnRotateElementStatus::Center)
        MarkFinishStatus(kort::FinishStatus::Done);
    else if (m_rotateElementStatus == EnRotateElementStatus::StartPoint)
        EnterGettingCenterPointState();
    else
        EnterGettingStartPointState();
    UpdateView();
}

void ActionRotateElement::Rotate(kort::IUiView* pCurrentView)
{
    kort::IDocument* pDoc = GetDoc();
    VY_CHECK(pDoc, L"空指针pDoc");
    VY_CHECK(pCurrentView && pCurrentView->GetModelView(), L"空指针pCurrentView");
    const kort::ElementIds ids = CollectIdsToRotate(*pDoc, *pCurrentView->GetModelView());

    // The centre is on the work plane already, unless the view was switched after it was picked.
    const kort::Vector3d center = AdjustRotationAnglePoint(pCurrentView, m_center);
    Turn turn = TurnBetween(center, AdjustRotationAnglePoint(pCurrentView, m_startPoint),
                            AdjustRotationAnglePoint(pCurrentView, m_endPoint));
    // A zero axis can't define a rotation, so the normal of the view's work plane takes its place.
    // The angle is kept.
    if (AreSame(turn.axis, kort::Vector3d::Zero))
    {
        const kort::OwnerPtr<kort::IPlane> opPlane = pCurrentView->GetModelView()->GetWorkPlane();
        VY_CHECK(opPlane, L"空指针opPlane");
        turn.axis = opPlane->GetNormal();
    }

    const auto opTransaction = BeginTransaction(pDoc, L"旋转选中物体");
    VY_CHECK(opTransaction, L"opUt为空");
    std::wstring error;
    const bool isRotated = kort::RotateUtils::RotateElements(pDoc, ids, m_center, turn.axis, turn.angle, &error);
    // Runs inside the transaction, so that a rollback undoes the rebuilt joins together with the
    // rotation.
    if (!RebuildJoins(pDoc, ids))
        return;
    // Sent before the outcome is settled, also for a rotation that failed. The Committed
    // announcement with the ids follows only after a commit.
    Announce(pDoc, VyCommonEditType::Rotate);
    if (isRotated)
    {
        opTransaction->Commit();
        Announce(pDoc, VyCommonEditType::Committed, ids);
    }
    else
    {
        opTransaction->Rollback();
        ShowBox(L"旋转选中物体", error);
    }

    CleanupTempGraphicsShape();
    UpdateView();
    // The centre is kept for another rotation, so the list is cut down to it. A step back from the
    // start point then finds just the centre to drop.
    m_pickedPoints = {m_center};
    EnterGettingStartPointState();
}

kort::Vector3d ActionRotateElement::AdjustRotationAnglePoint(kort::IUiView* pCurrentView,
                                                             const kort::Vector3d& point) const
{
    return OnWorkPlane(pCurrentView, point);
}

void ActionRotateElement::OnPointUpdate(kort::IUiView* pCurrentView, const kort::Vector3d& point, const kort::Vector3d&)
{
    UpdateTempGRep(pCurrentView, point);
    UpdateView();
}

void ActionRotateElement::UpdateTempGRep(kort::IUiView* pCurrentView, const kort::Vector3d& point)
{
    const bool isStart = m_rotateElementStatus == EnRotateElementStatus::StartPoint;
    // There is nothing to draw before the centre is known, so the other states leave at once.
    if (!isStart && m_rotateElementStatus != EnRotateElementStatus::EndPoint)
        return;
    const kort::ICamera* pCamera = CameraOf(pCurrentView);
    if (!pCamera)
        return;

    // The points are put on the work plane just as in Rotate, so that the figure on screen shows
    // the angle that will be applied.
    const kort::Vector3d center = AdjustRotationAnglePoint(pCurrentView, m_center);
    const kort::Vector3d cursor = AdjustRotationAnglePoint(pCurrentView, point);
    auto opShape = kort::IGraphicsElementShape::Create(kort::RenderLayer::Temporary);
    opShape->AddChild(CentreMark(*pCamera, center, CENTRE_MARK_RADIUS));
    opShape->AddChild(
        isStart ? Spoke(center, cursor, SPOKE_OVERSHOOT)
                : AngleDimension(pCurrentView, center, AdjustRotationAnglePoint(pCurrentView, m_startPoint), cursor));
    DrawTempGraphicsElementShape(std::move(opShape));
}

} // namespace vy
