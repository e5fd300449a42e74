#pragma once

#include "headless/Geometry/Curve.h"
#include "kort/UiView.h"

namespace headless
{

/// A window on a model view, with its canvas and camera. The middle of the window is the model's origin.
class KORT_API View final : public kort::IUiView,
                            private kort::ICanvas,
                            private kort::ICamera,
                            private kort::IViewerContext
{
public:
    static constexpr double MILLIMETRES_PER_PIXEL = 10;
    static constexpr int PICK_PIXELS = 5;

    View(kort::IUiDocument& uiDocument, kort::ElementId modelViewId)
        : m_uiDocument(uiDocument), m_modelViewId(modelViewId)
    {
    }

    /// What the cursor means when it is over that point: the place on the work plane, where the view shows that.
    Vector3d CursorAt(const Vector3d& point) const;
    const std::wstring& CursorImage() const { return m_cursorImage; }
    /// There is nothing to paint, but a host can see that it would have had to.
    int RefreshCount() const { return m_refreshCount; }

    kort::IUiDocument* GetUiDocument() const override { return &m_uiDocument; }
    kort::IModelView* GetModelView() const override;
    kort::ICanvas* GetCanvas() const override { return const_cast<View*>(this); }
    const kort::IViewerContext* GetViewerContext() const override { return this; }
    void SetCursorImage(const std::wstring& path) override { m_cursorImage = path; }

private:
    const kort::ICamera* GetCamera() const override { return this; }
    void Refresh() override { ++m_refreshCount; }
    Vector3d GetViewDirection() const override;
    Vector3d GetUpDirection() const override;
    kort::ElementId GetModelViewId() const override { return m_modelViewId; }

    kort::IUiDocument& m_uiDocument;
    kort::ElementId m_modelViewId;
    std::wstring m_cursorImage;
    int m_refreshCount = 0;
};

} // namespace headless
