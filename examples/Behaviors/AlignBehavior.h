#pragma once

#include "VyCommonEdit/ActionAlignmentCreator.h"

namespace example
{

/// Moves the source element until its picked line or face lies on the target's, which must be parallel to it.
///
/// In a plan or an elevation nothing moves towards or away from the viewer, and an alignment that cannot be reached so
/// is refused. A door picked by its jamb slides along its wall, and is refused where it would leave it.
class AlignBehavior : public vy::IActionAlignmentBehavior
{
public:
    std::wstring GetName() const override { return L"AlignBehavior"; }
    void OnAlignment(kort::IUiView* pCurrentView, kort::IGraphicsNodeReference* pTarget,
                     kort::IGraphicsNodeReference* pSource) override;
    kort::OwnerPtr<kort::IPickFilter> GetPickFilter(vy::AlignmentPickStatus status, kort::IDocument* pDoc,
                                                    kort::NodeReferences& pickedNodeReferences,
                                                    kort::IUiView* pCurrentView) override;
    void OnNodeReferencesPicked(kort::IDocument* pDoc, kort::NodeReferences& nodeReferences) override;

    bool InitDynamicPanelItems(vy::VyActionBaseWithDynamicPanel*) override { return false; }
    std::wstring GetDynamicPanelCaption() override;
    void OnPostProcess() override {}
};

} // namespace example
