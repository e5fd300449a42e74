/*
 * Lets the user pick a point or a set of node references, and writes the result through the
 * pointers in the exchange data. A move previews, Tab steps through the alternatives at the same
 * place, and a click takes the current one. The flag behind pIsPickEnded tells the caller how it
 * went: false after a pick, true after a cancel. It is written without a check, so both Create
 * functions answer null when its pointer is missing. The node pick works on shared candidates and
 * pre-highlights, which its moves refill.
 */
#include "kort/PickActions.h"

#include "headless/Interaction/Picker.h"
#include "headless/Interaction/Snapper.h"
#include "kort/GeometryAlgorithms.h"
#include "kort/Selection.h"

using namespace kort;

namespace headless
{
namespace
{

template <class T, class Value>
void Deliver(T* pField, Value&& value)
{
    // A null field means that the caller does not want this value.
    if (pField)
        *pField = std::forward<Value>(value);
}

class PickPointAction final : public IPickPointAction
{
public:
    PickPointAction(const PickPointExchangeData& data, MoveCallback onMove, PickFinishedMode mode)
        : m_data(data), m_onMove(std::move(onMove)), m_mode(mode)
    {
    }

    void SetReferencePoint(const Vector3d& point) override { m_referencePoint = point; }
    const SnapContext* GetSnapContext() const override { return &m_snapContext; }
    void SetSnapContext(const SnapContext& context) override { m_snapContext = context; }

    void ActionCancelled() override
    {
        *m_data.pIsPickEnded = true;
        IPickPointAction::ActionCancelled();
    }

    bool OnMovePoint(IUiView* pView, const Vector3d& cursor) override
    {
        // Tabs count for one place only. The first move always differs, as m_cursor is still
        // empty.
        if (std::exchange(m_cursor, cursor) != cursor)
            m_tabs = 0;
        if (m_onMove)
            m_onMove(pView, PointOf(*pView, *Snap(*pView, cursor)), m_referencePoint);
        return true;
    }

    bool OnKeyDown(IUiView* pView, int key) override
    {
        if (static_cast<Key>(key) != Key::Tab || !m_cursor)
            return IPickPointAction::OnKeyDown(pView, key);
        ++m_tabs;
        // The copy is needed because OnMovePoint assigns to m_cursor while it still reads its
        // argument. The place is the same, so the tab count survives.
        return OnMovePoint(pView, Vector3d(*m_cursor));
    }

    bool OnViewSwitched(IUiView*) override
    {
        // Until the next move, Tab goes to the base class and a click snaps with a tab count of 0.
        m_cursor.reset();
        return true;
    }

    bool OnLButtonDown(IUiView* pView, const Vector3d& cursor) override
    {
        return m_mode == PickFinishedMode::OnButtonDown && Take(*pView, cursor);
    }
    bool OnLButtonUp(IUiView* pView, const Vector3d& cursor) override
    {
        return m_mode == PickFinishedMode::OnButtonUp && Take(*pView, cursor);
    }

private:
    OwnerPtr<ISnap> Snap(const IUiView& view, const Vector3d& cursor) const
    {
        // A click at the place of the last move asks for the snap that was previewed there: after
        // two Tabs both pass 2. Anywhere else the count is 0.
        return m_data.pickPointType == PickPointType::Snapped
                   ? SnapAt(view, cursor, m_snapContext, m_cursor == cursor ? m_tabs : 0)
                   : MakeOwner<ISnap>(SnapType::Free, cursor, NodeReferences());
    }

    Vector3d PointOf(const IUiView& view, const ISnap& snap) const
    {
        const IModelView* pModelView = view.GetModelView();
        // In a 3D view with a free snap plane the point stays where the snap found it. In any
        // other model view it is brought onto the work plane.
        if (!pModelView ||
            (pModelView->GetViewType() == ModelViewType::ThreeD && m_data.snapPlaneType == SnapPlaneType::Free))
            return snap.GetPoint();
        return AlgorithmProject::Project(snap.GetPoint(), *pModelView->GetWorkPlane());
    }

    bool Take(const IUiView& view, const Vector3d& cursor)
    {
        OwnerPtr<ISnap> opSnap = Snap(view, cursor);
        // Worked out before the snap is moved away. The delivered snap keeps its own point, which
        // may lie off the work plane.
        const Vector3d point = PointOf(view, *opSnap);
        *m_data.pIsPickEnded = false;
        Deliver(m_data.pPoint, point);
        Deliver(m_data.pSnap, std::move(opSnap));
        // Points are appended, so one list can collect the picks of several actions.
        if (m_data.pPoints)
            m_data.pPoints->push_back(point);
        MarkFinishStatus(FinishStatus::Done);
        return true;
    }

    // The pointers in it belong to the caller and must stay valid as long as the action can still
    // be clicked or cancelled.
    PickPointExchangeData m_data;
    MoveCallback m_onMove;
    PickFinishedMode m_mode;
    SnapContext m_snapContext;
    // Only passed on to the move callback; snapping does not use it.
    Vector3d m_referencePoint;
    /// Where the cursor last moved to, and how often Tab was pressed there.
    std::optional<Vector3d> m_cursor;
    std::size_t m_tabs = 0;
};

class PickNodeReferenceAction final : public IPickNodeReferenceAction
{
public:
    PickNodeReferenceAction(const PickNodeReferenceExchangeData& data, OwnerPtr<IPickFilter> opFilter,
                            PickNodeReferenceOption option)
        : m_data(data), m_opFilter(std::move(opFilter)), m_option(std::move(option))
    {
        // Reads m_option, as the parameter has been moved from.
        m_postEvent.GetHandlers().Add(m_option.wpPostEventHandler.Get());
    }

