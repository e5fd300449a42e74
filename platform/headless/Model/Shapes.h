#pragma once

#include "headless/Model/Element.h"

namespace headless
{

/// The element's graphics, made afresh from its data; empty when it has none.
kort::OwnerPtr<kort::IGraphicsElementShape> BuildShape(const Element& element);

/// Whether a view shows the element, whatever the user has hidden.
bool ShowsIn(const Element& element, const Element& view);

/// The master's curve as it would be after the drag of a grip; empty when there would be none.
kort::OwnerPtr<kort::IGraphicsElementShape> BuildDragShape(const Element& grip, const Vector3d& displacement);

} // namespace headless
