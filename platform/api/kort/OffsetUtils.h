#pragma once

#include "kort/Element.h"
#include "kort/GraphicsNodeReference.h"

namespace kort
{

class KORT_API IElementOffsetHandler
{
public:
    virtual ~IElementOffsetHandler() = default;

    /// A refusal may come without a message.
    virtual bool CanBeOffset(const IElement* pElement, std::wstring* pMessage) const = 0;
    /// Whether the element is offset together with those that continue it.
    virtual bool CanOffsetConnected(const IElement* pElement) const = 0;
    /// The element's curves that run parallel to the plane, where they are.
    virtual Curves3d GetCurves(const IElement* pElement, const IPlane& plane) const = 0;
    /// The other elements that could continue it: those of its category on its plane, underlays and hidden ones aside.
    virtual ElementIds GetCandidateIds(const IElement* pElement) const = 0;
};

class KORT_API ICommonEditOffsetManager
{
public:
    static ICommonEditOffsetManager* Get();
    virtual ~ICommonEditOffsetManager() = default;

    /// Null for an element that is not drawn along a curve.
    virtual const IElementOffsetHandler* GetOffsetHandler(const IElement* pElement) const = 0;
};

/// For each element, the curves that its offset gives.
using OffsetCurves = std::vector<std::pair<ElementId, Curves3d>>;

/// Several references must name a run of elements, in its order; its corners are closed again. The two `Create`
/// functions answer false, with no curves, for an offset of no distance, for one that would collapse a piece or
/// turn it round, and for one that would make the run cross itself where it did not.
struct KORT_API OffsetUtils
{
    /// Towards the side on which the point lies.
    static bool CreateOffsetCurvesByFixedValue(const IDocument* pDoc, const IPlane& plane, const Vector3d& sidePoint,
                                               const NodeReferences& references, double distance, OffsetCurves& curves);
    /// By as much as the way from one point to the other leads across the run, where that is nearest to the first. At a
    /// corner the picked element decides: the one whose reference names its graphics.
    static bool CreateOffsetCurvesByTwoPoint(const IDocument* pDoc, const IPlane& plane, const Vector3d& from,
                                             const Vector3d& to, const NodeReferences& references,
                                             OffsetCurves& curves);
    /// Gives the curves to the elements or to copies of them, and lists those. A run of walls or beams that is moved
    /// takes along the ones that end on it, which are listed too, and leaves behind one that nothing would be left of.
    /// False, changing nothing, where a wall would then run through one that cannot follow, or lie on another.
    static bool OffsetElements(IDocument* pDoc, const IPlane& plane, bool copy, const OffsetCurves& curves,
                               ElementIds& changedIds);
};

} // namespace kort
