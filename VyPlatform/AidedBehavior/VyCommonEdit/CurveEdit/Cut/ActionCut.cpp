/*
 * Lets the user pick one element as the cutter and then, one after another, the elements it is to
 * cut. `InitAction` starts the first pick, and whenever a pick finishes, `OnChildActionFinished`
 * uses `m_status` to choose the step that follows. Each cuttee is cut as soon as it is picked, in
 * a transaction of its own, and the next pick then starts with the same cutter. The two reference
 * lists and `m_isPickEnded` are shared with the running pick and are read once it has finished.
 */
#include "VyCommonEdit/ActionCut.h"

#include "CurveEdit/Cut/CutToolPickFilter.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "kort/ElementRelations.h"
#include "kort/ElementShapes.h"
#include "kort/JoinUtils.h"
#include "kort/Selection.h"
#include "kort/UiView.h"
#include "vy/ElementKinds.h"
#include "vy/ElementUtils.h"

using namespace vy;

namespace
{

/// What a post-poured strip cuts with its child, and not with its mother.
bool IsCutByChildStrip(const kort::IElement* pCuttee)
{
    return LumoWallUtils::IsCuttableByPostPouredWall(pCuttee) || LumoBeamUtils::IsBeam(pCuttee) ||
           VyFloorUtils::IsFloor(pCuttee) || LumoStripFoundationUtils::IsStripFoundation(pCuttee) ||
           VyRoofUtils::IsRoof(pCuttee) || IVyProfileInstance::IsCushionInstance(pCuttee);
}

// Makes the cut relation inside one transaction, so each picked cuttee is a step of its own.
void CreateCut(kort::IDocument* pDoc, const kort::IElement& cutter, const kort::IElement& cuttee)
{
    const auto opTransaction = BeginTransaction(pDoc, L"扣减");
    VY_CHECK(opTransaction, L"ut为空");
    VY_CHECK(cutter.GetGeometryRelationshipComponent(), L"pGeometryRelationship为空");
    VY_CHECK(cutter.GetOpeningGraphicsComponent(), L"pOpeningGrepComponent为空");

    // A door or window cuts with the void that it makes, not with its solid.
    const kort::IGraphicsNode* pVoid = cutter.GetOpeningGraphicsComponent()->GetOpeningGraphics();
    // An element may have opening graphics with nothing in them, so the box is tested as well: no
    // graphics or an empty box gives false, and the cutter's solid is used.
    const bool byOpening = pVoid && !pVoid->GetBox().IsEmpty();
    kort::IElementCut::Create(pDoc, cutter.GetId(), cuttee.GetId(), byOpening, /*replaceReverse=*/true);
    opTransaction->Commit();
}

} // namespace

ActionCut::ActionCut() = default;

ActionCut::~ActionCut()
{
    CleanupTempGraphicsShape();
}

void ActionCut::InitAction(kort::IUiView*)
{
    VY_CHECK(GetDoc(), L"pDbDoc指针为空");
    // Begins without a selection, so the highlights shown later are those of the cutter.
    ClearSelectionAndHighlights(GetDoc());
    EnterPickFirstElementState();
}

void ActionCut::EnterPickFirstElementState()
{
    m_status = EnCutToolStatus::PickCutter;
    OnSetPromptMsg(m_status);
    OnSetCursorType(m_status);
    StartChildAction(PickOneNode(m_nodeReferencesFirst, m_isPickEnded, kort::MakeOwner<CutToolPickFilter>(GetDoc()),
                                 {.cursorType = GetCursorType()}));
}

// Also entered again after each cuttee, which is how one cutter can cut several elements. It needs
// the cutter's reference in `m_nodeReferencesFirst`.
void ActionCut::EnterPickSecondElementState()
{
    m_status = EnCutToolStatus::PickCuttee;
    OnSetPromptMsg(m_status);
    OnSetCursorType(m_status);

    auto opFilter = kort::MakeOwner<CutToolPickFilter>(GetDoc());
    VY_CHECK(opFilter, L"opCutToolPickFilter为空");
    VY_CHECK(!m_nodeReferencesFirst.empty(), L"拾取到的GNodeReferences数量不合法");
    VY_CHECK(m_nodeReferencesFirst.front(), L"m_nodeReferencesFirst.at(0)为空");
    // Tells the filter which element is the cutter, so that it cannot be picked as its own cuttee.
    opFilter->SetPickedNodeReferences(*m_nodeReferencesFirst.front());
    StartChildAction(
        PickOneNode(m_nodeReferencesSecond, m_isPickEnded, std::move(opFilter), {.cursorType = GetCursorType()}));
}

