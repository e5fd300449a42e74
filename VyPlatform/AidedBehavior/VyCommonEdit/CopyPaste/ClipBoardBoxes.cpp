/*
 * Merges the boxes of a list of elements into one, either in model coordinates or in the local
 * frame of a given coordinate. Both methods first resolve the view, then take for each shown
 * element the graphics that the view creates, with the element's model shape as the fallback. An
 * unusable view gives the same untouched box as a list in which nothing can be measured, so the
 * result does not tell the two apart.
 */
#include "Support/Guards.h"
#include "VyCommonEdit/ClipBoard.h"
#include "kort/ElementShapes.h"
#include "kort/ModelView.h"

// How the clipboard measures content: as a view shows it, or where that shows nothing, as the model has it.
namespace vy
{
namespace
{

const kort::IModelView* MeasuringView(const kort::IDocument* pDoc, kort::ElementId viewId)
{
    VY_CHECK(pDoc, L"文档为空", nullptr);
    VY_CHECK(pDoc->GetElement(viewId), L"pElement不能为空", nullptr);
    const auto* pView = kort::quick_cast<kort::IModelView>(pDoc->GetElement(viewId));
    VY_CHECK(pView, L"视图为空", nullptr);
    return pView;
}

bool IsShown(const kort::IElement& element)
{
    VY_CHECK(element.GetStatus(), L"无法获取状态集", false);
    return element.GetStatus()->IsShown();
}

// Changes the node: the new box is stored in it before it is handed out. The result is a
// reference, so merge it while the node is still alive.
const kort::Box3d& Measure(const kort::IDocument* pDoc, kort::IGraphicsNode& node)
{
    node.SetBox(kort::GraphicsNodeUtils::CalculateGraphicsNodeBoundingBox(pDoc, node));
    return node.GetBox();
}

/// Labels stay behind when their shape is transformed, and have to be taken along one by one.
void TransformWithLabels(kort::IGraphicsNode& node, const kort::Matrix4d& matrix)
{
    node.Transform(matrix);
    const auto* pGroup = kort::quick_cast<kort::IGraphicsNodeGroup>(&node);
    for (int i = 0; pGroup && i < pGroup->GetChildCount(); ++i)
    {
        if (auto* pLabel = kort::quick_cast<kort::IGraphicsZoomFree>(pGroup->GetChild(i)))
        {
            kort::Coordinate3d coordinate = pLabel->GetCoordinate();
            coordinate.Transform(matrix);
            pLabel->SetCoordinate(coordinate);
        }
    }
}

} // namespace

kort::Box3d ClipBoard::RegenBoundingBox(const kort::IDocument* pDoc, kort::ElementId viewId,
                                        const kort::ElementIds& ids) const
{
    kort::Box3d box;
    const kort::IModelView* pView = MeasuringView(pDoc, viewId);
    if (!pView)
        return box;
    for (const kort::ElementId id : ids)
    {
        const kort::IElement* pElement = pDoc->GetElement(id);
        VY_CHECK_ITEM(pElement, L"curElement为空！");
        KORT_ASSERT(pElement->GetCopyPasteComponent(), L"pICopyPasteComponent != nullptr");
        if (!IsShown(*pElement))
            continue;
        // The view's graphics are owned here and can be measured afresh. The model shape belongs
        // to the element and is const, so its stored box is read as it is.
        if (const kort::OwnerPtr<kort::IGraphicsNode> opNode = pView->CreateElementGraphics(id))
            box.MergeBox(Measure(pDoc, *opNode));
        else if (const kort::IGraphicsNode* pShape =
                     pElement->GetModelShape() ? pElement->GetModelShape()->GetGraphicsShape() : nullptr)
            box.MergeBox(pShape->GetBox());
    }
    return box;
}

kort::Box3d ClipBoard::RegenBoundingBoxForSketch(const kort::IDocument* pDoc, kort::ElementId viewId,
                                                 const kort::Coordinate3d& local, const kort::ElementIds& ids) const
{
    kort::Box3d box;
    const kort::IModelView* pView = MeasuringView(pDoc, viewId);
    if (!pView)
        return box;
    const kort::Matrix4d toLocal = local.GetLocalMatrix();
    for (const kort::ElementId id : ids)
    {
        const kort::IElement* pElement = pDoc->GetElement(id);
        VY_CHECK_ITEM(pElement, L"curEle为空！");
        if (!IsShown(*pElement))
            continue;
        VY_CHECK_ITEM(pElement->GetModelShape(), L"pCurEleElementModelShap为空！");
        kort::OwnerPtr<kort::IGraphicsNode> opNode = pView->CreateElementGraphics(id);
        // Cloned because the transform below would otherwise move the element's own shape in the
        // model.
        if (const kort::IGraphicsNode* pShape = opNode ? nullptr : pElement->GetModelShape()->GetGraphicsShape())
            opNode = pShape->Clone();
        if (!opNode)
            continue;
        // The transform has to come before the measuring. A line of length 10 along a local axis
        // turned by 45 degrees has a model box of about 7.07 by 7.07, and turning that box would
        // give 10 by 10, where the turned line itself measures 10 by 0.
        TransformWithLabels(*opNode, toLocal);
        box.MergeBox(Measure(pDoc, *opNode));
    }
    return box;
}

} // namespace vy
