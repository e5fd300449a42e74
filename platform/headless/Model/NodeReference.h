#pragma once

#include "kort/GraphicsNodeReference.h"

namespace headless
{

/// The reference that a pick at `point` gives.
KORT_API kort::OwnerPtr<kort::IGraphicsNodeReference> MakeReference(kort::ElementId elementId,
                                                                    kort::GraphicsNodeId nodeId,
                                                                    kort::GraphicsReferenceType type,
                                                                    const kort::Vector3d& point);

} // namespace headless
