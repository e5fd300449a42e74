#pragma once

#include "kort/Pick.h"
#include "kort/UniIdentity.h"

namespace vy
{

class KORT_API ICommonPickPostProcessor
{
public:
    virtual ~ICommonPickPostProcessor() = default;

    virtual kort::UniIdentity GetUid() const = 0;
    virtual void Process(kort::IPickEventArgs* pArgs) = 0;
};

/// Outlives every add-in, so an add-in must take its processors out before it is unloaded.
class KORT_API ICommonPickPostProcessManager
{
public:
    static ICommonPickPostProcessManager* Get();
    virtual ~ICommonPickPostProcessManager() = default;

    /// Refuses, and destroys, a second processor with the same identity.
    virtual bool Add(kort::OwnerPtr<ICommonPickPostProcessor> opProcessor) = 0;
    virtual bool Remove(const kort::UniIdentity& uid) = 0;
};

/// Hands a pick to every registered processor, in the order of registration.
class KORT_API VyCommonPickPostEventHandler : public kort::IPickEventHandler
{
public:
    void On(kort::IPickEventArgs* pArgs) override;
};

} // namespace vy
