#pragma once

#include "VyCommonEdit/Export.h"

// The entry points, which a host may also look up by these plain names.
extern "C"
{
    /// Registers the plug-ins for doors, windows and wall holes. A second call registers nothing new.
    VY_API void InitializeAddin();

    /// Removes them again, unless the host has said that the add-in need not clean up. Either way, nothing of the
    /// add-in stays registered once the library is unloaded.
    VY_API void UnInitializeAddin();
}
