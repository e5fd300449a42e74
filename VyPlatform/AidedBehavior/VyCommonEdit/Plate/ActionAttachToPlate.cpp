/*
 * Attaches the walls and columns selected at the start to one plate or roof that the user then
 * picks. InitAction copies the selection and starts a child action for the pick; when that ends,
 * OnChildActionFinished leads to AttachToPlate, which changes the instances inside one
 * transaction. The behavior object supplies the panel, the dialog, the attached surface and, if it
 * has one, the pick filter.
 */
#include "VyCommonEdit/ActionAttachToPlate.h"

#include "Plate/ActionAttachToPlateBehavior.h"
#include "Plate/Attachments.h"
#include "Plate/PlatePicking.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "vy/ElementUtils.h"

namespace vy
{
namespace
{

constexpr const wchar_t* COMMAND_NAME = L"墙柱附着到楼板或屋顶";

/// An element that cannot take the settings gets back those that it had.
bool Attach(const kort::IInstance& instance, IStructureAttachment& attachment, const AttachmentSettings& settings)
{
    kort::IRegenerator* pRegenerator = instance.GetDocument()->GetRegenerator();
    VY_CHECK(pRegenerator, L"pRegenerator为空", false);

    // Has to be read before ApplyTo overwrites the attachment, since it is the only record of the
    // old settings.
    const AttachmentSettings before = AttachmentSettings::Of(attachment);
    settings.ApplyTo(attachment);
    // The attach result is read only after a successful regeneration, which is what puts the new
    // settings into effect. Both kinds of failure fall through to the restoring below.
    if (!pRegenerator->Regenerate(instance.GetId()))
        VY_WARN(LumoWallUtils::IsWall(&instance) ? L"墙体更新失败" : L"柱体更新失败");
    else if (attachment.GetAttachResult())
        return true;

    before.ApplyTo(attachment);
    // Brings the element back in line with its restored settings. The outcome does not matter
    // here, as the attachment has failed either way.
    pRegenerator->Regenerate(instance.GetId());
    return false;
}

// With 5 selected, 5 failures give a warning box, 2 give a notification about a part of them, and
// 0 give no message.
void ReportFailures(std::size_t failedCount, std::size_t selectedCount)
{
    if (failedCount == 0)
        return;
    if (failedCount == selectedCount)
        ShowBox(L"警告", L"无法建立附着关系！");
    else
        Notify(kort::NotificationType::Error, L"部分选中对象无法建立附着关系");
}

} // namespace

ActionAttachToPlate::ActionAttachToPlate() : m_opBehavior(kort::MakeOwner<ActionAttachToPlateBehavior>()) {}

// The dialog's input event was given a pointer to this action, which must be withdrawn before the
// action is gone.
ActionAttachToPlate::~ActionAttachToPlate()
{
    RemoveInputEvent();
}

// The order matters: AddInputEvent does nothing without a dialog, so the panel comes first, and
// the selection is copied before the pick starts.
void ActionAttachToPlate::InitAction(kort::IUiView*)
{
    InitDynamicPanel();
    AddInputEvent();
    VY_CHECK(GetDoc(), L"pDbDoc指针为空");
    InitPickedNodeReferences();
    EnterPickPlateState();
}

bool ActionAttachToPlate::OnViewSwitched(kort::IUiView*)
{
    MarkFinishStatus(kort::FinishStatus::Done);
    return true;
}

bool ActionAttachToPlate::PreviewViewSwitched()
{
    return true;
}

void ActionAttachToPlate::InitPickedNodeReferences()
{
    // Clones are kept, so the elements to attach stay known whatever happens to the selection
    // during the plate pick.
    std::ranges::move(kort::CloneAll(Selection()), std::back_inserter(m_pickedNodeReferences));
}

void ActionAttachToPlate::EnterPickPlateState()
{
    OnSetPromptMsg();
    OnSetCursorType();
    // The behavior's own filter goes first; the general plate filter is the fallback when it
    // returns none.
    kort::OwnerPtr<kort::IPickFilter> opFilter = PickFilterOf(m_opBehavior.get(), GetDoc(), m_pickedNodeReferences);
    if (!opFilter)
        opFilter = kort::MakeOwner<AttachToPlatePickFilter>(GetDoc());
    // The picked node and the cancel flag arrive in members, because they are read later, in
    // OnChildActionFinished.
    StartChildAction(PickOneNode(m_nodeReferences, m_isCancelled, std::move(opFilter), NodePickOption(*this)));
}

void ActionAttachToPlate::OnSetPromptMsg()
{
    SetPromptMessage(Tr(L"请点击一个需要附着的目标对象，例如屋顶或楼板。"));
}

void ActionAttachToPlate::OnSetCursorType()
{
    SetCursorType(kort::CursorType::Arrow);
}

void ActionAttachToPlate::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    FinishPlatePick(*this, pCurrentView, m_isCancelled, m_nodeReferences, m_pickedNodeReferences,
                    [this](const kort::IModelView* pCurrent) { AttachToPlate(pCurrent); });
}

