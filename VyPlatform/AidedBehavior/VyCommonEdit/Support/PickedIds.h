#pragma once

#include "Support/Guards.h"
#include "kort/GraphicsNodeReference.h"

namespace vy
{

/// The elements of the lines picked so far. An empty entry is passed over with a warning.
inline kort::ElementIdSet PickedIds(const kort::NodeReferences& picked)
{
    kort::ElementIdSet ids;
    for (const auto& opReference : picked)
    {
        VY_CHECK_ITEM(opReference, L"m_pickedNodeReferences[i]为空");
        ids.insert(opReference->GetElementId());
    }
    return ids;
}

} // namespace vy
