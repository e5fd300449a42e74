#pragma once

#include "kort/Document.h"
#include "kort/Element.h"
#include "vy/Categories.h"

// Questions that several commands ask of elements.
namespace vy
{

using BuiltIn = kort::BuiltInCategoryUniIdentities;
using Tarvik = TarvikCategoryUniIdentities;

template <class... Uids>
bool IsOneOf(const kort::UniIdentity& category, const Uids&... uids)
{
    return ((category == uids) || ...);
}

/// The invalid identity for an element without basic information.
const kort::UniIdentity& CategoryOf(const kort::IElement& element);
kort::UniIdentity TopCategoryOf(const kort::IElement& element);

bool IsHostedInstance(const kort::IElement* pElement);

/// What the elements carry when they move: what they host and their parts, and what those carry, each once and without
/// the elements themselves.
kort::ElementIds CarriedBy(const kort::IDocument& doc, const kort::ElementIds& ids);

/// True outside edit modes.
bool EditModeAllows(const kort::IDocument* pDoc, kort::ElementId id);

} // namespace vy
