#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/ModelView.h"
#include "kort/Pick.h"
#include "vy/ActionBase.h"

namespace vy
{

class VY_API IActionDetachFromPlateBehavior
{
public:
    virtual ~IActionDetachFromPlateBehavior() = default;

    /// Empty for the command's own filter, which takes the plates that the selection is attached to.
    virtual kort::OwnerPtr<kort::IPickFilter> GetPickFilter(kort::IDocument* pDoc,
                                                            const kort::NodeReferences& selected) = 0;
};

/// Frees those selected walls and columns that are attached to the slab or roof that the user clicks, and ends.
///
/// When the view shows no plate that the selection is attached to, it says so and ends at once. A 3D view is refused.
class VY_API ActionDetachFromPlate : public VyActionBase
{
public:
    ActionDetachFromPlate();
    ~ActionDetachFromPlate() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    bool OnViewSwitched(kort::IUiView* pCurrentView) override;
    bool PreviewViewSwitched() override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

private:
    void EnterPickPlateState();
    void InitPickedNodeReferences();
    void InitAttachedPlates();
    bool IsElementVisible(kort::ElementId id) const;
    void OnSetPromptMsg();
    void OnSetCursorType();
    void DetachFromPlate(const kort::IModelView* pCurrent);

    kort::OwnerPtr<IActionDetachFromPlateBehavior> m_opBehavior;
    bool m_isCancelled = false;
    bool m_isAttachedPlatesInvisible = true;
    /// The first names the plate.
    kort::NodeReferences m_nodeReferences;
    /// The selection, as it was when the command started.
    kort::NodeReferences m_pickedNodeReferences;
    /// One for each attached element of the selection.
    kort::ElementIds m_attachedPlateIds;
};

} // namespace vy
