#pragma once

#include "kort/Document.h"

#include <unordered_set>

// What a copy holds besides the elements that were listed, and where it stands.
namespace vy
{

/// The ids, with the items of the assemblies among them and of the assemblies within those.
std::unordered_set<kort::ElementId> WithAssemblyItems(const kort::IDocument& doc, const kort::ElementIds& ids);

/// The lowest level that one of the elements stands on, an item of one of them included. The invalid id when none
/// stands on a level of its own.
kort::ElementId LowestLevelOf(const kort::IDocument& doc, const kort::ElementIds& ids);

/// What is drawn in one view only.
enum class InView
{
    No,
    DrawingLine,
    Dimension,
    Text
};

InView InViewOf(const kort::IElement& element);

} // namespace vy
