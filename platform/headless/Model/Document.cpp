/*
 * Keeps the elements of a document and the indices over them in step. Elements lie in a vector by
 * id, and the process-wide manager finds the document of an id by its range. `Add`, `Change` and
 * `Remove` first check that the change is allowed, then let `Touch` record the old state, and then
 * go through `SetState`, which renews ties, extent and shapes. The lists by kind and category may
 * hold entries that no longer apply, and are filtered when read. The index of extents is brought
 * up to date late, from a queue of changed elements.
 */
#include "headless/Model/Document.h"

#include "headless/Model/Components.h"
#include "headless/Model/Relations.h"
#include "headless/Model/Services.h"
#include "kort/Diagnostics.h"

using namespace kort;

namespace headless
{
namespace
{

/// Each document numbers its elements within a range of its own.
constexpr std::int64_t IDS_PER_DOCUMENT = 1'000'000'000;

struct DocumentManager final : IDocumentManager
{
    static DocumentManager& Instance()
    {
        // Allocated and never deleted, so that it outlives static objects that may still close a
        // document or look up an id while the process ends.
        static auto& s_manager = *new DocumentManager;
        return s_manager;
    }

    HandlerList<IDocumentEventHandler>* GetDocumentEvent() override { return &handlers; }

    /// By the range of their ids; null when closed.
    std::vector<Document*> documents;
    HandlerList<IDocumentEventHandler> handlers;
};

class DocumentEventArgs final : public IDocumentEventArgs
{
public:
    DocumentEventArgs(DocumentEventType type, IDocument* pDoc) : m_type(type), m_pDoc(pDoc) {}

