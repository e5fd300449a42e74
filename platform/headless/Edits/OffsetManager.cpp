/*
 * Holds one process-wide pointer to the host's offset manager, null until set, without owning what
 * it points to.
 */
#include "headless/Edits/OffsetManager.h"

namespace headless
{
namespace
{

kort::ICommonEditOffsetManager*& Current()
{
    static kort::ICommonEditOffsetManager* s_pManager = nullptr;
    return s_pManager;
}

} // namespace

void UseOffsetManager(kort::ICommonEditOffsetManager* pManager)
{
    Current() = pManager;
}

kort::ICommonEditOffsetManager* HostsOffsetManager()
{
    return Current();
}

} // namespace headless
