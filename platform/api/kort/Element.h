#pragma once

#include "kort/ElementId.h"
#include "kort/Object.h"
#include "kort/UniIdentity.h"

namespace kort
{

class ICopyPasteComponent;
class IDocument;
class IElementCopyStrategyComponent;
class IElementExtensionComponent;
class IElementModelShape;
class IElementParameters;
class IElementPosition;
class IElementTransformationComponent;
class IFamily;
class IGeometryRelationshipComponent;
class IOpeningGraphicsComponent;
class IViewSpecificShapeComponent;

class KORT_API IElementBasicInformation
{
public:
    virtual ~IElementBasicInformation() = default;

    virtual const std::wstring& GetName() const = 0;
    virtual void SetName(const std::wstring& name) = 0;
    virtual const UniIdentity& GetCategoryUid() const = 0;
    virtual void SetCategoryUid(const UniIdentity& category) = 0;
    virtual ElementId GetTypeId() const = 0;
    /// An id that names no type of the element's document leaves it without one.
    virtual void SetTypeId(ElementId id) = 0;
    virtual const UniIdentity& GetImplementationUid() const = 0;
    /// The edit operations refuse to move, reshape or delete a pinned element. It keeps the attachment of its top that
    /// it has: it follows that plate and may leave it, but the regenerator refuses it another plate, surface or offset,
    /// and the commit gives it back the ones that it had.
    virtual bool IsPinned() const = 0;
};

class KORT_API IElementStatus
{
public:
    virtual ~IElementStatus() = default;

    /// False for an element that is hidden in every view.
    virtual bool IsShown() const = 0;
};

/// Keeps an element's graphics from one use to the next.
class KORT_API IElementGraphicsCache
{
public:
    virtual ~IElementGraphicsCache() = default;

    virtual void Refresh() = 0;
};

/// A part of a model. What it can do lies in its components; each getter answers null where it has none.
///
/// A setter of an element or component that changes a lasting element needs an open transaction: outside one, the
/// change is made beyond undo, and an assertion fails (`KORT_ASSERT`). In a read-only document it does nothing.
class KORT_API IElement : public IObject
{
    KORT_OBJECT(IElement, IObject)

    virtual ElementId GetId() const = 0;
    virtual IDocument* GetDocument() const = 0;
    virtual ElementId GetHostElementId() const = 0;

    virtual IElementBasicInformation* GetBasicInformation() const = 0;
    virtual IElementStatus* GetStatus() const = 0;
    virtual IElementParameters* GetParameters() const = 0;
    virtual IElementPosition* GetPosition() const = 0;
    virtual IElementTransformationComponent* GetTransformationComponent() const = 0;
    virtual IElementModelShape* GetModelShape() const = 0;
    virtual IViewSpecificShapeComponent* GetViewSpecificShapeComponent() const = 0;
    virtual IElementGraphicsCache* GetGraphicsCache() const = 0;
    virtual IGeometryRelationshipComponent* GetGeometryRelationshipComponent() const = 0;
    virtual IOpeningGraphicsComponent* GetOpeningGraphicsComponent() const = 0;
    virtual ICopyPasteComponent* GetCopyPasteComponent() const = 0;
    virtual IElementCopyStrategyComponent* GetCopyStrategyComponent() const = 0;
    virtual IElementExtensionComponent* GetExtensionComponent() const = 0;
};

/// A building element: a wall, a beam, a door.
class KORT_API IInstance : public virtual IElement
{
    KORT_OBJECT(IInstance, IElement)

    /// Null for an instance of a system type.
    virtual IFamily* GetFamily() const = 0;
    virtual void SetHostElementId(ElementId id) = 0;
};

/// What gives a generic element its meaning. Reached with `dynamic_cast`.
class KORT_API IExternalObject
{
public:
    virtual ~IExternalObject() = default;
};

class KORT_API IGenericElement : public virtual IElement
{
    KORT_OBJECT(IGenericElement, IElement)

    virtual IExternalObject* GetExternalObject() const = 0;
};

/// The external object of a generic element, when it is a `T`; null for every other element.
template <class T>
T* ExternalObjectOf(const IElement* pElement)
{
    const auto* pGeneric = quick_cast<IGenericElement>(pElement);
    return pGeneric ? dynamic_cast<T*>(pGeneric->GetExternalObject()) : nullptr;
}

} // namespace kort
