#pragma once

#include "kort/Element.h"
#include "kort/Graphics.h"

namespace kort
{

enum class ModelViewType
{
    Plan = 1,
    Elevation = 2,
    ThreeD = 3
};

/// What a window shows of the model, and from where.
class KORT_API IModelView : public virtual IElement
{
    KORT_OBJECT(IModelView, IElement)

    virtual ModelViewType GetViewType() const = 0;
    virtual Vector3d GetViewDirection() const = 0;
    /// The work level's plane; in an elevation, an upright plane that faces the viewer.
    virtual OwnerPtr<IPlane> GetWorkPlane() const = 0;

    /// Whether the view would show the element, whatever its status says. A plan shows what reaches into its storey.
    /// Some elements show in one view only.
    virtual bool IsElementVisible(const IElement& element, bool countHiddenAsVisible) const = 0;
    /// The elements that the user has hidden in this view.
    virtual const ElementIdSet& GetHiddenElementIds() const = 0;
    /// Empty for an element that the view would not show, whatever its status says, and for one that draws nothing.
    virtual OwnerPtr<IGraphicsNode> CreateElementGraphics(ElementId id) const = 0;
};

} // namespace kort
