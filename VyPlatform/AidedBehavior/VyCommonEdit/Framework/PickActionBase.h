#pragma once

#include "kort/Document.h"
#include "kort/ElementShapes.h"
#include "kort/Pick.h"
#include "vy/ActionBase.h"

namespace vy
{

/// Lets the user select: a click replaces the selection, with Ctrl it adds, with Shift it removes, and with both it
/// toggles. Tab goes through what lies under the cursor. A drag shows a rectangle, which selects nothing by itself.
class PickActionBase : public VyActionBase
{
public:
    ~PickActionBase() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    void ActionCancelled() override;
    bool OnLButtonDown(kort::IUiView* pCurrentView, const kort::Vector3d& point) override;
    bool OnLButtonUp(kort::IUiView* pCurrentView, const kort::Vector3d& point) override;
    bool OnLButtonDoubleClick(kort::IUiView* pCurrentView, const kort::Vector3d& point) override;
    bool OnMovePoint(kort::IUiView* pCurrentView, const kort::Vector3d& point) override;
    bool OnKeyDown(kort::IUiView* pCurrentView, int key) override;
    std::wstring GetPromptMessage() const override;

    /// Writes the selection to the journal.
    virtual void OnSelectionChanged();
    /// These two change the selection as the held keys ask, and the highlights with it.
    virtual void AddToSelection(kort::IDocument* pDoc, const kort::IGraphicsNodeReference* pNode);
    virtual void AddToSelectionGroup(kort::IDocument* pDoc, const kort::NodeReferenceSet& group);
    virtual void ClearSelection(kort::IDocument* pDoc);
    virtual bool IsSelectionEmpty() const;

    /// These three keep what they have when given an empty pointer.
    void SetPickFilter(kort::OwnerPtr<kort::IPickFilter> opFilter);
    void SetPickTarget(kort::OwnerPtr<kort::IPickTarget> opTarget);
    void SetPickPostProcessEvent(kort::OwnerPtr<kort::IPickEvent> opEvent);
    /// A negative number stands for the view's own tolerance.
    void SetPickPixelTolerance(int pixels) { m_pickPixelTolerance = pixels; }
    kort::IPickEvent* GetPickPostProcessEvent() const { return m_opPostProcessEvent.get(); }

    bool IsAuxiliaryElement(const kort::IDocument* pDoc, kort::ElementId id) const;
    bool IsCanBeSelect(const kort::IDocument* pDoc, const kort::IGraphicsNodeReference* pNode) const;
    /// True when something else is pre-highlighted now, and the view has been updated.
    bool UpdateCandidates(kort::IUiView* pCurrentView, const kort::Vector3d& point);

    /// The rectangle from the last press to the point, parallel to the screen. Sides of no length are left out.
    kort::OwnerPtr<kort::IGraphicsElementShape> CreatSelectRectangleGrep(const kort::IUiView* pCurrentView,
                                                                         const kort::Vector3d& point) const;
    void DrawSelectRectangle(const kort::IUiView* pCurrentView, const kort::Vector3d& point);
    /// On an element of its own, which the next such drawing or the action's end deletes.
    void DrawSelectRectangleInReplay(const kort::IUiView* pCurrentView, const kort::Vector3d& point,
                                     bool isNoIntersect);
    /// Empties the rectangle's element, and keeps it for the next drag.
    bool ClearSelectRectangle(kort::IDocument* pDoc);

protected:
    /// An edit of a derived action, which Escape rolls back.
    kort::OwnerPtr<kort::IUserTransaction> m_opUserTransaction;

private:
    enum class ButtonState
    {
        Untouched = 0,
        Down = 1,
        Released = 2,
        DoubleClicked = 8
    };

    /// Whether a drag is for the rectangle. A plain drag of a selection is left to derived actions.
    bool IsRectangleWanted() const;
    bool HasLeftPressPoint(const kort::IUiView& view, const kort::Vector3d& point) const;
    /// False for a grip, which is there to be dragged and not to be selected.
    bool SelectCurrentPick(kort::IDocument* pDoc);
    void Deselect(kort::IDocument* pDoc);
    bool DeleteReplayRectangle();

    ButtonState m_state = ButtonState::Untouched;
    int m_pickPixelTolerance = -1;
    kort::OwnerPtr<kort::IPickTarget> m_opPickTarget = kort::IPickTarget::Create();
    kort::OwnerPtr<kort::IPickFilter> m_opPickFilter;
    kort::Vector3d m_mouseDownPoint;
    kort::ElementId m_rectangleSelectID;
    kort::OwnerPtr<kort::IPickEvent> m_opPostProcessEvent = kort::IPickEvent::Create(L"PickPostProcess");
    bool m_selectByFaceInterior = true;
    bool m_allowHighlightOnly = false;
    kort::WeakRef<kort::IPureGraphicsElement> m_wpReplayRectangle;
};

} // namespace vy
