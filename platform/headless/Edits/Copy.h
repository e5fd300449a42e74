#pragma once

#include "headless/Model/Document.h"

namespace headless
{

/// Copies in place; see `vy::VyCopyUtils::CopyElements`.
KORT_API ElementIds CopyElements(Document& document, const ElementIds& ids);

} // namespace headless
