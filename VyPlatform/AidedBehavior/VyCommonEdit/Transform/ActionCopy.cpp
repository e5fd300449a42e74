/*
 * Runs the copy command by letting a child action draw one straight line, whose start and end say
 * how far the copies go. The child calls back into ActionCopy for its prompts, for the finished
 * line and for a line without length. When the line is finished, the selected ids pass through the
 * behaviour's filter and then to the behaviour, which does the copying. The end of the child
 * action ends the command. The behaviour has to be set before the child starts to call back.
 */
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "VyCommonEdit/ActionCopyCreator.h"
#include "vy/ActionDrawStraightElement.h"

namespace vy
{
namespace
{

class ActionCopy final : public VyActionBase
{
public:
    void InitAction(kort::IUiView* pCurrentView) override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

    bool SetCopyActionBehavior(kort::OwnerPtr<IActionCopyBehavior> opBehavior);

private:
    std::wstring DefinePromptMsg(DrawLineStatus status) const;
    kort::ElementId OnLineFinished(kort::IUiView* pCurrentView, const kort::Vector3d& start, const kort::Vector3d& end,
                                   const kort::ISnap*, const kort::ISnap*) const;
    static bool DefineCoincideBehavior(kort::IUiView* pCurrentView);
    static bool IsWorldRayParallelToWorkPlane(const kort::IUiView* pCurrentView);

    kort::OwnerPtr<IActionCopyBehavior> m_opCopyActionBehavior;
};

bool ActionCopy::SetCopyActionBehavior(kort::OwnerPtr<IActionCopyBehavior> opBehavior)
{
    VY_CHECK(opBehavior, L"opBehavior为空", false);
    m_opCopyActionBehavior = std::move(opBehavior);
    return true;
}

void ActionCopy::InitAction(kort::IUiView*)
{
    auto opDraw = kort::MakeOwner<ActionDrawStraightElement>();
    opDraw->SetDrawLineMode(DrawLineMode::Single);
    // The callbacks hold a bare pointer to this action, so it must outlive the child that calls
    // them.
    opDraw->SetOnLineFinishedCallback(std::bind_front(&ActionCopy::OnLineFinished, this));
    opDraw->SetDefinePromptMsgCallback(std::bind_front(&ActionCopy::DefinePromptMsg, this));
    opDraw->SetDefineCoincideBehaviorCallback(DefineCoincideBehavior);
    StartChildAction(std::move(opDraw));
}

void ActionCopy::OnChildActionFinished(kort::IUiView*, const kort::ActionOutput&)
{
    // The output is not looked at: the command ends as Done however the drawing ended.
    MarkFinishStatus(kort::FinishStatus::Done);
    CleanupTempGraphicsShape();
    UpdateView();
}

std::wstring ActionCopy::DefinePromptMsg(DrawLineStatus status) const
{
    using Status = IActionCopyBehavior::CopyActionStatus;
    VY_CHECK(m_opCopyActionBehavior, L"m_opCopyActionBehavior为空", {});
    switch (status)
    {
    case DrawLineStatus::StartPoint:
        return m_opCopyActionBehavior->GetPromptMessage(Status::StartPoint);
    case DrawLineStatus::EndPoint:
        return m_opCopyActionBehavior->GetPromptMessage(Status::EndPoint);
    }
    return {};
}

kort::ElementId ActionCopy::OnLineFinished(kort::IUiView* pCurrentView, const kort::Vector3d& start,
                                           const kort::Vector3d& end, const kort::ISnap*, const kort::ISnap*) const
{
    VY_CHECK(m_opCopyActionBehavior, L"m_opCopyActionBehavior为空", kort::ElementId::InvalidID);
    VY_CHECK(pCurrentView, L"pCurrentView为空", kort::ElementId::InvalidID);
    kort::ElementIds ids;
    for (const auto& opReference : Selection())
    {
        VY_CHECK_ITEM(opReference, L"item为空");
        ids.push_back(opReference->GetElementId());
    }
    // The behaviour is asked twice: first which of the selected ids may be copied, then to copy
    // those. A behaviour can so change the choice without touching the copying.
    m_opCopyActionBehavior->OnLineFinished(pCurrentView, start, end,
                                           m_opCopyActionBehavior->GetElementIdsToBeCopied(pCurrentView, ids));
    return kort::ElementId::InvalidID;
}

bool ActionCopy::DefineCoincideBehavior(kort::IUiView* pCurrentView)
{
    // The ray test picks the wording: a view that looks along its work plane gets the hint about
    // the elevation direction, other views the one about coinciding points. A failed check in the
    // test counts as false and so gives the second hint.
    Notify(kort::NotificationType::Hint, IsWorldRayParallelToWorkPlane(pCurrentView)
                                             ? L"暂不支持在三维视图中的立面方向移动物体，对象已在原位复制。"
                                             : L"起始点与终止点重合，对象已在原位复制。");
    return false;
}

/// A view that looks along its work plane shows the whole plane as one line, so that no height can be drawn in it.
bool ActionCopy::IsWorldRayParallelToWorkPlane(const kort::IUiView* pCurrentView)
{
    VY_CHECK(pCurrentView, L"视图指针无效", false);
    VY_CHECK(pCurrentView->GetModelView(), L"ModelView无效", false);
    const auto opRay = kort::UiViewUtility::WorldPositionToWorldRay(*pCurrentView, kort::Vector3d::Zero);
    const auto opWorkPlane = pCurrentView->GetModelView()->GetWorkPlane();
    VY_CHECK(opWorkPlane, L"工作平面无效", false);
    VY_CHECK(opRay, L"ray为空", false);
    // A ray runs along a plane when it is at right angles to the plane's normal. With the normal
    // (0,0,1), a view along (1,0,0) gives true and a view straight down, (0,0,-1), gives false.
    return kort::Vector3dUtils::IsPerpendicular(opRay->GetDirection(), opWorkPlane->GetNormal(),
                                                kort::Constants::DOUBLE_EPS);
}

} // namespace

kort::OwnerPtr<kort::IAction> ActionCopyCreator::Create(kort::OwnerPtr<ActionCopyInput> opCopyInput)
{
    VY_CHECK(opCopyInput, L"opCopyInput为空", nullptr);
    auto opAction = kort::MakeOwner<ActionCopy>();
    // A null behaviour is refused there and the action is returned without one, which is why the
    // callbacks check the member before they use it.
    opAction->SetCopyActionBehavior(opCopyInput->GetCopyActionBehavior());
    return opAction;
}

} // namespace vy
