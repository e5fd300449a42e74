/*
 * Turns mouse and key input into picking and selection for the commands built on it. Moving the
 * mouse updates the pick candidates under the cursor, a press applies the current one to the
 * selection according to Ctrl and Shift, and a drag from there may draw a selection rectangle.
 * m_state and m_mouseDownPoint, set on the press, tell the later move and release what they belong
 * to. Candidates, highlights and selection are shared objects of the platform, so InitAction
 * clears candidates left from before, and a changed selection is copied to the highlights.
 */
#include "Framework/PickActionBase.h"

#include "Framework/PickActionUtil.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "kort/ElementKinds.h"
#include "kort/Journal.h"
#include "kort/Selection.h"

namespace vy
{
namespace
{

bool IsModifierHeld()
{
    return kort::ActionBase::IsCtrlKeyPressed() || kort::ActionBase::IsShiftKeyPressed();
}

void RefreshCanvas(const kort::IUiView* pView)
{
    if (kort::ICanvas* pCanvas = pView ? pView->GetCanvas() : nullptr)
        pCanvas->Refresh();
}

// Null leaves the field as it is, so a filter, target or event once set can be replaced but not
// removed this way.
template <class T>
void ReplaceUnlessEmpty(kort::OwnerPtr<T>& opField, kort::OwnerPtr<T> opNew)
{
    if (opNew)
        opField = std::move(opNew);
}

// Clones, since the set needs references of its own while the candidates keep theirs.
kort::NodeReferenceSet GroupOf(const kort::NodeReferences& references)
{
    kort::NodeReferenceSet group;
    for (const auto& opReference : references)
    {
        VY_CHECK_ITEM(opReference, L"pNodeReference为空");
        group.insert(opReference->Clone());
    }
    return group;
}

// Holds plain keys and not references, so the result can still be compared after the
// pre-highlights have been replaced.
auto PreHighlightedKeys()
{
    std::set<std::pair<kort::ElementId, kort::GraphicsNodeId>> keys;
    for (const auto& opReference : kort::IPreHighlights::Get()->GetNodeReferences())
        keys.insert(opReference->GetKey());
    return keys;
}

void SyncHighlightsWithSelection()
{
    // Clearing first drops the highlights of what was just deselected.
    kort::IHighlights::Get()->Clear();
    kort::IHighlights::Get()->AddAll(Selection());
}

void ApplyHeldKeys(const kort::IDocument* pDoc, const kort::NodeReferenceSet& group)
{
    kort::ISelection& selection = *kort::ISelection::Get();
    const bool ctrl = kort::ActionBase::IsCtrlKeyPressed();
    const bool shift = kort::ActionBase::IsShiftKeyPressed();
    // Both keys must be tested first, or Ctrl with Shift would count as Ctrl alone and add.
    if (ctrl && shift)
        selection.ToggleGroup(pDoc, group);
    else if (ctrl)
        selection.AddGroup(pDoc, group);
    else if (shift)
        selection.RemoveGroup(pDoc, group);
    else
        selection.ReplaceByGroup(pDoc, group);
}

void ApplyHeldKeys(const kort::IDocument* pDoc, const kort::IGraphicsNodeReference& node)
{
    const bool ctrl = kort::ActionBase::IsCtrlKeyPressed();
    // True when exactly one key is held, which adds or removes the single node. Both or neither go
    // on as a group of one.
    if (ctrl != kort::ActionBase::IsShiftKeyPressed())
        return ctrl ? kort::ISelection::Get()->Add(pDoc, node) : kort::ISelection::Get()->Remove(pDoc, node);
    // Only groups can replace or toggle.
    kort::NodeReferenceSet group;
    group.insert(node.Clone());
    ApplyHeldKeys(pDoc, group);
}

// A reference whose element or category cannot be found is not counted. Several references to one
// element count several times.
std::map<std::wstring, int> CountSelectionByCategory(const kort::IDocument& doc, const kort::ICategoryLibrary& library)
{
    std::map<std::wstring, int> counts;
    for (const auto& opReference : Selection())
    {
        VY_CHECK_ITEM(opReference, L"pNodeReference为空");
        const kort::IElement* pElement = doc.GetElement(opReference->GetElementId());
        VY_CHECK_ITEM(pElement, L"pElement为空");
        const kort::UniIdentity* pCategory = library.FindCategory(CategoryOf(*pElement));
        VY_CHECK_ITEM(pCategory, L"pCategory为空");
        ++counts[pCategory->GetName()];
    }
    return counts;
}

/// Counts by category, and not ids, so that a replay in another document still matches.
void LogSelectionInfo(const kort::IDocument* pDoc)
{
    const kort::ICategoryLibrary* pLibrary = kort::ICategoryLibrary::Get(pDoc);
    VY_CHECK(pDoc && pLibrary, L"无效指针pCategoryLib");
    std::wstring text;
    // The map sorts by name, so the order of picking does not show in the text: three walls and a
    // door become `{Door:1}`, a vertical tab and `{Wall:3}`.
    for (const auto& [name, count] : CountSelectionByCategory(*pDoc, *pLibrary))
        text += (text.empty() ? L"{" : L"\v{") + name + L':' + std::to_wstring(count) + L'}';
    if (text.empty())
        return;

    const auto opData = kort::IJournalCheckData::Create();
    VY_CHECK(opData, L"opCheckData为空");
    opData->SetName(L"allSelectionElement");
    opData->SetValue(text, kort::JournalDataType::Text);
    kort::JournalUtils::LogOrCompareCheckData(*opData);
}

} // namespace

PickActionBase::~PickActionBase()
{
    DeleteReplayRectangle();
}

void PickActionBase::InitAction(kort::IUiView* pCurrentView)
{
    PickActionUtil::ClearCandidates();
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    VY_CHECK(pCurrentView->GetCanvas(), L"pCanvas为空");
    RefreshCanvas(pCurrentView);
}

void PickActionBase::ActionCancelled()
{
    const kort::IUiDocumentViewManager* pManager = kort::IUiDocumentViewManager::Get();
    VY_CHECK(pManager && pManager->GetCurrentUiDocument(), L"pUiDocument为空");
    kort::IDocument* pDoc = pManager->GetCurrentUiDocument()->GetDbDocument();
    VY_CHECK(pDoc, L"pDoc为空");
    // ClearSelectRectangle decides: only when it answers true is the action marked as cancelled.
    if (ClearSelectRectangle(pDoc))
        MarkFinishStatus(kort::FinishStatus::Cancelled);
}

bool PickActionBase::OnLButtonDown(kort::IUiView* pCurrentView, const kort::Vector3d& point)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空", true);
    VY_CHECK(pCurrentView->GetUiDocument(), L"pUiDocument为空", true);
    // Recorded ahead of the document check and the pick, as OnMovePoint and OnLButtonUp rely on
    // both values whatever the press hits.
    m_state = ButtonState::Down;
    m_mouseDownPoint = point;
    kort::IDocument* pDoc = pCurrentView->GetUiDocument()->GetDbDocument();
    VY_CHECK(pDoc, L"pDoc为空", true);

