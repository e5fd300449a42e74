/*
 * Trims or extends an element's curve to a picked boundary, or two such curves to their common
 * corner. Each operation comes as a check, a calculation that only hands back new curves, and an
 * edit that runs the calculation and passes its curves to ChangeCurves. The check and the
 * calculation for a boundary both go through LimitFor, so they judge the same curve along the same
 * direction. Nothing is kept between calls but the one manager, which tells callers which elements
 * can be trimmed at all.
 */
#include "headless/Geometry/Trim.h"

#include "headless/Foundation/Text.h"
#include "headless/Geometry/CurveObjects.h"
#include "headless/Graphics/Face.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Relations.h"
#include "kort/TrimUtils.h"

using namespace kort;

namespace headless
{
namespace
{

// Null stands both for an element without a body and for a body that is not a curve, so callers
// need a single test. The curve still belongs to the body and is not to be freed.
const Curve* PickedCurve(const IDocument* pDoc, const IGraphicsNodeReference& reference)
{
    const Element* pBody = FindBody(pDoc, reference.GetElementId());
    return pBody ? pBody->Data().AsCurve() : nullptr;
}

/// A boundary as a curve, and the direction along which that is seen to cross the trimmed one.
struct Limit
{
    Curve curve;
    Vector3d normal;
};

// A curve node serves as the limit as it is, seen along the work plane's normal. Any other node
// has to be a face that leaves a trace; otherwise there is no limit and the operation is refused.
std::optional<Limit> LimitFor(const Curve& trimmed, const IGraphicsNode& boundary, const IPlane& workPlane)
{
    Vector3d normal = workPlane.GetNormal();
    if (const Curve* pCurve = CurveOf(boundary))
        return Limit{*pCurve, normal};
    const Face* pFace = quick_cast<Face>(&boundary);
    if (!pFace)
        return std::nullopt;
    // A face is really met, and not only seen to be: it is traced in a plane that holds the trimmed curve.
    if (const Vector3d along = trimmed.TangentAt(0); pFace->IsPlanar() && !trimmed.IsFlat(normal))
        normal = trimmed.IsArc() ? trimmed.Normal() : along.Cross(normal).Cross(along).Normalized();
    // The tracing plane passes through the trimmed curve's start. For a line along (1, 0, 1) and a
    // work plane normal of (0, 0, 1), the cross products above give (0, -1, 0) and then (-1, 0,
    // 1). That is perpendicular to the line, so the plane holds it. The same normal goes into the
    // limit, since the later intersection must look along the direction of the trace.
    const std::optional<Curve> trace = pFace->Trace(trimmed.Start(), normal);
    return trace ? std::optional(Limit{*trace, normal}) : std::nullopt;
}

class TrimManager final : public ICommonEditTrimManager, public IElementTrimCurveStrategy
{
    // The manager is its own strategy, shared by all elements that have a position; callers get a
    // borrowed pointer. A null element gets no strategy.
    const IObject* GetTrimStrategy(const IElement* pElement) const override
    {
        return pElement && pElement->GetPosition() ? this : nullptr;
    }

    bool CanBeTrimmed(const IElement* pElement, std::wstring* pReason) const override
    {
        // Refuse answers false, so the reason is written only when the body has no curve. The
        // element is dereferenced at once and must not be null.
        return BodyOf(*Element::From(pElement)).Data().AsCurve() || Refuse(pReason, L"该图元不是沿线绘制的，不能修剪");
    }
};

} // namespace
} // namespace headless

