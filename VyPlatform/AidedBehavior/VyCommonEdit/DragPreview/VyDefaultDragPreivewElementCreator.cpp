/*
 * Builds the temporary shape that is drawn while a grip is dragged. CreatePreviewElement finds the
 * element that owns the grip, counts its location points and passes on to one of three builders: a
 * moved copy for one point, a line for two, an arc for three. Each builder checks its arguments
 * again, since it can also be called directly. The points are read from the element as it stands
 * in the document, and the drag is the way from `start` to `current`.
 */
#include "DragPreview/VyDefaultDragPreivewElementCreator.h"

#include "DragPreview/Translated.h"
#include "Support/Guards.h"
#include "kort/Document.h"
#include "kort/ElementPosition.h"
#include "kort/ElementShapes.h"
#include "kort/GeometryAlgorithms.h"
#include "vy/GraphicsNodeIdSetter.h"

#include <array>
#include <optional>

namespace vy
{
namespace
{

using Shape = VyDefaultDragPreivewElementCreator::Shape;

// Grip indices follow the order of the location points: 0 is the first end, 1 the second.
constexpr int START_GRIP = 0;
constexpr int END_GRIP = 1;

// Stops at the first pointer that is missing, so a null document is reported once and not also as
// a null master.
bool IsComplete(const kort::IDocument* pDoc, const kort::IElementShapeHandle* pHandle, const kort::IElement* pMaster)
{
    return VY_EXPECT(pDoc, L"pDoc为空") && VY_EXPECT(pHandle, L"pShapeHandle无效") &&
           VY_EXPECT(pMaster, L"pMasterElement指针无效");
}

/// The first location points of the master. With too few they are all zero, and give no curve.
template <std::size_t COUNT>
std::optional<std::array<kort::Vector3d, COUNT>> GripPoints(const kort::IElement& master)
{
    VY_CHECK(master.GetPosition(), L"pElementPosition指针无效", std::nullopt);
    const std::vector<kort::Coordinate3d> systems = master.GetPosition()->GetLocationPoints();
    std::array<kort::Vector3d, COUNT> points;
    if (systems.size() >= COUNT)
        for (std::size_t i = 0; i < COUNT; ++i)
            points[i] = systems[i].GetOrigin();
    return points;
}

Shape ShapeOfCurve(const kort::ICurve3d& curve)
{
    Shape opShape = kort::IGraphicsElementShape::Create(kort::RenderLayer::Drag);
    VY_CHECK(opShape, L"无效的tempGrep指针", nullptr);
    const VyIGraphicsNodeIdSetter numbering(*opShape);
    opShape->AddChild(kort::IGraphicsCurve3d::Create(&curve));
    return opShape;
}

// Clones the children, because the caller then transforms the result in place and the model's own
// shape must stay where it is.
Shape CopyOfModelShape(const kort::IGraphicsElementShape& source)
{
    Shape opShape = kort::IGraphicsElementShape::Create(kort::RenderLayer::Drag);
    VY_CHECK(opShape, L"无效的tempGrep指针", nullptr);
    const VyIGraphicsNodeIdSetter numbering(*opShape);
    for (int i = 0; i < source.GetChildCount(); ++i)
    {
        VY_CHECK_ITEM(source.GetChild(i), L"pGrep->GetChild(i)指针为空");
        opShape->AddChild(source.GetChild(i)->Clone());
    }
    return opShape;
}

// For an element whose model shape holds no graphics: its component draws it for the model view,
// and the result is then put in the drag layer like the other previews.
Shape ShapeInView(const kort::IElement& element, const kort::IUiView* pCurrentView)
{
    VY_CHECK(pCurrentView, L"pCurrentView指针无效", nullptr);
    const kort::IViewSpecificShapeComponent* pComponent = element.GetViewSpecificShapeComponent();
    VY_CHECK(pComponent, L"pViewSpecificShapeComponent为空", nullptr);
    Shape opShape = pComponent->CreateShape(pCurrentView->GetModelView());
    VY_CHECK(opShape, L"tempGrep为空", nullptr);
    opShape->SetRenderLayer(kort::RenderLayer::Drag);
    return opShape;
}

} // namespace

Shape VyDefaultDragPreivewElementCreator::CreatePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView,
                                                               const kort::IElementShapeHandle* pHandle,
                                                               const kort::Vector3d& start,
                                                               const kort::Vector3d& current) const
{
    // Left null when the document or the handle is null, so that IsComplete can report which one
    // it was.
    const kort::IElement* pMaster = pDoc && pHandle ? pDoc->GetElement(pHandle->GetMasterElementId()) : nullptr;
    if (!IsComplete(pDoc, pHandle, pMaster))
        return nullptr;
    const kort::IElementPosition* pPosition = pMaster->GetPosition();
    // An element without a position counts as having one point and is previewed as a moved copy.
    // Zero points, or more than three, give nothing.
    switch (pPosition ? pPosition->GetLocationPoints().size() : 1)
    {
    case 1:
        return CreatePreviewElementForOneGrip(pDoc, pCurrentView, pHandle, pMaster, start, current);
    case 2:
        return CreatePreviewElementForTwoGrip(pDoc, pHandle, pMaster, start, current);
    case 3:
        return CreatePreviewElementForThreeGrip(pDoc, pHandle, pMaster, start, current);
    default:
        return nullptr;
    }
}