void ActionAttachToPlate::AttachToPlate(const kort::IModelView* pCurrent)
{
    VY_CHECK(pCurrent, L"pCurrent为空");
    // Tested before the transaction begins, so a refusal in a 3D view leaves nothing to end.
    if (Is3dView(pCurrent))
        return ShowBox(COMMAND_NAME, L"此视图下暂时不支持墙柱附着到楼板或屋顶操作");
    const kort::IDocument* pDoc = pCurrent->GetDocument();
    VY_CHECK(pDoc, L"pDoc为空");
    const auto opTransaction = BeginTransaction(GetDoc(), COMMAND_NAME);
    VY_CHECK(opTransaction, L"ut为空");

    // With no node picked there is nothing to attach to, and the method leaves without a commit.
    const kort::IGraphicsNodeReference* pPicked = FirstSetOf(m_nodeReferences);
    if (!pPicked)
        return;
    const kort::IElement* pPlate = pDoc->GetElement(pPicked->GetElementId());
    VY_CHECK(pPlate, L"plateElement为空");
    // Both conditions are needed: a roof without a slope profile goes on, and so does a plate.
    if (VyRoofUtils::IsRoof(pPlate) && VyRoofUtils::IsSlopeProfileRoof(pPlate))
        return ShowBox(L"警告", L"无法建立或保持附着关系，屋顶形状不支持。");

    const AttachmentSettings settings{.plateId = pPlate->GetId(), .surface = m_opBehavior->GetAttachedSurface()};
    std::size_t failedCount = 0;
    for (const kort::IInstance* pInstance : InstancesOf(*pDoc, m_pickedNodeReferences))
    {
        const kort::OwnerPtr<IStructureAttachment> opAttachment = AttachmentOf(*pInstance);
        // An instance that has no attachment object is passed over and not counted as a failure.
        if (opAttachment && !Attach(*pInstance, *opAttachment, settings))
            ++failedCount;
    }
    ReportFailures(failedCount, m_pickedNodeReferences.size());
    // Commits even when some instances failed: Attach has put their old settings back, and the
    // successful ones are kept.
    opTransaction->Commit();
}

bool ActionAttachToPlate::InitDynamicPanelItems()
{
    return m_opBehavior->InitDynamicPanelItems(this);
}

std::wstring ActionAttachToPlate::GetDynamicPanelCaption()
{
    return m_opBehavior->GetDynamicPanelCaption();
}

void ActionAttachToPlate::OnPostProcess()
{
    m_opBehavior->OnPostProcess();
}

void ActionAttachToPlate::On(kort::IActionInputEventArgs* pArgs)
{
    m_opBehavior->OnActionInputEvent(pArgs);
}

// When the behavior defines no dialog, the method leaves before creating one and m_opInputDialog
// stays as it was. Otherwise the behavior fills in the title and the controls, and the action
// listens to the new dialog at once.
void ActionAttachToPlate::DefineInputDialog()
{
    std::wstring title = Tr(L"");
    kort::ControlDefinitions controls;
    m_isInputDialogDefined = m_opBehavior->DefineInputDialog(title, controls);
    if (!m_isInputDialogDefined)
        return;
    m_opInputDialog = kort::IActionInputDialog::Create(title, std::move(controls), this);
    AddInputEvent();
}

void ActionAttachToPlate::ClearInputDialog()
{
    m_opInputDialog.reset();
}

// Does nothing while there is no dialog or the dialog has no input event, so it can be called at
// any stage. RemoveInputEvent has the same guard, which lets the destructor call it without a
// dialog.
void ActionAttachToPlate::AddInputEvent()
{
    if (m_opInputDialog && m_opInputDialog->GetInputEvent())
        m_opInputDialog->GetInputEvent()->Add(this);
}

void ActionAttachToPlate::RemoveInputEvent()
{
    if (m_opInputDialog && m_opInputDialog->GetInputEvent())
        m_opInputDialog->GetInputEvent()->Delete(this);
}

} // namespace vy
