#pragma once

#include "kort/OwnerPtr.h"
#include "kort/WeakRef.h"

#include <string>
#include <type_traits>

namespace kort
{

/// An interned text: equal texts are one object, in every library of the process.
class KORT_API UniqueString
{
public:
    /// Null for a text that was never interned, unless `create` is set.
    static const UniqueString* Find(const std::wstring& text, bool create);

    const std::wstring& GetText() const { return m_text; }

private:
    std::wstring m_text;
};

using ClassKind = const UniqueString*;

/// Root of the classes that take part in safe casts.
class KORT_API IObject : public WeakReferenceable
{
public:
    static ClassKind ClassType();

    /// The most derived class that has a class type.
    virtual ClassKind ObjectKind() const;
    /// The object's part of that kind; null for a kind that it is not, and for a null kind.
    virtual const void* QueryObject(ClassKind kind) const;
};

/// The safe cast: null for a null object and for an object of another kind.
template <class T>
const T* quick_cast(const IObject* pObject)
{
    static_assert(std::is_same_v<typename T::KindOwner, T>, "the class needs a KORT_OBJECT of its own");
    return pObject ? static_cast<const T*>(pObject->QueryObject(T::ClassType())) : nullptr;
}

template <class T>
T* quick_cast(IObject* pObject)
{
    return const_cast<T*>(quick_cast<T>(static_cast<const IObject*>(pObject)));
}

} // namespace kort

/// Gives a class its class type under the given text. Leaves the access public.
#define KORT_OBJECT_NAMED(Class, Base, text)                                                                           \
public:                                                                                                                \
    using KindOwner = Class;                                                                                           \
    static ::kort::ClassKind ClassType()                                                                               \
    {                                                                                                                  \
        static const ::kort::ClassKind s_kind = ::kort::UniqueString::Find(text, true);                                \
        return s_kind;                                                                                                 \
    }                                                                                                                  \
    ::kort::ClassKind ObjectKind() const override                                                                      \
    {                                                                                                                  \
        return ClassType();                                                                                            \
    }                                                                                                                  \
    const void* QueryObject(::kort::ClassKind kind) const override                                                     \
    {                                                                                                                  \
        return kind == ClassType() ? this : Base::QueryObject(kind);                                                   \
    }

/// Gives a class its class type under its own name.
#define KORT_OBJECT(Class, Base) KORT_OBJECT_NAMED(Class, Base, L"" #Class)