    DocumentEventType GetEventType() const override { return m_type; }
    IDocument* GetDocument() const override { return m_pDoc; }

private:
    DocumentEventType m_type;
    IDocument* m_pDoc;
};

void Tell(DocumentEventType type, IDocument* pDoc)
{
    // The arguments live on the stack for the length of the call, so a handler must not keep the
    // pointer.
    DocumentEventArgs args(type, pDoc);
    DocumentManager::Instance().handlers.Dispatch(&args);
}

} // namespace

Element* Document::FindAnywhere(ElementId id)
{
    const std::vector<Document*>& documents = DocumentManager::Instance().documents;
    // Id 2'000'000'005 falls in range 2, that of the third document made. The tests below run in
    // this order so that the vector is indexed only with a valid id in a known range.
    const std::int64_t range = id.AsInt64() / IDS_PER_DOCUMENT;
    return id.IsValid() && range < std::ssize(documents) && documents[range] ? documents[range]->Find(id) : nullptr;
}

Document::Listing::Listing(Document& document) : m_place(DocumentManager::Instance().documents.size())
{
    DocumentManager::Instance().documents.push_back(&document);
}

Document::Listing::~Listing()
{
    // The slot is emptied, not erased: erasing it would shift the later documents away from the
    // ranges of their ids, and would let a new document reuse ids.
    DocumentManager::Instance().documents[m_place] = nullptr;
}

// The first id is taken from the number of documents before this one is listed, as `m_listing` is
// the last member to be made. Both therefore come to the same place: with two documents listed,
// this one starts at 2'000'000'000 and is entered at place 2.
Document::Document(DocumentKind kind)
    : m_kind(kind), m_firstId(std::ssize(DocumentManager::Instance().documents) * IDS_PER_DOCUMENT)
{
    // A transaction is open while the services are made, so that what they add is recorded like
    // any other change. It is committed as not undoable, so that undo cannot take it away.
    Begin({});
    m_opServices = MakeOwner<Services>(*this);
    Commit(false);
    // A listener that fails here fails the making of the document, and its caller is told.
    Tell(DocumentEventType::Opened, this);
}

Document::~Document()
{
    // The document closes all the same. The listeners after the one that fails are not told.
    try
    {
        // Told in the body of the destructor, while the members still stand and ids still lead to
        // the elements. An exception must not leave a destructor, as that would end the process.
        Tell(DocumentEventType::Closing, this);
    }
    catch (...)
    {
        KORT_ASSERT(false, L"a listener failed while told that a document closes");
    }
}

Element* Document::Find(ElementId id) const
{
    // Also turns away the ids of other documents, so that the place below is within the vector.
    // The place is the distance from the first id.
    if (id.AsInt64() < m_firstId || id >= NextId())
        return nullptr;
    Element* pElement = m_elements[id.AsInt64() - m_firstId].get();
    // An empty slot and a removed element that is kept for undo both count as missing.
    return pElement && pElement->m_exists ? pElement : nullptr;
}

std::vector<Element*> Document::Existing(const ElementIds& ids) const
{
    std::vector<Element*> elements;
    // Keeps the order of the ids, so ascending ids give the order of creation.
    for (const ElementId id : ids)
        if (Element* pElement = Find(id))
            elements.push_back(pElement);
    return elements;
}

std::vector<Element*> Document::All() const
{
    std::vector<Element*> elements;
    for (const auto& opElement : m_elements)
        if (opElement && opElement->m_exists)
            elements.push_back(opElement.get());
    return elements;
}

std::vector<Element*> Document::OfKind(Kind kind) const
{
    const auto found = m_idsByKind.find(kind);
    return found == m_idsByKind.end() ? std::vector<Element*>() : Existing(found->second);
}

std::vector<Element*> Document::OfCategory(const UniIdentity& category) const
{
    // The lists are keyed by the address of the interned identity, not by its value, so the
    // category has to be interned before the lookup.
    const auto found = m_idsByCategory.find(Intern(category));
    if (found == m_idsByCategory.end())
        return {};
    std::vector<Element*> elements = Existing(found->second);
    // `Change` leaves an element in the list of its former category. One that went from A to B is
    // in both lists, and is dropped here when A is asked for.
    std::erase_if(elements, [&](const Element* pElement) { return pElement->Data().pCategory != found->first; });
    return elements;
}

std::vector<Element*> Document::TiedTo(ElementId id, const Ties& ties) const
{
    std::vector<Element*> elements;
    if (const TieList* pTied = ties.Find(id))
    {
        elements.reserve(pTied->size());
        // Not tested for null: `SetState` takes an element's ties out when it is removed, so the
        // lists name existing elements only.
        for (const ElementId tiedId : *pTied)
            elements.push_back(Find(tiedId));
    }
    return elements;
}

std::vector<Element*> Document::Dependents(ElementId id) const
{
    return TiedTo(id, m_dependents);
}

std::vector<Element*> Document::Held(ElementId id) const
{
    return TiedTo(id, m_held);
}

std::vector<Element*> Document::AttachedTo(ElementId id) const
{
    return TiedTo(id, m_attached);
}

ElementIds Document::NeededBy(ElementId id) const
{
    static const TieList s_none;
    const auto tiedTo = [&](const Ties& ties) -> const TieList& {
        const TieList* pTied = ties.Find(id);
        return pTied ? *pTied : s_none;
    };
    const TieList& held = tiedTo(m_held);
    const TieList& ends = tiedTo(m_ends);
    ElementIds ids(held.size() + ends.size());
    // Both lists ascend, and a merge keeps that without sorting: {4, 9} and {6} give {4, 6, 9}. A
    // relation is filed under its ends and anything else under what holds it, so no id is in both.
    std::merge(held.begin(), held.end(), ends.begin(), ends.end(), ids.begin());
    return ids;
}

std::vector<Element*> Document::JoinablesNear(const Box3d& box) const
{
    // The index may still hold removed elements, which `Existing` passes over. The box test is
    // coarse, so the curves are not sure to touch the box.
    std::vector<Element*> elements = Existing(Extents().Touching(box));
    std::erase_if(elements, [](const Element* pElement) { return !HasJoinableShape(pElement->Data()); });
    return elements;
}

std::vector<Element*> Document::Along(const Ray& ray, double distance) const
{
    // Owners and grips have no location of their own, and are found by what they are drawn from.
    ElementIdSet ids;
    for (const ElementId id : Extents().Along(ray, distance))
    {
        // Climbs from the part to its owner, the owner's owner and so on: a hit on part 12 owned
        // by 5 yields both. The set merges owners reached through several parts, and gives the ids
        // in order.
        for (const Element* pShown = Find(id); pShown; pShown = Find(pShown->Data().ownerId))
            ids.insert(pShown->Id());
        for (const Element* pGrip : TiedTo(id, m_grips))
            ids.insert(pGrip->Id());
    }
    return Existing({ids.begin(), ids.end()});
}

Element* Document::Add(ElementData data)
{
    // Taken before the element is stored, because the next id follows from the number of slots.
    const ElementId id = NextId();
    // Made before the check because it is the element that tells whether it is transient. When
    // refused it is dropped, and its id goes to the next one added.
    OwnerPtr<Element> opElement = MakeElement(*this, id, std::move(data));
    if (!MayChange(*opElement))
        return nullptr;
    Element& element = *m_elements.emplace_back(std::move(opElement));
    // A new id is higher than all before it, so appending keeps both lists ascending, as the
    // searches in `Change` need.
    m_idsByKind[element.Data().kind].push_back(id);
    m_idsByCategory[element.Data().pCategory].push_back(id);
    // One entry in each of the two lists.
    m_listedCount += 2;
    Touch(element);
    SetState(element, true, nullptr);
    return &element;
}

bool Document::Change(Element& element, ElementData&& data)
{
    // Equal data counts as success and leaves no record, so a step holds no change that changes
    // nothing.
    if (data == element.Data())
        return true;
    if (!MayChange(element) || !element.m_exists)
        return false;
    if (data.pCategory != element.Data().pCategory)
    {
        ElementIds& ids = m_idsByCategory[data.pCategory];
        // An element that returns to an earlier category is still in that list and must not be
        // entered twice. Otherwise it goes in at its sorted place, since its id may be lower than
        // the last one there.
        if (!std::ranges::binary_search(ids, element.Id()))
        {
            ids.insert(std::ranges::lower_bound(ids, element.Id()), element.Id());
            ++m_listedCount;
        }
    }
    // Has to come before `SetState`, while the element is still in its old state.
    Record* pRecord = Touch(element);
    // The swap leaves the old data in `data`, which then becomes the before-image without a copy.
    // There is no record when the open transaction has touched the element before: the earlier
    // image then stands.
    SetState(element, true, &data);
    if (pRecord)
        pRecord->opBefore = MakeOwner<ElementData>(std::move(data));
    return true;
}

bool Document::Remove(Element& element)
{
    if (!MayChange(element))
        return false;
    Touch(element);
    SetState(element, false, nullptr);
    // A transient element is not kept for undo, so it is freed at once.
    if (element.IsTransient())
        Free(element.Id());
    return true;
}

void Document::ListOpening(Element& element, ElementId openingId)
{
    if (!MayChange(element))
        return;
    // The list is edited in place, without the swap of `SetState`, so the before-image has to be
    // copied first. This is done at the first touch only.
    if (Record* pRecord = Touch(element))
        pRecord->opBefore = MakeOwner<ElementData>(element.Data());
    // No index and no shape depends on that list.
    element.m_data.relationIds.Edit().openingIds.push_back(openingId);
}

/// With data, the element's own is swapped with it.
void Document::SetState(Element& element, bool exists, ElementData* pData)
{
    // A change such as a move leaves the dependencies alone, and then the ties need not be taken
    // out and entered again.
    const bool keepsTies =
        exists == element.m_exists && (!pData || pData->Dependencies() == element.Data().Dependencies());
    if (element.m_exists && !keepsTies)
    {
        // Has to run before the swap, because the ties to take out are read from the element's old
        // data.
        IndexDependencies(element, false);
        // Reaches the old owner, which the call at the end no longer finds: when a part goes from
        // owner 5 to owner 8, this call refreshes 5 and the last one 8.
        DropShapes(element);
    }
    if (pData)
    {
        swap(element.m_data, *pData);
        element.m_isPlaceless = IsPlaceless(element.m_data);
    }
    element.m_exists = exists;
    // Entered from the new data, hence after the swap. A removed element enters none.
    if (exists && !keepsTies)
        IndexDependencies(element, true);
    IndexExtent(element, pData != nullptr);
    DropShapes(element);
}

void Document::IndexDependencies(const Element& element, bool isEntering)
{
    // An id that is not set is passed over, so that no list is made for it.
    const auto note = [&](Ties& ties, ElementId id) {
        if (!id.IsValid())
            return;
        if (isEntering)
            ties.Insert(id, element.Id());
        else
            ties.Erase(id, element.Id());
    };
    const ElementData& data = element.Data();
    for (const ElementId id : data.Dependencies())
        note(m_dependents, id);
    if (const Relation* pRelation = data.Get<Relation>())
        for (const ElementId id : {pRelation->first, pRelation->second})
            note(m_ends, id);
    else
        for (const ElementId id : {data.hostId, data.ownerId})
            note(m_held, id);
    // Set also when an element is re-entered after a change of its ties, not only when it goes for
    // good.
    if (!isEntering && data.ownerId.IsValid())
        m_isOwnerLeft = true;
    if (const Top* pTop = data.Get<Top>())
        note(m_attached, pTop->plateId);
    // A grip is told by its detail, which was read above, rather than by its kind, which lies apart.
    if (data.Get<GripIndex>())
        note(m_grips, data.ownerId);
}

// The index is brought up to date when it is read and when a transaction, a rollback or an undo ends, so that an
// element that is made and then moved, as a copy is, is filed once. A removed element keeps its entry, as it was, for
// an undo or a rollback that brings it back unchanged: then neither costs a thing here. Those who read the index skip
// what does not exist.
void Document::IndexExtent(Element& element, bool isDataSwapped)
{
    // An entry stays good as long as the data does, whether or not the element exists. The flag
    // keeps an element from being queued twice.
    if ((element.m_place && !isDataSwapped) || element.m_isUnindexed)
        return;
    element.m_isUnindexed = true;
    m_unindexedIds.push_back(element.Id());
}

BoxIndex& Document::Extents() const
{
    // Empties the queue while taking it over. Reading the index therefore changes members even
    // from const methods.
    const ElementIds ids = std::exchange(m_unindexedIds, {});
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        if (i + AHEAD < ids.size())
            if (const Element* pAhead = m_elements[ids[i + AHEAD].AsInt64() - m_firstId].get())
                pAhead->PrefetchExtent();
        const ElementId id = ids[i];
        Element* pElement = m_elements[id.AsInt64() - m_firstId].get();
        // Freed since it was queued.
        if (!pElement)
            continue;
        pElement->m_isUnindexed = false;
        // A removed element may be queued because its data changed before; it is given a default
        // box in place of its extent.
        const Box3d extent = pElement->m_exists ? pElement->Data().Extent() : Box3d();
        const std::optional<BoxIndex::Place> old = pElement->m_place;
        // The entry is right already, for instance when an element was moved and moved back.
        if (old && (*old)->box == extent)
            continue;
        // Nothing without an extent is filed. An element that had an entry loses it, and its place
        // with it, so that it is queued again should it come back.
        if (extent.IsEmpty())
        {
            pElement->m_place.reset();
            if (old)
                m_extents.Remove(*old);
        }
        else
        {
            pElement->m_place = old ? m_extents.Refile(*old, extent) : m_extents.Add(id, extent);
        }
    }
    return m_extents;
}

/// An owner is drawn from its parts, and a grip from its master.
void Document::DropShapes(Element& element)
{
    // Starts at the element itself, so it is refreshed even when it no longer exists, and climbs
    // until an owner is missing or not set.
    for (Element* pShown = &element; pShown; pShown = Find(pShown->Data().ownerId))
        pShown->Refresh();
    for (Element* pGrip : TiedTo(element.Id(), m_grips))
        pGrip->Refresh();
}

} // namespace headless

IDocumentManager* IDocumentManager::Get()
{
    return &headless::DocumentManager::Instance();
}
