#pragma once

#include "headless/Foundation/NodePool.h"
#include "headless/Geometry/BoxIndex.h"
#include "headless/Model/Categories.h"
#include "headless/Model/EditMode.h"
#include "headless/Model/Element.h"
#include "headless/Model/TieList.h"
#include "kort/Document.h"

#include <memory_resource>
#include <unordered_map>

namespace headless
{

inline constexpr const wchar_t* READ_ONLY_REASON = L"只读模式，不支持编辑";
inline constexpr const wchar_t* PINNED_REASON = L"图元已锁定，不能修改";
inline constexpr const wchar_t* MISSING_REASON = L"图元不存在";

/// The elements of one model, the indices over them, and their history.
///
/// Every change goes through `Add`, `Change`, `Remove` or `ListOpening`, which take the before-image and keep the
/// indices true. A removed element stays at its address, so that rollback and undo can bring it back.
class KORT_API Document final : public kort::IDocument
{
public:
    static Document* From(const kort::IDocument* pDoc)
    {
        return static_cast<Document*>(const_cast<kort::IDocument*>(pDoc));
    }
    /// No two documents of a process share an id, so an id alone finds its element.
    static Element* FindAnywhere(ElementId id);

    explicit Document(kort::DocumentKind kind);
    Document(const Document&) = delete;
    ~Document() override;

    bool IsReadOnly() const { return m_isReadOnly; }
    void SetReadOnly(bool isReadOnly) { m_isReadOnly = isReadOnly; }
    CategoryLibrary& Categories() { return m_categories; }
    std::vector<kort::OwnerPtr<EditMode>>& EditModes() { return m_editModes; }
    /// The id that the next element will get.
    ElementId NextId() const { return ElementId(m_firstId + std::ssize(m_elements)); }
    /// A number for a walk over elements that meets each of them once, with `Element::Meet`. Walks do not nest.
    std::uint64_t NewWalk() const { return ++m_walkCount; }

    /// Null for an element that does not exist.
    Element* Find(ElementId id) const;
    /// These lists are in the order of creation.
    std::vector<Element*> All() const;
    std::vector<Element*> OfKind(Kind kind) const;
    std::vector<Element*> OfCategory(const UniIdentity& category) const;
    /// The elements that have this one among their `ElementData::Dependencies`.
    std::vector<Element*> Dependents(ElementId id) const;
    /// Of those, the ones that are no relation and name it as their host or owner: what goes where it goes.
    std::vector<Element*> Held(ElementId id) const;
    /// Of those, the ones whose top is attached to it.
    std::vector<Element*> AttachedTo(ElementId id) const;
    /// The ids of those that cannot exist without it, ascending: what it holds, and the relations that end at it. Read
    /// from the lists alone, without the elements.
    ElementIds NeededBy(ElementId id) const;
    /// The joinable elements whose curves may touch the box.
    std::vector<Element*> JoinablesNear(const Box3d& box) const;
    /// The elements whose graphics may come within that distance of the ray. No graphics are built to find them.
    std::vector<Element*> Along(const Ray& ray, double distance) const;

    /// These three do nothing to a lasting element of a read-only document, and then answer null or false.
    Element* Add(ElementData data);
    bool Change(Element& element, ElementData&& data);
    /// The element alone: see `Erase` for what has to go with it.
    bool Remove(Element& element);
    /// A change that costs the same however many openings the element has already.
    void ListOpening(Element& element, ElementId openingId);

    bool IsInTransaction() const { return m_transaction.has_value(); }
    /// 0 while no transaction is open.
    std::uint64_t OpenTransactionNumber() const { return m_transaction ? m_transactionNumber : 0; }
    void Begin(const std::wstring& name);
    /// What the open transaction has added or changed and not removed, in that order.
    std::vector<Element*> Touched() const;
    /// Of those, the ones that it has touched since this was last called.
    std::vector<Element*> TakeUnregenerated();
    /// The listeners are told last, at a commit and at an undo: one that throws finds the change whole, and the
    /// exception goes on to the caller.
    void Commit(bool isUndoable);
    void Rollback();
    /// False when there is nothing to undo, while a transaction is open, and while listeners are told of a change.
    bool Undo();
    std::vector<std::wstring> UndoNames() const;
    /// Called when a commit, a rollback or an undo has left elements gone, before any listener is told.
    void SetOnElementsGone(std::function<void()> callback) { m_onElementsGone = std::move(callback); }

