#pragma once

#include "VyCommonEdit/InteractionEvents.h"
#include "kort/CommandParameters.h"

// Clicks on an element. Whoever raises one creates an event and its arguments, points the event at the arguments,
// sends it, and reads from the arguments what the handlers made of it.
namespace vy
{

enum class ClickType
{
    SingleClick = 1,
    DoubleClick = 2
};

/// Lets a class answer its type id by a static function with the name of the virtual one. Callers leave it out.
struct StaticId
{
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"

class VY_API ICommandInteractionEventArgs : public virtual IInteractionEventArgs
{
    KORT_OBJECT(ICommandInteractionEventArgs, IInteractionEventArgs)

    /// Empty for an unknown click type. Arguments without an element can still be sent.
    static kort::OwnerPtr<ICommandInteractionEventArgs> Create(kort::IElement* pElement, ClickType type);
    /// What both kinds of click are routed by as interaction events.
    static const std::wstring& GetEventTypeId(StaticId = {});

    /// Has no effect on the arguments that `Create` makes.
    virtual void SetClickType(ClickType type) = 0;
    virtual ClickType GetClickType() const = 0;
    virtual void SetCommandParameters(const kort::CommandParameters& parameters) = 0;
    virtual kort::CommandParameters& GetCommandParameters() = 0;
    /// A handled click goes to no further handler, unless the dispatch is asked to continue.
    virtual bool IsHandled() const = 0;
    virtual void SetHandled(bool isHandled) = 0;
    virtual bool IsContinueDispatch() const = 0;
    virtual void SetContinueDispatch(bool isContinued) = 0;
};

class VY_API IVyElementSingleClickEventArgs : public virtual ICommandInteractionEventArgs
{
    KORT_OBJECT(IVyElementSingleClickEventArgs, ICommandInteractionEventArgs)

    static kort::OwnerPtr<IVyElementSingleClickEventArgs> Create(kort::IElement* pElement);
};

class VY_API IVyElementDoubleClickEventArgs : public virtual ICommandInteractionEventArgs
{
    KORT_OBJECT(IVyElementDoubleClickEventArgs, ICommandInteractionEventArgs)

    static kort::OwnerPtr<IVyElementDoubleClickEventArgs> Create(kort::IElement* pElement);
};

class VY_API IVyElementClickEvent
{
public:
    virtual ~IVyElementClickEvent() = default;

    /// What the handlers of this kind of click are registered under.
    virtual const std::wstring& GetClickEventTypeId() const = 0;
    /// The arguments are held weakly: null once they are destroyed.
    virtual ICommandInteractionEventArgs* GetEventArgs() const = 0;
    virtual void SetEventArgs(ICommandInteractionEventArgs* pArgs) = 0;
};

class VY_API IVyElementSingleClickEvent : public IVyElementClickEvent
{
public:
    static kort::OwnerPtr<IVyElementSingleClickEvent> Create();
    static const std::wstring& GetClickEventTypeId(StaticId = {});
};

class VY_API IVyElementDoubleClickEvent : public IVyElementClickEvent
{
public:
    static kort::OwnerPtr<IVyElementDoubleClickEvent> Create();
    static const std::wstring& GetClickEventTypeId(StaticId = {});
};

#pragma GCC diagnostic pop

class VY_API IVyElementClickEventHandler
{
public:
    virtual ~IVyElementClickEventHandler() = default;

    virtual void On(ICommandInteractionEventArgs* pArgs) = 0;
};

/// Owns the click handlers, and calls those of an event's type in the order in which they were added.
///
/// A handler that is added during a dispatch is first called in the next one. One that is deleted during a dispatch is
/// not called again, and is destroyed when the dispatch ends.
class VY_API IVyElementClickEventManager
{
public:
    static IVyElementClickEventManager* Get();
    virtual ~IVyElementClickEventManager() = default;

    /// False for an empty handler or type id.
    virtual bool AddClickEventHandler(const std::wstring& eventTypeId,
                                      kort::OwnerPtr<IVyElementClickEventHandler> opHandler) = 0;
    /// Deletes all the handlers of the type. True also when it has none.
    virtual bool DeleteClickEventHandler(const std::wstring& eventTypeId) = 0;
    virtual bool HasClickEventHandler(const std::wstring& eventTypeId) const = 0;
    /// An event without arguments reaches no handler.
    virtual void SendEvent(IVyElementClickEvent* pEvent) = 0;
};

} // namespace vy
