#pragma once

#include "kort/UiView.h"
#include "vy/ActionBase.h"

#include <optional>

namespace headless
{

struct Panel
{
    struct Entry
    {
        kort::OwnerPtr<ruvo::ValueInputBase> opInput;
        vy::VyActionBaseWithDynamicPanel::ChangeCallback onChange;
    };

    std::wstring caption;
    std::map<ruvo::ControlId, Entry> entries;
};

} // namespace headless

struct kort::ActionBase::State
{
    IUiDocument* pUiDocument = nullptr;
    std::wstring commandId;
    std::wstring prompt;
    CursorType cursorType = CursorType::Arrow;
    OwnerPtr<IGraphicsNodeGroup> opTempGraphics;
    std::optional<headless::Panel> panel;

    OwnerPtr<ActionBase> opChild;
    bool isInitialised = false;
    bool hasStartedChildInThisCall = false;
    std::optional<FinishStatus> finishStatus;
};

namespace headless
{

/// The running command and its children.
///
/// Actions only note what they want: to end, or to have a child. The stack carries that out after their call has
/// returned, and destroys what has left it last of all.
class KORT_API ActionStack
{
public:
    /// From the command inwards.
    std::vector<kort::ActionBase*> Chain() const;
    /// How the last command ended.
    std::optional<kort::FinishStatus> LastStatus() const { return m_lastStatus; }

    /// Cancels the command that is running, if any, and starts this one.
    void Start(kort::OwnerPtr<kort::IAction> opAction);
    void Cancel();
    /// The way into the actions for all input.
    void Call(const std::function<void()>& call);

    /// Keeps an action that has left the stack until nothing is running.
    void Retire(kort::OwnerPtr<kort::ActionBase> opAction);
    /// The same for a panel that is replaced, maybe by one of its own callbacks. Its entries stay at their addresses.
    void Retire(Panel panel) { m_retiredPanels.push_back(std::move(panel)); }
    /// Empty, with an assertion, for an action that is not built on `kort::ActionBase`.
    static kort::OwnerPtr<kort::ActionBase> Adopt(kort::OwnerPtr<kort::IAction> opAction);

private:
    void BeginCall() const;
    /// Carries out one wish. False when there is none left.
    bool Step();

    kort::OwnerPtr<kort::ActionBase> m_opCommand;
    std::vector<kort::OwnerPtr<kort::ActionBase>> m_retired;
    std::vector<Panel> m_retiredPanels;
    std::optional<kort::FinishStatus> m_lastStatus;
    bool m_isInCall = false;
};

} // namespace headless
