#pragma once

#include "kort/Curves.h"
#include "kort/Element.h"
#include "kort/Matrix.h"

// Where an element is, and how it is moved.
namespace kort
{

class KORT_API IPositionGeometry : public IObject
{
    KORT_OBJECT(IPositionGeometry, IObject)
};

/// The geometry of an element that is drawn along a curve.
class KORT_API IPositionCurve2d : public IPositionGeometry
{
    KORT_OBJECT(IPositionCurve2d, IPositionGeometry)

    /// In the plane that the element is drawn on.
    virtual OwnerPtr<ICurve2d> GetCurve() const = 0;
};

/// The level or reference plane that an element stands on. The setters move the element, with what it hosts.
class KORT_API IPositionAssociatedPlane : public IObject
{
    KORT_OBJECT(IPositionAssociatedPlane, IObject)

    /// The plane that the element is drawn on.
    virtual Coordinate3d GetCoordinate() const = 0;
    virtual ElementId GetBasePlaneId() const = 0;
    virtual double GetBasePlaneHeight() const = 0;
    virtual double GetBaseOffset() const = 0;
    virtual void SetBasePlaneId(ElementId id) = 0;
    virtual void SetBaseOffset(double offset) = 0;
};

/// Of beams.
class KORT_API IPositionSingleAssociatedPlaneWithTwoOffsets : public IPositionAssociatedPlane
{
    KORT_OBJECT(IPositionSingleAssociatedPlaneWithTwoOffsets, IPositionAssociatedPlane)

    /// Whether the two ends must stay at one height.
    virtual bool IsKeptLevel() const = 0;
};

/// Of walls and columns. Without a top plane, the top offset counts from the base plane. A setter of the base or the
/// top changes nothing when it would leave the top, where the element's plate or its own settings then put it, less
/// than the shortest length above the base or below the head of one of the element's openings; it may always give more
/// room.
class KORT_API IPositionTwoAssociatedPlanes : public IPositionAssociatedPlane
{
    KORT_OBJECT(IPositionTwoAssociatedPlanes, IPositionAssociatedPlane)

    virtual ElementId GetTopPlaneId() const = 0;
    virtual double GetTopPlaneHeight() const = 0;
    virtual double GetTopOffset() const = 0;
    virtual void SetTopPlaneId(ElementId id) = 0;
    virtual void SetTopOffset(double offset) = 0;
};

enum class PositionKind
{
    Point = 1,
    Curve = 2,
    Outline = 3
};

class KORT_API IElementPosition
{
public:
    /// The base plane of the element, or of its host.
    static ElementId GetAssociatedPlaneId(const IElement* pElement);
    virtual ~IElementPosition() = default;

    virtual PositionKind GetPositionKind() const = 0;
    /// One for a point; start and end for a line; start, end and a point between for an arc; the corners of an outline.
    virtual std::vector<Coordinate3d> GetLocationPoints() const = 0;
    virtual const IPositionGeometry* GetPositionGeometry() const = 0;
    /// Null for a hosted element, which stands where its host does.
    virtual IPositionAssociatedPlane* GetAssociatedPlane() const = 0;
    /// The base plane when that is a reference plane, else the invalid id.
    virtual ElementId GetReferencePlaneId() const = 0;
    virtual bool Translate(const Vector3d& vector) = 0;
};

/// A move of several elements that is handed to each in turn.
class KORT_API IElementMoveContext
{
public:
    static OwnerPtr<IElementMoveContext> CreateElementMoveContext(IDocument* pDoc, const ElementIds& ids,
                                                                  const Vector3d& vector);
    static OwnerPtr<IElementMoveContext> CreateElementMoveContext(IDocument* pDoc, ElementId id,
                                                                  const Vector3d& vector);
    virtual ~IElementMoveContext() = default;

    virtual bool Contains(ElementId id) const = 0;
    virtual const Vector3d& GetVector() const = 0;
    virtual void SetVector(const Vector3d& vector) = 0;
};

class KORT_API IElementTransformationComponent
{
public:
    virtual ~IElementTransformationComponent() = default;

    virtual bool CanBeRotated(std::wstring* pReason) const = 0;
    virtual bool CanBeArrayed(std::wstring* pReason) const = 0;
    /// Moves the element with what it carries. One whose own carrier is in the context is left to that.
    virtual bool Move(const IElementMoveContext& context) = 0;
};

} // namespace kort
