#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/Pick.h"
#include "vy/ActionBase.h"

namespace vy
{

/// Which object the align command is waiting for.
enum class AlignmentPickStatus : std::int32_t
{
    NotStarted = 0,
    /// The target, which stays where it is.
    PickFirst = 1,
    /// The source, which is aligned to it.
    PickSecond = 2,
};

/// The host's part of the align command: what can be picked, and what aligning does. There is no default.
class VY_API IActionAlignmentBehavior
{
public:
    virtual ~IActionAlignmentBehavior() = default;

    /// For the host's own use: the command never asks.
    virtual std::wstring GetName() const = 0;
    /// Aligns, in a transaction of its own. The references are as the pre-processors have left them.
    virtual void OnAlignment(kort::IUiView* pCurrentView, kort::IGraphicsNodeReference* pTarget,
                             kort::IGraphicsNodeReference* pSource) = 0;
    /// Asked before each pick, with what has been picked for this alignment. Empty takes any whole element.
    virtual kort::OwnerPtr<kort::IPickFilter> GetPickFilter(AlignmentPickStatus status, kort::IDocument* pDoc,
                                                            kort::NodeReferences& pickedNodeReferences,
                                                            kort::IUiView* pCurrentView) = 0;
    /// Told of each pick that shows in the view. The list is the command's own, which keeps what is first in it
    /// afterwards.
    virtual void OnNodeReferencesPicked(kort::IDocument* pDoc, kort::NodeReferences& nodeReferences) = 0;

    virtual bool InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction) = 0;
    virtual std::wstring GetDynamicPanelCaption() = 0;
    virtual void OnPostProcess() = 0;
};

class VY_API ActionAlignmentInput
{
public:
    void SetAlignmentActionBehavior(kort::OwnerPtr<IActionAlignmentBehavior> opBehavior);
    /// Hands the behaviour over, and leaves the input empty.
    kort::OwnerPtr<IActionAlignmentBehavior> GetAlignmentActionBehavior();

private:
    kort::OwnerPtr<IActionAlignmentBehavior> m_opAlignmentBehavior;
};

/// Makes the command that picks a target and a source and has them aligned, pair after pair. Escape drops a picked
/// target, or else ends the command.
class VY_API ActionAlignmentCreator
{
public:
    /// Empty for an empty input. An input without a behaviour gives a command that picks nothing.
    static kort::OwnerPtr<kort::IAction> Create(kort::OwnerPtr<ActionAlignmentInput> opAlignmentInput);
};

} // namespace vy
