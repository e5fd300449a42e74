#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/Element.h"

namespace vy
{

class VY_API VyOffsetUtil
{
public:
    /// False for null, and for an element that is not drawn along a curve. `pReason` may be null, and a refusal may
    /// leave it as it was.
    static bool CanBeOffset(const kort::IElement* pElement, std::wstring* pReason);
};

} // namespace vy
