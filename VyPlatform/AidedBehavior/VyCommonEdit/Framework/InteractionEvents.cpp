/*
 * Routes an interaction with an element to the handler registered for its kind. Handlers sit in a
 * table of tables, first by the implementation uid of the element and then by event type id.
 * Execute asks the arguments for both keys, tries the element's own uid, then climbs the uid tree
 * to the nearest parent with a handler. At most one handler runs per call.
 */
#include "VyCommonEdit/InteractionEvents.h"

#include "Support/Guards.h"
#include "Support/Unloading.h"

#include <set>
#include <utility>

namespace vy
{

// A null element is reported, but the arguments are still built, so the methods below must cope
// with one.
BaseInteractionEventArgs::BaseInteractionEventArgs(kort::IElement* pElement) : m_pElement(pElement)
{
    VY_CHECK(pElement, L"invalid input args.");
}

const kort::UniIdentity& BaseInteractionEventArgs::GetElementImplementationUid() const
{
    if (!m_pElement)
        return kort::UniIdentity::InvalidUid;
    const kort::IElementBasicInformation* pInfo = m_pElement->GetBasicInformation();
    VY_CHECK(pInfo, L"element baisc information is null.", kort::UniIdentity::InvalidUid);
    return pInfo->GetImplementationUid();
}

kort::IElement* BaseInteractionEventArgs::GetElement()
{
    return m_pElement;
}

IInteractionEventManager* IInteractionEventManager::Get()
{
    return InteractionEventManager::GetInstance();
}

InteractionEventManager* InteractionEventManager::m_pInstance = nullptr;

InteractionEventManager* InteractionEventManager::GetInstance()
{
    // Set by a static's initialiser, so that two first calls cannot race.
    [[maybe_unused]] static const InteractionEventManager* s_pPublished = m_pInstance =
        KeepUntilUnload(new InteractionEventManager, [](InteractionEventManager& manager) {
            // The handlers may still call the add-in as they go.
            const auto tables = std::exchange(manager.m_tables, {});
        });
    return m_pInstance;
}

InteractionEventManager::InteractionEventManager()
{
    // Applies to the outer table; AddHandler sets the same limit on each inner one.
    m_tables.max_load_factor(m_maxLoadFactor);
}

InteractionEventManager::~InteractionEventManager() = default;

bool InteractionEventManager::AddHandler(const kort::UniIdentity& uid, const std::wstring& eventTypeId,
                                         kort::OwnerPtr<IInteractionEventHandler> opHandler)
{
    VY_CHECK(opHandler, L"opHandler is null.", false);
    HandlerTable* pTable = FindTable(uid);
    if (!pTable)
    {
        // The table for a uid is made with its first handler and stays when its last one is
        // deleted.
        pTable = m_tables.emplace(uid.GetGuidString(), kort::MakeOwner<HandlerTable>()).first->second.get();
        pTable->max_load_factor(m_maxLoadFactor);
    }
    // A second handler for the same uid and event type replaces the first.
    pTable->insert_or_assign(eventTypeId, std::move(opHandler));
    return true;
}

bool InteractionEventManager::DeleteHandler(const kort::UniIdentity& uid, const std::wstring& eventTypeId)
{
    HandlerTable* pTable = FindTable(uid);
    return pTable && pTable->erase(eventTypeId) > 0;
}

// Looks at this uid alone; Execute may still find a parent's handler when this answers false.
bool InteractionEventManager::HasHandler(const kort::UniIdentity& uid, const std::wstring& eventTypeId) const
{
    return FindHandler(uid, eventTypeId) != nullptr;
}

void InteractionEventManager::Execute(IInteractionEventArgs* pArgs)
{
    VY_CHECK(pArgs, L"args is null.");
    const kort::UniIdentity& uid = pArgs->GetElementImplementationUid();
    // Held here, since the handler may delete or replace itself.
    std::shared_ptr<IInteractionEventHandler> opHandler = FindHandler(uid, pArgs->GetEventTypeId());
    if (!opHandler)
        opHandler = FindNearestParentHandler(uid, pArgs->GetEventTypeId());
    if (opHandler)
        opHandler->Execute(pArgs);
}

InteractionEventManager::HandlerTable* InteractionEventManager::FindTable(const kort::UniIdentity& uid) const
{
    const auto found = m_tables.find(uid.GetGuidString());
    return found == m_tables.end() ? nullptr : found->second.get();
}

std::shared_ptr<IInteractionEventHandler> InteractionEventManager::FindHandler(const kort::UniIdentity& uid,
                                                                               const std::wstring& eventTypeId) const
{
    const HandlerTable* pTable = FindTable(uid);
    if (!pTable)
        return nullptr;
    const auto found = pTable->find(eventTypeId);
    return found == pTable->end() ? nullptr : found->second;
}

std::shared_ptr<IInteractionEventHandler> InteractionEventManager::FindNearestParentHandler(
    const kort::UniIdentity& uid, const std::wstring& eventTypeId) const
{
    const kort::IUidTree* pTree = kort::IImplementationUidTreeManager::Get()->GetTree();
    VY_CHECK(pTree, L"implementation uid tree is null.", nullptr);
    if (!pTree->Contains(uid))
        return nullptr;

    // Other modules fill the tree, so a chain of parents may break off or run in a circle.
    std::set<kort::Guid> visited;
    // Steps to the parent before searching, so the root's handlers count too. With A under B under
    // the root, it searches B, then the root, and stops. Starting at the root, it searches
    // nothing.
    for (const kort::UniIdentity* pCurrent = &uid; *pCurrent != pTree->GetRoot();)
    {
        pCurrent = &pTree->GetParent(*pCurrent);
        // The starting uid is not in the set yet, so a circle of A and B searches B, then A, and
        // ends when B comes up again.
        if (!pCurrent->IsValid() || !visited.insert(pCurrent->GetGuid()).second)
            return nullptr;
        if (std::shared_ptr<IInteractionEventHandler> opHandler = FindHandler(*pCurrent, eventTypeId))
            return opHandler;
    }
    return nullptr;
}

} // namespace vy
