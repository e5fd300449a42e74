#pragma once

#include <functional>

// The end of the process-wide objects. A plain static would be destroyed at exit before the host's older globals, whose
// destructors may still call the add-in. Unloading comes after those, and with `dlclose` at once.
namespace vy
{

/// The last that was asked for is done first.
void AtUnload(std::function<void()> cleanUp);

/// Takes a new object over, and answers it.
template <class T>
T* KeepUntilUnload(T* pObject)
{
    AtUnload([pObject] { delete pObject; });
    return pObject;
}

} // namespace vy
