#pragma once

#include "kort/Element.h"
#include "kort/Graphics.h"

// Where the graphics of elements come from.
namespace kort
{

class IModelView;

class KORT_API IElementModelShape
{
public:
    virtual ~IElementModelShape() = default;

    /// Null for an element that only shows in particular views. Good until the element changes.
    virtual const IGraphicsElementShape* GetGraphicsShape() const = 0;
};

class KORT_API IViewSpecificShapeComponent
{
public:
    virtual ~IViewSpecificShapeComponent() = default;

    /// Empty when there is nothing to show in that view.
    virtual OwnerPtr<IGraphicsElementShape> CreateShape(const IModelView* pView) const = 0;
};

class KORT_API IOpeningGraphicsComponent
{
public:
    virtual ~IOpeningGraphicsComponent() = default;

    /// The void that the element makes in its host; null when it makes none.
    virtual const IGraphicsNode* GetOpeningGraphics() const = 0;
};

enum class CreationOption
{
    /// Outside transactions, undo and picking.
    Transient = 1,
};

class KORT_API IGraphicsElementShapeBehavior
{
public:
    virtual ~IGraphicsElementShapeBehavior() = default;

    virtual const IGraphicsElementShape* GetShape() const = 0;
    virtual void SetShape(OwnerPtr<IGraphicsElementShape> opShape) = 0;
};

/// An element that is nothing but the shape it is given. The document owns it.
class KORT_API IPureGraphicsElement : public virtual IElement
{
    KORT_OBJECT(IPureGraphicsElement, IElement)

    static IPureGraphicsElement* Create(IDocument* pDoc, CreationOption option);
    static IPureGraphicsElement* Create(IDocument* pDoc, OwnerPtr<IGraphicsElementShape> opShape,
                                        CreationOption option);

    virtual IGraphicsElementShapeBehavior* GetGraphicsElementShapeBehavior() = 0;
};

} // namespace kort
