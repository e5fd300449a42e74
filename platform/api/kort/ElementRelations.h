#pragma once

#include "kort/Element.h"

// Joins, openings and cuts. Each is an element of its own that names two others.
namespace kort
{

enum class JoinPosition
{
    Start = 0,
    End = 1,
    Middle = 2
};

class KORT_API IElementJoin : public virtual IElement
{
    KORT_OBJECT(IElementJoin, IElement)

    virtual ElementId GetAttachingElementId() const = 0;
    virtual JoinPosition GetAttachingPosition() const = 0;
    virtual ElementId GetAttachedElementId() const = 0;
    virtual JoinPosition GetAttachedPosition() const = 0;
};

class KORT_API IElementOpening : public virtual IElement
{
    KORT_OBJECT(IElementOpening, IElement)

    /// The door, window or hole.
    virtual ElementId GetOpeningInstanceId() const = 0;
    /// Its host.
    virtual ElementId GetOpenedInstanceId() const = 0;
};

class KORT_API IElementCut : public virtual IElement
{
    KORT_OBJECT(IElementCut, IElement)

    /// The relation that the pair already has, or a new one; null in a read-only document. `byOpening` cuts with the
    /// cutter's void in place of its solid. `replaceReverse` drops a cut of the cutter by the cuttee.
    static IElementCut* Create(IDocument* pDoc, ElementId cutterId, ElementId cutteeId, bool byOpening,
                               bool replaceReverse);
};

/// An element's own lists of its joins.
class KORT_API IJoinBehavior
{
public:
    virtual ~IJoinBehavior() = default;

    virtual ElementIds GetJoinIds(JoinPosition position) const = 0;
    /// Ids that name no join are left out.
    virtual void SetJoinIds(JoinPosition position, const ElementIds& ids) = 0;
    virtual void AddJoin(ElementId joinId, JoinPosition position) = 0;
};

/// An element's own list of the openings that it makes or has.
class KORT_API IOpeningRelationshipBehavior
{
public:
    virtual ~IOpeningRelationshipBehavior() = default;

    virtual ElementIds GetOpeningIds() const = 0;
    /// Ids that name no opening are left out.
    virtual void SetOpeningIds(const ElementIds& ids) = 0;
    virtual void AddOpening(ElementId openingId) = 0;
};

class KORT_API IGeometryRelationshipComponent
{
public:
    virtual ~IGeometryRelationshipComponent() = default;

    virtual IJoinBehavior* GetJoinBehavior() = 0;
    virtual IOpeningRelationshipBehavior* GetOpeningRelationshipBehavior() = 0;
};

class KORT_API IElementRelationships
{
public:
    static const IElementRelationships* GetElementRelationships(const IDocument* pDoc);
    virtual ~IElementRelationships() = default;

    /// What cannot exist without the element.
    virtual ElementIds GetDependentIds(ElementId id) const = 0;
    /// What the element names.
    virtual ElementIds GetReferencedIds(ElementId id) const = 0;
};

} // namespace kort
