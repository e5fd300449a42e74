#pragma once

#include "headless/Model/Document.h"

// What ties elements together, and how those ties are kept true.
namespace headless
{

/// Whether the element is hosted by, a part of, or a relation of the other one.
bool CannotExistWithout(const Element& element, ElementId otherId);

/// Removes the elements with all that cannot exist without them, and takes their ids out of what remains. False in a
/// read-only document.
bool Erase(Document& document, ElementIds ids);

/// Brings what the open transaction touched back into agreement: relations that no longer hold go, and attached walls
/// and columns follow their plates. Every commit runs it, so no edit can leave a tie to something that is not there.
void Settle(Document& document);

std::vector<Element*> HostedBy(const Element& host);
/// The items of an assembly, the child of a strip mother, the proxies of a link.
std::vector<Element*> PartsOf(const Element& owner);
/// Of a strip mother its child, which has the geometry; of every other element itself.
Element& BodyOf(Element& element);
/// The same by id; null when the document or the element is missing.
Element* FindBody(const kort::IDocument* pDoc, ElementId id);

/// Puts a door, window or hole into a host, and out of the one it was in.
KORT_API void PutInHost(Element& opening, Element& host);

/// Whether it is an instance with a solid along a curve. Such elements join with those of the same top category.
bool HasJoinableShape(const ElementData& data);
ElementIds JoinIdsOf(const Element& element);
/// Drops the element's joins that no longer hold, and makes those that its curve now calls for.
KORT_API void RebuildJoins(Element& element);

/// Whether the solids of the two share some volume.
bool SolidsOverlap(const Element& a, const Element& b);

} // namespace headless