    const bool isOnNothing = kort::IPickCandidates::Get()->GetCount() == 0;
    // With Ctrl or Shift held, a press on empty space keeps the selection, so a rectangle can be
    // started without losing it.
    if (isOnNothing && !IsModifierHeld())
    {
        Deselect(pDoc);
        return false;
    }
    VY_CHECK(pCurrentView->GetCanvas(), L"pCanvas为空", false);
    if (!isOnNothing && SelectCurrentPick(pDoc))
        return true;
    RefreshCanvas(pCurrentView);
    return false;
}

// Answers false only for a lone auxiliary element, such as a grip: that is not selected, and the
// press goes on to a redraw. Having no current pick answers true.
bool PickActionBase::SelectCurrentPick(kort::IDocument* pDoc)
{
    const kort::NodeReferences* pPick = CurrentPick();
    if (!pPick)
        return true;
    if (pPick->size() == 1)
    {
        VY_CHECK(pPick->front(), L"pNodeReference为空", true);
        if (IsAuxiliaryElement(pDoc, pPick->front()->GetElementId()))
        {
            if (!IsModifierHeld())
                PickActionUtil::ClearCandidates();
            return false;
        }
        AddToSelection(pDoc, pPick->front().get());
    }
    else if (!pPick->empty())
    {
        // A pick of several references is selected or deselected as a whole.
        AddToSelectionGroup(pDoc, GroupOf(*pPick));
    }
    OnSelectionChanged();
    UpdateView();
    return true;
}

