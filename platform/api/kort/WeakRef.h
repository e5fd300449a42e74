#pragma once

#include "kort/Export.h"

#include <memory>

namespace kort
{

/// Base of everything that a `WeakRef` can refer to. A copy is another object: references do not follow it.
class KORT_API WeakReferenceable
{
public:
    struct Proxy
    {
        bool isAlive = true;
    };

    WeakReferenceable() = default;
    WeakReferenceable(const WeakReferenceable&) noexcept {}
    WeakReferenceable& operator=(const WeakReferenceable&) noexcept { return *this; }
    virtual ~WeakReferenceable();

    /// The one proxy that all references to this object share.
    std::shared_ptr<const Proxy> GetProxy() const;

private:
    mutable std::shared_ptr<Proxy> m_proxy;
};

/// Reads an object while it lives, and null afterwards.
template <class T>
class WeakRef
{
public:
    WeakRef() = default;
    WeakRef(T* pObject) : m_pObject(pObject), m_proxy(pObject ? pObject->GetProxy() : nullptr) {}

    T* Get() const { return m_proxy && m_proxy->isAlive ? m_pObject : nullptr; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* m_pObject = nullptr;
    std::shared_ptr<const WeakReferenceable::Proxy> m_proxy;
};

} // namespace kort
