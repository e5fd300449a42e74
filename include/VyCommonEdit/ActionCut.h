#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/GraphicsNodeReference.h"
#include "kort/ModelView.h"
#include "vy/ActionBase.h"

/// Lets one element cut others: the user picks the cutter, then each element to be cut, until Escape.
///
/// An element that the cutter does not reach into is refused with a notification. A pair has one cut at most.
class VY_API ActionCut : public vy::VyActionBase
{
public:
    enum class EnCutToolStatus : std::int32_t
    {
        NotStarted = 0,
        PickCutter = 1,
        PickCuttee = 2
    };

    ActionCut();
    ~ActionCut() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

private:
    void EnterPickFirstElementState();
    void EnterPickSecondElementState();
    void OnCutterPicked();
    void OnCutteePicked(kort::IUiView* pCurrentView);
    void OnSetPromptMsg(EnCutToolStatus status);
    void OnSetCursorType(EnCutToolStatus status);
    void CutElement(kort::IModelView* pModelView) const;

    EnCutToolStatus m_status = EnCutToolStatus::NotStarted;
    bool m_isPickEnded = false;
    kort::NodeReferences m_nodeReferencesFirst;
    kort::NodeReferences m_nodeReferencesSecond;
};
