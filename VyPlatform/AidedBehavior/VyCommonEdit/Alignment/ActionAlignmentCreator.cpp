/*
 * Passes the alignment behaviour from an input object into a new ActionAlignment, moving ownership
 * at each step.
 */
#include "VyCommonEdit/ActionAlignmentCreator.h"

#include "Alignment/ActionAlignment.h"
#include "Support/Guards.h"

namespace vy
{

void ActionAlignmentInput::SetAlignmentActionBehavior(kort::OwnerPtr<IActionAlignmentBehavior> opBehavior)
{
    m_opAlignmentBehavior = std::move(opBehavior);
}

kort::OwnerPtr<IActionAlignmentBehavior> ActionAlignmentInput::GetAlignmentActionBehavior()
{
    // Moves the behaviour out and leaves the input without it, so one input equips one action
    // unless it is set again.
    return std::move(m_opAlignmentBehavior);
}

kort::OwnerPtr<kort::IAction> ActionAlignmentCreator::Create(kort::OwnerPtr<ActionAlignmentInput> opAlignmentInput)
{
    VY_CHECK(opAlignmentInput, L"opAlignmentInput为空", nullptr);
    auto opAction = kort::MakeOwner<ActionAlignment>();
    opAction->SetAlignmentActionBehavior(opAlignmentInput->GetAlignmentActionBehavior());
    return opAction;
}

} // namespace vy