void PickActionBase::Deselect(kort::IDocument* pDoc)
{
    ClearSelection(pDoc);
    OnSelectionChanged();
    UpdateView();
}

bool PickActionBase::OnMovePoint(kort::IUiView* pCurrentView, const kort::Vector3d& point)
{
    VyActionBase::OnMovePoint(pCurrentView, point);
    VY_CHECK(pCurrentView, L"pCurrentView为空", true);
    // Any state but Down means hovering, and only then are candidates updated; during a drag the
    // pick from the press stays.
    if (m_state != ButtonState::Down)
    {
        // The middle button pans the view, and nothing is picked meanwhile.
        if (IsMButtonPressed() || !UpdateCandidates(pCurrentView, point))
            UpdateView();
    }
    else if (IsRectangleWanted())
    {
        if (HasLeftPressPoint(*pCurrentView, point))
            DrawSelectRectangle(pCurrentView, point);
        UpdateView();
    }
    return true;
}

bool PickActionBase::OnLButtonUp(kort::IUiView* pCurrentView, const kort::Vector3d& point)
{
    // The exchange resets the state whichever way the method returns. After a double click the
    // state is not Down, so that release skips the rectangle code.
    if (std::exchange(m_state, ButtonState::Released) == ButtonState::Down)
    {
        // Whatever the keys are now: the one that called for a rectangle may have been let go before the button.
        if (!ClearSelectRectangle(GetDoc()))
            return false;
        // The release that ends a rectangle drag answers false; a plain click falls through and
        // answers true.
        if (IsRectangleWanted() && pCurrentView && HasLeftPressPoint(*pCurrentView, point))
            return false;
    }
    RefreshCanvas(pCurrentView);
    return true;
}

bool PickActionBase::OnLButtonDoubleClick(kort::IUiView*, const kort::Vector3d&)
{
    m_state = ButtonState::DoubleClicked;
    return true;
}

// A press on empty space without a key has just cleared the selection, so dragging from there
// draws a rectangle. After a press that selected an element, dragging draws one only with a key
// held.
bool PickActionBase::IsRectangleWanted() const
{
    return IsSelectionEmpty() || IsModifierHeld();
}

bool PickActionBase::HasLeftPressPoint(const kort::IUiView& view, const kort::Vector3d& point) const
{
    // Measured on the screen, so the zoom does not change the outcome. From (100,100) to (103,104)
    // is a drag of length 5, and that is what is compared with LENGTH_EPS.
    const kort::Vector2d drag = kort::UiViewUtility::WorldPositionToScreenPosition(view, point) -
                                kort::UiViewUtility::WorldPositionToScreenPosition(view, m_mouseDownPoint);
    return std::hypot(drag.x, drag.y) > kort::Constants::LENGTH_EPS;
}

bool PickActionBase::OnKeyDown(kort::IUiView* pCurrentView, int key)
{
    using enum kort::Key;
    const auto pressed = static_cast<kort::Key>(key);
    kort::IPickCandidates& candidates = *kort::IPickCandidates::Get();
    if (pressed == Tab && candidates.GetCount() > 0)
    {
        // The index is passed on as it comes: with three candidates, Tab at index 2 asks for 3 and
        // Shift+Tab at index 0 asks for -1. The range is left to SetCurrentIndex.
        candidates.SetCurrentIndex(candidates.GetCurrentIndex() + (IsShiftKeyPressed() ? -1 : 1));
        PickActionUtil::PreHighlightCurrentPick();
        UpdateView();
    }
    else if (pressed == Escape || ((pressed == Enter || pressed == Space) && IsReturnKeyNeedCanceled()))
    {
        // Undoes the open transaction before the selection is dropped, so Deselect works on the
        // document as it was before the change.
        if (m_opUserTransaction && m_opUserTransaction->IsOpen())
            m_opUserTransaction->Rollback();
        VY_CHECK(pCurrentView, L"pCurrentView为空", false);
        VY_CHECK(pCurrentView->GetUiDocument(), L"pUiDocument为空", true);
        Deselect(pCurrentView->GetUiDocument()->GetDbDocument());
    }
    else if (pressed == Delete)
    {
        VY_WARN(L"请添加Delete键命令");
        return true;
    }
    return VyActionBase::OnKeyDown(pCurrentView, key);
}

