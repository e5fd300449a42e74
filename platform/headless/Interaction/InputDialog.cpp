/*
 * Plays the user's part in a dialog: each change sets the control first and then sends an input
 * event, so handlers that read the control find the new value. Tell sends the event through the
 * action stack, which then carries out what the handlers ask of the actions. The dialog is listed
 * in the workspace from construction to destruction.
 */
#include "headless/Interaction/InputDialog.h"

#include "headless/Interaction/Workspace.h"
#include "kort/StringUtil.h"

using namespace kort;

namespace headless
{

InputDialog::InputDialog(std::wstring title, ControlDefinitions controls)
    : m_title(std::move(title)), m_controls(std::move(controls))
{
    Workspace::Instance().dialogs.push_back(this);
}

InputDialog::~InputDialog()
{
    std::erase(Workspace::Instance().dialogs, this);
}

bool InputDialog::Type(const std::wstring& id, const std::wstring& text)
{
    auto* pEdit = Find<ILineEditDefinition>(id);
    if (!pEdit || !pEdit->IsEnabled())
        return false;
    pEdit->SetText(text);
    // Text that is not a number is stored as typed, but reported as NaN.
    Tell(id, StringUtil::ToDouble(text).value_or(std::numeric_limits<double>::quiet_NaN()));
    return true;
}

bool InputDialog::Check(const std::wstring& groupId, const std::wstring& boxId, bool isChecked)
{
    auto* pGroup = Find<ICheckBoxGroupDefinition>(groupId);
    if (!pGroup || !pGroup->GetCheckState(boxId))
        return false;
    pGroup->SetCheckState(boxId, isChecked ? CheckState::Checked : CheckState::Unchecked);
    // The event names group and box together: box "b" in group "a" is reported as "a_b".
    Tell(groupId + L"_" + boxId, isChecked);
    return true;
}

bool InputDialog::Choose(const std::wstring& id, int index)
{
    auto* pCombo = Find<IComboBoxDefinition>(id);
    if (!pCombo)
        return false;
    pCombo->SetCurrentIndex(index);
    Tell(id, index);
    return true;
}

void InputDialog::Tell(const std::wstring& id, IActionInputEventArgs::Value value)
{
    // A handler may close the dialog, so the event runs on a copy of its list.
    HandlerList<IActionInputEventHandler> handlers = m_handlers;
    IActionInputEventArgs args(id, value);
    // The dialog may be gone when this returns, so neither this method nor its callers touch a
    // member afterwards.
    Workspace::Instance().actions.Call([&] { handlers.Dispatch(&args); });
}

} // namespace headless

namespace kort
{

OwnerPtr<IActionInputDialog> IActionInputDialog::Create(const std::wstring& title, ControlDefinitions controls,
                                                        IAction*)
{
    return MakeOwner<headless::InputDialog>(title, std::move(controls));
}

std::optional<CheckState> ICheckBoxGroupDefinition::GetCheckState(const std::wstring& id) const
{
    const auto found = m_boxes.find(id);
    // Empty for an unknown box, which Check relies on to refuse it.
    return found == m_boxes.end() ? std::nullopt : std::optional(found->second.state);
}

void ICheckBoxGroupDefinition::SetCheckState(const std::wstring& id, CheckState state)
{
    if (const auto found = m_boxes.find(id); found != m_boxes.end())
        found->second.state = state;
}

} // namespace kort
