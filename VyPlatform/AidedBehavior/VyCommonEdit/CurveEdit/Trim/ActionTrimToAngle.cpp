/*
 * Runs an interactive command that trims or extends two picked lines so that they meet in a
 * corner, then starts again with a new pair. Both picks write into m_nodeReferences, and clones of
 * the results are gathered in m_pickedNodeReferences, which holds one entry during the second pick
 * and two when TrimOrExtend runs. OnChildActionFinished uses m_status to tell which pick has come
 * back. Ending the first pick closes the command, while ending the second drops the first line and
 * returns to the first pick.
 */
#include "VyCommonEdit/ActionTrimToAngle.h"

#include "CurveEdit/Trim/TrimPickFilters.h"
#include "Framework/Announce.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "kort/Selection.h"
#include "kort/TrimUtils.h"
#include "vy/Joins.h"

namespace vy
{
namespace
{

// Regenerates both elements before making joins, so that a join between them is built from the new
// shape of each. With ids {A, B}, joining A within the first loop would meet B before B had been
// regenerated. True means that the steps were run, not that a join was made.
bool RebuildJoins(kort::IDocument* pDoc, const kort::ElementIds& ids)
{
    for (const kort::ElementId id : ids)
    {
        VY_CHECK_ITEM(pDoc->GetRegenerator(), L"pDoc->GetRegenerator()为空");
        pDoc->GetRegenerator()->Regenerate(id);
    }
    for (const kort::ElementId id : ids)
    {
        LumoJoinUtils::CreateJoinsAndCuts(pDoc, id);
        VyJoinUtils::CreateJoinsAndCuts(pDoc, id);
    }
    VyModifyJoinRelationship* pJoins = VyModifyJoinRelationship::Get();
    VY_CHECK(pJoins, L"pModifyJoinRelationship为空", false);
    pJoins->BuildJoins(pDoc, ids);
    return true;
}

} // namespace

ActionTrimToAngle::ActionTrimToAngle() = default;

ActionTrimToAngle::~ActionTrimToAngle()
{
    // The command can be destroyed while the second pick is still showing its preview.
    CleanupTempGraphicsShape();
}

// Takes ownership, and ignores null. Filters are made on entering a pick state, so a behavior set
// during a pick takes effect from the next one.
void ActionTrimToAngle::SetTrimToAngleBehavior(kort::OwnerPtr<IActionTrimToAngleBehavior> opBehavior)
{
    if (opBehavior)
        m_opBehavior = std::move(opBehavior);
}

void ActionTrimToAngle::InitAction(kort::IUiView*)
{
    VY_CHECK(GetDoc(), L"pDbDoc指针为空");
    ClearSelectionAndHighlights(GetDoc());
    EnterPickFirstState();
}

// Switching views ends the command in either step. A first line that was already picked is not
// carried over into the new view.
bool ActionTrimToAngle::OnViewSwitched(kort::IUiView*)
{
    MarkFinishStatus(kort::FinishStatus::Done);
    return true;
}

void ActionTrimToAngle::EnterPickFirstState()
{
    m_status = EnTrimToAngleStatus::PickFirst;
    // After a trim this list holds two references. If they were kept, the next pair would make it
    // four, and the check for exactly two in TrimOrExtend would refuse the corner.
    m_pickedNodeReferences.clear();
    OnSetPromptMsg(m_status);
    OnSetCursorType(m_status);

    auto opFilter =
        m_opBehavior ? m_opBehavior->CreateFirstPickFilter(GetDoc()) : kort::MakeOwner<Trim1PickFilter>(GetDoc());
    StartChildAction(PickOneNode(m_nodeReferences, m_isPickEnded, std::move(opFilter), NodePickOption(*this)));
}

// Also entered again after an empty second pick. The list of picked references is not cleared
// here, so the first line stays chosen.
void ActionTrimToAngle::EnterPickSecondState()
{
    m_status = EnTrimToAngleStatus::PickSecond;
    OnSetPromptMsg(m_status);
    OnSetCursorType(m_status);

    kort::OwnerPtr<kort::IPickFilter> opFilter;
    if (m_opBehavior)
    {
        opFilter = m_opBehavior->CreateSecondPickFilter(GetDoc(), m_pickedNodeReferences);
    }
    else
    {
        auto opOwnFilter = kort::MakeOwner<Trim1PickFilter>(GetDoc());
        VY_CHECK(opOwnFilter, L"opInternalTrimBehavior为空");
        // With one picked reference the filter changes its test: it refuses that same element and
        // offers just those nodes that can form a corner with it.
        opOwnFilter->SetPickedNodeReferences(m_pickedNodeReferences);
        opFilter = std::move(opOwnFilter);
    }
    StartChildAction(PickOneNode(m_nodeReferences, m_isPickEnded, std::move(opFilter),
                                 NodePickOption(*this, std::bind_front(&ActionTrimToAngle::OnTempDraw, this))));
}

void ActionTrimToAngle::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    CleanupTempGraphicsShape();
    if (m_status == EnTrimToAngleStatus::PickFirst)
        OnFirstPicked();
    else if (m_status == EnTrimToAngleStatus::PickSecond)
        OnSecondPicked(pCurrentView);
}

void ActionTrimToAngle::OnFirstPicked()
{
    if (m_isPickEnded)
        return MarkFinishStatus(kort::FinishStatus::Done);
    if (m_nodeReferences.empty())
        return EnterPickFirstState();
    VY_CHECK(m_nodeReferences.front(), L"m_nodeReferences.at(0)为空");
    // Cloned because the second pick writes its result into the same m_nodeReferences.
    m_pickedNodeReferences.push_back(m_nodeReferences.front()->Clone());
    EnterPickSecondState();
}

