#pragma once

#include "kort/Curves.h"
#include "kort/ElementId.h"

namespace kort
{

class IDocument;
class IModelView;

/// Looks at the model in parallel projection.
class KORT_API ICamera
{
public:
    virtual ~ICamera() = default;

    virtual Vector3d GetViewDirection() const = 0;
    virtual Vector3d GetUpDirection() const = 0;
};

class KORT_API ICanvas
{
public:
    virtual ~ICanvas() = default;

    virtual const ICamera* GetCamera() const = 0;
    virtual void Refresh() = 0;
};

class KORT_API IViewerContext
{
public:
    virtual ~IViewerContext() = default;

    virtual ElementId GetModelViewId() const = 0;
};

class KORT_API IUiDocument
{
public:
    virtual ~IUiDocument() = default;

    virtual IDocument* GetDbDocument() const = 0;
};

/// A window on a model view. It lasts until its document closes.
class KORT_API IUiView
{
public:
    virtual ~IUiView() = default;

    virtual IUiDocument* GetUiDocument() const = 0;
    virtual IModelView* GetModelView() const = 0;
    virtual ICanvas* GetCanvas() const = 0;
    virtual const IViewerContext* GetViewerContext() const = 0;
    /// Shown until an action sets a cursor type again.
    virtual void SetCursorImage(const std::wstring& path) = 0;
};

class KORT_API IUiDocumentViewManager
{
public:
    static IUiDocumentViewManager* Get();
    virtual ~IUiDocumentViewManager() = default;

    virtual IUiDocument* GetCurrentUiDocument() const = 0;
    virtual IUiView* GetCurrentUiView() const = 0;
};

/// Each answers null while no view is open.
struct KORT_API UiDocumentViewUtils
{
    static IUiDocument* GetCurrentUiDocument();
    static IUiView* GetCurrentUiView();
    static IModelView* GetCurrentModelView();
};

/// Screen positions are pixels to the right of and above the middle of the view.
struct KORT_API UiViewUtility
{
    static Vector2d WorldPositionToScreenPosition(const IUiView& view, const Vector3d& point);
    /// Depth 0 is near the viewer and 1 far away.
    static Vector3d ScreenPositionToWorldPosition(const IUiView& view, const Vector2d& position, double depth);
    /// The unbounded line of all that shows at the same place as the point.
    static OwnerPtr<ILine3d> WorldPositionToWorldRay(const IUiView& view, const Vector3d& point);
    /// In millimetres.
    static double GetPickTolerance(const IUiView& view);
    static double ComputeWorldWidthFromPixel(const IUiView& view, int pixels);
};

/// Marks at the location points of the selected elements.
struct KORT_API ElementLocatorUtils
{
    static bool GetElementLocatorDisplayStatus();
    static void DisplayElementLocator(const IDocument* pDoc, const IModelView* pView, const ElementIdSet& ids);
};

} // namespace kort