Shape VyDefaultDragPreivewElementCreator::CreatePreviewElementForOneGrip(
    kort::IDocument* pDoc, const kort::IUiView* pCurrentView, const kort::IElementShapeHandle* pHandle,
    const kort::IElement* pMaster, const kort::Vector3d& start, const kort::Vector3d& current) const
{
    if (!IsComplete(pDoc, pHandle, pMaster))
        return nullptr;
    VY_CHECK(pMaster->GetModelShape(), L"无效的pIElementModelShape指针", nullptr);
    const kort::IGraphicsElementShape* pModelShape = pMaster->GetModelShape()->GetGraphicsShape();
    return Translated(pModelShape ? CopyOfModelShape(*pModelShape) : ShapeInView(*pMaster, pCurrentView),
                      current - start);
}

Shape VyDefaultDragPreivewElementCreator::CreatePreviewElementForTwoGrip(kort::IDocument* pDoc,
                                                                         const kort::IElementShapeHandle* pHandle,
                                                                         const kort::IElement* pMaster,
                                                                         const kort::Vector3d& start,
                                                                         const kort::Vector3d& current) const
{
    const auto points = IsComplete(pDoc, pHandle, pMaster) ? GripPoints<2>(*pMaster) : std::nullopt;
    if (!points)
        return nullptr;
    // After the swap `dragged` is the end that follows the cursor. With ends (0,0,0) and (10,0,0),
    // grip 0 and a drag of (2,0,0), the line runs from (10,0,0) to (2,0,0).
    auto [fixed, dragged] = *points;
    if (pHandle->GetGripIndex() == START_GRIP)
        std::swap(fixed, dragged);
    // The drag vector is added to the old end, and the cursor position is not used itself, so a
    // press slightly beside the grip does not make the end jump.
    const auto opLine = kort::ILine3d::Create(fixed, dragged + (current - start));
    VY_CHECK(opLine, L"无效的opLine指针", nullptr);
    return ShapeOfCurve(*opLine);
}

Shape VyDefaultDragPreivewElementCreator::CreatePreviewElementForThreeGrip(kort::IDocument* pDoc,
                                                                           const kort::IElementShapeHandle* pHandle,
                                                                           const kort::IElement* pMaster,
                                                                           const kort::Vector3d& start,
                                                                           const kort::Vector3d& current) const
{
    const auto points = IsComplete(pDoc, pHandle, pMaster) ? GripPoints<3>(*pMaster) : std::nullopt;
    if (!points)
        return nullptr;
    // The third location point is the one between the ends, and the arc is created from the points
    // in this same order.
    auto [first, last, middle] = *points;
    if (const int grip = pHandle->GetGripIndex(); grip == START_GRIP || grip == END_GRIP)
    {
        const auto opOldArc = kort::IArc3d::Create(first, last, middle);
        VY_CHECK(opOldArc, L"无效的opArc3d指针", nullptr);
        // Puts the point of the old arc that is nearest to the cursor into the dragged end. All
        // three points then still lie on the old circle, so the new arc keeps its centre and
        // radius.
        kort::AlgorithmMinimalDistance::Calculate(*opOldArc, current, grip == START_GRIP ? first : last, false);
    }
    else
    {
        // Both ends hold still, so moving this point changes the radius.
        middle += current - start;
    }
    const auto opArc = kort::IArc3d::Create(first, last, middle);
    VY_CHECK(opArc, L"无效的opArc3d指针", nullptr);
    return ShapeOfCurve(*opArc);
}

} // namespace vy
