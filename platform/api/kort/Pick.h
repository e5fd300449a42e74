#pragma once

#include "kort/Event.h"
#include "kort/GraphicsNodeReference.h"

namespace kort
{

/// The kinds of thing that a pick may hit. With none switched on, it takes whole elements.
class KORT_API IPickTarget
{
public:
    static OwnerPtr<IPickTarget> Create() { return MakeOwner<IPickTarget>(); }

    void EnableCurve() { m_takesCurves = true; }
    void EnableEdge() { m_takesEdges = true; }
    void EnableFace() { m_takesFaces = true; }
    void EnableElement() { m_takesElements = true; }

    bool TakesCurves() const { return m_takesCurves; }
    bool TakesEdges() const { return m_takesEdges; }
    bool TakesFaces() const { return m_takesFaces; }
    bool TakesElements() const { return m_takesElements || !(m_takesCurves || m_takesEdges || m_takesFaces); }

private:
    bool m_takesCurves = false;
    bool m_takesEdges = false;
    bool m_takesFaces = false;
    bool m_takesElements = false;
};

/// An element that `AllowElement` admits gives one candidate: its finest node that the target and `AllowGraphicsNode`
/// admit, or else the whole element if the target takes those. Except in a plan, what is seen comes before what is
/// hidden, and what gives no candidate still hides what lies behind it, which then gives none either.
class KORT_API IPickFilter : public IObject
{
    KORT_OBJECT(IPickFilter, IObject)

    virtual bool AllowElement(ElementId id) const = 0;
    virtual bool AllowGraphicsNode(const IGraphicsNodeReference& reference) const = 0;
    virtual bool SetPickTargetOption(IPickTarget* pTarget) = 0;
};

/// One thing that a click can take: a node, or several that belong together.
class KORT_API IPick
{
public:
    static OwnerPtr<IPick> Create() { return MakeOwner<IPick>(); }

    const NodeReferences& GetNodeReferences() const { return m_references; }
    void AddNodeReference(OwnerPtr<IGraphicsNodeReference> opReference)
    {
        m_references.push_back(std::move(opReference));
    }
    OwnerPtr<IPick> Clone() const;

private:
    NodeReferences m_references;
};

/// All that lies under the cursor, the likeliest first.
class KORT_API IPickResult
{
public:
    std::vector<OwnerPtr<IPick>>& GetAllPicks() { return m_picks; }
    bool IsEmpty() const { return m_picks.empty(); }
    void AddPick(OwnerPtr<IPick> opPick) { m_picks.push_back(std::move(opPick)); }
    OwnerPtr<IPickResult> Clone() const;

private:
    std::vector<OwnerPtr<IPick>> m_picks;
};

class KORT_API IPickEventArgs : public IEventArgs
{
    KORT_OBJECT(IPickEventArgs, IEventArgs)

    static OwnerPtr<IPickEventArgs> Create(IDocument* pDoc, const Vector3d& pickPoint, OwnerPtr<IPickResult> opResult);

    virtual IDocument* GetDocument() const = 0;
    /// Where the cursor is.
    virtual Vector3d GetPickPoint() const = 0;
    /// What a click would take as things stand; null when that is nothing.
    virtual const IGraphicsNodeReference* GetCurrentReference() const = 0;
    virtual OwnerPtr<IPickResult> ClonePickResult() const = 0;
    virtual void SetPickResult(OwnerPtr<IPickResult> opResult) = 0;
};

/// May rework the result of a pick before it becomes the candidates.
class KORT_API IPickEventHandler : public WeakReferenceable
{
public:
    virtual void On(IPickEventArgs* pArgs) = 0;
};

class KORT_API IPickEvent
{
public:
    static OwnerPtr<IPickEvent> Create(std::wstring name) { return MakeOwner<IPickEvent>(std::move(name)); }
    explicit IPickEvent(std::wstring name) : m_name(std::move(name)) {}

    const std::wstring& GetName() const { return m_name; }
    HandlerList<IPickEventHandler>& GetHandlers() { return m_handlers; }

private:
    std::wstring m_name;
    HandlerList<IPickEventHandler> m_handlers;
};

/// What a pick at one point looks for. Its pointers are borrowed.
struct KORT_API IPointPickContext
{
    static OwnerPtr<IPointPickContext> Create() { return MakeOwner<IPointPickContext>(); }

    IDocument* pDocument = nullptr;
    ElementId modelViewId;
    const ElementIdSet* pExcludedIds = nullptr;
    OwnerPtr<ILine3d> opRay;
    Vector3d point;
    double tolerance = 0;
    bool allowHighlightOnly = false;
    /// Without this, a face is only hit near its border.
    bool selectByFaceInterior = true;
    IPickTarget target;
    IPickFilter* pFilter = nullptr;
    IPickEvent* pPostProcessEvent = nullptr;
};

struct KORT_API IPicker
{
    /// Empty for a context without a document, a view or a ray.
    static OwnerPtr<IPickResult> PickByPoint(const IPointPickContext& context);
};

/// The picks under the cursor, of which one is current.
class KORT_API IPickCandidates
{
public:
    static IPickCandidates* Get();

    int GetCount() const { return static_cast<int>(m_picks.size()); }
    int GetCurrentIndex() const { return m_current; }
    /// Wraps around at both ends.
    void SetCurrentIndex(int index);
    /// Null when there is no candidate.
    const IPick* GetCurrentPick() const { return m_picks.empty() ? nullptr : m_picks[m_current].get(); }

    void Clear();
    void Add(OwnerPtr<IPick> opPick);
    /// Drops the picks that name something the document does not have, and makes the first current.
    void Update(const IDocument* pDoc);

private:
    std::vector<OwnerPtr<IPick>> m_picks;
    int m_current = 0;
};

} // namespace kort
