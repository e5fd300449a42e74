#pragma once

#include "VyCommonEdit/ActionOffsetCreator.h"

namespace vy
{

/// Takes the mode, the value and whether to copy from a panel.
class ActionOffsetBehavior final : public IActionOffsetBehavior
{
public:
    bool OnOffsetFinished(kort::IDocument* pDoc, const kort::IPlane* pPlane, const kort::NodeReferences& references,
                          const kort::OffsetCurves& curves) override;
    bool OnUpdatePreview(kort::IUiView* pView, const kort::Vector3d& mousePoint, kort::Curves3d& curves,
                         kort::OwnerPtr<kort::IGraphicsNodeGroup>& opGroup) override;

    bool IsFixedValueOffset(bool& isFixedValue) const override;
    bool GetOffsetValue(double& value) const override;
    bool IsCopy(bool& isCopy) const override;
    bool IsFixedValueChanged() const override { return m_isFixedValueChanged; }
    kort::OwnerPtr<kort::IPickFilter> GetPickFilter(kort::IDocument*) override { return nullptr; }

    void onEvent(ruvo::INotificationCenterEventArgs* pArgs) override;
    bool InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction) override;
    std::wstring GetDynamicPanelCaption() override;
    void OnPostProcess() override {}

private:
    void TakeInput(const ruvo::ValueInputBase* pInput);

    bool m_isFixedValue = true;
    bool m_isCopy = true;
    double m_offsetValue = 1000.0;
    bool m_isFixedValueChanged = false;
};

void ShowOffsetRefused();

} // namespace vy
