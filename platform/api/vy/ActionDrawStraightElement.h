#pragma once

#include "kort/Snap.h"
#include "vy/ActionBase.h"

namespace vy
{

enum class DrawLineMode
{
    /// Each line starts where the last one ended.
    Chain = 1,
    /// Draws one line and ends.
    Single = 2,
};

enum class DrawLineStatus
{
    StartPoint = 1,
    EndPoint = 2
};

/// Draws straight lines on the work plane, and leaves what becomes of them to its callbacks. Escape ends it.
class KORT_API ActionDrawStraightElement : public VyActionBase
{
public:
    using LineFinishedCallback = std::function<kort::ElementId(
        kort::IUiView*, const kort::Vector3d&, const kort::Vector3d&, const kort::ISnap*, const kort::ISnap*)>;
    using PromptCallback = std::function<std::wstring(DrawLineStatus)>;
    /// Asked when the end point is the start point: true asks for another, false finishes the line as it is.
    using CoincideCallback = std::function<bool(kort::IUiView*)>;

    void SetDrawLineMode(DrawLineMode mode) { m_mode = mode; }
    void SetOnLineFinishedCallback(LineFinishedCallback callback) { m_onLineFinished = std::move(callback); }
    void SetDefinePromptMsgCallback(PromptCallback callback) { m_definePrompt = std::move(callback); }
    void SetDefineCoincideBehaviorCallback(CoincideCallback callback) { m_onCoincide = std::move(callback); }

    void InitAction(kort::IUiView* pCurrentView) override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

private:
    struct End
    {
        kort::Vector3d point;
        kort::OwnerPtr<kort::ISnap> opSnap;
    };

    void Await(DrawLineStatus status);

    DrawLineMode m_mode = DrawLineMode::Chain;
    DrawLineStatus m_status = DrawLineStatus::StartPoint;
    bool m_isPickEnded = false;
    End m_start;
    End m_end;
    LineFinishedCallback m_onLineFinished;
    PromptCallback m_definePrompt;
    CoincideCallback m_onCoincide;
};

} // namespace vy
