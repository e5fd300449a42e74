#pragma once

#include "headless/Model/Document.h"

namespace headless
{

/// A tie to a level or reference plane of the document; to none, at height 0, for any other id.
KORT_API PlaneTie TieTo(const Document& document, ElementId planeId);

/// Puts the element on another plane at the offset that it has. A top that is tied to no plane goes along. Either
/// is refused where it would let an opening stand out of the top of a wall or column, or its base rise above that.
void SetBasePlane(Element& element, ElementId planeId);
void SetBaseOffset(Element& element, double offset);

} // namespace headless
