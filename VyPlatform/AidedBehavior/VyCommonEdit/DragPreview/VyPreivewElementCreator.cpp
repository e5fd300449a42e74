/*
 * Makes the drag preview of an element or a grip by asking the object itself through
 * IVyPreviewElementComponent. CreatePreviewElement sends a grip and any other element down
 * separate paths, then gives the result of either the same style and makes it unpickable. An
 * object without that interface has no preview, which is not reported as an error.
 */
#include "DragPreview/VyPreivewElementCreator.h"

#include "DragPreview/Translated.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "vy/Preview.h"

namespace vy
{
namespace
{

using Shape = VyPreivewElementCreator::Shape;

Shape CreateGripPreview(kort::IDocument& doc, const kort::IUiView* pCurrentView,
                        const kort::IElementShapeHandle& handle, const kort::Vector3d& start,
                        const kort::Vector3d& current)
{
    // The master is looked up only to refuse a grip whose element is gone; the preview itself
    // comes from the handle.
    VY_CHECK(doc.GetElement(handle.GetMasterElementId()), L"pMasterElement指针无效", nullptr);
    const auto* pComponent = dynamic_cast<const IVyPreviewElementComponent*>(&handle);
    if (!pComponent)
        return nullptr;
    VY_CHECK(pCurrentView, L"pCurrentView指针无效", nullptr);
    return pComponent->CreateGripPreview(&doc, pCurrentView->GetModelView(), handle.GetId(), start, current);
}

} // namespace

Shape VyPreivewElementCreator::CreatePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView,
                                                    kort::ElementId id, const kort::Vector3d& start,
                                                    const kort::Vector3d& current) const
{
    VY_CHECK(pDoc, L"pDoc为空", nullptr);
    const auto* pHandle = kort::quick_cast<kort::IElementShapeHandle>(pDoc->GetElement(id));
    Shape opShape = pHandle ? CreateGripPreview(*pDoc, pCurrentView, *pHandle, start, current)
                            : CreateMovePreviewElement(pDoc, pCurrentView, id, start, current);
    if (!opShape)
        return nullptr;
    kort::IGraphicsStyleManager* pStyles = pDoc->GetGraphicsStyleManager();
    VY_CHECK(pStyles, L"pStyleManager指针为空", nullptr);
    opShape->SetGraphicsStyleId(pStyles->GetGraphicsStyleId(BuiltIn::BICU_TEMP_STYLE));
    // Otherwise the preview under the cursor could itself be picked during the drag.
    opShape->SetPickable(false);
    return opShape;
}

Shape VyPreivewElementCreator::CreateMovePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView,
                                                        kort::ElementId id, const kort::Vector3d& start,
                                                        const kort::Vector3d& current) const
{
    VY_CHECK(pDoc, L"pDoc指针无效", nullptr);
    VY_CHECK(pCurrentView, L"pCurrentView指针无效", nullptr);
    const kort::IElement* pElement = pDoc->GetElement(id);
    VY_CHECK(pElement, L"pElement为空", nullptr);
    const auto* pComponent = dynamic_cast<const IVyPreviewElementComponent*>(pElement);
    if (!pComponent)
        return nullptr;
    // The component's shape is shifted here, so it must come back unmoved: for a drag from (0,0,0)
    // to (5,0,0), one that had already moved would land at 10. A grip preview gets no such shift.
    return Translated(pComponent->CreateMovePreview(pDoc, pCurrentView->GetModelView(), id, start, current),
                      current - start);
}

} // namespace vy
