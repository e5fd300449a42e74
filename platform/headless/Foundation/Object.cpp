/*
 * Supports weak references through a shared flag, and class kinds through interned strings whose
 * addresses stand for their text.
 */
#include "kort/Object.h"

#include <map>
#include <mutex>

namespace kort
{

WeakReferenceable::~WeakReferenceable()
{
    // Holders share the proxy, which outlives the object, so they can still read the flag
    // afterwards. Without a proxy nobody has to be told.
    if (m_proxy)
        m_proxy->isAlive = false;
}

std::shared_ptr<const WeakReferenceable::Proxy> WeakReferenceable::GetProxy() const
{
    if (!m_proxy)
        m_proxy = std::make_shared<Proxy>();
    return m_proxy;
}

const UniqueString* UniqueString::Find(const std::wstring& text, bool create)
{
    // Class types are interned on first use, which is the one step that may come from any thread.
    static std::mutex s_mutex;
    static auto& s_strings = *new std::map<std::wstring, UniqueString>;
    const std::lock_guard lock(s_mutex);
    if (!create && !s_strings.contains(text))
        return nullptr;
    // Map nodes stay in place, so equal texts share one address for good, and kinds can be
    // compared as pointers.
    UniqueString& entry = s_strings[text];
    entry.m_text = text;
    return &entry;
}

ClassKind IObject::ClassType()
{
    static const ClassKind s_kind = UniqueString::Find(L"IObject", true);
    return s_kind;
}

ClassKind IObject::ObjectKind() const
{
    return ClassType();
}

const void* IObject::QueryObject(ClassKind kind) const
{
    return kind == ClassType() ? this : nullptr;
}

} // namespace kort
