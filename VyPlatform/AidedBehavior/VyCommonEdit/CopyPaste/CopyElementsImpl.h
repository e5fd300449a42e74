#pragma once

#include "kort/Document.h"

namespace kort
{

/// Copies elements into another document, in place.
class CopyElementsImpl
{
public:
    /// The clones in the order of their making; empty on failure, which undoes nothing. The map receives the source of
    /// each clone, and of each family, type and preset that was matched.
    ///
    /// `matchedIds` holds what earlier copies into the same target have matched, each family and type of the source
    /// with its counterpart or the invalid id, and receives what this one matches.
    ElementIds CopyElements(const IDocument* pDocFrom, IDocument* pDocTo, const ElementId& viewId,
                            const ElementIds& ids, ElementIdHashMap& newToSource, const ElementIdMap& presetIds,
                            ElementIdHashMap& matchedIds) const;

    /// Keys a clone's parameters by the target's definitions, adding those that the target lacks. All or none.
    static void ReplaceParameters(const IDocument* pDocFrom, const IDocument* pDocTo, const IElement* pNewElement);
};

} // namespace kort
