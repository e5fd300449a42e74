/*
 * Runs the mirror command as a chain of states: take the selected objects, get an axis, mirror.
 * The axis is either picked as an existing node or drawn with two points, as the behaviour's
 * IsPickAxisMode says. SwitchState moves on when a child action finishes, and FollowAxisMode
 * restarts the axis step when the panel changes the mode midway. From the axis GetMirrorMatrix
 * computes a matrix, with which the behaviour does the mirroring. If that fails, the axis is asked
 * for again with the same objects.
 */
#include "Support/Graphics.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "Transform/MirrorMatrix.h"
#include "VyCommonEdit/ActionMirrorCreator.h"
#include "kort/InputDialog.h"
#include "kort/Selection.h"
#include "kort/TemporaryDimension.h"

namespace vy
{
namespace
{

/// Its creator sees to it that it has a behaviour.
class ActionMirrorElement final : public VyActionBaseWithDynamicPanel, private kort::IActionInputEventHandler
{
public:
    void InitAction(kort::IUiView* pCurrentView) override;
    bool OnViewSwitched(kort::IUiView*) override { return PreviewViewSwitched(); }
    bool PreviewViewSwitched() override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;
    bool InitDynamicPanelItems() override;
    std::wstring GetDynamicPanelCaption() override { return m_opMirrorBehavior->GetDynamicPanelCaption(); }
    void OnPostProcess() override { m_opMirrorBehavior->OnPostProcess(); }
    void onEvent(ruvo::INotificationCenterEventArgs* pArgs) override;

    void SetMirrorActionBehavior(kort::OwnerPtr<IActionMirrorBehavior> opBehavior)
    {
        m_opMirrorBehavior = std::move(opBehavior);
    }

private:
    enum class EnMirrorStatus : std::int32_t
    {
        Start = 0,
        PickObjects = 1,
        PickAxis = 2,
        DrawAxisStart = 3,
        DrawAxisEnd = 4,
        Mirror = 5
    };

    void On(kort::IActionInputEventArgs*) override { FollowAxisMode(); }

    void SwitchState(kort::IUiView* pCurrentView);
    void FollowAxisMode();
    void AskForAxis();
    void Enter(EnMirrorStatus status);
    void EnterPickObjectState();
    void EnterPickAxisState();
    void EnterDrawAxisStartState();
    void EnterDrawAxisEndState();
    void StartPointPick(kort::OwnerPtr<kort::IPickPointAction> opPick);
    void OnSetPromptMsg(EnMirrorStatus status);
    void OnPointUpdate(kort::IUiView* pCurrentView, const kort::Vector3d& point, const kort::Vector3d&);
    /// True when the objects were mirrored.
    bool OnMirrorFinished(kort::IUiView* pCurrentView);
    bool GetMirrorMatrix(kort::Matrix4d& matrix) const;
    static kort::Coordinate3d GetWorkPlaneCoord(const kort::IModelView* pModelView);

    // Written by whichever child pick is running and read in OnChildActionFinished, so one flag
    // serves all the states.
    bool m_isCancelled = false;
    kort::Vector3d m_axisStart;
    kort::Vector3d m_axisEnd;
    EnMirrorStatus m_status = EnMirrorStatus::Start;
    // The command's own copies of the selected references, so a later change of the selection does
    // not alter what is mirrored.
    kort::NodeReferences m_objects;
    kort::NodeReferences m_AxisSelection;
    std::vector<kort::Vector3d> m_pickedPoints;
    kort::OwnerPtr<IActionMirrorBehavior> m_opMirrorBehavior;
};

void ActionMirrorElement::InitAction(kort::IUiView* pCurrentView)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    VY_CHECK(m_opMirrorBehavior, L"MirrorActionBehavior为空");
    if (Selection().empty())
    {
        MarkFinishStatus(kort::FinishStatus::Done);
        return Notify(kort::NotificationType::Hint, L"请先选中对象，再进行镜像操作。");
    }
    InitDynamicPanel();
    // The start state has no child action to wait for, so SwitchState is called by hand to leave
    // it at once.
    Enter(EnMirrorStatus::Start);
    SwitchState(pCurrentView);
}

bool ActionMirrorElement::PreviewViewSwitched()
{
    // The axis is tied to the work plane of the view it was begun in, so the command ends instead
    // of going on in another view.
    MarkFinishStatus(kort::FinishStatus::Done);
    return true;
}

bool ActionMirrorElement::InitDynamicPanelItems()
{
    m_opMirrorBehavior->InitDynamicPanelItems(this);
    return false;
}

void ActionMirrorElement::onEvent(ruvo::INotificationCenterEventArgs* pArgs)
{
    // The behaviour must take in the event first, because FollowAxisMode then asks it for the
    // mode.
    m_opMirrorBehavior->onEvent(pArgs);
    FollowAxisMode();
}

void ActionMirrorElement::FollowAxisMode()
{
    const bool isDrawing = m_status == EnMirrorStatus::DrawAxisStart || m_status == EnMirrorStatus::DrawAxisEnd;
    // Goes on only if the running step belongs to the other mode. In DrawAxisEnd with the mode now
    // set to picking, isDrawing is true and the axis step restarts; in PickAxis with the same mode
    // nothing happens. In Start and Mirror it returns in both modes, so panel events there start
    // no pick.
    if (m_opMirrorBehavior->IsPickAxisMode() ? !isDrawing : m_status != EnMirrorStatus::PickAxis)
        return;
    // The old child has to end before AskForAxis starts the next, and its half-drawn axis must not
    // stay on the screen.
    CancelChildAction();
    CleanupTempGraphicsShape();
    UpdateView();
    AskForAxis();
}

void ActionMirrorElement::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    if (!m_isCancelled)
        return SwitchState(pCurrentView);
    // Cancelling the second axis point goes back to the first one; cancelling in another state
    // ends the command.
    if (m_status == EnMirrorStatus::DrawAxisEnd)
        EnterDrawAxisStartState();
    else
        MarkFinishStatus(kort::FinishStatus::Done);
    CleanupTempGraphicsShape();
    UpdateView();
}

