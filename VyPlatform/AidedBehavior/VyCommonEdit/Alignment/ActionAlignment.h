#pragma once

#include "VyCommonEdit/ActionAlignmentCreator.h"
#include "vy/CommonPick.h"

namespace vy
{

/// Picks a target and a source, runs the plug-ins on them, and leaves the edit to the host's behaviour.
class ActionAlignment : public VyActionBaseWithDynamicPanel
{
public:
    ~ActionAlignment() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

    bool InitDynamicPanelItems() override;
    std::wstring GetDynamicPanelCaption() override;
    void OnPostProcess() override;

    /// An empty behaviour leaves the one that is held.
    virtual void SetAlignmentActionBehavior(kort::OwnerPtr<IActionAlignmentBehavior> opBehavior);

private:
    void EnterPickFirstState();
    void EnterPickSecondState();
    void StartPick(AlignmentPickStatus status);
    void OnSetPromptMsg();

    void OnFirstPickFinished(kort::IUiView* pCurrentView);
    void OnSecondPickFinished(kort::IUiView* pCurrentView);
    void HandlingPickedNodeReference(kort::IUiView* pCurrentView);
    void OnAlignmentFinished(kort::IUiView* pCurrentView);

    AlignmentPickStatus m_createParallelStatus = AlignmentPickStatus::NotStarted;
    bool m_isCancelled = false;
    /// What the last pick delivered.
    kort::NodeReferences m_nodeReferences;
    /// The picks of this alignment: the target, then the source.
    kort::NodeReferences m_pickedNodeReferences;
    kort::OwnerPtr<IActionAlignmentBehavior> m_opAlignmentBehavior;
    kort::OwnerPtr<VyCommonPickPostEventHandler> m_opPickPostEventHandler =
        kort::MakeOwner<VyCommonPickPostEventHandler>();
};

} // namespace vy
