#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/ModelView.h"
#include "kort/Pick.h"
#include "vy/ActionBase.h"

namespace vy
{

/// Lets a host decide what may be picked, in place of the command's own filters.
class VY_API IActionTrimMultiElementBehavior
{
public:
    virtual ~IActionTrimMultiElementBehavior() = default;

    virtual kort::OwnerPtr<kort::IPickFilter> CreateBoundaryPickFilter(kort::IDocument* pDoc) = 0;
    virtual kort::OwnerPtr<kort::IPickFilter> CreateElementPickFilter(kort::IDocument* pDoc,
                                                                      const kort::NodeReferences& boundary) = 0;
};

/// Trims or extends elements to one boundary, a curve or a face, which the user picks first. Each further click is an
/// undo step of its own and keeps the clicked part, until Escape.
///
/// An element that never meets the boundary is refused with a hint; one that may not change, with a message box.
class VY_API ActionTrimMultiElement : public VyActionBase
{
public:
    enum class EnTrimMultiEleStatus : std::int32_t
    {
        NotStarted = 0,
        PickBoundary = 1,
        PickElement = 2
    };

    ActionTrimMultiElement();
    ~ActionTrimMultiElement() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

    /// An empty behaviour changes nothing.
    void SetTrimMultiElementBehavior(kort::OwnerPtr<IActionTrimMultiElementBehavior> opBehavior);
    const IActionTrimMultiElementBehavior* GetTrimMultiElementBehavior() const { return m_opBehavior.get(); }

private:
    void EnterPickBoundaryState();
    void EnterPickElementState();
    /// False when the pick gives no boundary.
    bool TakeBoundary(kort::IUiView* pCurrentView, const kort::IGraphicsNodeReference& boundary);
    void OnBoundaryPicked(kort::IUiView* pCurrentView);
    void OnElementPicked(kort::IUiView* pCurrentView);
    void OnSetPromptMsg(EnTrimMultiEleStatus status);
    void OnSetCursorType(EnTrimMultiEleStatus status);

    void HightLightSelectedFace(kort::IUiView* pCurrentView, const kort::IGraphicsNodeReference& reference);
    void RemoveHightlightTempStyle();
    /// The outline of the boundary face where it is now; empty when the boundary is no face or is gone.
    kort::OwnerPtr<kort::IGraphicsElementShape> BoundaryOutline() const;
    /// Finds the boundary where it is now, and keeps it; false when an undo has taken it away.
    bool FindBoundaryAgain(const kort::IPlane& workPlane) const;
    void OnTempDraw(kort::IUiView* pCurrentView, const kort::Vector3d& point);
    /// What a click would make of the element under the cursor; empty when that is nothing.
    kort::OwnerPtr<kort::ICurve3d> CurveUnderCursor(const kort::IUiView* pCurrentView) const;
    void TrimOrExtend(kort::IModelView* pModelView) const;

    EnTrimMultiEleStatus m_status = EnTrimMultiEleStatus::NotStarted;
    bool m_isPickEnded = false;
    kort::NodeReferences m_boundaryReferences;
    /// The boundary as it was last found from its reference. It is found anew at each use, so that it is where an undo
    /// has left it.
    mutable kort::OwnerPtr<kort::IGraphicsNode> m_opBoundaryNode;
    kort::Vector3d m_boundaryPoint;
    kort::NodeReferences m_elementReferences;
    kort::OwnerPtr<IActionTrimMultiElementBehavior> m_opBehavior;
    /// The transient element that gives the outline of a boundary face its colour.
    kort::ElementId m_tempStyleId = kort::ElementId::InvalidID;
};

} // namespace vy
