#pragma once

#include "kort/Element.h"
#include "kort/Vector.h"

namespace kort
{

/// The elements that are copied together, and the view they are copied for.
class KORT_API ICopyContext
{
public:
    static OwnerPtr<ICopyContext> Create(const ElementIdSet& ids, ElementId viewId);
    /// The same, for ids in any order, repeated or not.
    static OwnerPtr<ICopyContext> Create(const ElementIds& ids, ElementId viewId);
    virtual ~ICopyContext() = default;

    virtual bool Contains(ElementId id) const = 0;
    virtual ElementId GetViewId() const = 0;
};

class KORT_API IPasteContext
{
public:
    /// Borrows the copy context and the map.
    static OwnerPtr<IPasteContext> Create(const ICopyContext& copyContext, const IDocument* pFrom,
                                          const Vector3d& fromPoint, const Vector3d& toPoint,
                                          const ElementIdHashMap& newToSource);
    virtual ~IPasteContext() = default;

    virtual Vector3d GetVector() const = 0;
};

/// Puts a pasted element in its place, where a plain move would not do.
class KORT_API IPasteStrategy
{
public:
    virtual ~IPasteStrategy() = default;

    virtual void OnPasteInRequest(const IPasteContext& context) = 0;
    /// False when the element cannot go there.
    virtual bool OnPasteAfterRequest(const IPasteContext& context) = 0;
};

class KORT_API ICopyPasteComponent
{
public:
    virtual ~ICopyPasteComponent() = default;

    virtual bool CanBeCopied(std::wstring* pReason) const = 0;
    /// A relation is only copied together with both of its elements.
    virtual bool CanBeCopiedIn(const ICopyContext& context) const = 0;
    virtual bool AreDependentsCopiedAlong() const = 0;
    /// Told to a fresh clone.
    virtual void OnCloned(const ICopyContext& context) = 0;
    /// Empty for an element that is simply moved.
    virtual OwnerPtr<IPasteStrategy> CreatePasteStrategy() = 0;
};

class KORT_API ICopyStrategyReporter
{
public:
    static OwnerPtr<ICopyStrategyReporter> Create();
    virtual ~ICopyStrategyReporter() = default;

    virtual void Report(ElementId id) = 0;
    virtual const ElementIds& GetReportedIds() const = 0;
};

class KORT_API IElementCopyStrategyComponent
{
public:
    virtual ~IElementCopyStrategyComponent() = default;

    /// Reports what the element needs in another document and the context does not hold yet.
    virtual void ReportElementsToCopy(const ICopyContext& context, ICopyStrategyReporter& reporter) const = 0;
};

/// A named rule that an element follows.
class KORT_API IElementExtension
{
public:
    virtual ~IElementExtension() = default;

    virtual void OnPasted(const ICopyContext& context) = 0;
};

class KORT_API IElementExtensionComponent
{
public:
    virtual ~IElementExtensionComponent() = default;

    virtual IElementExtension* FindExtension(const std::wstring& name) = 0;
};

/// Called with each fresh clone, after its references were translated.
class KORT_API IClonedElementPostProcessor
{
public:
    virtual ~IClonedElementPostProcessor() = default;

    virtual bool Do(IElement* pElement) = 0;
};

/// Each source element with its clone.
using ClonePairs = std::vector<std::pair<const IElement*, IElement*>>;

class KORT_API ICopyOperator
{
public:
    static ICopyOperator* Get();
    virtual ~ICopyOperator() = default;

    /// A copy in the same document and place; null when the element may not be copied.
    virtual IElement* CopyElement(const IElement& source) = 0;
    /// Ends a copy between documents: restores the references to elements that were cloned later than their referrer.
    virtual void FinishCopy(const IDocument* pFrom, IDocument* pTo, const ClonePairs& pairs,
                            const ElementIdSet& sourceIds, const ElementIdMap& presetIds) = 0;
};

class KORT_API IClipBoard
{
public:
    virtual bool Copy(IDocument* pDoc, const ElementId& viewId, const ElementIds& ids) = 0;
    virtual bool Paste(IDocument* pDoc, const ElementId& viewId, const Vector3d& insertPoint, ElementIds& newIds) = 0;
    virtual bool HasContent() const = 0;
    virtual void SetErrorMessage(const std::wstring& message) = 0;
    virtual const std::wstring& GetLastErrorMessage() = 0;
    virtual ~IClipBoard() = default;
};

} // namespace kort
