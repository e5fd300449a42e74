#pragma once

#include "kort/OffsetUtils.h"

namespace headless
{

/// A host that draws kinds of element of its own along curves answers for them with a manager of its own. It stands in
/// for the platform's until null gives that back, and the host keeps it alive meanwhile.
KORT_API void UseOffsetManager(kort::ICommonEditOffsetManager* pManager);
/// Null while the platform's own is in use.
kort::ICommonEditOffsetManager* HostsOffsetManager();

} // namespace headless
