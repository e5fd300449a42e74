#pragma once

#include "kort/Element.h"
#include "kort/GraphicsNodeReference.h"

// The kinds of element that are neither building elements, relations nor definitions.
namespace kort
{

class KORT_API IModelLine : public IExternalObject
{
public:
    virtual IElement* GetOwnerElement() const = 0;
    /// False, and no change, for a line that may not be changed.
    virtual bool SetCurve(OwnerPtr<ICurve3d> opCurve) = 0;
};

class KORT_API IDimension : public IExternalObject
{
public:
    virtual void SetViewId(ElementId viewId) = 0;
};

class KORT_API IDrawingViewport : public IExternalObject
{
};

enum class ReferencePlaneKind
{
    Drawn = 0,
    /// Carries the drawing lines of a plan.
    Drafting = 5,
};

class KORT_API IReferencePlane : public virtual IElement
{
    KORT_OBJECT(IReferencePlane, IElement)

    static std::vector<IReferencePlane*> GetAllReferencePlanes(const IDocument* pDoc);

    virtual OwnerPtr<IPlane> GetPlane() const = 0;
    virtual ReferencePlaneKind GetPlaneKind() const = 0;
    /// Whether it is the plane of its kind that is in use.
    virtual bool IsActive() const = 0;
    /// What the plane was made from; empty for a free plane.
    virtual OwnerPtr<IGraphicsNodeReference> GetSourceReference() const = 0;
};

class KORT_API IDrawingLine : public virtual IElement
{
    KORT_OBJECT(IDrawingLine, IElement)
};

class KORT_API IAnnotationText : public virtual IElement
{
    KORT_OBJECT(IAnnotationText, IElement)

    virtual void SetViewId(ElementId viewId) = 0;
};

class KORT_API IImportCADElement : public virtual IElement
{
    KORT_OBJECT(IImportCADElement, IElement)
};

class KORT_API ILinkDocumentElement : public virtual IElement
{
    KORT_OBJECT(ILinkDocumentElement, IElement)
};

/// Stands for an element of a linked document, and moves with its link.
class KORT_API ILinkElementProxy : public virtual IElement
{
    KORT_OBJECT(ILinkElementProxy, IElement)
};

class KORT_API ISectionBox : public virtual IElement
{
    KORT_OBJECT(ISectionBox, IElement)

    virtual ElementId GetModelViewId() const = 0;
};

/// A grip: moving it moves one location point of its master.
class KORT_API IElementShapeHandle : public virtual IElement
{
    KORT_OBJECT(IElementShapeHandle, IElement)

    virtual ElementId GetMasterElementId() const = 0;
    virtual int GetGripIndex() const = 0;
};

} // namespace kort
