#pragma once

#include "kort/ElementId.h"
#include "kort/Event.h"

namespace vy
{

/// Keeps something outside the model in step with its elements, such as a list of levels.
class KORT_API IVyElementCreatedProcessor : public kort::WeakReferenceable
{
public:
    struct Notice
    {
        /// About to be deleted; empty when the notice is that the levels have changed.
        kort::ElementIds deletedIds;
    };

    virtual void On(const Notice* pNotice) = 0;
};

class KORT_API IVyElementCreatedProcessorManager
{
public:
    static IVyElementCreatedProcessorManager* Get();

    kort::HandlerList<IVyElementCreatedProcessor>& GetProcessors() { return m_processors; }
    void NotifyElementsDeleting(const kort::ElementIds& ids);
    void NotifyElevationsChanged();

private:
    kort::HandlerList<IVyElementCreatedProcessor> m_processors;
};

} // namespace vy
