#pragma once

#include "kort/ElementKinds.h"
#include "kort/UiView.h"

namespace vy
{

/// Shows the master of a dragged grip as a moved copy, a line or an arc, by the number of its location points.
///
/// Each function answers empty when there is nothing to show, as for a line that is dragged to no length.
class VyDefaultDragPreivewElementCreator
{
public:
    using Shape = kort::OwnerPtr<kort::IGraphicsElementShape>;

    virtual ~VyDefaultDragPreivewElementCreator() = default;

    virtual Shape CreatePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView,
                                       const kort::IElementShapeHandle* pHandle, const kort::Vector3d& start,
                                       const kort::Vector3d& current) const;

    Shape CreatePreviewElementForOneGrip(kort::IDocument* pDoc, const kort::IUiView* pCurrentView,
                                         const kort::IElementShapeHandle* pHandle, const kort::IElement* pMaster,
                                         const kort::Vector3d& start, const kort::Vector3d& current) const;
    Shape CreatePreviewElementForTwoGrip(kort::IDocument* pDoc, const kort::IElementShapeHandle* pHandle,
                                         const kort::IElement* pMaster, const kort::Vector3d& start,
                                         const kort::Vector3d& current) const;
    /// The grip at an end slides along the arc. The middle grip bends it.
    Shape CreatePreviewElementForThreeGrip(kort::IDocument* pDoc, const kort::IElementShapeHandle* pHandle,
                                           const kort::IElement* pMaster, const kort::Vector3d& start,
                                           const kort::Vector3d& current) const;
};

} // namespace vy
