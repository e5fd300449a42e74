#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/InputDialog.h"
#include "kort/ModelView.h"
#include "kort/Pick.h"
#include "vy/ActionBase.h"
#include "vy/Structure.h"

namespace vy
{

/// The attach command's panel, dialog and choices.
class VY_API IActionAttachToPlateBehavior
{
public:
    virtual ~IActionAttachToPlateBehavior() = default;

    /// Sets the title and appends the controls. True when a dialog is wanted.
    virtual bool DefineInputDialog(std::wstring& title, kort::ControlDefinitions& controls) = 0;
    virtual bool OnActionInputEvent(kort::IActionInputEventArgs* pArgs) = 0;

    virtual bool InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction) = 0;
    virtual std::wstring GetDynamicPanelCaption() = 0;
    virtual void OnPostProcess() = 0;

    virtual AttachedSurface GetAttachedSurface() const = 0;
    /// Empty for the command's own filter, which takes slabs and roofs.
    virtual kort::OwnerPtr<kort::IPickFilter> GetPickFilter(kort::IDocument* pDoc,
                                                            const kort::NodeReferences& selected) = 0;
};

/// Brings the tops of the selected walls and columns to the slab or roof that the user clicks, and ends.
///
/// An element that cannot be attached stays as it was, with any attachment that it had, and the user is told. Other
/// selected elements are passed over. A 3D view and a roof with a slope profile are refused.
class VY_API ActionAttachToPlate : public VyActionBaseWithDynamicPanel, private kort::IActionInputEventHandler
{
public:
    ActionAttachToPlate();
    ~ActionAttachToPlate() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    bool OnViewSwitched(kort::IUiView* pCurrentView) override;
    bool PreviewViewSwitched() override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

    bool InitDynamicPanelItems() override;
    std::wstring GetDynamicPanelCaption() override;
    void OnPostProcess() override;
    void On(kort::IActionInputEventArgs* pArgs) override;

    void EnterPickPlateState();
    void InitPickedNodeReferences();
    void OnSetPromptMsg();
    void OnSetCursorType();
    void AttachToPlate(const kort::IModelView* pCurrent);

private:
    void DefineInputDialog();
    void ClearInputDialog();
    void AddInputEvent();
    void RemoveInputEvent();

    bool m_isCancelled = false;
    /// The first names the plate.
    kort::NodeReferences m_nodeReferences;
    /// The selection, as it was when the command started.
    kort::NodeReferences m_pickedNodeReferences;
    kort::OwnerPtr<IActionAttachToPlateBehavior> m_opBehavior;
    bool m_isInputDialogDefined = false;
    kort::OwnerPtr<kort::IActionInputDialog> m_opInputDialog;
};

} // namespace vy
