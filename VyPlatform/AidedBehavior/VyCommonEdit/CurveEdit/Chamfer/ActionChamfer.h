/*
 * Declares a command that works through two picks, one line after the other, with a preview and a
 * final chamfer or fillet. It owns the three parts it works with: the behaviour and the pick
 * filter come in through setters, while the option object is made together with the action.
 */
#pragma once

#include "VyCommonEdit/ActionChamferCreator.h"
#include "kort/PickActions.h"
#include "vy/ActionBase.h"

namespace vy
{

/// The command that `ActionChamferCreator` makes.
class ActionChamfer final : public VyActionBase
{
public:
    explicit ActionChamfer(ChamferType type);
    ~ActionChamfer() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

    void SetChamferActionBehavior(kort::OwnerPtr<IActionChamferBehavior> opBehavior);
    /// Hands the behaviour over.
    kort::OwnerPtr<IActionChamferBehavior> GetChamferActionBehavior() { return std::move(m_opChamferActionBehavior); }
    void SetPickFilter(kort::OwnerPtr<IChamferPickFilter> opPickFilter);
    // Lends the filter, which stays with the action, unlike the behaviour that the getter above
    // moves out.
    IChamferPickFilter* GetPickFilter() const { return m_opPickFilter.get(); }

private:
    enum class State : std::int32_t
    {
        NotStarted = 0,
        PickFirst = 1,
        PickSecond = 2
    };

    /// The current document, which unlike `GetDoc` is known before the command starts.
    static kort::IDocument* GetDocument();

    void EnterPickFirstState();
    void EnterPickSecondState();
    void StartPick(State state, kort::PickNodeReferenceOption::MoveCallback onMove);
    void OnFirstPicked();
    void OnSecondPicked();
    bool KeepPickedLine();
    void OnSetPromptMsg(State state);
    void OnPreviewChamfer(kort::IUiView* pCurrentView, const kort::Vector3d& point);
    void OnChamfer();

    State m_state = State::NotStarted;
    bool m_isPickEnded = false;
    /// What the running pick delivers, and the lines taken so far.
    kort::NodeReferences m_nodeReferences;
    // Order matters: `ActionChamferBehavior::OnChamfer` wants exactly two entries and gives the
    // first curve to entry 0.
    kort::NodeReferences m_pickedNodeReferences;
    kort::OwnerPtr<IActionChamferBehavior> m_opChamferActionBehavior;
    kort::OwnerPtr<IChamferPickFilter> m_opPickFilter;
    // `ActionChamferBehavior` keeps a plain pointer to the option it is given and writes typed
    // lengths through it, so the object must not be replaced while the dialog is in use.
    kort::OwnerPtr<ChamferOption> m_opChamferOption = kort::MakeOwner<ChamferOption>();
};

} // namespace vy
