#pragma once

#include <memory>
#include <utility>

namespace kort
{

/// Sole ownership of an object that crosses an interface. Interfaces have virtual destructors, so an object is
/// always destroyed by the library that made it.
template <class T>
using OwnerPtr = std::unique_ptr<T>;

template <class T, class... Args>
OwnerPtr<T> MakeOwner(Args&&... args)
{
    return std::make_unique<T>(std::forward<Args>(args)...);
}

/// A copy of a cloneable object with its static type kept, whatever base its `Clone` answers.
template <class T>
OwnerPtr<T> CloneOf(const T& object)
{
    return OwnerPtr<T>(static_cast<T*>(object.Clone().release()));
}

} // namespace kort