    kort::DocumentKind GetKind() const override { return m_kind; }
    bool IsFamilyDocument() const override { return m_kind == kort::DocumentKind::Family; }
    kort::IElement* GetElement(ElementId id) const override { return Find(id); }
    bool DeleteElement(ElementId id) override;
    ElementId CloneElement(const kort::IElement& source, const kort::ElementIdHashMap& sourceToNew,
                           kort::IClonedElementPostProcessor& postProcessor) override;
    kort::IRegenerator* GetRegenerator() const override;
    kort::IGraphicsStyleManager* GetGraphicsStyleManager() const override;
    void AddElementsChangeHandler(kort::ElementChangeKind kind, kort::IElementsChangeEventHandler* pHandler) override;
    void RemoveElementsChangeHandler(kort::ElementChangeKind kind,
                                     kort::IElementsChangeEventHandler* pHandler) override;

    /// The interfaces that belong to a document as a whole.
    struct Services;
    Services& GetServices() const { return *m_opServices; }

    /// A pass over more elements than the cache holds waits on each of them: it asks the memory for the element this
    /// many places on while it works on one.
    static constexpr std::size_t AHEAD = 8;

private:
    /// How to take back what one transaction did to one element.
    struct Record
    {
        Element* pElement;
        /// The same, as listeners are given it. Taken while the element is at hand: reaching the interface reads the
        /// element, and a step over many elements would read each of them once more to tell of them.
        const kort::IElement* pInterface;
        /// Restoring swaps these two with the element's own state.
        bool existed;
        /// Empty for an element that was only added or only removed.
        kort::OwnerPtr<ElementData> opBefore;
    };

    struct Step
    {
        std::wstring name;
        std::vector<Record> records;
    };

    /// For each element, the ids of those tied to it, in ascending order. The list of one of this document's elements
    /// is found by the element's place, so that finding it costs the same however large the model is and reads one
    /// slot; that of any other id, another document's or one that a copy has reserved, is hashed. The lists come from
    /// one pool, and lie side by side rather than among the elements.
    class Ties
    {
    public:
        Ties(const Document& document, std::pmr::memory_resource* pMemory);
        Ties(const Ties&) = delete;
        Ties& operator=(const Ties&) = delete;
        ~Ties();

        void Insert(ElementId key, ElementId id);
        /// A list goes with its last id.
        void Erase(ElementId key, ElementId id);
        /// Null where nothing is tied to the key. Most kinds of ties are absent from most documents, and then no key is
        /// looked up.
        const TieList* Find(ElementId key) const { return empty() ? nullptr : Search(key); }
        bool empty() const { return m_listCount == 0; }

    private:
        const TieList* Search(ElementId key) const;
        /// Where the key's list is, or would be; null, where none is to be made, for a key that has no place yet.
        TieList** Slot(ElementId key, bool isMade);

        const Document& m_document;
        std::pmr::polymorphic_allocator<> m_allocator;
        std::vector<TieList*> m_byPlace;
        std::unordered_map<ElementId, TieList*> m_byId;
        std::size_t m_listCount = 0;
    };

