#pragma once

#include "kort/Pick.h"

namespace example
{

/// Takes the curves, edges and faces of every element but those of some references.
class OtherElementsFilter final : public kort::IPickFilter
{
public:
    explicit OtherElementsFilter(const kort::NodeReferences& excluded);

    bool AllowElement(kort::ElementId id) const override { return !m_excludedIds.contains(id); }
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference&) const override { return true; }
    bool SetPickTargetOption(kort::IPickTarget* pTarget) override;

private:
    kort::ElementIdSet m_excludedIds;
};

} // namespace example