void ActionCut::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    CleanupTempGraphicsShape();
    if (m_status == EnCutToolStatus::PickCutter)
        OnCutterPicked();
    else if (m_status == EnCutToolStatus::PickCuttee)
        OnCutteePicked(pCurrentView);
    else
        MarkFinishStatus(kort::FinishStatus::Done);
}

void ActionCut::OnCutterPicked()
{
    // The pick was ended by the user, so nothing further is started.
    if (m_isPickEnded)
        return MarkFinishStatus(kort::FinishStatus::Done);
    // The pick finished without a result: ask for the cutter again.
    if (m_nodeReferencesFirst.empty())
    {
        EnterPickFirstElementState();
    }
    else
    {
        VY_CHECK(m_nodeReferencesFirst.front(), L"m_nodeReferencesFirst.at(0)为空");
        if (m_nodeReferencesFirst.front()->IsSet())
        {
            // Keeps the cutter visible as chosen while the cuttees are being picked.
            kort::IHighlights::Get()->AddAll(m_nodeReferencesFirst);
            EnterPickSecondElementState();
        }
    }
    // This ends the command only when no further pick was started.
    MarkFinishStatus(kort::FinishStatus::Done);
}

void ActionCut::OnCutteePicked(kort::IUiView* pCurrentView)
{
    if (m_isPickEnded)
    {
        // The cutter was highlighted for the whole series of picks, so its highlight goes when the
        // series ends.
        kort::IHighlights::Get()->Clear();
        return MarkFinishStatus(kort::FinishStatus::Done);
    }
    VY_CHECK(m_nodeReferencesSecond.empty() || m_nodeReferencesSecond.front(), L"m_nodeReferencesSecond.at(0)为空");
    // A pick that delivered nothing is no error; the cut is skipped and the next pick starts.
    if (FirstSetOf(m_nodeReferencesSecond))
    {
        HighlightThoseThatExist(GetDoc(), m_nodeReferencesFirst);
        VY_CHECK(pCurrentView, L"pCurrentView为空");
        CutElement(pCurrentView->GetModelView());
    }
    // Starts the next pick with the same cutter, whether or not the last cut succeeded.
    EnterPickSecondElementState();
    MarkFinishStatus(kort::FinishStatus::Done);
}

void ActionCut::OnSetPromptMsg(EnCutToolStatus status)
{
    if (status == EnCutToolStatus::PickCutter)
        SetPromptMessage(Tr(L"选择扣减参考对象"));
    else if (status == EnCutToolStatus::PickCuttee)
        SetPromptMessage(Tr(L"选择被扣减的对象"));
}

void ActionCut::OnSetCursorType(EnCutToolStatus)
{
    SetCursorType(kort::CursorType::Arrow);
}

// Works on the first entry of each reference list. All checks come before `CreateCut`, so no
// transaction is opened for a pair that cannot be cut.
void ActionCut::CutElement(kort::IModelView*) const
{
    kort::IDocument* pDoc = GetDoc();
    VY_CHECK(pDoc, L"pDoc为空");
    VY_CHECK(!m_nodeReferencesFirst.empty() && !m_nodeReferencesSecond.empty(), L"拾取到的GNodeReferences数量不合法");
    VY_CHECK(FirstSetOf(m_nodeReferencesFirst), L"m_nodeReferencesFirst.at(0)不合法");
    VY_CHECK(FirstSetOf(m_nodeReferencesSecond), L"m_nodeReferencesSecond.at(0)不合法");

    const kort::IElement* pCutter = pDoc->GetElement(m_nodeReferencesFirst.front()->GetElementId());
    VY_CHECK(pCutter, L"pCutter为空");
    const kort::IElement* pCuttee = pDoc->GetElement(m_nodeReferencesSecond.front()->GetElementId());
    VY_CHECK(pCuttee, L"pCuttee为空");
    // The mother stands for its strip in a pick, but for some kinds of cuttee the child does the
    // cutting. A mother picked with a floor is replaced by its child; with a kind that
    // `IsCutByChildStrip` does not list, the mother itself cuts.
    if (VyPostPouredStripUtils::IsPostPouredStripMother(pCutter) && IsCutByChildStrip(pCuttee))
    {
        pCutter = IVyPostPouredStripMother::Get(pCutter)->GetChildInstance();
        VY_CHECK(pCutter, L"pInstance为空");
    }

    // Tested after the replacement above, so it is the shape of the element that really cuts that
    // has to meet the cuttee.
    if (!kort::CutUtils::IsGraphicsShapeIntersect(pDoc, pCutter, pCuttee))
        return Notify(kort::NotificationType::Error, L"两个构件不相交，无法建立扣减关系。");
    CreateCut(pDoc, *pCutter, *pCuttee);
}
