#pragma once

#include "kort/CommandParameters.h"
#include "kort/Graphics.h"
#include "kort/Menu.h"

namespace kort
{

class IUiDocument;
class IUiView;

enum class FinishStatus
{
    Refused = 0,
    Done = 1,
    Cancelled = 2
};

enum class CursorType
{
    Arrow = 0,
    Break = 1,
    Cross = 3,
    TrimToAngle = 14,
    TrimMulti = 16,
    Chamfer = 17
};

enum class Key
{
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 46
};

struct ActionOutput
{
    FinishStatus status = FinishStatus::Done;
};

/// Something that the user does in a view, step by step. Input goes to the innermost running action; the `Preview`
/// operations of those around it see it first and take it away by answering true.
class KORT_API IAction
{
public:
    virtual ~IAction() = default;

    virtual void InitAction(IUiView* pCurrentView) = 0;
    virtual void ActionCancelled() = 0;
    virtual ActionOutput GetActionOutput() const = 0;
    virtual bool OnLButtonDown(IUiView* pCurrentView, const Vector3d& point) = 0;
    virtual bool OnLButtonUp(IUiView* pCurrentView, const Vector3d& point) = 0;
    virtual bool OnLButtonDoubleClick(IUiView* pCurrentView, const Vector3d& point) = 0;
    virtual bool OnRButtonDown(IUiView* pCurrentView, const Vector3d& point) = 0;
    virtual bool OnRButtonUp(IUiView* pCurrentView, const Vector3d& point) = 0;
    virtual bool OnMovePoint(IUiView* pCurrentView, const Vector3d& point) = 0;
    virtual bool OnKeyDown(IUiView* pCurrentView, int key) = 0;
    virtual bool OnKeyUp(IUiView* pCurrentView, int key) = 0;
    virtual bool OnReceiveViewInputData(IUiView* pCurrentView, const std::wstring& text) = 0;
    virtual bool OnCommand(IUiView* pCurrentView, const std::wstring& commandId,
                           const CommandParameters& parameters) = 0;
    virtual bool OnViewSwitched(IUiView* pCurrentView) = 0;
    /// Asked before the view changes; false keeps the view.
    virtual bool PreviewViewSwitched() = 0;
    virtual void OnChildActionFinished(IUiView* pCurrentView, const ActionOutput& output) = 0;
    virtual std::wstring GetCursorPath() const = 0;
    virtual std::wstring GetMouseTooltipMessage() const = 0;
    virtual OwnerPtr<IMenuItemContainerDefinition> PrepareContextMenu(IUiView* pCurrentView) = 0;
    virtual std::wstring GetPromptMessage() const = 0;
    virtual Intervald GetValidRangeOfLength() const = 0;
    virtual Intervald GetValidRangeOfAngle() const = 0;
    virtual bool PreviewKeyEvent(IUiView* pCurrentView, int key) = 0;
    virtual bool PreviewMouseEvent(IUiView* pCurrentView, const Vector3d& point) = 0;
    virtual bool PreviewCommand(const std::wstring& commandId) = 0;
    virtual void SetCommandId(const std::wstring& commandId) = 0;
    virtual std::wstring GetCommandId() const = 0;
    /// Told to the actions around the one that has handled a mouse move.
    virtual void OnMoveCallback(IUiView* pCurrentView, const Vector3d& point) = 0;
    virtual void SetUiDocument(IUiDocument* pUiDocument) = 0;
};

/// The base of every action that the framework runs. By itself it handles nothing but Escape.
///
/// Nothing is destroyed while one of its own functions is running: ending an action and starting a child take effect
/// when the current call returns. An action that ends takes its temporary graphics, prompt and panel with it.
class KORT_API ActionBase : public IAction
{
public:
    ActionBase();
    ActionBase(const ActionBase&) = delete;
    ~ActionBase() override;

    void InitAction(IUiView*) override {}
    /// Ends the action as cancelled.
    void ActionCancelled() override;
    ActionOutput GetActionOutput() const override;
    bool OnLButtonDown(IUiView*, const Vector3d&) override { return false; }
    bool OnLButtonUp(IUiView*, const Vector3d&) override { return false; }
    bool OnLButtonDoubleClick(IUiView*, const Vector3d&) override { return false; }
    bool OnRButtonDown(IUiView*, const Vector3d&) override { return false; }
    bool OnRButtonUp(IUiView*, const Vector3d&) override { return false; }
    bool OnMovePoint(IUiView*, const Vector3d&) override { return false; }
    bool OnKeyDown(IUiView* pCurrentView, int key) override;
    bool OnKeyUp(IUiView*, int) override { return false; }
    bool OnReceiveViewInputData(IUiView*, const std::wstring&) override { return false; }
    bool OnCommand(IUiView*, const std::wstring&, const CommandParameters&) override { return false; }
    bool OnViewSwitched(IUiView*) override { return false; }
    bool PreviewViewSwitched() override { return true; }
    void OnChildActionFinished(IUiView*, const ActionOutput&) override {}
    std::wstring GetCursorPath() const override { return {}; }
    std::wstring GetMouseTooltipMessage() const override { return {}; }
    OwnerPtr<IMenuItemContainerDefinition> PrepareContextMenu(IUiView*) override { return nullptr; }
    std::wstring GetPromptMessage() const override;
    Intervald GetValidRangeOfLength() const override { return {0, Constants::MATH_INFINITY}; }
    Intervald GetValidRangeOfAngle() const override { return {0, Constants::MATH_2PI}; }
    bool PreviewKeyEvent(IUiView*, int) override { return false; }
    bool PreviewMouseEvent(IUiView*, const Vector3d&) override { return false; }
    bool PreviewCommand(const std::wstring&) override { return false; }
    void SetCommandId(const std::wstring& commandId) override;
    std::wstring GetCommandId() const override;
    void OnMoveCallback(IUiView*, const Vector3d&) override {}
    void SetUiDocument(IUiDocument* pUiDocument) override;

    /// Null until the action is started.
    IDocument* GetDoc() const;
    void SetPromptMessage(const std::wstring& message);
    void SetCursorType(CursorType type);
    CursorType GetCursorType() const;

    /// Ends the action, with its child. A mark made after `StartChildAction` in the same call is void.
    void MarkFinishStatus(FinishStatus status);
    /// Replaces a running child. Neither this nor `CancelChildAction` calls `OnChildActionFinished`.
    void StartChildAction(OwnerPtr<IAction> opChild);
    void CancelChildAction();

    void UpdateView() const;
    /// Each replaces what the action has drawn before.
    void DrawTempGraphicsElementShape(OwnerPtr<IGraphicsElementShape> opShape);
    void DrawTempGraphicsNodeGroup(OwnerPtr<IGraphicsNodeGroup> opGroup);
    void CleanupTempGraphicsShape();

    static bool IsCtrlKeyPressed();
    static bool IsShiftKeyPressed();
    static bool IsMButtonPressed();
    /// Whether the host has Enter and Space cancel, as Escape does.
    static bool IsReturnKeyNeedCanceled();

    /// The framework's own record of the action.
    struct State;
    State& GetState() const { return *m_opState; }

private:
    OwnerPtr<State> m_opState;
};

} // namespace kort
