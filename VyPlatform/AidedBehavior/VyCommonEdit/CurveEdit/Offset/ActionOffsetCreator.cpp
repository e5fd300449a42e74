#include "VyCommonEdit/ActionOffsetCreator.h"

#include "CurveEdit/Offset/ActionOffsetElement.h"
#include "Support/Guards.h"

namespace vy
{

IActionOffsetBehavior::IActionOffsetBehavior() = default;
IActionOffsetBehavior::IActionOffsetBehavior(const IActionOffsetBehavior&) = default;
IActionOffsetBehavior& IActionOffsetBehavior::operator=(const IActionOffsetBehavior&) = default;
IActionOffsetBehavior::~IActionOffsetBehavior() = default;

ActionOffsetInput::ActionOffsetInput(kort::OwnerPtr<IActionOffsetBehavior> opBehavior)
    : m_opBehavior(std::move(opBehavior))
{
}

ActionOffsetInput::~ActionOffsetInput() = default;

kort::OwnerPtr<IActionOffsetBehavior> ActionOffsetInput::GetOffsetBehavior()
{
    return std::move(m_opBehavior);
}

void ActionOffsetInput::SetOffsetBehavior(kort::OwnerPtr<IActionOffsetBehavior> opBehavior)
{
    m_opBehavior = std::move(opBehavior);
}

kort::OwnerPtr<kort::IAction> ActionOffsetCreator::Create(kort::OwnerPtr<ActionOffsetInput> opActionInput)
{
    VY_CHECK(opActionInput, L"opActionInput为空", nullptr);
    auto opAction = kort::MakeOwner<ActionOffsetElement>();
    opAction->SetActionBehavior(opActionInput->GetOffsetBehavior());
    return opAction;
}

} // namespace vy
