/*
 * Keeps what an action asks for in its State, where the action stack finds it. Marking a finish or
 * starting a child only leaves a note there, and children and panels that are replaced go to the
 * stack to be destroyed later. Keys, prompt, cursor and temporary graphics work on the same state.
 * A dynamic panel is filled through the Add functions, which succeed only once InitDynamicPanel
 * has put an empty panel in place.
 */
#include "headless/Interaction/Workspace.h"

using headless::Workspace;

namespace kort
{

ActionBase::ActionBase() : m_opState(MakeOwner<State>()) {}

// State must be a complete type here, since destroying the action destroys the state it owns.
ActionBase::~ActionBase() = default;

void ActionBase::ActionCancelled()
{
    MarkFinishStatus(FinishStatus::Cancelled);
}

ActionOutput ActionBase::GetActionOutput() const
{
    // An action asked for its output before it has noted a status counts as cancelled.
    return {m_opState->finishStatus.value_or(FinishStatus::Cancelled)};
}

bool ActionBase::OnKeyDown(IUiView*, int key)
{
    const auto pressed = static_cast<Key>(key);
    // Escape cancels in any case, Enter and Space only if the settings say so. The answer tells
    // whether the key was used.
    const bool cancels =
        pressed == Key::Escape || (IsReturnKeyNeedCanceled() && (pressed == Key::Enter || pressed == Key::Space));
    if (cancels)
        ActionCancelled();
    return cancels;
}

std::wstring ActionBase::GetPromptMessage() const
{
    return m_opState->prompt;
}

void ActionBase::SetPromptMessage(const std::wstring& message)
{
    m_opState->prompt = message;
}

void ActionBase::SetCommandId(const std::wstring& commandId)
{
    m_opState->commandId = commandId;
}

std::wstring ActionBase::GetCommandId() const
{
    return m_opState->commandId;
}

void ActionBase::SetUiDocument(IUiDocument* pUiDocument)
{
    m_opState->pUiDocument = pUiDocument;
}

IDocument* ActionBase::GetDoc() const
{
    // Null until the stack sets the UI document, which it does just before InitAction, so a
    // constructor cannot rely on it.
    return m_opState->pUiDocument ? m_opState->pUiDocument->GetDbDocument() : nullptr;
}

void ActionBase::SetCursorType(CursorType type)
{
    m_opState->cursorType = type;
    if (IUiView* pView = UiDocumentViewUtils::GetCurrentUiView())
        pView->SetCursorImage({});
}

CursorType ActionBase::GetCursorType() const
{
    return m_opState->cursorType;
}

void ActionBase::MarkFinishStatus(FinishStatus status)
{
    // A child started earlier in the same call wins: the status is dropped, not postponed, and the
    // action has to mark it again once the child has ended.
    if (!m_opState->hasStartedChildInThisCall)
        m_opState->finishStatus = status;
}

void ActionBase::StartChildAction(OwnerPtr<IAction> opChild)
{
    // The old child is retired without a call to its ActionCancelled. If Adopt answers null, the
    // flag stays false and a finish in this call still counts.
    CancelChildAction();
    m_opState->opChild = headless::ActionStack::Adopt(std::move(opChild));
    m_opState->hasStartedChildInThisCall = m_opState->opChild != nullptr;
}

void ActionBase::CancelChildAction()
{
    Workspace::Instance().actions.Retire(std::move(m_opState->opChild));
    m_opState->hasStartedChildInThisCall = false;
}

void ActionBase::UpdateView() const
{
    if (const IUiView* pView = UiDocumentViewUtils::GetCurrentUiView())
        pView->GetCanvas()->Refresh();
}

void ActionBase::DrawTempGraphicsElementShape(OwnerPtr<IGraphicsElementShape> opShape)
{
    m_opState->opTempGraphics = std::move(opShape);
}

void ActionBase::DrawTempGraphicsNodeGroup(OwnerPtr<IGraphicsNodeGroup> opGroup)
{
    // Shares one slot with the element shape, so drawing either one replaces the other.
    m_opState->opTempGraphics = std::move(opGroup);
}

void ActionBase::CleanupTempGraphicsShape()
{
    m_opState->opTempGraphics.reset();
}

bool ActionBase::IsCtrlKeyPressed()
{
    return Workspace::Instance().held.ctrl;
}

bool ActionBase::IsShiftKeyPressed()
{
    return Workspace::Instance().held.shift;
}

bool ActionBase::IsMButtonPressed()
{
    return Workspace::Instance().held.middleButton;
}

bool ActionBase::IsReturnKeyNeedCanceled()
{
    return Workspace::Instance().settings.returnKeyCancels;
}

} // namespace kort

namespace vy
{
namespace
{

template <class Input, class... Content>
bool AddInput(const kort::ActionBase& action, VyActionBaseWithDynamicPanel::ChangeCallback onChange, ruvo::ControlId id,
              const Content&... content)
{
    std::optional<headless::Panel>& panel = action.GetState().panel;
    // False without a panel, and for an id that is already in it, where emplace keeps the first
    // entry.
    return panel &&
           panel->entries
               .emplace(id, headless::Panel::Entry{kort::MakeOwner<Input>(id, content...), std::move(onChange)})
               .second;
}

} // namespace

bool VyActionBaseWithDynamicPanel::InitDynamicPanel()
{
    // The new panel has to be in place before the items are added, because AddInput refuses
    // without one. The first time there is no old panel to retire.
    if (std::optional<headless::Panel> old = std::exchange(GetState().panel, headless::Panel()))
        Workspace::Instance().actions.Retire(std::move(*old));
    InitDynamicPanelItems();
    GetState().panel->caption = GetDynamicPanelCaption();
    OnPostProcess();
    return true;
}

bool VyActionBaseWithDynamicPanel::AddTextValueInput(ruvo::ControlId id, const std::wstring& label,
                                                     const std::wstring& text, ChangeCallback onChange)
{
    return AddInput<ruvo::TextValueInput>(*this, std::move(onChange), id, label, text);
}

bool VyActionBaseWithDynamicPanel::AddBoolValueInput(ruvo::ControlId id, const std::wstring& label, bool value,
                                                     ChangeCallback onChange)
{
    return AddInput<ruvo::BoolValueInput>(*this, std::move(onChange), id, label, value);
}

bool VyActionBaseWithDynamicPanel::AddListValueInput(ruvo::ControlId id, const std::wstring& label,
                                                     const std::vector<std::wstring>& items, int index,
                                                     ChangeCallback onChange)
{
    return AddInput<ruvo::ListValueInput>(*this, std::move(onChange), id, label, items, index);
}

bool VyActionBaseWithDynamicPanel::AddBoolValueInputGroup(ruvo::ControlId id, const std::wstring& label,
                                                          const std::vector<std::wstring>& items, ruvo::GroupStyle,
                                                          int index, ChangeCallback onChange)
{
    return AddInput<ruvo::BoolValueInputGroup>(*this, std::move(onChange), id, label, items, index);
}

} // namespace vy
