#pragma once

#include "kort/ModelView.h"

namespace vy
{

/// While one exists, changes to the model are only made to show a preview.
class KORT_API CreateElementPreviewScope
{
public:
    static bool IsPreviewing();

    CreateElementPreviewScope();
    CreateElementPreviewScope(const CreateElementPreviewScope&) = delete;
    ~CreateElementPreviewScope();
};

/// Implemented by elements that can show how they would look when dragged. Reached with `dynamic_cast`.
class KORT_API IVyPreviewElementComponent
{
public:
    virtual ~IVyPreviewElementComponent() = default;

    /// Of a grip: its master's curve with the grip dragged.
    virtual kort::OwnerPtr<kort::IGraphicsElementShape> CreateGripPreview(kort::IDocument* pDoc,
                                                                          const kort::IModelView* pView,
                                                                          kort::ElementId id,
                                                                          const kort::Vector3d& start,
                                                                          const kort::Vector3d& current) const = 0;
    /// The element's graphics where they are now; the caller moves them.
    virtual kort::OwnerPtr<kort::IGraphicsElementShape> CreateMovePreview(kort::IDocument* pDoc,
                                                                          const kort::IModelView* pView,
                                                                          kort::ElementId id,
                                                                          const kort::Vector3d& start,
                                                                          const kort::Vector3d& current) const = 0;
};

class KORT_API IVyPreviewElementBehavior
{
public:
    virtual ~IVyPreviewElementBehavior() = default;

    /// Empty when the drag gives nothing that could be shown.
    virtual kort::OwnerPtr<kort::IGraphicsElementShape> CreatePreviewShape(
        const kort::IModelView* pView, const kort::IElement& element, const kort::Vector3d& start,
        const kort::Vector3d& displacement) const = 0;
};

class KORT_API IVyPreviewElementBehaviorManager
{
public:
    static IVyPreviewElementBehaviorManager* Get();
    virtual ~IVyPreviewElementBehaviorManager() = default;

    virtual const IVyPreviewElementBehavior* GetBehavior(const kort::IElement& element) const = 0;
};

} // namespace vy
