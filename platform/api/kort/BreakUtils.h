#pragma once

#include "kort/Element.h"
#include "kort/Vector.h"

namespace kort
{

/// What a kind of element needs besides having its curve split.
class KORT_API IElementBreakBehavior
{
public:
    virtual ~IElementBreakBehavior() = default;

    virtual bool CanBreak(const IElement& element, const Vector3d& point, std::wstring* pReason) const = 0;
    virtual void OnBroken(IElement& first, IElement& second) const = 0;
};

struct BreakElementResult
{
    /// Invalid when the break was refused.
    ElementId newElementId;
    std::wstring message;
};

struct KORT_API BreakUtils
{
    /// Splits the element where its curve is nearest to the point. It keeps the first piece; a new one is the second.
    static BreakElementResult BreakElement(IDocument* pDoc, ElementId id, const Vector3d& point,
                                           const IElementBreakBehavior& behavior);
};

} // namespace kort
