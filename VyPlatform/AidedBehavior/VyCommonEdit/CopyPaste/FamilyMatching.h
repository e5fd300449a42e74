#pragma once

#include "kort/Family.h"

// Finding the counterparts of families and types in another document. Each answers the invalid id on failure.
namespace vy
{

/// A family of the same category, name and parameters, copy suffixes aside. Where there is none, the host is asked to
/// load it, and it gets a numbered name if its own is taken.
kort::ElementId GetOrCreateTargetFamily(const kort::IDocument* pDocFrom, const kort::IFamily* pFamily,
                                        kort::IDocument* pDocTo);

/// Null for a system type, and for null.
const kort::IFamily* FamilyOfType(const kort::IElement* pType);

/// The type of that name. A family's type is added where it is missing; a system type never is.
///
/// The family is the one that was matched before: what the host has loaded need not be found by a second search.
kort::ElementId GetOrCreateTargetType(const kort::IElement& type, kort::ElementId targetFamilyId,
                                      kort::IDocument* pDocTo);

} // namespace vy
