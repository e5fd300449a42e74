#include "Support/Unloading.h"

#include <atomic>
#include <memory>

namespace vy
{
namespace
{

struct CleanUp
{
    std::function<void()> run;
    CleanUp* pOlder = nullptr;
};

/// First use may come from any thread.
constinit std::atomic<CleanUp*> s_pNewest;

__attribute__((destructor)) void Unload()
{
    while (const std::unique_ptr<CleanUp> opCleanUp{s_pNewest.load()})
    {
        s_pNewest = opCleanUp->pOlder;
        opCleanUp->run();
    }
}

} // namespace

void AtUnload(std::function<void()> cleanUp)
{
    auto* pCleanUp = new CleanUp{std::move(cleanUp)};
    pCleanUp->pOlder = s_pNewest.exchange(pCleanUp);
}

} // namespace vy
