#pragma once

#include "kort/UniIdentity.h"

namespace vy
{

class KORT_API VyAppClosedCallbackManager
{
public:
    /// Whether the module is to take down what it has registered. No, when the host leaves that to the end of the
    /// process.
    bool ShouldCleanUp(const kort::Guid& module) const;
};

} // namespace vy
