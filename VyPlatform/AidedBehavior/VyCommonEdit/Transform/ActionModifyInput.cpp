/*
 * Carries the settings of a modify action from the code that sets them up to the code that runs
 * it: pick target, filters, post-processing event and handlers, drag behavior and three flags. The
 * setters take over the objects they are given, and the matching getters move them out again, so
 * each object can be fetched once. The flags are plain values that can be read repeatedly.
 */
#include "VyCommonEdit/ActionModifyInput.h"

namespace vy
{

ActionModifyInput::ActionModifyInput(bool isMoveAllowed, bool allowHighlightOnly, bool selectByFaceInterior)
    : m_isMoveAllowed(isMoveAllowed), m_allowHighlightOnly(allowHighlightOnly),
      m_selectByFaceInterior(selectByFaceInterior)
{
}

ActionModifyInput::~ActionModifyInput() = default;

kort::OwnerPtr<kort::IPickTarget> ActionModifyInput::GetPickTarget()
{
    // Moves the member out, as the other getters of owned objects do. The caller becomes the owner
    // and has to keep the object if it is needed again.
    return std::move(m_opPickTarget);
}

kort::OwnerPtr<kort::IPickFilter> ActionModifyInput::GetPickFilter()
{
    return std::move(m_opPickFilter);
}

kort::OwnerPtr<kort::IPickFilter> ActionModifyInput::GetPickFilterForLocalSnap()
{
    return std::move(m_opPickFilterForLocalSnap);
}

kort::OwnerPtr<kort::IPickFilter> ActionModifyInput::GetPickFilterForRemoteSnap()
{
    return std::move(m_opPickFilterForRemoteSnap);
}

kort::OwnerPtr<kort::IPickEvent> ActionModifyInput::GetPickPostProcessEvent()
{
    return std::move(m_opPickPostProcessEvent);
}

kort::OwnerPtr<IActionModifyBehavior> ActionModifyInput::GetActionModifyBehavior()
{
    return std::move(m_opActionModifyBehavior);
}

std::vector<kort::OwnerPtr<kort::IPickEventHandler>> ActionModifyInput::GetPickPostProcessEventHandler()
{
    // The exchange leaves an empty list behind, so handlers added later start a new one and don't
    // mix with those already handed out.
    return std::exchange(m_postProcessHandlers, {});
}

void ActionModifyInput::SetPickTarget(kort::OwnerPtr<kort::IPickTarget> opTarget)
{
    // Replaces a target that was set before and not yet fetched.
    m_opPickTarget = std::move(opTarget);
}

void ActionModifyInput::SetPickFilter(kort::OwnerPtr<kort::IPickFilter> opFilter)
{
    m_opPickFilter = std::move(opFilter);
}

void ActionModifyInput::SetPickFilterForLocalSnap(kort::OwnerPtr<kort::IPickFilter> opFilter)
{
    m_opPickFilterForLocalSnap = std::move(opFilter);
}

void ActionModifyInput::SetPickFilterForRemoteSnap(kort::OwnerPtr<kort::IPickFilter> opFilter)
{
    m_opPickFilterForRemoteSnap = std::move(opFilter);
}

void ActionModifyInput::SetPickPostProcessEvent(kort::OwnerPtr<kort::IPickEvent> opEvent)
{
    m_opPickPostProcessEvent = std::move(opEvent);
}

void ActionModifyInput::SetActionModifyBehavior(kort::OwnerPtr<IActionModifyBehavior> opBehavior)
{
    m_opActionModifyBehavior = std::move(opBehavior);
}

void ActionModifyInput::AddPickPostProcessEventHandler(kort::OwnerPtr<kort::IPickEventHandler> opHandler)
{
    // Handlers add up in the order of the calls, whereas the setters above replace what they hold.
    m_postProcessHandlers.push_back(std::move(opHandler));
}

bool ActionModifyInput::IsMoveAllowed() const
{
    return m_isMoveAllowed;
}

bool ActionModifyInput::IsPickingHighlightOnlyGraphicsNodeAllowed() const
{
    return m_allowHighlightOnly;
}

bool ActionModifyInput::IsSelectByFaceInteriorEnabled() const
{
    return m_selectByFaceInterior;
}

void ActionModifyInput::SetIsMoveAllowed(bool isAllowed)
{
    m_isMoveAllowed = isAllowed;
}

void ActionModifyInput::SetIsPickingHighlightOnlyGraphicsNodeAllowed(bool isAllowed)
{
    m_allowHighlightOnly = isAllowed;
}

bool ActionModifyInput::SetSelectByFaceInteriorEnabled(bool isEnabled)
{
    m_selectByFaceInterior = isEnabled;
    // True for either value, so the result says nothing about the earlier setting.
    return true;
}

} // namespace vy
