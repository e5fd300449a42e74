#pragma once

#include "VyCommonEdit/ActionAttachToPlate.h"

namespace vy
{

/// Offers the plate's bottom and top surface, starting with the one that the user chose last.
class ActionAttachToPlateBehavior final : public IActionAttachToPlateBehavior
{
public:
    bool DefineInputDialog(std::wstring& title, kort::ControlDefinitions& controls) override;
    bool OnActionInputEvent(kort::IActionInputEventArgs* pArgs) override;

    bool InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction) override;
    std::wstring GetDynamicPanelCaption() override;
    void OnPostProcess() override {}

    AttachedSurface GetAttachedSurface() const override { return m_attachedSurface; }
    kort::OwnerPtr<kort::IPickFilter> GetPickFilter(kort::IDocument*, const kort::NodeReferences&) override
    {
        return nullptr;
    }

private:
    /// Fills the list of choices, takes up the last one, and answers its index.
    int InitChoices();
    bool IsChoice(int index) const;
    bool Choose(int index);

    AttachedSurface m_attachedSurface = AttachedSurface::Bottom;
    /// Each choice's label and surface, in the order of the list.
    std::vector<std::pair<std::wstring, AttachedSurface>> m_ComboBoxData;
};

} // namespace vy
