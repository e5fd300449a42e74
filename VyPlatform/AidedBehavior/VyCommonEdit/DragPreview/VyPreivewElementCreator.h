#pragma once

#include "DragPreview/VyDefaultDragPreivewElementCreator.h"

namespace vy
{

/// Asks a dragged element or grip for its own preview. Empty for one that has none to give.
class VyPreivewElementCreator
{
public:
    using Shape = VyDefaultDragPreivewElementCreator::Shape;

    virtual ~VyPreivewElementCreator() = default;

    /// In the temporary style, and not to be picked.
    Shape CreatePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView, kort::ElementId id,
                               const kort::Vector3d& start, const kort::Vector3d& current) const;
    Shape CreateMovePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView, kort::ElementId id,
                                   const kort::Vector3d& start, const kort::Vector3d& current) const;

private:
    kort::OwnerPtr<VyDefaultDragPreivewElementCreator> m_opDefaultCreator =
        kort::MakeOwner<VyDefaultDragPreivewElementCreator>();
};

} // namespace vy
