#pragma once

#include "headless/Model/Element.h"
#include "kort/Family.h"

namespace headless
{

/// A family, its configuration, a type or a parameter definition.
kort::OwnerPtr<Element> MakeDefinition(Document& document, ElementId id, ElementData data);

} // namespace headless
