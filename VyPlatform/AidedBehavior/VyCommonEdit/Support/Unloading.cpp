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

/// A stack of what is to be done. First use may come from any thread.
class CleanUps
{
public:
    void Push(std::function<void()> run)
    {
        auto* pCleanUp = new CleanUp{std::move(run)};
        pCleanUp->pOlder = m_pNewest.exchange(pCleanUp);
    }

    /// False when there was nothing to do.
    bool RunNewest()
    {
        const std::unique_ptr<CleanUp> opCleanUp{m_pNewest.load()};
        if (!opCleanUp)
            return false;
        m_pNewest = opCleanUp->pOlder;
        opCleanUp->run();
        return true;
    }

private:
    std::atomic<CleanUp*> m_pNewest;
};

constinit CleanUps s_lettingGo;
constinit CleanUps s_services;

__attribute__((destructor)) void Unload()
{
    // A host's code may, as it goes, use for the first time a service that holds such code too: so that stage is
    // gone through again before each service ends.
    do
        while (s_lettingGo.RunNewest())
        {
        }
    while (s_services.RunNewest());
}

} // namespace

void AtUnload(std::function<void()> cleanUp)
{
    s_services.Push(std::move(cleanUp));
}

void AtUnloadLetGo(std::function<void()> letGo)
{
    s_lettingGo.Push(std::move(letGo));
}

} // namespace vy
