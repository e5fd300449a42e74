#pragma once

#include "kort/Document.h"

#include <functional>
#include <optional>
#include <unordered_set>

// What a copy holds besides the elements that were listed, and where it stands.
namespace vy
{

/// Hands `visit` each of the ids once, and each item of an assembly that it was handed, so that the items of an
/// assembly within an assembly are reached at any depth. An assembly comes before its items. Stops at the first
/// false, and answers it.
bool ForEachWithAssemblyItems(const kort::IDocument& doc, const kort::ElementIds& ids,
                              const std::function<bool(kort::ElementId)>& visit);

/// The ids of `ForEachWithAssemblyItems`.
std::unordered_set<kort::ElementId> WithAssemblyItems(const kort::IDocument& doc, const kort::ElementIds& ids);

/// Whether an id is among those of `WithAssemblyItems`, which are gathered when it is first asked: few copies ask it.
class AssemblyItemsLookup
{
public:
    AssemblyItemsLookup(const kort::IDocument& doc, const kort::ElementIds& ids) : m_doc(doc), m_ids(ids) {}

    bool Contains(kort::ElementId id) const
    {
        if (!m_all)
            m_all = WithAssemblyItems(m_doc, m_ids);
        return m_all->contains(id);
    }

private:
    const kort::IDocument& m_doc;
    const kort::ElementIds& m_ids;
    mutable std::optional<std::unordered_set<kort::ElementId>> m_all;
};

/// A new host carries what it hosts, its openings and its tags alike: it takes them along when it rises and moves.
bool IsCarriedByNewHost(const kort::IElement& element, const AssemblyItemsLookup& newIds);

/// Whether the id names a level that is no storey.
bool IsNoStorey(const kort::IDocument& doc, kort::ElementId levelId);

/// The lowest storey that one of the elements belongs to, an item of one of them included: the storey that it stands
/// on, or on a level that is no storey, the one that it names, else the storey nearest to that level. The invalid id
/// when none stands on a level of its own.
kort::ElementId LowestStoreyOf(const kort::IDocument& doc, const kort::ElementIds& ids);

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
