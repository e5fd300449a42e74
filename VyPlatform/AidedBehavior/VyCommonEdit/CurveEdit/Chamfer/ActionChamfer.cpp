#include "CurveEdit/Chamfer/ActionChamfer.h"

#include "CurveEdit/Chamfer/ChamferCurves.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "kort/Selection.h"
#include "kort/UiView.h"

namespace vy
{
namespace
{

bool AreOfOneCategory(const kort::IElement* pFirst, const kort::IElement* pSecond)
{
    if (!pFirst || !pSecond)
        return false;
    VY_CHECK(pFirst->GetBasicInformation(), L"pFirstBasicInfo为空", false);
    VY_CHECK(pSecond->GetBasicInformation(), L"pSecondBasicInfo为空", false);
    return CategoryOf(*pFirst) == CategoryOf(*pSecond);
}

} // namespace

ActionChamfer::ActionChamfer(ChamferType type)
{
    VY_CHECK(m_opChamferOption, L"m_opChamferOption为空");
    m_opChamferOption->SetChamferType(type);
}

ActionChamfer::~ActionChamfer()
{
    CleanupTempGraphicsShape();
}

void ActionChamfer::SetChamferActionBehavior(kort::OwnerPtr<IActionChamferBehavior> opBehavior)
{
    m_opChamferActionBehavior = std::move(opBehavior);
    VY_CHECK(m_opChamferActionBehavior, L"m_opChamferActionBehavior为空");
    m_opChamferActionBehavior->SetOwnerAction(this);
}

void ActionChamfer::SetPickFilter(kort::OwnerPtr<IChamferPickFilter> opPickFilter)
{
    m_opPickFilter = std::move(opPickFilter);
    VY_CHECK(m_opPickFilter, L"m_opPickFilter为空");
    m_opPickFilter->SetDocument(GetDocument());
}

kort::IDocument* ActionChamfer::GetDocument()
{
    const kort::IUiDocument* pUiDocument = kort::UiDocumentViewUtils::GetCurrentUiDocument();
    VY_CHECK(pUiDocument, L"没有当前文档", nullptr);
    return pUiDocument->GetDbDocument();
}

void ActionChamfer::InitAction(kort::IUiView*)
{
    VY_CHECK(GetDoc(), L"pDbDoc指针为空");
    ClearSelectionAndHighlights(GetDoc());
    if (m_opChamferActionBehavior)
        m_opChamferActionBehavior->OnInitChamferOption(m_opChamferOption.get());
    EnterPickFirstState();
}

void ActionChamfer::EnterPickFirstState()
{
    m_pickedNodeReferences.clear();
    StartPick(State::PickFirst, {});
}

void ActionChamfer::EnterPickSecondState()
{
    StartPick(State::PickSecond, std::bind_front(&ActionChamfer::OnPreviewChamfer, this));
}

void ActionChamfer::StartPick(State state, kort::PickNodeReferenceOption::MoveCallback onMove)
{
    m_state = state;
    OnSetPromptMsg(state);
    SetCursorType(kort::CursorType::Chamfer);
    VY_CHECK(m_opPickFilter, L"pChamferPickFilter为空");
    m_opPickFilter->SetPickedNodeReferences(m_pickedNodeReferences);
    StartChildAction(PickOneNode(m_nodeReferences, m_isPickEnded, m_opPickFilter->Clone(),
                                 NodePickOption(*this, std::move(onMove))));
}

void ActionChamfer::OnChildActionFinished(kort::IUiView*, const kort::ActionOutput&)
{
    CleanupTempGraphicsShape();
    if (m_state == State::PickFirst)
        OnFirstPicked();
    else if (m_state == State::PickSecond)
        OnSecondPicked();
}

void ActionChamfer::OnFirstPicked()
{
    if (m_isPickEnded)
        MarkFinishStatus(kort::FinishStatus::Done);
    else if (m_nodeReferences.empty())
        EnterPickFirstState();
    else if (KeepPickedLine())
        EnterPickSecondState();
}

void ActionChamfer::OnSecondPicked()
{
    kort::IHighlights::Get()->Clear();
    if (m_isPickEnded)
        return EnterPickFirstState();
    if (m_nodeReferences.empty())
        return EnterPickSecondState();
    if (!KeepPickedLine())
        return;
    OnChamfer();
    EnterPickFirstState();
}

bool ActionChamfer::KeepPickedLine()
{
    VY_CHECK(m_nodeReferences.front(), L"m_nodeReferences.at(0)为空", false);
    m_pickedNodeReferences.push_back(m_nodeReferences.front()->Clone());
    return true;
}

void ActionChamfer::OnSetPromptMsg(State state)
{
    if (state == State::PickFirst)
        SetPromptMessage(Tr(L"选择要倒角的第一条线"));
    else if (state == State::PickSecond)
        SetPromptMessage(Tr(L"选择要倒角的第二条线"));
}

void ActionChamfer::OnPreviewChamfer(kort::IUiView* pCurrentView, const kort::Vector3d&)
{
    kort::IDocument* pDoc = GetDoc();
    VY_CHECK(pDoc, L"pDoc为空");
    CleanupTempGraphicsShape();
    // This takes back the forbidding cursor that the last move may have left.
    SetCursorType(kort::CursorType::Chamfer);

    const kort::NodeReferences* pCandidate = CurrentPick();
    if (!pCandidate || pCandidate->size() != 1)
        return;
    VY_CHECK(pCandidate->front(), L"candidate.at(0)为空");
    VY_CHECK(!m_pickedNodeReferences.empty(), L"m_pickedNodeReferences.size()小于1");
    VY_CHECK(m_pickedNodeReferences.front(), L"m_pickedNodeReferences.at(0)为空");
    const kort::IGraphicsNodeReference& first = *m_pickedNodeReferences.front();
    const kort::IGraphicsNodeReference& second = *pCandidate->front();
    if (!AreOfOneCategory(pDoc->GetElement(first.GetElementId()), pDoc->GetElement(second.GetElementId())))
        return;

    const ChamferCurves curves = CalculateChamferCurves(first, second, *m_opChamferOption);
    if (curves.refusal)
    {
        VY_CHECK(pCurrentView, L"pCurrentView为空");
        return pCurrentView->SetCursorImage(L":/images/modify/禁用.png");
    }
    if (!curves.opPiece || !m_opChamferActionBehavior)
        return;
    if (auto opGroup = m_opChamferActionBehavior->OnPreDrawTempGraphicsNodeGroup(
            pDoc, m_pickedNodeReferences, curves.opFirst.get(), curves.opSecond.get(), curves.opPiece.get()))
    {
        DrawTempGraphicsNodeGroup(std::move(opGroup));
        UpdateView();
    }
}

void ActionChamfer::OnChamfer()
{
    VY_CHECK(m_pickedNodeReferences.size() >= 2, L"m_pickedNodeReferences.size()小于2");
    VY_CHECK(m_pickedNodeReferences[0] && m_pickedNodeReferences[1], L"m_pickedNodeReferences.at(0)为空");
    const ChamferCurves curves =
        CalculateChamferCurves(*m_pickedNodeReferences[0], *m_pickedNodeReferences[1], *m_opChamferOption);
    if (curves.refusal)
        return ShowBox(L"倒角失败", *curves.refusal);
    if (!curves.opPiece || !m_opChamferActionBehavior)
        return;

    kort::IDocument* pDoc = GetDocument();
    const auto opTransaction = BeginTransaction(pDoc, L"倒直角或圆角");
    VY_CHECK(opTransaction, L"ut为空");
    if (m_opChamferActionBehavior->OnChamfer(pDoc, m_pickedNodeReferences, curves.opFirst.get(), curves.opSecond.get(),
                                             curves.opPiece.get()))
        opTransaction->Commit();
    else
        opTransaction->Rollback();
    UpdateView();
}

} // namespace vy
