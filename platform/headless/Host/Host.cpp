/*
 * Plays the user at the mouse, keyboard and panel, and reads back what the user would see. Mouse
 * input ends in Send and keys in Press, and both pass through Route, which walks the chain of
 * running actions from the outermost to the innermost. Panel input goes past Route and changes the
 * input's value directly. The actions live in the shared workspace, and selection, highlights and
 * messages are global as well, so the host itself remembers only the last place of the cursor.
 */
#include "headless/Host/Host.h"

#include "headless/Graphics/Nodes.h"
#include "kort/Selection.h"

using namespace kort;

namespace headless
{
namespace
{

ElementIds IdsOf(const NodeReferences& references)
{
    ElementIds ids;
    for (const auto& opReference : references)
        ids.push_back(opReference->GetElementId());
    return ids;
}

/// Offers an input to the actions around the innermost one, and gives it to that unless one of them takes it.
template <class Preview, class Handle>
bool Route(ActionStack& actions, const Preview& preview, const Handle& handle)
{
    bool isHandled = false;
    actions.Call([&] {
        // A copy, since the innermost action is taken off it. The chain runs from the outermost
        // action to the innermost.
        std::vector<ActionBase*> outer = actions.Chain();
        if (outer.empty())
            return;
        ActionBase& innermost = *outer.back();
        outer.pop_back();
        // With A, B and C running, A and then B are asked first, and C handles the input if both
        // decline. Once A takes it, neither B nor C hears of it.
        isHandled = std::ranges::any_of(outer, preview) || handle(innermost, outer);
    });
    return isHandled;
}

} // namespace

Host::Host(const Model& model)
{
    SwitchView(model, model.Plan());
}

Host::~Host()
{
    // The workspace outlives the host, so settings and held keys are put back as well, or the next
    // host would start with them.
    m_workspace.Leave();
    m_workspace.settings = {};
    m_workspace.held = {};
}

bool Host::SwitchView(const Model& model, ElementId viewId)
{
    // With the cursor forgotten, the next button press sends a move first, even at the same place.
    m_cursor.reset();
    return m_workspace.SwitchTo(*model.Doc(), viewId);
}

void Host::Start(OwnerPtr<IAction> opAction)
{
    m_cursor.reset();
    m_workspace.actions.Start(std::move(opAction));
}

bool Host::Send(MouseOperation operation, const Vector3d& point)
{
    View* pView = CurrentView();
    if (!pView)
        return false;
    const bool isMove = operation == &IAction::OnMovePoint;
    const Vector3d cursor = pView->CursorAt(point);
    // An empty cursor differs from every point, so it brings a move too. This goes one level deep,
    // because the inner call is itself a move. In a click at a new place the actions get move,
    // down, up: the release finds the cursor already there.
    if (!isMove && m_cursor != cursor)
        Move(point);
    m_cursor = cursor;

    return Route(
        m_workspace.actions, [&](ActionBase* pOuter) { return pOuter->PreviewMouseEvent(pView, cursor); },
        [&](ActionBase& action, const std::vector<ActionBase*>& outer) {
            const bool isHandled = (action.*operation)(pView, cursor);
            // On a move the outer actions are told afterwards, whether or not the innermost
            // handled it. Other operations loop over an empty list.
            for (ActionBase* pOuter : isMove ? outer : std::vector<ActionBase*>())
                pOuter->OnMoveCallback(pView, cursor);
            return isHandled;
        });
}

bool Host::Move(const Vector3d& point)
{
    return Send(&IAction::OnMovePoint, point);
}

bool Host::ButtonDown(const Vector3d& point)
{
    return Send(&IAction::OnLButtonDown, point);
}

bool Host::ButtonUp(const Vector3d& point)
{
    return Send(&IAction::OnLButtonUp, point);
}

// The release is sent whatever the press answered, and the answer is that of the press.
bool Host::Click(const Vector3d& point)
{
    const bool isHandled = ButtonDown(point);
    ButtonUp(point);
    return isHandled;
}

bool Host::DoubleClick(const Vector3d& point)
{
    Click(point);
    return Send(&IAction::OnLButtonDoubleClick, point);
}

// Keys are routed without an open view too, and the actions then get a null view. As with a click,
// the release always follows, and the answer is that of the press.
bool Host::Press(Key key)
{
    const auto send = [&, code = static_cast<int>(key)](bool (IAction::*operation)(IUiView*, int)) {
        return Route(
            m_workspace.actions, [&](ActionBase* pOuter) { return pOuter->PreviewKeyEvent(CurrentView(), code); },
            [&](ActionBase& action, const auto&) { return (action.*operation)(CurrentView(), code); });
    };
    const bool isHandled = send(&IAction::OnKeyDown);
    send(&IAction::OnKeyUp);
    return isHandled;
}

template <class Input, class Value>
bool Host::ChangePanel(ruvo::ControlId id, const Value& value)
{
    const Panel* pPanel = CurrentPanel();
    if (!pPanel || !pPanel->entries.contains(id))
        return false;
    const Panel::Entry& entry = pPanel->entries.at(id);
    // An input of another type than the caller expects, such as a check box addressed with text,
    // counts as missing.
    auto* pInput = quick_cast<Input>(entry.opInput.get());
    if (!pInput)
        return false;

    // The value is set first, so that both the entry's own handler and the actions' onEvent read
    // the new one. The cast below requires that an action with a panel derives from
    // VyActionBaseWithDynamicPanel.
    m_workspace.actions.Call([&] {
        pInput->SetValue(value);
        if (entry.onChange)
            entry.onChange(pInput);
        ruvo::ValueInputChangeEventArgs args(pInput);
        for (ActionBase* pAction : m_workspace.actions.Chain())
            if (pAction->GetState().panel)
                static_cast<vy::VyActionBaseWithDynamicPanel*>(pAction)->onEvent(&args);
    });
    return true;
}

bool Host::TypeInPanel(ruvo::ControlId id, const std::wstring& text)
{
    return ChangePanel<ruvo::TextValueInput>(id, text);
}

bool Host::CheckInPanel(ruvo::ControlId id, bool isChecked)
{
    return ChangePanel<ruvo::BoolValueInput>(id, isChecked);
}

bool Host::ChooseInPanel(ruvo::ControlId id, int index)
{
    return ChangePanel<ruvo::ChoiceInput>(id, index);
}

Document* Host::CurrentDocument() const
{
    return CurrentView() ? Document::From(CurrentView()->GetUiDocument()->GetDbDocument()) : nullptr;
}

void Host::Select(const ElementIds& ids)
{
    // Replacing by an empty group clears the selection. Ids for which no reference can be made are
    // then passed over.
    ISelection::Get()->ReplaceByGroup(CurrentDocument(), {});
    for (const ElementId id : ids)
        if (const auto opReference = IGraphicsNodeReference::CreateGraphicsElementShapeReference(id))
            ISelection::Get()->Add(CurrentDocument(), *opReference);
}

bool Host::Undo()
{
    m_cursor.reset();
    return CurrentDocument() && CurrentDocument()->Undo();
}

std::wstring Host::Prompt() const
{
    // Later actions overwrite earlier ones, so the innermost prompt that is not empty wins; an
    // inner action without one leaves the outer prompt standing.
    std::wstring prompt;
    for (const ActionBase* pAction : m_workspace.actions.Chain())
        if (std::wstring own = pAction->GetPromptMessage(); !own.empty())
            prompt = std::move(own);
    return prompt;
}

CursorType Host::Cursor() const
{
    return IsRunning() ? m_workspace.actions.Chain().back()->GetCursorType() : CursorType::Arrow;
}

// The outermost panel wins, the reverse of Prompt, and it is the one that ChangePanel works on.
const Panel* Host::CurrentPanel() const
{
    for (const ActionBase* pAction : m_workspace.actions.Chain())
        if (const std::optional<Panel>& panel = pAction->GetState().panel)
            return &*panel;
    return nullptr;
}

// The nodes still belong to the actions' graphics, so the pointers must not outlive them. Preview
// copies its curves and has no such limit.
std::vector<const IGraphicsNode*> Host::PreviewNodes() const
{
    std::vector<const IGraphicsNode*> nodes;
    for (const ActionBase* pAction : m_workspace.actions.Chain())
        if (const auto& opGraphics = pAction->GetState().opTempGraphics)
            std::ranges::copy(LeavesOf(*opGraphics), std::back_inserter(nodes));
    return nodes;
}

std::vector<Curve> Host::Preview() const
{
    std::vector<Curve> curves;
    for (const IGraphicsNode* pNode : PreviewNodes())
        if (const Curve* pCurve = CurveOf(*pNode))
            curves.push_back(*pCurve);
    return curves;
}

ElementIds Host::Selected() const
{
    return IdsOf(ISelection::Get()->GetNodeReferences());
}

ElementIds Host::Highlighted() const
{
    return IdsOf(IHighlights::Get()->GetNodeReferences());
}

// Taking empties the list, so each message is reported once.
std::vector<UserMessage> Host::TakeMessages()
{
    return std::exchange(Messages::Get().user, {});
}

} // namespace headless
