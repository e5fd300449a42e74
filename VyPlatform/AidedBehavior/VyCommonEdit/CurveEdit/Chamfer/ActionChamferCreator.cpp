/*
 * Carries the settings of a chamfer command from the caller to the finished action.
 * `ActionChamferInput` starts with a default behaviour and filter that a caller may replace, and
 * `ActionChamferCreator::Create` passes both on to a new `ActionChamfer`.
 */
#include "VyCommonEdit/ActionChamferCreator.h"

#include "CurveEdit/Chamfer/ActionChamfer.h"
#include "CurveEdit/Chamfer/ChamferPickFilter.h"
#include "Support/Guards.h"

namespace vy
{

// Neither the owner action nor the document is known yet, so both start as null. Until
// `SetDocument` is called, the default filter refuses every element.
ActionChamferInput::ActionChamferInput(ChamferType type)
    : m_opBehavior(kort::MakeOwner<ActionChamferBehavior>(nullptr)),
      m_opPickFilter(kort::MakeOwner<ChamferPickFilter>(nullptr)), m_chamferType(type)
{
}

ActionChamferInput::~ActionChamferInput() = default;

bool ActionChamferInput::SetChamferActionBehavior(kort::OwnerPtr<IActionChamferBehavior> opBehavior)
{
    m_opBehavior = std::move(opBehavior);
    return true;
}

bool ActionChamferInput::SetPickFilter(kort::OwnerPtr<IChamferPickFilter> opPickFilter)
{
    m_opPickFilter = std::move(opPickFilter);
    return true;
}

bool ActionChamferInput::SetChamferType(ChamferType type)
{
    m_chamferType = type;
    return true;
}

// Takes the input by ownership, since its parts go over to the action; each command needs an input
// of its own.
kort::OwnerPtr<kort::IAction> ActionChamferCreator::Create(kort::OwnerPtr<ActionChamferInput> opChamferInput)
{
    VY_CHECK(opChamferInput, L"opChamferInput为空", nullptr);
    auto opAction = kort::MakeOwner<ActionChamfer>(opChamferInput->GetChamferType());
    VY_CHECK(opAction, L"opChamferAction为空", nullptr);
    opAction->SetChamferActionBehavior(opChamferInput->GetChamferActionBehavior());
    opAction->SetPickFilter(opChamferInput->GetPickFilter());
    return opAction;
}

} // namespace vy