    // The pre-highlights are shared and would otherwise stay after the pick.
    ~PickNodeReferenceAction() override { IPreHighlights::Get()->Clear(); }

    void InitAction(IUiView*) override { SetCursorType(m_option.cursorType); }

    void ActionCancelled() override
    {
        *m_data.pIsPickEnded = true;
        IPickNodeReferenceAction::ActionCancelled();
    }

    bool OnViewSwitched(IUiView*) override
    {
        m_cursor.reset();
        return true;
    }

    bool OnMovePoint(IUiView* pView, const Vector3d& cursor) override
    {
        m_cursor = cursor;
        IPointPickContext context = PickContextAt(*pView, cursor);
        context.pFilter = m_opFilter.get();
        context.pPostProcessEvent = &m_postEvent;
        context.allowHighlightOnly = m_option.allowHighlightOnly;
        context.selectByFaceInterior = m_option.selectByFaceInterior;
        // A negative tolerance leaves the context's own in place.
        if (m_option.pixelTolerance >= 0)
            context.tolerance = UiViewUtility::ComputeWorldWidthFromPixel(*pView, m_option.pixelTolerance);

        IPickCandidates& candidates = *IPickCandidates::Get();
        // Cleared even when nothing is found afterwards, so that a click on an empty spot cannot
        // take an earlier candidate.
        candidates.Clear();
        if (const OwnerPtr<IPickResult> opResult = IPicker::PickByPoint(context))
            for (OwnerPtr<IPick>& opPick : opResult->GetAllPicks())
                candidates.Add(std::move(opPick));
        candidates.Update(context.pDocument);
        ShowCurrent(pView, cursor);
        return true;
    }

    bool OnLButtonDown(IUiView* pView, const Vector3d& cursor) override
    {
        // A second click in one place finds the candidates of the pick before, which had another filter.
        if (m_cursor != cursor)
            OnMovePoint(pView, cursor);
        const IPick* pPick = IPickCandidates::Get()->GetCurrentPick();
        if (!pPick)
            return false;
        // The references are cloned because the next move clears the candidates. Repeats are
        // dropped by key: clicking A, B and A again yields A and B.
        for (const auto& opReference : pPick->GetNodeReferences())
            if (m_keys.insert(opReference->GetKey()).second)
                m_picked.push_back(opReference->Clone());
        Deliver(m_data.pPoint, cursor);
        if (m_data.isSingle)
            Finish();
        return true;
    }

    bool OnKeyDown(IUiView* pView, int key) override
    {
        // Enter ends the pick even with nothing picked, which delivers an empty list. It is
        // handled before the base class, where the settings could turn it into a cancel.
        if (static_cast<Key>(key) == Key::Enter)
        {
            Finish();
            return true;
        }
        // Without a cursor the shared candidates may still be those of another action, so Tab is
        // left to the base class.
        if (static_cast<Key>(key) == Key::Tab && m_cursor)
        {
            IPickCandidates::Get()->SetCurrentIndex(IPickCandidates::Get()->GetCurrentIndex() + 1);
            ShowCurrent(pView, *m_cursor);
            return true;
        }
        return IPickNodeReferenceAction::OnKeyDown(pView, key);
    }

private:
    void ShowCurrent(IUiView* pView, const Vector3d& cursor) const
    {
        IPreHighlights::Get()->Clear();
        if (const IPick* pPick = IPickCandidates::Get()->GetCurrentPick(); pPick && m_option.preHighlight)
            IPreHighlights::Get()->AddAll(pPick->GetNodeReferences());
        if (m_option.onMove)
            m_option.onMove(pView, cursor);
    }

    void Finish()
    {
        *m_data.pIsPickEnded = false;
        // Replaces the caller's list, unlike the point pick, which appends to its own. After a
        // cancel nothing is delivered here.
        Deliver(m_data.pReferences, std::move(m_picked));
        MarkFinishStatus(FinishStatus::Done);
    }

    PickNodeReferenceExchangeData m_data;
    OwnerPtr<IPickFilter> m_opFilter;
    PickNodeReferenceOption m_option;
    IPickEvent m_postEvent{L"PickPostProcess"};
    /// Where the candidates were collected; empty until this action has collected any.
    std::optional<Vector3d> m_cursor;
    NodeReferences m_picked;
    std::set<std::pair<ElementId, GraphicsNodeId>> m_keys;
};

} // namespace
} // namespace headless

namespace kort
{

OwnerPtr<IPickPointAction> IPickPointAction::Create(const PickPointExchangeData& data, MoveCallback onMove,
                                                    PickFinishedMode mode)
{
    return data.pIsPickEnded ? MakeOwner<headless::PickPointAction>(data, std::move(onMove), mode) : nullptr;
}

OwnerPtr<IPickNodeReferenceAction> IPickNodeReferenceAction::Create(const PickNodeReferenceExchangeData& data,
                                                                    OwnerPtr<IPickFilter> opFilter,
                                                                    const PickNodeReferenceOption& option)
{
    return data.pIsPickEnded ? MakeOwner<headless::PickNodeReferenceAction>(data, std::move(opFilter), option)
                             : nullptr;
}

} // namespace kort