namespace kort
{

using namespace headless;

ICommonEditTrimManager* ICommonEditTrimManager::Get()
{
    // Allocated once and never destroyed, so the pointer stays valid even while other statics are
    // torn down at exit.
    static auto& s_manager = *new TrimManager;
    return &s_manager;
}

// Goes from the most specific boundary to the least: a picked part of the element is cloned, then
// comes the body's own curve, then a copy of its whole shape. A node that is the element's shape
// says nothing about which part was meant, so it is passed over. The caller owns the result, which
// is null when there is no body.
OwnerPtr<IGraphicsNode> TrimUtils::calcNodeRefBoundary(const IDocument* pDoc, const IPlane&,
                                                       const IGraphicsNodeReference& reference)
{
    const IGraphicsNode* pNode = reference.GetGraphicsNode();
    if (pNode && pNode->GetType() != GraphicsNodeType::ElementShape)
        return pNode->Clone();
    if (const Curve* pCurve = PickedCurve(pDoc, reference))
        return MakeCurveNode(*pCurve);
    const Element* pBody = FindBody(pDoc, reference.GetElementId());
    return pBody ? pBody->CopyOfShape() : nullptr;
}

bool TrimUtils::CanBeTrimOrExtend(const IDocument* pDoc, const IPlane& workPlane, const IGraphicsNode& boundary,
                                  const IGraphicsNodeReference& picked, const Vector3d&)
{
    const Curve* pCurve = PickedCurve(pDoc, picked);
    const std::optional<Limit> limit = pCurve ? LimitFor(*pCurve, boundary, workPlane) : std::nullopt;
    // The pick point plays no part here, only in the calculation. A missing curve leaves the limit
    // empty, which also keeps the null pointer from being dereferenced.
    return limit && CarriersMeet(*pCurve, limit->curve, limit->normal);
}

bool TrimUtils::CalculateTrimOrExtendResultCurve(const IDocument* pDoc, const IPlane& workPlane,
                                                 const IGraphicsNode& boundary, const IGraphicsNodeReference& picked,
                                                 const Vector3d&, OwnerPtr<ICurve3d>& opResult)
{
    const Curve* pCurve = PickedCurve(pDoc, picked);
    const std::optional<Limit> limit = pCurve ? LimitFor(*pCurve, boundary, workPlane) : std::nullopt;
    const std::optional<Curve> result =
        limit ? TrimToBoundary(*pCurve, picked.GetPickPoint(), limit->curve, limit->normal) : std::nullopt;
    // On failure opResult keeps what it held, so callers must go by the returned flag.
    if (result)
        opResult = ToObject(*result);
    return result.has_value();
}

bool TrimUtils::TrimOrExtend(IDocument* pDoc, const IPlane& workPlane, const IGraphicsNode& boundary,
                             const IGraphicsNodeReference& picked, ElementId boundaryId, const Vector3d& boundaryPoint)
{
    OwnerPtr<ICurve3d> opResult;
    // The order matters: an element cannot be its own boundary, and opResult may be dereferenced
    // only after the calculation has succeeded. That success also means that FindBody has already
    // found a body for this id.
    return picked.GetElementId() != boundaryId &&
           CalculateTrimOrExtendResultCurve(pDoc, workPlane, boundary, picked, boundaryPoint, opResult) &&
           ChangeCurves({{FindBody(pDoc, picked.GetElementId()), ToValue(*opResult)}}, nullptr);
}

bool TrimUtils::CanBeTrimOrExtendToCorner(const IDocument* pDoc, const IPlane& workPlane,
                                          const IGraphicsNodeReference& first, const IGraphicsNodeReference& second)
{
    const Curve* pFirst = PickedCurve(pDoc, first);
    const Curve* pSecond = PickedCurve(pDoc, second);
    // Both partners are curves of elements, so no face has to be traced and the work plane's
    // normal serves directly.
    return pFirst && pSecond && CarriersMeet(*pFirst, *pSecond, workPlane.GetNormal());
}

bool TrimUtils::CalculateTrimOrExtendToCornerResultCurves(const IDocument* pDoc, const IPlane& workPlane,
                                                          const IGraphicsNodeReference& first,
                                                          const IGraphicsNodeReference& second,
                                                          OwnerPtr<ICurve3d>& opFirst, OwnerPtr<ICurve3d>& opSecond)
{
    const Curve* pFirst = PickedCurve(pDoc, first);
    const Curve* pSecond = PickedCurve(pDoc, second);
    const auto result = pFirst && pSecond ? TrimToCorner(*pFirst, first.GetPickPoint(), *pSecond, second.GetPickPoint(),
                                                         workPlane.GetNormal())
                                          : std::nullopt;
    // Both results are set or neither is, so a caller never sees half a corner.
    if (!result)
        return false;
    opFirst = ToObject(result->first);
    opSecond = ToObject(result->second);
    return true;
}

bool TrimUtils::TrimOrExtendToCorner(IDocument* pDoc, const IPlane& workPlane, const IGraphicsNodeReference& first,
                                     const IGraphicsNodeReference& second)
{
    OwnerPtr<ICurve3d> opFirst;
    OwnerPtr<ICurve3d> opSecond;
    // Both curves go into one ChangeCurves call, so that the corner is handed over as a single
    // change.
    return CalculateTrimOrExtendToCornerResultCurves(pDoc, workPlane, first, second, opFirst, opSecond) &&
           ChangeCurves({{FindBody(pDoc, first.GetElementId()), ToValue(*opFirst)},
                         {FindBody(pDoc, second.GetElementId()), ToValue(*opSecond)}},
                        nullptr);
}

} // namespace kort
