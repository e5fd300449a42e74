#pragma once

#include "kort/Event.h"

namespace vy
{

/// A named event that calls its handlers synchronously, in order of registration, and never owns them.
///
/// From inside `On`, a handler may register and unregister handlers, itself included, and emit again. One that is
/// removed is not called afterwards; one that is added is called later in the same dispatch.
template <class Sender, class Event, class Handler, class Args>
class VyEvent : public Event
{
public:
    VyEvent(std::wstring name, Sender* pSender) : m_name(std::move(name)), m_pSender(pSender) {}

    std::wstring GetName() const override { return m_name; }
    /// False for null and for a handler that is already there.
    bool Add(Handler* pHandler) override { return m_handlers.Add(pHandler); }
    bool Delete(Handler* pHandler) override { return m_handlers.Delete(pHandler); }
    Sender* GetSender() const override { return m_pSender; }

    /// A handler that has been destroyed counts until the next `Emit` drops it.
    int GetHandlerCount() const { return static_cast<int>(m_handlers.GetCount()); }

    /// Stamps the arguments with this event. Null is handed on as it is.
    void Emit(Args* pArgs)
    {
        if (pArgs)
            pArgs->SetEvent(this);
        m_handlers.Dispatch(pArgs);
    }

private:
    std::wstring m_name;
    Sender* m_pSender;
    kort::HandlerList<Handler> m_handlers;
};

} // namespace vy
