/*
 * Keeps the selection and two sets of highlights as ordered lists without duplicates, and drops
 * references to elements that are gone. Each list is one shared instance behind its interface.
 * ReferenceList does the storing, while Selection and Marks decide what may enter: an element must
 * exist in the given document for the one, in some document for the other. The two Forget
 * functions go over all three lists.
 */
#include "headless/Interaction/Selection.h"

#include "headless/Model/Document.h"
#include "kort/Pick.h"
#include "kort/Selection.h"

using namespace kort;

namespace headless
{
namespace
{

/// References in the order in which they were added, each once.
class ReferenceList
{
public:
    using Key = std::pair<ElementId, GraphicsNodeId>;

    const NodeReferences& References() const { return m_references; }
    bool Contains(const IGraphicsNodeReference& reference) const { return m_keys.contains(reference.GetKey()); }

    void Add(const IGraphicsNodeReference& reference)
    {
        // The set of keys decides whether a reference is new, and must hold exactly the keys of
        // m_references. The list stores a clone, so the caller keeps its own reference.
        if (m_keys.insert(reference.GetKey()).second)
            m_references.push_back(reference.Clone());
    }

    template <class Predicate>
    void RemoveIf(const Predicate& isRemoved)
    {
        // The key is erased while the reference is still there to be asked for it. This side
        // effect is sound because erase_if applies the predicate exactly once to each reference.
        std::erase_if(m_references, [&](const auto& opReference) {
            return isRemoved(opReference) && m_keys.erase(opReference->GetKey()) > 0;
        });
    }

private:
    NodeReferences m_references;
    std::set<Key> m_keys;
};

// Each interface gets an instance and a list of its own, so highlights and pre-highlights do not
// mix.
template <class Interface>
struct Marks final : Interface
{
    static Marks& Instance()
    {
        static auto& s_marks = *new Marks;
        return s_marks;
    }

    const NodeReferences& GetNodeReferences() const override { return list.References(); }
    void Clear() override { list = {}; }

    /// What does not exist is not drawn, and so cannot be drawn with emphasis.
    void Add(const IGraphicsNodeReference& reference) override
    {
        if (Document::FindAnywhere(reference.GetElementId()))
            list.Add(reference);
    }

    ReferenceList list;
};

/// Only the current document has a selection: it is emptied when another one becomes current.
struct Selection final : ISelection
{
    static Selection& Instance()
    {
        static auto& s_selection = *new Selection;
        return s_selection;
    }

    const NodeReferences& GetNodeReferences() const override { return list.References(); }

    void Clear(const IDocument*) override { list = {}; }

    void Add(const IDocument* pDoc, const IGraphicsNodeReference& reference) override
    {
        // Without a document, or if the element is not in it, nothing is added and the caller is
        // not told.
        if (pDoc && pDoc->GetElement(reference.GetElementId()))
            list.Add(reference);
    }

    void Remove(const IDocument*, const IGraphicsNodeReference& reference) override
    {
        // The key is copied before anything is removed, so the reference passed in may be one that
        // this list owns and is about to destroy.
        list.RemoveIf([key = reference.GetKey()](const auto& opSelected) { return opSelected->GetKey() == key; });
    }

    void AddGroup(const IDocument* pDoc, const NodeReferenceSet& group) override
    {
        for (const auto& opReference : group)
            Add(pDoc, *opReference);
    }

    void RemoveGroup(const IDocument*, const NodeReferenceSet& group) override
    {
        list.RemoveIf([&](const auto& opSelected) { return group.contains(opSelected); });
    }

    void ReplaceByGroup(const IDocument* pDoc, const NodeReferenceSet& group) override
    {
        // The old selection goes even if nothing of the group can be added, so the result may be
        // empty.
        list = {};
        AddGroup(pDoc, group);
    }

    void ToggleGroup(const IDocument* pDoc, const NodeReferenceSet& group) override
    {
        // What is to be added must be gathered before the removal, after which the whole group
        // would look unselected. With A and B selected, toggling B and C gathers C, removes B and
        // leaves A and C.
        NodeReferenceSet added;
        for (const auto& opReference : group)
            if (!list.Contains(*opReference))
                added.insert(opReference->Clone());
        RemoveGroup(pDoc, group);
        AddGroup(pDoc, added);
    }

    ReferenceList list;
};

std::array<ReferenceList*, 3> AllLists()
{
    return {&Selection::Instance().list, &Marks<IHighlights>::Instance().list, &Marks<IPreHighlights>::Instance().list};
}

} // namespace

void ForgetMissingElements()
{
    // An element counts as long as some document still has it. The pick candidates are not touched
    // here; IPickCandidates::Update sifts those.
    for (ReferenceList* pList : AllLists())
        pList->RemoveIf([](const auto& opReference) { return !Document::FindAnywhere(opReference->GetElementId()); });
}

void ForgetAllElements()
{
    for (ReferenceList* pList : AllLists())
        *pList = {};
    // The candidates hold references to elements too, so they are emptied along with the lists.
    IPickCandidates::Get()->Clear();
}

} // namespace headless

namespace kort
{

ISelection* ISelection::Get()
{
    return &headless::Selection::Instance();
}

IHighlights* IHighlights::Get()
{
    return &headless::Marks<IHighlights>::Instance();
}

IPreHighlights* IPreHighlights::Get()
{
    return &headless::Marks<IPreHighlights>::Instance();
}

} // namespace kort
