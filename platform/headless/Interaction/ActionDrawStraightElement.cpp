/*
 * Draws a line by running two point picks as child actions, with a temporary line following the
 * cursor during the second. Await starts a pick that writes straight into m_start or m_end, and
 * OnChildActionFinished decides by m_status what comes next. In any mode but Single the picks go
 * on until one is cancelled.
 */
#include "vy/ActionDrawStraightElement.h"

#include "headless/Graphics/Nodes.h"
#include "kort/PickActions.h"

using namespace kort;

namespace vy
{

void ActionDrawStraightElement::InitAction(IUiView*)
{
    Await(DrawLineStatus::StartPoint);
}

void ActionDrawStraightElement::Await(DrawLineStatus status)
{
    m_status = status;
    SetPromptMessage(m_definePrompt ? m_definePrompt(status) : std::wstring());

    const auto drawLine = [this](IUiView*, const Vector3d& point, const Vector3d& start) {
        auto opShape = IGraphicsElementShape::Create(RenderLayer::Temporary);
        opShape->AddChild(headless::MakeCurveNode(headless::Curve::Line(start, point)));
        DrawTempGraphicsElementShape(std::move(opShape));
        UpdateView();
    };
    const bool isEnd = status == DrawLineStatus::EndPoint;
    End& end = isEnd ? m_end : m_start;
    auto opPick =
        IPickPointAction::Create({.pPoint = &end.point, .pIsPickEnded = &m_isPickEnded, .pSnap = &end.opSnap},
                                 isEnd ? drawLine : IPickPointAction::MoveCallback(), PickFinishedMode::OnButtonDown);
    opPick->SetReferencePoint(m_start.point);
    StartChildAction(std::move(opPick));
}

void ActionDrawStraightElement::OnChildActionFinished(IUiView* pCurrentView, const ActionOutput&)
{
    if (m_isPickEnded)
        return MarkFinishStatus(FinishStatus::Cancelled);
    if (m_status == DrawLineStatus::StartPoint)
        return Await(DrawLineStatus::EndPoint);
    // Without a callback, an end that lies on the start is asked for again. A callback that
    // answers false lets such a line through.
    if (headless::Coincide(m_start.point, m_end.point) && (!m_onCoincide || m_onCoincide(pCurrentView)))
        return Await(DrawLineStatus::EndPoint);

    CleanupTempGraphicsShape();
    if (m_onLineFinished)
        m_onLineFinished(pCurrentView, m_start.point, m_end.point, m_start.opSnap.get(), m_end.opSnap.get());
    if (m_mode == DrawLineMode::Single)
        return MarkFinishStatus(FinishStatus::Done);
    // The end of this line starts the next: after a line from 0 to 3000, the next one begins at
    // 3000. The old start is overwritten by the coming pick.
    std::swap(m_start, m_end);
    Await(DrawLineStatus::EndPoint);
}

} // namespace vy