/// Leaves the current state for the one that follows it.
void ActionMirrorElement::SwitchState(kort::IUiView* pCurrentView)
{
    switch (m_status)
    {
    case EnMirrorStatus::Start:
        if (Selection().empty())
            return EnterPickObjectState();
        m_objects = kort::CloneAll(Selection());
        return AskForAxis();
    case EnMirrorStatus::PickObjects:
        return AskForAxis();
    case EnMirrorStatus::DrawAxisStart:
        return EnterDrawAxisEndState();
    case EnMirrorStatus::PickAxis:
    case EnMirrorStatus::DrawAxisEnd:
        // The highlights belong to the finished axis step and are cleared whether the mirroring
        // succeeds or not.
        kort::IHighlights::Get()->Clear();
        if (OnMirrorFinished(pCurrentView))
            MarkFinishStatus(kort::FinishStatus::Done);
        else
            AskForAxis();
        return UpdateView();
    case EnMirrorStatus::Mirror:
        return;
    }
}

void ActionMirrorElement::AskForAxis()
{
    if (m_opMirrorBehavior->IsPickAxisMode())
        EnterPickAxisState();
    else
        EnterDrawAxisStartState();
}

// State and prompt change together here. Setting m_status elsewhere would leave the prompt of the
// former state on show.
void ActionMirrorElement::Enter(EnMirrorStatus status)
{
    m_status = status;
    OnSetPromptMsg(status);
}

void ActionMirrorElement::EnterPickObjectState()
{
    Enter(EnMirrorStatus::PickObjects);
    // The data holds plain pointers to members, which the pick fills in while it runs, so this
    // action must outlive it.
    const kort::PickNodeReferenceExchangeData data{
        .isSingle = false, .pReferences = &m_objects, .pIsPickEnded = &m_isCancelled};
    StartChildAction(kort::IPickNodeReferenceAction::Create(data, m_opMirrorBehavior->CreateObjectPickFilter(GetDoc()),
                                                            NodePickOption(*this)));
}

void ActionMirrorElement::EnterPickAxisState()
{
    Enter(EnMirrorStatus::PickAxis);
    // GetMirrorMatrix takes the first entry, so one left from a refused attempt must not remain.
    m_AxisSelection.clear();
    // The filter also receives the chosen objects, so that a behaviour can let them decide what
    // may serve as an axis.
    StartChildAction(PickOneNode(m_AxisSelection, m_isCancelled,
                                 m_opMirrorBehavior->CreateAxisPickFilter(GetDoc(), m_objects), NodePickOption(*this)));
}

void ActionMirrorElement::EnterDrawAxisStartState()
{
    Enter(EnMirrorStatus::DrawAxisStart);
    CleanupTempGraphicsShape();
    StartPointPick(PickOnePoint(m_axisStart, m_isCancelled, m_pickedPoints));
}

void ActionMirrorElement::EnterDrawAxisEndState()
{
    Enter(EnMirrorStatus::DrawAxisEnd);
    auto opPick = PickOnePoint(m_axisEnd, m_isCancelled, m_pickedPoints,
                               std::bind_front(&ActionMirrorElement::OnPointUpdate, this));
    // The pick is used here before StartPointPick checks it, hence the test; the warning for a
    // null one is left to that method.
    if (opPick)
        opPick->SetReferencePoint(m_axisStart);
    StartPointPick(std::move(opPick));
}

void ActionMirrorElement::StartPointPick(kort::OwnerPtr<kort::IPickPointAction> opPick)
{
    VY_CHECK(opPick, L"opPickPointAction为空");
    opPick->SetCursorType(kort::CursorType::Cross);
    StartChildAction(std::move(opPick));
}