void ActionTrimToAngle::OnSecondPicked(kort::IUiView* pCurrentView)
{
    // Goes back a step instead of finishing, so leaving the command from here takes two ended
    // picks in a row.
    if (m_isPickEnded)
        return EnterPickFirstState();
    if (m_nodeReferences.empty())
        return EnterPickSecondState();
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    VY_CHECK(m_nodeReferences.front(), L"m_nodeReferences.at(0)为空");
    m_pickedNodeReferences.push_back(m_nodeReferences.front()->Clone());
    kort::IHighlights::Get()->Clear();
    TrimOrExtend(pCurrentView->GetModelView());
    // The next pair starts whether the trim succeeded or was refused. TrimOrExtend tells the user
    // itself, so it returns nothing.
    EnterPickFirstState();
}

void ActionTrimToAngle::OnSetPromptMsg(EnTrimToAngleStatus status)
{
    if (status == EnTrimToAngleStatus::PickFirst)
        SetPromptMessage(Tr(L"选择要修剪/延伸的第一线（单击要保留的部分）"));
    else if (status == EnTrimToAngleStatus::PickSecond)
        SetPromptMessage(Tr(L"选择要修剪/延伸的第二线（单击要保留的部分）"));
}

void ActionTrimToAngle::OnSetCursorType(EnTrimToAngleStatus)
{
    SetCursorType(kort::CursorType::TrimToAngle);
}

// Shows both lines as they would be after the trim, since a corner can change the first line as
// well as the one under the cursor. The old preview is removed before the candidate is examined,
// so moving off a line clears the screen.
void ActionTrimToAngle::OnTempDraw(kort::IUiView* pCurrentView, const kort::Vector3d&)
{
    VY_CHECK(GetDoc(), L"pDoc为空");
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    CleanupTempGraphicsShape();
    const kort::NodeReferences* pCandidate = CurrentPick();
    if (!pCandidate || pCandidate->size() != 1)
        return;
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = WorkPlaneOf(pCurrentView);
    VY_CHECK(!m_pickedNodeReferences.empty(), L"拾取到的GNodeReferences数量小于1");
    VY_CHECK(m_pickedNodeReferences.front(), L"m_pickedNodeReferences[0]");
    VY_CHECK(pCandidate->front(), L"candidate.at(0)");

    kort::OwnerPtr<kort::ICurve3d> opFirst;
    kort::OwnerPtr<kort::ICurve3d> opSecond;
    if (!opWorkPlane ||
        !kort::TrimUtils::CalculateTrimOrExtendToCornerResultCurves(
            GetDoc(), *opWorkPlane, *m_pickedNodeReferences.front(), *pCandidate->front(), opFirst, opSecond))
        return;
    auto opShape = kort::IGraphicsElementShape::Create(kort::RenderLayer::Temporary);
    VY_CHECK(opShape, L"upGRep为空");
    opShape->AddChild(kort::IGraphicsCurve3d::Create(opFirst.get()));
    opShape->AddChild(kort::IGraphicsCurve3d::Create(opSecond.get()));
    DrawTempGraphicsElementShape(std::move(opShape));
    UpdateView();
}

// Trims the two picked lines in one transaction. 3D views are turned away with a message before
// the picks are looked at.
void ActionTrimToAngle::TrimOrExtend(kort::IModelView* pModelView)
{
    VY_CHECK(pModelView, L"pCurrent为空");
    if (Is3dView(pModelView))
        return ShowBox(L"裁剪延伸", L"此视图下暂时不支持裁剪延伸");
    kort::IDocument* pDoc = pModelView->GetDocument();
    VY_CHECK(pDoc, L"pDoc为空");
    VY_CHECK(m_pickedNodeReferences.size() == 2, L"拾取到的GNodeReferences数量不为2");
    VY_CHECK(m_pickedNodeReferences[0], L"m_pickedNodeReferences[0]");
    VY_CHECK(m_pickedNodeReferences[1], L"m_pickedNodeReferences[1]为空");
    const kort::IGraphicsNodeReference& first = *m_pickedNodeReferences[0];
    const kort::IGraphicsNodeReference& second = *m_pickedNodeReferences[1];
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = pModelView->GetWorkPlane();
    VY_CHECK(opWorkPlane, L"pWorkPlane为空");

    const auto opTransaction = BeginTransaction(GetDoc(), L"修剪或延伸");
    VY_CHECK(opTransaction, L"ut为空");
    if (!kort::TrimUtils::CanBeTrimOrExtendToCorner(pDoc, *opWorkPlane, first, second))
    {
        Notify(kort::NotificationType::Error, L"无法获得对象位置或线型信息，不支持修剪或延伸");
        // Nothing has changed, so this makes no undo step.
        opTransaction->Commit();
        return;
    }

    // The default filter refuses an element that is already picked, so with it the two ids differ.
    const kort::ElementIds ids{first.GetElementId(), second.GetElementId()};
    // Both elements may change, so both lose their joins before the trim. RebuildJoins makes them
    // again from the new shapes.
    for (const kort::ElementId id : ids)
        kort::ElementJoinUtils::DeleteAllElementJoins(pDoc, id);
    // The result is kept and not acted on at once. Joins are rebuilt first, and a failed trim is
    // then undone as a whole by Rollback, the removed joins included.
    const bool isTrimmed = kort::TrimUtils::TrimOrExtendToCorner(pDoc, *opWorkPlane, first, second);
    if (!RebuildJoins(pDoc, ids))
        return;
    if (!isTrimmed)
    {
        ShowBox(L"修角", L"修角不满足约束条件！");
        return opTransaction->Rollback();
    }
    Announce(pDoc, VyCommonEditType::TrimToAngle);
    opTransaction->Commit();
}

} // namespace vy
