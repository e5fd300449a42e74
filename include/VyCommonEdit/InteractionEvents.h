#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/Element.h"

#include <memory>
#include <unordered_map>

// Events about one element, each routed to one handler by the element's implementation type and the event's type.
namespace vy
{

// The arguments of commands hide `GetEventTypeId` on purpose: see `StaticId`. GCC reports that here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"

class VY_API IInteractionEventArgs : public kort::IObject
{
    KORT_OBJECT(IInteractionEventArgs, IObject)

    virtual const kort::UniIdentity& GetElementImplementationUid() const = 0;
    virtual kort::IElement* GetElement() = 0;
    virtual const std::wstring& GetEventTypeId() const = 0;
};

#pragma GCC diagnostic pop

/// Arguments about an element that outlives them. Without one they answer null and the invalid uid.
class VY_API BaseInteractionEventArgs : public virtual IInteractionEventArgs
{
    KORT_OBJECT(BaseInteractionEventArgs, IInteractionEventArgs)

    explicit BaseInteractionEventArgs(kort::IElement* pElement);

    const kort::UniIdentity& GetElementImplementationUid() const override;
    kort::IElement* GetElement() override;

private:
    kort::IElement* m_pElement;
};

class VY_API IInteractionEventHandler : public kort::IObject
{
    KORT_OBJECT(IInteractionEventHandler, IObject)

    virtual void Execute(IInteractionEventArgs* pArgs) = 0;
};

/// Owns at most one handler for each pair of an implementation type and an event type.
class VY_API IInteractionEventManager : public kort::IObject
{
    KORT_OBJECT(IInteractionEventManager, IObject)

    static IInteractionEventManager* Get();

    /// Replaces the pair's earlier handler, which goes as with `DeleteHandler`. False for an empty handler.
    virtual bool AddHandler(const kort::UniIdentity& uid, const std::wstring& eventTypeId,
                            kort::OwnerPtr<IInteractionEventHandler> opHandler) = 0;
    /// Destroys the pair's handler at once, or when it returns if it is running. False when it has none.
    virtual bool DeleteHandler(const kort::UniIdentity& uid, const std::wstring& eventTypeId) = 0;
    /// For exactly this type: its ancestors do not count.
    virtual bool HasHandler(const kort::UniIdentity& uid, const std::wstring& eventTypeId) const = 0;
    /// Calls the handler of the element's own type, or else that of its nearest ancestor that has one.
    virtual void Execute(IInteractionEventArgs* pArgs) = 0;
};

class VY_API InteractionEventManager : public IInteractionEventManager
{
    KORT_OBJECT(InteractionEventManager, IInteractionEventManager)

    static InteractionEventManager* GetInstance();

    InteractionEventManager();
    ~InteractionEventManager() override;

    bool AddHandler(const kort::UniIdentity& uid, const std::wstring& eventTypeId,
                    kort::OwnerPtr<IInteractionEventHandler> opHandler) override;
    bool DeleteHandler(const kort::UniIdentity& uid, const std::wstring& eventTypeId) override;
    bool HasHandler(const kort::UniIdentity& uid, const std::wstring& eventTypeId) const override;
    void Execute(IInteractionEventArgs* pArgs) override;

private:
    /// By the event type id. Shared, so that a handler that is replaced or deleted while it runs can finish.
    using HandlerTable = std::unordered_map<std::wstring, std::shared_ptr<IInteractionEventHandler>>;

    HandlerTable* FindTable(const kort::UniIdentity& uid) const;
    std::shared_ptr<IInteractionEventHandler> FindHandler(const kort::UniIdentity& uid,
                                                          const std::wstring& eventTypeId) const;
    std::shared_ptr<IInteractionEventHandler> FindNearestParentHandler(const kort::UniIdentity& uid,
                                                                       const std::wstring& eventTypeId) const;

    static InteractionEventManager* m_pInstance;

    float m_maxLoadFactor = 0.5F;
    /// By the GUID text of the implementation uid.
    std::unordered_map<std::wstring, kort::OwnerPtr<HandlerTable>> m_tables;
};

} // namespace vy
