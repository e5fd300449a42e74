#pragma once

#include "kort/Object.h"

#include <algorithm>
#include <vector>

namespace kort
{

class KORT_API IEvent : public IObject
{
    KORT_OBJECT(IEvent, IObject)
};

class KORT_API IEventArgs : public IObject
{
    KORT_OBJECT(IEventArgs, IObject)
};

/// The handlers of one event, held weakly, in order of registration.
///
/// A handler may change the list, destroy itself or dispatch again while it is called. One that is removed during a
/// dispatch is not called afterwards; one that is added is called later in the same dispatch.
template <class Handler>
class HandlerList
{
public:
    HandlerList() = default;
    HandlerList(const HandlerList& other) : m_handlers(other.m_handlers) {}
    HandlerList& operator=(const HandlerList& other)
    {
        m_handlers = other.m_handlers;
        return *this;
    }

    /// False for null and for a handler that is already there.
    bool Add(Handler* pHandler)
    {
        if (!pHandler || IndexOf(pHandler) < m_handlers.size())
            return false;
        m_handlers.emplace_back(pHandler);
        return true;
    }

    bool Delete(Handler* pHandler)
    {
        const std::size_t index = IndexOf(pHandler);
        if (!pHandler || index == m_handlers.size())
            return false;
        Erase(index);
        return true;
    }

    /// Handlers that are gone count until the next dispatch drops them.
    std::size_t GetCount() const { return m_handlers.size(); }

    template <class Args>
    void Dispatch(Args* pArgs)
    {
        Walk walk(m_pInnermostWalk);
        while (walk.next < m_handlers.size())
        {
            if (Handler* pHandler = m_handlers[walk.next++].Get())
                pHandler->On(pArgs);
            else
                Erase(walk.next - 1);
        }
    }

private:
    /// A dispatch in progress. Nested ones form a chain, so that erasing can keep each on its place.
    struct Walk
    {
        explicit Walk(Walk*& pChain) : pHead(pChain), pOuter(std::exchange(pChain, this)) {}
        Walk(const Walk&) = delete;
        ~Walk() { pHead = pOuter; }

        Walk*& pHead;
        Walk* pOuter;
        std::size_t next = 0;
    };

    std::size_t IndexOf(const Handler* pHandler) const
    {
        return std::ranges::find(m_handlers, pHandler, &WeakRef<Handler>::Get) - m_handlers.begin();
    }

    void Erase(std::size_t index)
    {
        m_handlers.erase(m_handlers.begin() + static_cast<std::ptrdiff_t>(index));
        for (Walk* pWalk = m_pInnermostWalk; pWalk; pWalk = pWalk->pOuter)
            if (index < pWalk->next)
                --pWalk->next;
    }

    std::vector<WeakRef<Handler>> m_handlers;
    Walk* m_pInnermostWalk = nullptr;
};

} // namespace kort
