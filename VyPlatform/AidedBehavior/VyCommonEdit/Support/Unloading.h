#pragma once

#include <functional>

// The end of the process-wide objects. A plain static would be destroyed at exit before the host's older globals, whose
// destructors may still call the add-in. Unloading comes after those, and with `dlclose` at once.
//
// It ends in two stages. First whatever holds a host's code (handlers, plug-ins) lets go of it, while every service is
// still there for that code to call as it goes. Then the services end, the last that was asked for first.
namespace vy
{

/// The last that was asked for is done first.
void AtUnload(std::function<void()> cleanUp);
/// Done before anything that `AtUnload` was given, and again before each of those, should one of them have asked for
/// more.
void AtUnloadLetGo(std::function<void()> letGo);

/// Takes a new object over, and answers it.
template <class T>
T* KeepUntilUnload(T* pObject)
{
    AtUnload([pObject] { delete pObject; });
    return pObject;
}

/// The same, for an object that holds a host's code: `letGo`, called with the object, drops that code and leaves the
/// object usable.
template <class T, class LetGo>
T* KeepUntilUnload(T* pObject, LetGo letGo)
{
    AtUnloadLetGo([pObject, letGo] { std::invoke(letGo, *pObject); });
    return KeepUntilUnload(pObject);
}

} // namespace vy
