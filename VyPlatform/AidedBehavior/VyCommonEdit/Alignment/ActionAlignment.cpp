/*
 * Runs alignment as a loop of two picks. StartPick launches a child action that delivers into
 * m_nodeReferences, and OnChildActionFinished routes its end by m_createParallelStatus to the
 * handler of the first or the second pick. Each accepted pick is cloned into
 * m_pickedNodeReferences. After the second, the validators may veto, the pre-processors may adjust
 * the pair, and the behaviour does the edit. The action then waits for a new first pick, and
 * cancelling that one finishes it. A behaviour has to be set before InitAction.
 */
#include "Alignment/ActionAlignment.h"

#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "VyCommonEdit/AlignmentPlugins.h"
#include "kort/Selection.h"
#include "kort/UiView.h"

namespace vy
{

ActionAlignment::~ActionAlignment()
{
    kort::IHighlights::Get()->Clear();
}

void ActionAlignment::SetAlignmentActionBehavior(kort::OwnerPtr<IActionAlignmentBehavior> opBehavior)
{
    if (opBehavior)
        m_opAlignmentBehavior = std::move(opBehavior);
}

void ActionAlignment::InitAction(kort::IUiView*)
{
    ClearSelectionAndHighlights(GetDoc());
    VY_CHECK(m_opAlignmentBehavior, L"AlignmentBehavior为空");
    InitDynamicPanel();
    EnterPickFirstState();
}

bool ActionAlignment::InitDynamicPanelItems()
{
    return m_opAlignmentBehavior && m_opAlignmentBehavior->InitDynamicPanelItems(this);
}

std::wstring ActionAlignment::GetDynamicPanelCaption()
{
    return m_opAlignmentBehavior ? m_opAlignmentBehavior->GetDynamicPanelCaption() : Tr(L"对齐");
}

void ActionAlignment::OnPostProcess()
{
    if (m_opAlignmentBehavior)
        m_opAlignmentBehavior->OnPostProcess();
}

void ActionAlignment::EnterPickFirstState()
{
    // Dropping the previous pair keeps front() the target of the new round. EnterPickSecondState
    // must not do the same, as the target is already stored by then.
    m_pickedNodeReferences.clear();
    StartPick(AlignmentPickStatus::PickFirst);
}

void ActionAlignment::EnterPickSecondState()
{
    StartPick(AlignmentPickStatus::PickSecond);
}

void ActionAlignment::StartPick(AlignmentPickStatus status)
{
    m_createParallelStatus = status;
    // The flag outlives a single pick. Left set by a cancelled second pick, it could make the next
    // first pick finish the action.
    m_isCancelled = false;
    OnSetPromptMsg();
    kort::IUiView* pCurrentView = kort::UiDocumentViewUtils::GetCurrentUiView();
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    VY_CHECK(m_opAlignmentBehavior, L"m_opAlignmentBehavior为空");

    // The filter is given the picks so far: none for the first pick, the target for the second.
    // The behaviour can thus narrow the second choice by the first.
    auto opFilter = m_opAlignmentBehavior->GetPickFilter(status, GetDoc(), m_pickedNodeReferences, pCurrentView);
    kort::PickNodeReferenceOption option = NodePickOption(*this);
    option.SetPostEventHandler(m_opPickPostEventHandler.get());
    StartChildAction(PickOneNode(m_nodeReferences, m_isCancelled, std::move(opFilter), option));
}

void ActionAlignment::OnSetPromptMsg()
{
    if (m_createParallelStatus == AlignmentPickStatus::PickFirst)
        SetPromptMessage(Tr(L"对齐操作：请拾取第一个对象"));
    else if (m_createParallelStatus == AlignmentPickStatus::PickSecond)
        SetPromptMessage(Tr(L"对齐操作：请拾取第二个对象"));
}

void ActionAlignment::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    if (m_createParallelStatus == AlignmentPickStatus::PickFirst)
        OnFirstPickFinished(pCurrentView);
    else if (m_createParallelStatus == AlignmentPickStatus::PickSecond)
        OnSecondPickFinished(pCurrentView);
    else
        VY_WARN(L"未知的m_createParallelStatus状态");
}

void ActionAlignment::OnFirstPickFinished(kort::IUiView* pCurrentView)
{
    if (m_isCancelled)
    {
        MarkFinishStatus(kort::FinishStatus::Done);
        return UpdateView();
    }
    // A pick that ended with nothing, but was not cancelled, is simply asked for again.
    if (m_nodeReferences.empty())
        return EnterPickFirstState();

    HandlingPickedNodeReference(pCurrentView);
    VY_CHECK(!m_pickedNodeReferences.empty(), L"拾取为空");
    EnterPickSecondState();
}

void ActionAlignment::OnSecondPickFinished(kort::IUiView* pCurrentView)
{
    // Cancelling here gives up the target and starts over with a first pick; it does not end the
    // action.
    if (!m_isCancelled)
    {
        if (m_nodeReferences.empty())
            return EnterPickSecondState();
        HandlingPickedNodeReference(pCurrentView);
        OnAlignmentFinished(pCurrentView);
        kort::IHighlights::Get()->Clear();
    }
    EnterPickFirstState();
    UpdateView();
}

void ActionAlignment::HandlingPickedNodeReference(kort::IUiView* pCurrentView)
{
    const kort::IGraphicsNodeReference* pPicked = FirstOf(m_nodeReferences);
    VY_CHECK(pPicked, L"m_nodeReferences.at(0)为空");
    // A reference that is not valid in this view skips the behaviour's callback, but is still
    // stored below.
    if (pPicked->IsValidInView(pCurrentView))
    {
        VY_CHECK(m_opAlignmentBehavior, L"m_opAlignmentBehavior为空");
        m_opAlignmentBehavior->OnNodeReferencesPicked(GetDoc(), m_nodeReferences);
    }
    // The behaviour may have changed the list.
    VY_CHECK(FirstOf(m_nodeReferences), L"m_nodeReferences.at(0)为空");
    // Stored as a clone, because m_nodeReferences is handed to the next pick to be filled.
    m_pickedNodeReferences.push_back(m_nodeReferences.front()->Clone());
}

void ActionAlignment::OnAlignmentFinished(kort::IUiView* pCurrentView)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    // A validator that vetoes has told the user why.
    if (!IAlignmentConditionValidatorsManager::Get()->Validate(pCurrentView, m_pickedNodeReferences))
        return;
    VY_CHECK(m_opAlignmentBehavior, L"AlignmentBehavior为空");
    // With a single pick, front() and back() would be the same reference, and the target would be
    // aligned to itself.
    VY_CHECK(m_pickedNodeReferences.size() >= 2, L"m_pickedNodeReferences.size()小于2");
    kort::IGraphicsNodeReference* pTarget = m_pickedNodeReferences.front().get();
    kort::IGraphicsNodeReference* pSource = m_pickedNodeReferences.back().get();
    VY_CHECK(pTarget, L"m_pickedNodeReferences[0]为空");
    VY_CHECK(pSource, L"m_pickedNodeReferences[m_pickedNodeReferences.size() - 1]为空");

    // Mind the order: Process takes the source first, OnAlignment the target first. Process gets
    // both pointers by reference, so what a pre-processor changes is what OnAlignment receives.
    IAlignmentPreProcessManager::Get()->Process(pCurrentView, pSource, pTarget);
    m_opAlignmentBehavior->OnAlignment(pCurrentView, pTarget, pSource);
}

} // namespace vy
