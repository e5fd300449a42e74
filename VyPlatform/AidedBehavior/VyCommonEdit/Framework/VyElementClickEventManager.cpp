/*
 * Keeps click handlers by event type and passes each event to those of its type, in the order they
 * were added. Entries are shared, so that SendEvent can finish its loop while a handler changes
 * the map. The isDeleted flag tells such a running loop to stop.
 */
#include "Support/Guards.h"
#include "Support/Unloading.h"
#include "VyCommonEdit/ElementClickEvents.h"

#include <utility>
#include <vector>

namespace vy
{
namespace
{

class VyElementClickEventManager final : public IVyElementClickEventManager
{
public:
    bool AddClickEventHandler(const std::wstring& eventTypeId,
                              kort::OwnerPtr<IVyElementClickEventHandler> opHandler) override
    {
        VY_CHECK(opHandler, L"opEvent为空.", false);
        VY_CHECK(!eventTypeId.empty(), L"eventTypeId为空.", false);
        std::shared_ptr<Entry>& entry = m_entries[eventTypeId];
        if (!entry)
            entry = std::make_shared<Entry>();
        // May reallocate the vector during a SendEvent loop; the handler objects themselves stay
        // where they are, as only their pointers move.
        entry->handlers.push_back(std::move(opHandler));
        return true;
    }

    bool DeleteClickEventHandler(const std::wstring& eventTypeId) override
    {
        // Taking the entry out of the map hides it from later events, and the flag stops a loop
        // that still shares it. An unknown type is no error.
        if (const auto node = m_entries.extract(eventTypeId))
            node.mapped()->isDeleted = true;
        return true;
    }

    bool HasClickEventHandler(const std::wstring& eventTypeId) const override
    {
        return m_entries.contains(eventTypeId);
    }

    void SendEvent(IVyElementClickEvent* pEvent) override
    {
        VY_CHECK(pEvent, L"pElementClickEvent为空.");
        const auto found = m_entries.find(pEvent->GetClickEventTypeId());
        if (found == m_entries.end())
            return;
        ICommandInteractionEventArgs* pArgs = pEvent->GetEventArgs();
        VY_CHECK(pArgs, L"pArgs为空.");

        // A handler may add or delete handlers, itself among them: hence the share in the entry, and the index.
        const std::shared_ptr<const Entry> entry = found->second;
        // Fixed before the loop, so a handler added meanwhile waits for the next event: with 2
        // handlers, the first of which adds a third, only 2 are called.
        const std::size_t count = entry->handlers.size();
        for (std::size_t i = 0; i < count && !entry->isDeleted; ++i)
        {
            entry->handlers[i]->On(pArgs);
            // A handled event goes no further unless its arguments ask to continue.
            if (pArgs->IsHandled() && !pArgs->IsContinueDispatch())
                break;
        }
    }

    /// The handlers may still call the add-in as they go.
    void DropAllHandlers()
    {
        // The map is emptied before any handler is destroyed, so a call back into this manager
        // from a destructor meets a valid, empty map. The handlers die with the local at the end.
        const auto entries = std::exchange(m_entries, {});
        for (const auto& [eventTypeId, entry] : entries)
            entry->isDeleted = true;
    }

private:
    /// The handlers of one event type; never none.
    struct Entry
    {
        std::vector<kort::OwnerPtr<IVyElementClickEventHandler>> handlers;
        bool isDeleted = false;
    };

    std::map<std::wstring, std::shared_ptr<Entry>> m_entries;
};

} // namespace

IVyElementClickEventManager* IVyElementClickEventManager::Get()
{
    static auto* const s_pManager =
        KeepUntilUnload(new VyElementClickEventManager, &VyElementClickEventManager::DropAllHandlers);
    return s_pManager;
}

} // namespace vy
