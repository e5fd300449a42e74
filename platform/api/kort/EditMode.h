#pragma once

#include "kort/Element.h"
#include "kort/Matrix.h"

namespace kort
{

/// What an edit mode can do besides restricting picks. Its abilities are reached with `dynamic_cast`.
class KORT_API IEditModeBehavior
{
public:
    virtual ~IEditModeBehavior() = default;
};

class KORT_API IEditModeCopyPasteComponent
{
public:
    virtual ~IEditModeCopyPasteComponent() = default;

    /// Lists the mode's own elements that copies may refer to, and answers the mode's name.
    virtual std::wstring RecordCopy(IDocument* pDoc, ElementIds& editModeIds) const = 0;
    /// Pairs the recorded elements with those that take their place in this mode.
    virtual void FillPresetIds(const IDocument* pFrom, const IDocument* pTo, const ElementIds& editModeIds,
                               ElementIdMap& presetIds) const = 0;
    /// Carries copies that were moved from one point to the other over from the recorded mode's plane onto this one's.
    /// False when they cannot lie there.
    virtual bool LayOnPlane(const IDocument* pFrom, const ElementIds& editModeIds, const Vector3d& fromPoint,
                            const Vector3d& toPoint, const ElementIds& copyIds) const = 0;
    virtual Coordinate3d GetLocalCoordinate(const IDocument* pDoc) const = 0;
};

/// A state of a document in which only some of its elements are worked on, such as the sketch of a slab.
class KORT_API IEditMode
{
public:
    static IEditMode* GetTopActiveEditMode(const IDocument* pDoc);
    virtual ~IEditMode() = default;

    virtual IDocument* GetDocument() const = 0;
    virtual const std::wstring& GetName() const = 0;
    virtual const std::wstring& GetTypeName() const = 0;
    virtual bool CanPickElement(ElementId id) const = 0;
    virtual IEditModeBehavior* GetBehavior() const = 0;
};

} // namespace kort
