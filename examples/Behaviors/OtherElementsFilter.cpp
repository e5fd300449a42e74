/*
 * Collects the elements to be left out, where several references to one element count once, and
 * opens picking to curves, edges and faces.
 */
#include "Behaviors/OtherElementsFilter.h"

namespace example
{

OtherElementsFilter::OtherElementsFilter(const kort::NodeReferences& excluded)
{
    for (const auto& opReference : excluded)
        m_excludedIds.insert(opReference->GetElementId());
}

bool OtherElementsFilter::SetPickTargetOption(kort::IPickTarget* pTarget)
{
    pTarget->EnableCurve();
    pTarget->EnableEdge();
    pTarget->EnableFace();
    return true;
}

} // namespace example
