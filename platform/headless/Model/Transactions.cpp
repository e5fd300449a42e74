/*
 * Runs edits of the document as steps that can be taken back. Begin opens a step, Touch records an
 * element at its first change, and Commit or Rollback ends the step, both also reached through the
 * UserTransaction that IUserTransaction::Create hands out. Commit sorts out records without
 * effect, files an undoable step in the history and announces it; Rollback and Undo put the
 * recorded states back with Restore. A removed element keeps its slot while a step or a listener
 * may still need it, and Discard frees it afterwards.
 */
#include "headless/Model/Document.h"
#include "headless/Model/Relations.h"
#include "kort/Diagnostics.h"
#include "kort/ValueContainerUtil.h"

#include <algorithm>
#include <atomic>

using namespace kort;

namespace headless
{
namespace
{

class ChangeEvent final : public IElementsChangeEvent
{
public:
    ChangeEvent(IDocument* pDoc, ElementChangeKind kind) : m_pDoc(pDoc), m_kind(kind) {}

    IDocument* GetDocument() const override { return m_pDoc; }
    ElementChangeKind GetChangeKind() const override { return m_kind; }

private:
    IDocument* m_pDoc;
    ElementChangeKind m_kind;
};

// Refers to the event and the list without copying them, so it is good only while Announce
// dispatches: a handler that wants the elements later has to take its own copy of the list.
class ChangeEventArgs final : public IElementsChangeEventArgs
{
public:
    ChangeEventArgs(const IEvent& event, const std::vector<const IElement*>& elements)
        : m_event(event), m_elements(elements)
    {
    }

    const IEvent* GetEvent() const override { return &m_event; }
    const std::vector<const IElement*>& GetElements() const override { return m_elements; }

private:
    const IEvent& m_event;
    const std::vector<const IElement*>& m_elements;
};

/// Does its work when it goes out of scope, however the scope ends: what has to follow a notice happens even when a
/// listener throws, and the exception goes on to the caller.
template <class Work>
class AtExit
{
public:
    explicit AtExit(Work work) : m_work(std::move(work)) {}
    AtExit(const AtExit&) = delete;
    AtExit& operator=(const AtExit&) = delete;
    ~AtExit() { m_work(); }

private:
    Work m_work;
};

// Holds the document weakly: once the document is gone, the calls below find nothing and do
// nothing. Dropping it without a commit rolls the edit back.
class UserTransaction final : public IUserTransaction
{
public:
    UserTransaction(Document& document, bool isUndoable) : m_wpDocument(&document), m_isUndoable(isUndoable) {}
    UserTransaction(const UserTransaction&) = delete;
    ~UserTransaction() override { UserTransaction::Rollback(); }

    bool IsOpen() const override { return m_wpDocument.Get() != nullptr; }

    bool Commit() override
    {
        // Emptied before the document commits, so that a listener that throws does not leave a
        // transaction for the destructor to roll back.
        Document* pDocument = std::exchange(m_wpDocument, {}).Get();
        if (pDocument)
            pDocument->Commit(m_isUndoable);
        return pDocument != nullptr;
    }

