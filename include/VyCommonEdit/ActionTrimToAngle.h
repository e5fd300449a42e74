#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/ModelView.h"
#include "kort/Pick.h"
#include "vy/ActionBase.h"

namespace vy
{

/// Lets a host decide what may be picked, in place of the command's own filter.
class VY_API IActionTrimToAngleBehavior
{
public:
    virtual ~IActionTrimToAngleBehavior() = default;

    virtual kort::OwnerPtr<kort::IPickFilter> CreateFirstPickFilter(kort::IDocument* pDoc) = 0;
    virtual kort::OwnerPtr<kort::IPickFilter> CreateSecondPickFilter(kort::IDocument* pDoc,
                                                                     const kort::NodeReferences& picked) = 0;
};

/// Trims or extends two elements so that they meet in a corner, keeping the clicked part of each, and starts over.
/// Escape drops the first pick or, without one, ends the command; so does a change of view.
///
/// Elements that never meet are refused with a notification; those that may not change, and any in a 3D view, with a
/// message box.
class VY_API ActionTrimToAngle : public VyActionBase
{
public:
    enum class EnTrimToAngleStatus : std::int32_t
    {
        NotStarted = 0,
        PickFirst = 1,
        PickSecond = 2
    };

    ActionTrimToAngle();
    ~ActionTrimToAngle() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    bool OnViewSwitched(kort::IUiView* pCurrentView) override;
    bool PreviewViewSwitched() override { return true; }
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

    /// An empty behaviour changes nothing.
    void SetTrimToAngleBehavior(kort::OwnerPtr<IActionTrimToAngleBehavior> opBehavior);
    const IActionTrimToAngleBehavior* GetTrimToAngleBehavior() const { return m_opBehavior.get(); }

private:
    void EnterPickFirstState();
    void EnterPickSecondState();
    void OnFirstPicked();
    void OnSecondPicked(kort::IUiView* pCurrentView);
    void OnSetPromptMsg(EnTrimToAngleStatus status);
    void OnSetCursorType(EnTrimToAngleStatus status);
    void OnTempDraw(kort::IUiView* pCurrentView, const kort::Vector3d& point);
    void TrimOrExtend(kort::IModelView* pModelView);

    EnTrimToAngleStatus m_status = EnTrimToAngleStatus::NotStarted;
    bool m_isPickEnded = false;
    /// What the running pick delivers, and the lines taken so far.
    kort::NodeReferences m_nodeReferences;
    kort::NodeReferences m_pickedNodeReferences;
    kort::OwnerPtr<IActionTrimToAngleBehavior> m_opBehavior;
};

} // namespace vy
