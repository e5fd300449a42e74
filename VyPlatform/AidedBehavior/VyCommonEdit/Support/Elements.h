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

/// True outside edit modes.
bool EditModeAllows(const kort::IDocument* pDoc, kort::ElementId id);

} // namespace vy