void ActionMirrorElement::OnSetPromptMsg(EnMirrorStatus status)
{
    switch (status)
    {
    case EnMirrorStatus::Start:
        return SetPromptMessage(Tr(L"进入镜像命令"));
    case EnMirrorStatus::PickObjects:
        return SetPromptMessage(Tr(L"拾取对象，按enter键结束"));
    case EnMirrorStatus::PickAxis:
        return SetPromptMessage(Tr(L"拾取镜像轴或镜像平面"));
    case EnMirrorStatus::DrawAxisStart:
        return SetPromptMessage(Tr(L"绘制镜像轴-起点"));
    case EnMirrorStatus::DrawAxisEnd:
        return SetPromptMessage(Tr(L"绘制镜像轴-末点"));
    case EnMirrorStatus::Mirror:
        return SetPromptMessage(Tr(L"镜像变换"));
    }
}

// Replaces the preview as the cursor moves: a line from the axis start to the cursor, with a
// linear dimension laid out in the work plane's coordinate system.
void ActionMirrorElement::OnPointUpdate(kort::IUiView* pCurrentView, const kort::Vector3d& point, const kort::Vector3d&)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    auto opShape = kort::IGraphicsElementShape::Create(kort::RenderLayer::Temporary);
    VY_CHECK(opShape, L"pGrepNode为空");
    opShape->AddChild(LineNode(m_axisStart, point));
    const auto opContext = kort::ITemporaryDimensionContext::CreateLinearContext(
        m_axisStart, point, true, true, GetWorkPlaneCoord(pCurrentView->GetModelView()));
    opShape->AddChild(kort::ITemporaryDimensionManager::Get()->CreateGraphics(*opContext));
    DrawTempGraphicsElementShape(std::move(opShape));
}

bool ActionMirrorElement::OnMirrorFinished(kort::IUiView* pCurrentView)
{
    // The Mirror state covers the message box and the behaviour's work below, so that a panel
    // event arriving meanwhile does not restart the axis step.
    Enter(EnMirrorStatus::Mirror);
    kort::Matrix4d matrix;
    if (!GetMirrorMatrix(matrix))
    {
        ShowBox(L"镜像", L"不支持的拾取类型，无法计算镜像矩阵！");
        return false;
    }
    // A refusal changes nothing and shows no message from here; the false answer makes SwitchState
    // ask for another axis.
    if (!m_opMirrorBehavior->CanMirror(pCurrentView, matrix, m_objects))
        return false;
    m_opMirrorBehavior->OnMirror(pCurrentView, matrix, m_objects);
    return true;
}

// Reads the work plane from the current view at the moment of mirroring. A drawn axis is given by
// its two points, a picked one by the node reference, from which the called function works out the
// matrix. False means that no matrix could be had.
bool ActionMirrorElement::GetMirrorMatrix(kort::Matrix4d& matrix) const
{
    const kort::IUiView* pCurrentView = kort::UiDocumentViewUtils::GetCurrentUiView();
    VY_CHECK(pCurrentView, L"pCurrentView为空", false);
    VY_CHECK(pCurrentView->GetModelView(), L"pCurrentView->GetModelView() 返回空指针", false);
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = pCurrentView->GetModelView()->GetWorkPlane();
    VY_CHECK(opWorkPlane, L"pModelView->GetWorkPlane() 返回空指针", false);

    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // functions of the same name in the namespace.
    if (!m_opMirrorBehavior->IsPickAxisMode())
        return vy::GetMirrorMatrix(opWorkPlane.get(), m_axisStart, m_axisEnd, matrix);
    if (m_AxisSelection.empty())
        return false;
    VY_CHECK(m_AxisSelection.front(), L"m_AxisSelection[0]为空", false);
    return vy::GetMirrorMatrix(GetDoc(), opWorkPlane.get(), *m_AxisSelection.front(), matrix);
}

kort::Coordinate3d ActionMirrorElement::GetWorkPlaneCoord(const kort::IModelView* pModelView)
{
    VY_CHECK(pModelView, L"pModelView为空", {});
    const kort::OwnerPtr<kort::IPlane> opPlane = pModelView->GetWorkPlane();
    VY_CHECK(opPlane, L"pPlane为空", {});
    return opPlane->GetCoordinate();
}

} // namespace

kort::OwnerPtr<kort::IAction> ActionMirrorCreator::Create(kort::OwnerPtr<ActionMirrorInput> opMirrorInput)
{
    VY_CHECK(opMirrorInput, L"opMirrorInput is null", nullptr);
    auto opBehavior = opMirrorInput->GetMirrorActionBehavior();
    // An action is not created without a behaviour, because its panel methods call through the
    // pointer unchecked.
    VY_CHECK(opBehavior, L"opMirrorBehavior is null", nullptr);
    auto opAction = kort::MakeOwner<ActionMirrorElement>();
    opAction->SetMirrorActionBehavior(std::move(opBehavior));
    return opAction;
}

} // namespace vy
