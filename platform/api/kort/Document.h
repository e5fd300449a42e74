#pragma once

#include "kort/ElementId.h"
#include "kort/Event.h"
#include "kort/UniIdentity.h"

namespace kort
{

class IDocument;
class IElement;
class IClonedElementPostProcessor;

/// A batch of changes that the regenerator runs as one.
class KORT_API IBatchDataChangeRequest : public IObject
{
    KORT_OBJECT(IBatchDataChangeRequest, IObject)

    virtual bool Execute() = 0;
};

class KORT_API IRegenerator
{
public:
    virtual ~IRegenerator() = default;

    /// Brings the element's shape in line with its settings now, and not only at the commit, with the walls and columns
    /// that are attached to it. False when the element itself may not take the shape that they ask for.
    virtual bool Regenerate(ElementId id) = 0;
    /// The same for all that the open transaction has changed. No relation is dropped: that waits for the commit.
    virtual void RegenerateAll() = 0;
    /// The request's answer; false without running it when the document is read-only.
    virtual bool Execute(IBatchDataChangeRequest& request) = 0;
};

class KORT_API IGraphicsStyleManager
{
public:
    virtual ~IGraphicsStyleManager() = default;

    virtual ElementId GetGraphicsStyleId(const UniIdentity& category) = 0;
};

enum class ElementChangeKind
{
    Added = 1,
    /// An existing element was changed or deleted.
    Modified = 2,
};

class KORT_API IElementsChangeEvent : public IEvent
{
    KORT_OBJECT(IElementsChangeEvent, IEvent)

    virtual IDocument* GetDocument() const = 0;
    virtual ElementChangeKind GetChangeKind() const = 0;
};

class KORT_API IElementsChangeEventArgs : public IEventArgs
{
    KORT_OBJECT(IElementsChangeEventArgs, IEventArgs)

    virtual const IEvent* GetEvent() const = 0;
    /// Deleted elements are among them, and can still be read during the call.
    virtual const std::vector<const IElement*>& GetElements() const = 0;
};

/// Told at commit and at undo. A change to a part is a change to its owner too.
class KORT_API IElementsChangeEventHandler : public IObject
{
    KORT_OBJECT(IElementsChangeEventHandler, IObject)

    virtual void On(IElementsChangeEventArgs* pArgs) = 0;
};

enum class DocumentKind
{
    Project,
    Family
};

/// A model. Like its elements it is a handle: a constant document hands out parts that can change it.
class KORT_API IDocument : public IObject
{
    KORT_OBJECT(IDocument, IObject)

    virtual DocumentKind GetKind() const = 0;
    virtual bool IsFamilyDocument() const = 0;

    /// Null for an element that does not exist. The pointer stays good for as long as it does.
    virtual IElement* GetElement(ElementId id) const = 0;
    /// With all that cannot exist without it, pinned or not. A lasting element needs an open transaction, as a setter
    /// does (see `IElement`).
    virtual bool DeleteElement(ElementId id) = 0;
    /// Copies an element of any document into this one. References are translated by the map, and dropped when it has
    /// no entry for them; the keys of parameters are left as they are.
    virtual ElementId CloneElement(const IElement& source, const ElementIdHashMap& sourceToNew,
                                   IClonedElementPostProcessor& postProcessor) = 0;

    virtual IRegenerator* GetRegenerator() const = 0;
    virtual IGraphicsStyleManager* GetGraphicsStyleManager() const = 0;

    /// Handlers are held weakly, each at most once for a kind.
    virtual void AddElementsChangeHandler(ElementChangeKind kind, IElementsChangeEventHandler* pHandler) = 0;
    virtual void RemoveElementsChangeHandler(ElementChangeKind kind, IElementsChangeEventHandler* pHandler) = 0;
};

enum class DocumentEventType
{
    Opened = 1,
    Closing = 5
};

class KORT_API IDocumentEventArgs : public IEventArgs
{
    KORT_OBJECT(IDocumentEventArgs, IEventArgs)

    virtual DocumentEventType GetEventType() const = 0;
    virtual IDocument* GetDocument() const = 0;
};

class KORT_API IDocumentEventHandler : public IObject
{
    KORT_OBJECT(IDocumentEventHandler, IObject)

    virtual void On(IDocumentEventArgs* pArgs) = 0;
};

class KORT_API IDocumentManager
{
public:
    static IDocumentManager* Get();
    virtual ~IDocumentManager() = default;

    /// The one event for all documents.
    virtual HandlerList<IDocumentEventHandler>* GetDocumentEvent() = 0;
};

/// One edit of a document. Dropped without a commit, it is rolled back.
class KORT_API IUserTransaction
{
public:
    /// Empty while the document has another one open. A committed change that is not undoable ends the undo history.
    static OwnerPtr<IUserTransaction> Create(IDocument* pDoc, const std::wstring& name, bool isUndoable);
    /// The number of the transaction that is open in the document, or 0 while none is. No two transactions of a
    /// process have the same number, in one document or in several.
    static std::uint64_t GetOpenTransactionNumber(const IDocument* pDoc);
    virtual ~IUserTransaction() = default;

    virtual bool IsOpen() const = 0;
    /// Makes one named undo step, or none when nothing changed.
    virtual bool Commit() = 0;
    /// Restores the model exactly.
    virtual void Rollback() = 0;
};

} // namespace kort