    void Rollback() override
    {
        if (Document* pDocument = std::exchange(m_wpDocument, {}).Get())
            pDocument->Rollback();
    }

private:
    /// Empty once the transaction has ended.
    WeakRef<Document> m_wpDocument;
    bool m_isUndoable;
};

} // namespace

void Document::Begin(const std::wstring& name)
{
    // Shared by the documents and raised before use, so 0 is no transaction's number. A fresh
    // number makes the m_recordedIn of earlier edits stale at once, without a pass over the
    // elements.
    static std::atomic<std::uint64_t> s_lastTransactionNumber = 0;
    m_transaction = Step{name, {}};
    m_transactionNumber = ++s_lastTransactionNumber;
    m_isRetouched = false;
    m_isOwnerLeft = false;
    m_unregeneratedIds.clear();
}

// Hands out a record, its opBefore still empty, at an element's first change in a transaction, and
// null when there is nothing to save. The pointer leads into a vector that may grow, so it holds
// only until the next element is recorded.
Document::Record* Document::Touch(Element& element)
{
    if (element.IsTransient())
        return nullptr;
    KORT_ASSERT(m_transaction, L"a lasting element was changed outside a transaction");
    m_unregeneratedIds.push_back(element.Id());
    if (!m_transaction)
        return nullptr;
    if (element.m_recordedIn == m_transactionNumber)
    {
        // After a second touch the data may be back where they began, so Commit has to compare
        // them; without one it spares itself the comparison.
        m_isRetouched = true;
        return nullptr;
    }
    element.m_recordedIn = m_transactionNumber;
    // Takes down whether the element exists at this moment, so one that is being added has to be
    // touched while m_exists is still false.
    return &m_transaction->records.emplace_back(Record{&element, &element, element.m_exists, nullptr});
}

std::vector<Element*> Document::Touched() const
{
    std::vector<Element*> elements;
    if (m_transaction)
        for (const Record& record : m_transaction->records)
            if (record.pElement->m_exists)
                elements.push_back(record.pElement);
    return elements;
}

std::vector<Element*> Document::TakeUnregenerated()
{
    // Each touch has noted an id, hence the repeats. Taking the list leaves an empty one for
    // changes made from here on.
    ElementIds ids = std::exchange(m_unregeneratedIds, {});
    ValueContainerUtil::RemoveRepeatItem(ids);
    return Existing(ids);
}

void Document::Commit(bool isUndoable)
{
    // Comes while the transaction is still open, so that what it changes is recorded in the same
    // step.
    Settle(*this);
    std::optional<Step> whole = std::exchange(m_transaction, std::nullopt);
    if (!whole)
        return;
    if (m_onElementsGone && !Gone(whole->records).empty())
        m_onElementsGone();

    // What was changed and changed back, or added and removed again, is no part of the step.
    Step step{std::move(whole->name), {}};
    std::vector<Record> voided;
    for (Record& record : whole->records)
    {
        const Element& element = *record.pElement;
        // Void is what ends as it began. A length set from 5 to 6 and back to 5 was touched twice
        // and equals its old data; an element added and removed again, with no old data, has false
        // on both sides. A deleted element has true against false and stays in the step.
        const bool isVoid = record.existed == element.m_exists &&
                            (!record.opBefore || (m_isRetouched && *record.opBefore == element.Data()));
        (isVoid ? voided : step.records).push_back(std::move(record));
    }
    Discard(Gone(voided));
    Extents();
    // An edit without effect calls no listener and spares the history, even if it is not undoable.
    if (step.records.empty())
        return;

    // The earlier steps would put back states from before a change that the history does not know,
    // so they go.
    if (!isUndoable)
        m_history.clear();
    Announce(isUndoable ? m_history.emplace_back(std::move(step)).records : step.records);
}

void Document::Rollback()
{
    std::optional<Step> step = std::exchange(m_transaction, std::nullopt);
    if (step)
        Discard(Restore(step->records));
    Extents();
}

bool Document::Undo()
{
    // An undo would free elements that the listeners have yet to read.
    if (m_transaction || m_isAnnouncing || m_history.empty() || m_isReadOnly)
        return false;
    // Out of the history first, since a listener below may commit a step of its own to it.
    Step step = std::move(m_history.back());
    m_history.pop_back();
    m_isOwnerLeft = false;
    const ElementIds goneIds = Restore(step.records);
    const AtExit freeGone([&] {
        Discard(goneIds);
        Extents();
    });
    Announce(step.records);
    return true;
}

std::vector<std::wstring> Document::UndoNames() const
{
    std::vector<std::wstring> names;
    names.reserve(m_history.size());
    for (const Step& step : m_history)
        names.push_back(step.name);
    return names;
}

ElementIds Document::Restore(std::vector<Record>& records)
{
    // What goes is noted on the way: one more pass over many elements costs more than the restoring itself.
    ElementIds goneIds;
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        // Asks for the memory of an element AHEAD records before its turn; the bound keeps the
        // last rounds inside the vector.
        if (i + AHEAD < records.size())
            records[i + AHEAD].pElement->Prefetch();
        Record& record = records[i];
        // Turns the record round, so that it describes the restoring: for an added element existed
        // goes from false to true, while exists becomes false and the element goes.
        const bool exists = std::exchange(record.existed, record.pElement->m_exists);
        SetState(*record.pElement, exists, record.opBefore.get());
        if (!exists)
            goneIds.push_back(record.pElement->Id());
    }
    if (m_onElementsGone && !goneIds.empty())
        m_onElementsGone();
    return goneIds;
}

ElementIds Document::Gone(const std::vector<Record>& records)
{
    ElementIds ids;
    for (const Record& record : records)
        if (!record.pElement->m_exists)
            ids.push_back(record.pElement->Id());
    return ids;
}

/// Frees elements that no history can bring back.
void Document::Discard(const ElementIds& ids)
{
    for (const ElementId id : ids)
        Free(id);
}

void Document::Free(ElementId id)
{
    // With m_firstId at 100, id 103 has slot 3. Slots are emptied and not removed, so the others
    // keep their places.
    OwnerPtr<Element>& opElement = m_elements[id.AsInt64() - m_firstId];
    if (opElement && opElement->m_place)
        m_extents.Remove(*opElement->m_place);
    opElement.reset();
    // A freed element is listed at least twice, by kind and by category: these sweeps cost twice what they take out.
    if (4 * ++m_freedCount >= m_listedCount)
        SweepFreed();
}

