#pragma once

#include "kort/Family.h"

// Finding the counterparts of families and types in another document. Each answers the invalid id on failure.
namespace vy
{

/// A family of the same category, name and parameters, copy suffixes aside. Where there is none, the host is asked to
/// load it, and it gets a numbered name if its own is taken.
kort::ElementId GetOrCreateTargetFamily(const kort::IDocument* pDocFrom, const kort::IFamily* pFamily,
                                        kort::IDocument* pDocTo);

/// The type of that name. A family's type is added where it is missing; a system type never is.
kort::ElementId GetOrCreateTargetType(const kort::IDocument* pDocFrom, const kort::IElement& type,
                                      kort::IDocument* pDocTo);

} // namespace vy
