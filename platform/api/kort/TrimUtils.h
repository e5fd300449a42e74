#pragma once

#include "kort/Element.h"
#include "kort/GraphicsNodeReference.h"

namespace kort
{

class KORT_API IElementTrimCurveStrategy : public IObject
{
    KORT_OBJECT(IElementTrimCurveStrategy, IObject)

    virtual bool CanBeTrimmed(const IElement* pElement, std::wstring* pReason) const = 0;
};

class KORT_API ICommonEditTrimManager
{
public:
    static ICommonEditTrimManager* Get();
    virtual ~ICommonEditTrimManager() = default;

    /// Null for an element that has no location.
    virtual const IObject* GetTrimStrategy(const IElement* pElement) const = 0;
};

/// Trims and extends the curves of elements as they are seen along the work plane's normal. The part that was picked
/// is kept. The two `CanBe` questions only ask whether the curves, extended, meet; they need no pick point.
struct KORT_API TrimUtils
{
    /// The picked curve or face; for an element as a whole, its curve or else its shape. Empty when there is none.
    static OwnerPtr<IGraphicsNode> calcNodeRefBoundary(const IDocument* pDoc, const IPlane& workPlane,
                                                       const IGraphicsNodeReference& reference);

    // A face bounds where the curve meets its surface. The result does not depend on the boundary point, which is where
    // the boundary was picked.
    static bool CanBeTrimOrExtend(const IDocument* pDoc, const IPlane& workPlane, const IGraphicsNode& boundary,
                                  const IGraphicsNodeReference& picked, const Vector3d& boundaryPoint);
    static bool CalculateTrimOrExtendResultCurve(const IDocument* pDoc, const IPlane& workPlane,
                                                 const IGraphicsNode& boundary, const IGraphicsNodeReference& picked,
                                                 const Vector3d& boundaryPoint, OwnerPtr<ICurve3d>& opResult);
    static bool TrimOrExtend(IDocument* pDoc, const IPlane& workPlane, const IGraphicsNode& boundary,
                             const IGraphicsNodeReference& picked, ElementId boundaryId, const Vector3d& boundaryPoint);

    static bool CanBeTrimOrExtendToCorner(const IDocument* pDoc, const IPlane& workPlane,
                                          const IGraphicsNodeReference& first, const IGraphicsNodeReference& second);
    static bool CalculateTrimOrExtendToCornerResultCurves(const IDocument* pDoc, const IPlane& workPlane,
                                                          const IGraphicsNodeReference& first,
                                                          const IGraphicsNodeReference& second,
                                                          OwnerPtr<ICurve3d>& opFirst, OwnerPtr<ICurve3d>& opSecond);
    static bool TrimOrExtendToCorner(IDocument* pDoc, const IPlane& workPlane, const IGraphicsNodeReference& first,
                                     const IGraphicsNodeReference& second);
};

} // namespace kort
