/*
 * Runs the chain of actions from the command down to its innermost child. Start and Cancel go
 * through Call, whose outermost level repeats Step until no action has a wish left. What leaves
 * the chain goes to Retire and is destroyed only then, so that an action is not deleted while one
 * of its own methods is running.
 */
#include "headless/Interaction/ActionStack.h"

#include "kort/Diagnostics.h"

using namespace kort;

namespace headless
{

std::vector<ActionBase*> ActionStack::Chain() const
{
    std::vector<ActionBase*> chain;
    for (ActionBase* pAction = m_opCommand.get(); pAction; pAction = pAction->GetState().opChild.get())
        chain.push_back(pAction);
    return chain;
}

OwnerPtr<ActionBase> ActionStack::Adopt(OwnerPtr<IAction> opAction)
{
    const bool isUsable = dynamic_cast<ActionBase*>(opAction.get()) != nullptr;
    KORT_ASSERT(isUsable, L"only an ActionBase can be started");
    return OwnerPtr<ActionBase>(isUsable ? static_cast<ActionBase*>(opAction.release()) : nullptr);
}

void ActionStack::Start(OwnerPtr<IAction> opAction)
{
    Cancel();
    Call([&] {
        m_opCommand = Adopt(std::move(opAction));
        m_lastStatus.reset();
    });
}

void ActionStack::Cancel()
{
    if (!m_opCommand)
        return;
    Call([&] {
        m_opCommand->ActionCancelled();
        m_lastStatus = FinishStatus::Cancelled;
        Retire(std::move(m_opCommand));
    });
}

void ActionStack::Call(const std::function<void()>& call)
{
    // A call made from inside an action just runs; the outermost one does the steps and the
    // clean-up.
    if (m_isInCall)
        return call();

    struct Scope
    {
        ~Scope() { isInCall = false; }
        bool& isInCall;
    } scope{m_isInCall = true};

    BeginCall();
    call();
    while (Step())
    {
    }
    m_retiredPanels.clear();
    // The list is emptied first, since a destructor may retire more actions. Those wait for the
    // end of the next outermost call.
    for (OwnerPtr<ActionBase>& opAction : std::exchange(m_retired, {}))
        opAction.reset();
}

void ActionStack::Retire(OwnerPtr<ActionBase> opAction)
{
    if (!opAction)
        return;
    // A child points into its parent, so it goes first.
    Retire(std::move(opAction->GetState().opChild));
    m_retired.push_back(std::move(opAction));
}

void ActionStack::BeginCall() const
{
    for (const ActionBase* pAction : Chain())
        pAction->GetState().hasStartedChildInThisCall = false;
}

bool ActionStack::Step()
{
    BeginCall();
    IUiView* pView = UiDocumentViewUtils::GetCurrentUiView();
    ActionBase* pParent = nullptr;
    // Goes from the outside in, so a finished parent takes its children with it. Each change ends
    // the step, as the chain copied here is then out of date. A new command that starts one child
    // takes two steps for the two InitAction calls, and a third finds nothing to do.
    for (ActionBase* pAction : Chain())
    {
        ActionBase::State& state = pAction->GetState();
        if (state.finishStatus)
        {
            const ActionOutput output = pAction->GetActionOutput();
            // The child leaves its slot before the parent hears of it, so the parent can start the
            // next child at once.
            Retire(std::move(pParent ? pParent->GetState().opChild : m_opCommand));
            if (pParent)
                pParent->OnChildActionFinished(pView, output);
            else
                m_lastStatus = output.status;
            return true;
        }
        if (!std::exchange(state.isInitialised, true))
        {
            pAction->SetUiDocument(UiDocumentViewUtils::GetCurrentUiDocument());
            pAction->InitAction(pView);
            return true;
        }
        pParent = pAction;
    }
    return false;
}

} // namespace headless
