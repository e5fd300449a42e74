#pragma once

#include "headless/Foundation/Messages.h"
#include "headless/Host/Model.h"
#include "headless/Interaction/InputDialog.h"
#include "headless/Interaction/Workspace.h"

namespace headless
{

/// The user's side of the application: what the user does, and what the user would see. There is one at a time.
///
/// Places are given as points of the model. The cursor goes to where the current view shows the point.
class KORT_API Host
{
public:
    /// Opens the model's plan.
    explicit Host(const Model& model);
    Host(const Host&) = delete;
    ~Host();

    bool SwitchView(const Model& model, ElementId viewId);
    /// Null while no view is open.
    View* CurrentView() const { return m_workspace.CurrentView(); }
    Workspace::Settings& Settings() { return m_workspace.settings; }

    /// Cancels the running command first.
    void Start(kort::OwnerPtr<kort::IAction> opAction);

    template <class Action, class... Args>
    void Start(Args&&... args)
    {
        Start(kort::MakeOwner<Action>(std::forward<Args>(args)...));
    }

    // Each input answers whether an action handled it.
    bool Move(const Vector3d& point);
    /// At a new place, these are preceded by a move there, as with a mouse.
    bool ButtonDown(const Vector3d& point);
    bool ButtonUp(const Vector3d& point);
    bool Click(const Vector3d& point);
    bool DoubleClick(const Vector3d& point);
    bool Press(kort::Key key);
    void Hold(const Workspace::Held& held) { m_workspace.held = held; }

    // These three answer false when the panel has no such input.
    bool TypeInPanel(ruvo::ControlId id, const std::wstring& text);
    bool CheckInPanel(ruvo::ControlId id, bool isChecked);
    bool ChooseInPanel(ruvo::ControlId id, int index);

    /// Replaces the selection by these elements, in this order.
    void Select(const ElementIds& ids);
    /// In the current document.
    bool Undo();

    bool IsRunning() const { return !m_workspace.actions.Chain().empty(); }
    std::optional<kort::FinishStatus> LastStatus() const { return m_workspace.actions.LastStatus(); }
    std::wstring Prompt() const;
    kort::CursorType Cursor() const;
    /// Null when the command has none.
    const Panel* CurrentPanel() const;
    InputDialog* Dialog() const { return m_workspace.dialogs.empty() ? nullptr : m_workspace.dialogs.back(); }
    /// The nodes that the running actions have drawn, and the curves among them.
    std::vector<const kort::IGraphicsNode*> PreviewNodes() const;
    std::vector<Curve> Preview() const;
    ElementIds Selected() const;
    ElementIds Highlighted() const;
    const std::vector<Vector3d>& Locators() const { return m_workspace.locators; }
    /// What the user was told since this was last called.
    std::vector<UserMessage> TakeMessages();

private:
    using MouseOperation = bool (kort::IAction::*)(kort::IUiView*, const Vector3d&);

    bool Send(MouseOperation operation, const Vector3d& point);
    template <class Input, class Value>
    bool ChangePanel(ruvo::ControlId id, const Value& value);
    Document* CurrentDocument() const;

    Workspace& m_workspace = Workspace::Instance();
    /// Empty when what lies under the cursor may have changed.
    std::optional<Vector3d> m_cursor;
};

} // namespace headless