    std::vector<Element*> Existing(const ElementIds& ids) const;
    std::vector<Element*> TiedTo(ElementId id, const Ties& ties) const;
    bool MayChange(const Element& element) const { return element.IsTransient() || !m_isReadOnly; }
    /// The element's record, when this is the first time that the open transaction touches it.
    Record* Touch(Element& element);
    void SetState(Element& element, bool exists, ElementData* pData);
    void IndexDependencies(const Element& element, bool isEntering);
    void IndexExtent(Element& element, bool isDataSwapped);
    /// The index, with what has changed since it was last read.
    BoxIndex& Extents() const;
    void DropShapes(Element& element);
    /// Answers the elements that this leaves gone.
    ElementIds Restore(std::vector<Record>& records);
    static ElementIds Gone(const std::vector<Record>& records);
    kort::ElementIdSet UnrecordedOwners(const std::vector<Record>& records) const;
    void Announce(const std::vector<Record>& records);
    void Discard(const ElementIds& ids);
    void Free(ElementId id);
    /// Takes the freed elements out of the lists by kind and by category.
    void SweepFreed();

    kort::DocumentKind m_kind;
    bool m_isReadOnly = false;
    std::int64_t m_firstId;
    CategoryLibrary m_categories;
    std::vector<kort::OwnerPtr<EditMode>> m_editModes;

    /// By id, counted from the first.
    std::vector<kort::OwnerPtr<Element>> m_elements;
    /// These two list every element that may exist, and are filtered when read. Freed elements leave them together,
    /// once the lists hold as many of them as of the others, so that reading them follows the document rather than
    /// every element that it has ever made.
    std::map<Kind, ElementIds> m_idsByKind;
    std::map<const UniIdentity*, ElementIds> m_idsByCategory;
    std::size_t m_listedCount = 0;
    std::size_t m_freedCount = 0;
    NodePool m_tieMemory;
    Ties m_dependents{*this, &m_tieMemory};
    /// Parts of those, so that what an element carries or bears is found without reading its joins: see `Held` and
    /// `AttachedTo`. The relations by their ends, which with the held are what `NeededBy` lists. The grips, which are
    /// asked for at every change: a slab may have any number of other dependents.
    Ties m_held{*this, &m_tieMemory};
    Ties m_attached{*this, &m_tieMemory};
    Ties m_ends{*this, &m_tieMemory};
    Ties m_grips{*this, &m_tieMemory};
    mutable BoxIndex m_extents;
    mutable ElementIds m_unindexedIds;

    std::optional<Step> m_transaction;
    /// Of the open transaction, or of the last one: no other transaction of the process has it.
    std::uint64_t m_transactionNumber = 0;
    /// Whether the open transaction has touched an element that it had recorded already. Until it does, every
    /// before-image differs from its element's state, since a change to the same state records nothing, and the commit
    /// need not compare them.
    bool m_isRetouched = false;
    /// Whether an element has left the list of the owner that it names since the transaction or the undo began: an
    /// element that is only taken away keeps no before-image, and its owner is told of though nothing holds it now.
    bool m_isOwnerLeft = false;
    mutable std::uint64_t m_walkCount = 0;
    ElementIds m_unregeneratedIds;
    std::vector<Step> m_history;
    bool m_isAnnouncing = false;
    std::function<void()> m_onElementsGone;
    std::map<kort::ElementChangeKind, kort::HandlerList<kort::IElementsChangeEventHandler>> m_changeHandlers;
    kort::OwnerPtr<Services> m_opServices;

    /// The document's place among those of the process, by the range of its ids. It is the first of the document to
    /// go, whether the document is destroyed or fails to be made, so that no id leads to what is going or gone.
    class Listing
    {
    public:
        explicit Listing(Document& document);
        Listing(const Listing&) = delete;
        Listing& operator=(const Listing&) = delete;
        ~Listing();

    private:
        std::size_t m_place;
    };
    Listing m_listing{*this};
};

/// The elements of a kind, as the interface of that kind.
template <class Interface>
std::vector<Interface*> AllOfKind(const kort::IDocument* pDoc, Kind kind)
{
    std::vector<Interface*> elements;
    if (pDoc)
        for (Element* pElement : Document::From(pDoc)->OfKind(kind))
            elements.push_back(kort::quick_cast<Interface>(pElement));
    return elements;
}

} // namespace headless