// With 400 ids listed, the hundredth freed element brings a sweep, as 4 * 100 reaches 400. Until
// then the lists may hold ids whose slot is empty.
void Document::SweepFreed()
{
    const auto isFreed = [&](ElementId id) { return !m_elements[id.AsInt64() - m_firstId]; };
    const auto sweep = [&](auto& lists) {
        for (auto& [key, ids] : lists)
        {
            std::erase_if(ids, isFreed);
            m_listedCount += ids.size();
        }
    };
    m_listedCount = 0;
    sweep(m_idsByKind);
    sweep(m_idsByCategory);
    m_freedCount = 0;
}

/// What the records' elements are or were parts of.
ElementIdSet Document::UnrecordedOwners(const std::vector<Record>& records) const
{
    ElementIdSet ids;
    // Where no element names an owner now, nor did before, nor has left one, there are none to find, and the elements
    // are not read: in a document of many loose elements, that pass would cost as much as the restoring.
    const auto hadOwner = [](const Record& record) { return record.opBefore && record.opBefore->ownerId.IsValid(); };
    if (m_held.empty() && m_grips.empty() && !m_isOwnerLeft && std::ranges::none_of(records, hadOwner))
        return ids;
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        if (i + AHEAD < records.size())
        {
            records[i + AHEAD].pElement->Prefetch();
            if (const ElementData* pBefore = records[i + AHEAD].opBefore.get())
                __builtin_prefetch(&pBefore->ownerId);
        }
        const Record& record = records[i];
        if (record.pElement->Is(Kind::Grip))
            continue;
        // The owner now and the one before are both affected: a column that goes from assembly 7
        // to 9 brings in both, and whatever holds them in turn. A walk stops at an owner that is
        // in the set already, since the walk that put it there has gone on upwards.
        for (const ElementId id :
             {record.pElement->Data().ownerId, record.opBefore ? record.opBefore->ownerId : ElementId()})
            for (const Element* pOwner = Find(id); pOwner && ids.insert(pOwner->Id()).second;)
                pOwner = Find(pOwner->Data().ownerId);
    }
    // Recorded elements are announced by their own records. They go only after the walks, which
    // have to pass through them to reach the owners above.
    if (!ids.empty())
        for (const Record& record : records)
            ids.erase(record.pElement->Id());
    return ids;
}

/// A listener may edit the document, so the records are read before the first one is called.
void Document::Announce(const std::vector<Record>& records)
{
    const auto existed = std::ranges::count_if(records, &Record::existed);
    std::vector<const IElement*> added;
    added.reserve(records.size() - existed);
    std::vector<const IElement*> modified;
    modified.reserve(existed);
    // Only the state before counts, so a deleted element, which existed then, goes with the
    // modified ones.
    for (const Record& record : records)
        (record.existed ? modified : added).push_back(record.pInterface);
    for (const ElementId id : UnrecordedOwners(records))
        modified.push_back(Find(id));

    const auto tell = [&](ElementChangeKind kind, const std::vector<const IElement*>& elements) {
        const ChangeEvent event(this, kind);
        ChangeEventArgs args(event, elements);
        if (!elements.empty())
            m_changeHandlers[kind].Dispatch(&args);
    };
    // Puts back the earlier value rather than false: a listener's own commit announces within this
    // announcement, and Undo has to stay barred until the outer one ends.
    const AtExit lower([&, wasAnnouncing = std::exchange(m_isAnnouncing, true)] { m_isAnnouncing = wasAnnouncing; });
    tell(ElementChangeKind::Added, added);
    tell(ElementChangeKind::Modified, modified);
}

void Document::AddElementsChangeHandler(ElementChangeKind kind, IElementsChangeEventHandler* pHandler)
{
    m_changeHandlers[kind].Add(pHandler);
}

void Document::RemoveElementsChangeHandler(ElementChangeKind kind, IElementsChangeEventHandler* pHandler)
{
    m_changeHandlers[kind].Delete(pHandler);
}

} // namespace headless

// Null when the document is in a transaction already: transactions do not nest, and Begin would
// overwrite the open one with its records.
OwnerPtr<IUserTransaction> IUserTransaction::Create(IDocument* pDoc, const std::wstring& name, bool isUndoable)
{
    headless::Document* pDocument = headless::Document::From(pDoc);
    if (!pDocument || pDocument->IsInTransaction())
        return nullptr;
    pDocument->Begin(name);
    return MakeOwner<headless::UserTransaction>(*pDocument, isUndoable);
}

std::uint64_t IUserTransaction::GetOpenTransactionNumber(const IDocument* pDoc)
{
    const headless::Document* pDocument = headless::Document::From(pDoc);
    return pDocument ? pDocument->OpenTransactionNumber() : 0;
}
