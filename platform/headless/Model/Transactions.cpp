#include "headless/Model/Document.h"
#include "headless/Model/Relations.h"
#include "kort/Diagnostics.h"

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

class UserTransaction final : public IUserTransaction
{
public:
    UserTransaction(Document& document, bool isUndoable) : m_wpDocument(&document), m_isUndoable(isUndoable) {}
    UserTransaction(const UserTransaction&) = delete;
    ~UserTransaction() override { UserTransaction::Rollback(); }

    bool IsOpen() const override { return m_wpDocument.Get() != nullptr; }

    bool Commit() override
    {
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
    m_transaction = Step{name, {}};
    ++m_transactionCount;
}

Document::Record* Document::Touch(Element& element)
{
    if (element.IsTransient())
        return nullptr;
    KORT_ASSERT(m_transaction, L"a lasting element was changed outside a transaction");
    if (!m_transaction || element.m_recordedIn == m_transactionCount)
        return nullptr;
    element.m_recordedIn = m_transactionCount;
    return &m_transaction->records.emplace_back(Record{&element, element.m_exists, nullptr});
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

void Document::Commit(bool isUndoable)
{
    Settle(*this);
    std::optional<Step> whole = std::exchange(m_transaction, std::nullopt);
    if (!whole)
        return;

    // What was changed and changed back, or added and removed again, is no part of the step.
    Step step{std::move(whole->name), {}};
    std::vector<Record> voided;
    std::vector<const IElement*> added;
    std::vector<const IElement*> modified;
    for (Record& record : whole->records)
    {
        const Element& element = *record.pElement;
        const bool isVoid =
            record.existed == element.m_exists && (!record.opBefore || *record.opBefore == element.Data());
        if (!isVoid)
            (record.existed ? modified : added).push_back(&element);
        (isVoid ? voided : step.records).push_back(std::move(record));
    }
    Discard(voided);
    if (step.records.empty())
        return;

    if (isUndoable)
        m_history.push_back(std::move(step));
    else
        m_history.clear();
    Announce(ElementChangeKind::Added, added);
    Announce(ElementChangeKind::Modified, modified);
}

void Document::Rollback()
{
    std::optional<Step> step = std::exchange(m_transaction, std::nullopt);
    if (!step)
        return;
    Restore(step->records);
    Discard(step->records);
}

bool Document::Undo()
{
    if (m_transaction || m_history.empty() || m_isReadOnly)
        return false;
    Step step = std::move(m_history.back());
    m_history.pop_back();

    std::vector<const IElement*> added;
    std::vector<const IElement*> modified;
    for (const Record& record : step.records)
        (record.pElement->m_exists ? modified : added).push_back(record.pElement);
    Restore(step.records);
    Announce(ElementChangeKind::Added, added);
    Announce(ElementChangeKind::Modified, modified);
    Discard(step.records);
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

void Document::Restore(std::vector<Record>& records)
{
    for (Record& record : records)
        SetState(*record.pElement, record.existed, record.opBefore.get());
}

/// Frees the elements that these records added, and that no history can bring back now.
void Document::Discard(const std::vector<Record>& records)
{
    for (const Record& record : records)
        if (!record.existed)
            m_elements[record.pElement->Id().AsInt64() - m_firstId].reset();
}

void Document::Announce(ElementChangeKind kind, const std::vector<const IElement*>& elements)
{
    if (elements.empty())
        return;
    const ChangeEvent event(this, kind);
    ChangeEventArgs args(event, elements);
    m_changeHandlers[kind].Dispatch(&args);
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

OwnerPtr<IUserTransaction> IUserTransaction::Create(IDocument* pDoc, const std::wstring& name, bool isUndoable)
{
    headless::Document* pDocument = headless::Document::From(pDoc);
    if (!pDocument || pDocument->IsInTransaction())
        return nullptr;
    pDocument->Begin(name);
    return MakeOwner<headless::UserTransaction>(*pDocument, isUndoable);
}