std::wstring PickActionBase::GetPromptMessage() const
{
    const kort::NodeReferences* pPick = CurrentPick();
    if (!pPick)
        return {};
    const kort::IGraphicsNodeReference* pFirst = FirstOf(*pPick);
    VY_CHECK(pFirst, L"pNodeReference为空", {});
    return GetDoc() && GetDoc()->GetElement(pFirst->GetElementId()) ? std::wstring() : VyActionBase::GetPromptMessage();
}

// Must run after the selection has been updated, as it logs what is selected at that moment.
void PickActionBase::OnSelectionChanged()
{
    LogSelectionInfo(GetDoc());
}

void PickActionBase::AddToSelection(kort::IDocument* pDoc, const kort::IGraphicsNodeReference* pNode)
{
    VY_CHECK(pNode, L"pNodeReference为空");
    VY_CHECK(pDoc, L"pDoc为空");
    // What the edit mode refuses counts as empty space. Shift may still take it out of the selection, but a toggle must
    // not bring it in.
    if (IsCanBeSelect(pDoc, pNode))
        ApplyHeldKeys(pDoc, *pNode);
    else if (IsShiftKeyPressed())
        kort::ISelection::Get()->Remove(pDoc, *pNode);
    else if (IsCtrlKeyPressed())
        return;
    else
        kort::ISelection::Get()->Clear(pDoc);
    // Reached by the branches that may have changed the selection; a refused pick with Ctrl alone
    // has returned before.
    SyncHighlightsWithSelection();
}

void PickActionBase::AddToSelectionGroup(kort::IDocument* pDoc, const kort::NodeReferenceSet& group)
{
    VY_CHECK(pDoc, L"pDoc为空");
    ApplyHeldKeys(pDoc, group);
    SyncHighlightsWithSelection();
}

void PickActionBase::ClearSelection(kort::IDocument* pDoc)
{
    ClearSelectionAndHighlights(pDoc);
}

bool PickActionBase::IsSelectionEmpty() const
{
    return Selection().empty();
}

void PickActionBase::SetPickFilter(kort::OwnerPtr<kort::IPickFilter> opFilter)
{
    ReplaceUnlessEmpty(m_opPickFilter, std::move(opFilter));
}

void PickActionBase::SetPickTarget(kort::OwnerPtr<kort::IPickTarget> opTarget)
{
    ReplaceUnlessEmpty(m_opPickTarget, std::move(opTarget));
}

void PickActionBase::SetPickPostProcessEvent(kort::OwnerPtr<kort::IPickEvent> opEvent)
{
    ReplaceUnlessEmpty(m_opPostProcessEvent, std::move(opEvent));
}

bool PickActionBase::IsAuxiliaryElement(const kort::IDocument* pDoc, kort::ElementId id) const
{
    VY_CHECK(pDoc, L"pDoc为空", false);
    return kort::quick_cast<kort::IElementShapeHandle>(pDoc->GetElement(id)) != nullptr;
}

bool PickActionBase::IsCanBeSelect(const kort::IDocument* pDoc, const kort::IGraphicsNodeReference* pNode) const
{
    VY_CHECK(pNode, L"pNodeReference为空", false);
    return EditModeAllows(pDoc, pNode->GetElementId());
}

// Answers true only when there is a current pick and the pre-highlights changed, and has then
// updated the view itself. OnMovePoint updates it on false, so the view is not updated twice for
// one move.
bool PickActionBase::UpdateCandidates(kort::IUiView* pCurrentView, const kort::Vector3d& point)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空", false);
    const kort::Vector2d screen = kort::UiViewUtility::WorldPositionToScreenPosition(*pCurrentView, point);
    // Must be taken before the update below, which can replace the pre-highlights.
    const auto before = PreHighlightedKeys();
    PickActionUtil::UpdateCandidatesSingleton(pCurrentView, screen.x, screen.y, point, m_opPostProcessEvent.get(),
                                              m_opPickFilter.get(), m_opPickTarget.get(), m_allowHighlightOnly,
                                              m_selectByFaceInterior, m_pickPixelTolerance);
    if (!CurrentPick() || PreHighlightedKeys() == before)
        return false;
    UpdateView();
    return true;
}

} // namespace vy
