#pragma once

#include "kort/Element.h"

namespace kort
{

/// What is about to be deleted.
class KORT_API IElementDeletionContext
{
public:
    static OwnerPtr<IElementDeletionContext> CreateElementDeletionContext(IDocument* pDoc, ElementIdSet ids);
    virtual ~IElementDeletionContext() = default;

    virtual const ElementIdSet& GetElementIds() const = 0;
};

using DeletionFailures = std::vector<std::pair<ElementId, std::wstring>>;

struct KORT_API DeleteUtils
{
    /// Deletes the elements with all that cannot exist without them, or none and lists those that stand in the way. In
    /// a read-only document each is listed with an empty text, since that is no reason of any one element.
    static bool DeleteElements(IDocument* pDoc, const IElementDeletionContext& context, const ElementIds& ids,
                               DeletionFailures& failures);
};

} // namespace kort
