/*
 * Declares a behavior whose two flags are the state that everything else turns on: the panel
 * inputs set them, the mode questions answer with them, and the mirroring asks whether to copy
 * first. They belong to the object, so a new behavior starts again from the defaults.
 */
#pragma once

#include "VyCommonEdit/ActionMirrorCreator.h"

namespace example
{

/// Mirrors in plan, with a panel that chooses how the axis is given and whether the originals stay.
class MirrorBehavior final : public vy::IActionMirrorBehavior
{
public:
    // The two ids tell the inputs of one panel apart and so must differ.
    static constexpr ruvo::ControlId PICK_AXIS_INPUT = 0;
    static constexpr ruvo::ControlId COPY_INPUT = 1;

    bool CanMirror(kort::IUiView* pCurrentView, const kort::Matrix4d& mirror,
                   const kort::NodeReferences& objects) override;
    void OnMirror(kort::IUiView* pCurrentView, const kort::Matrix4d& mirror,
                  const kort::NodeReferences& objects) override;
    bool IsPickAxisMode() override { return m_picksAxis; }
    bool IsCopy() override { return m_copies; }
    kort::OwnerPtr<kort::IPickFilter> CreateObjectPickFilter(kort::IDocument*) override { return nullptr; }
    kort::OwnerPtr<kort::IPickFilter> CreateAxisPickFilter(kort::IDocument* pDoc,
                                                           const kort::NodeReferences& objects) override;

    void onEvent(ruvo::INotificationCenterEventArgs*) override {}
    bool InitDynamicPanelItems(vy::VyActionBaseWithDynamicPanel* pAction) override;
    void OnPostProcess() override {}
    std::wstring GetDynamicPanelCaption() override { return L"镜像"; }

private:
    // The defaults are also what the panel's inputs show at first: the axis is picked and the
    // originals stay.
    bool m_picksAxis = true;
    bool m_copies = true;
};

} // namespace example
