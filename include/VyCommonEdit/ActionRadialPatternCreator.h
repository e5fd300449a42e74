#pragma once

#include "VyCommonEdit/Export.h"
#include "vy/ActionBase.h"

// Radial array: copies of the selection about a centre, by an angle that the user picks or types.
namespace vy
{

enum class EnRadialArrayStatus : std::int32_t
{
    None = 0,
    CenterPoint = 1,
    StartPoint = 2,
    EndPoint = 3
};

enum class RadialArrayMode : std::int32_t
{
    /// The angle lies between neighbours.
    Interval = 0,
    /// The angle lies between the original and the last copy, so a full turn puts that on the original.
    Total = 1,
};

enum class RadialArrayResult : std::int32_t
{
    /// The command asks for a start point again.
    Refused = 0,
    Done = 1,
};

/// The ids of the panel's inputs. The command itself reacts to the first and the last, whichever behaviour adds them.
struct RadialArrayInputs
{
    static constexpr ruvo::ControlId CENTER = 0;
    static constexpr ruvo::ControlId COUNT = 1;
    static constexpr ruvo::ControlId MODE = 2;
    static constexpr ruvo::ControlId ANGLE = 3;
};

/// The values of the panel.
struct VY_API tag_InputEventReturn
{
    tag_InputEventReturn(RadialArrayMode arrayMode, double radians, int positions, bool isCenterDefault)
        : mode(arrayMode), angle(radians), count(positions), useDefaultCenter(isCenterDefault)
    {
    }

    RadialArrayMode mode;
    double angle;
    /// The original included.
    int count;
    /// The middle of the selection, or else a picked point.
    bool useDefaultCenter;
    kort::Vector3d center;
};

class VY_API IActionRadialPatternBehavior
{
public:
    virtual ~IActionRadialPatternBehavior() = default;

    /// Called before the command reacts to the event.
    virtual void onEvent(ruvo::INotificationCenterEventArgs* pArgs) = 0;
    virtual bool InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction) = 0;
    virtual std::wstring GetDynamicPanelCaption() = 0;
    virtual void OnPostProcess() = 0;
    virtual tag_InputEventReturn GetDefineConfigRPB() = 0;
    virtual bool DefinePromptMsg(std::wstring& prompt, EnRadialArrayStatus status) = 0;
    /// The cursor that the command leaves behind.
    virtual bool DefineCursorType(kort::CursorType& cursorType, EnRadialArrayStatus status) = 0;
    /// True keeps the command from reading the selection and finding its middle.
    virtual bool OnInitAction(kort::IUiView* pCurrentView) = 0;
    virtual bool OnEnterGettingPointState(kort::IUiView* pCurrentView, EnRadialArrayStatus status) = 0;
    /// After an array was made.
    virtual bool OnActionFinished(kort::IUiView* pCurrentView) = 0;
    virtual bool OnDestroyAction() = 0;
    /// True when the group has been filled, and replaces the command's own preview.
    virtual bool GetPreviewGRepOnPickPointUpdated(EnRadialArrayStatus& status, kort::IUiView* pCurrentView,
                                                  const kort::Vector3d& point,
                                                  kort::OwnerPtr<kort::IGraphicsNodeGroup>& opGroup) = 0;
    /// The axis has no length when the end point lies on one line with the start point and the centre.
    virtual RadialArrayResult RadialArrayElements(kort::IUiView* pCurrentView, kort::ElementIds& ids,
                                                  const kort::Vector3d& axis, tag_InputEventReturn values) = 0;
};

/// Shows the four inputs, makes the array in one transaction, and leaves the copies selected.
///
/// It refuses an angle of 0, and a total angle for fewer than two positions. An axis of no length is the work plane's
/// normal. A typed text that is no number counts as 0.
class VY_API DefRadialPatternActionBehavior : public IActionRadialPatternBehavior
{
public:
    DefRadialPatternActionBehavior();

    void onEvent(ruvo::INotificationCenterEventArgs* pArgs) override;
    bool InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction) override;
    std::wstring GetDynamicPanelCaption() override;
    void OnPostProcess() override {}
    tag_InputEventReturn GetDefineConfigRPB() override { return m_values; }
    bool DefinePromptMsg(std::wstring& prompt, EnRadialArrayStatus status) override;
    bool DefineCursorType(kort::CursorType& cursorType, EnRadialArrayStatus status) override;
    bool OnInitAction(kort::IUiView*) override { return false; }
    bool OnEnterGettingPointState(kort::IUiView*, EnRadialArrayStatus) override { return false; }
    bool OnActionFinished(kort::IUiView*) override { return false; }
    bool OnDestroyAction() override { return false; }
    bool GetPreviewGRepOnPickPointUpdated(EnRadialArrayStatus&, kort::IUiView*, const kort::Vector3d&,
                                          kort::OwnerPtr<kort::IGraphicsNodeGroup>&) override
    {
        return false;
    }
    RadialArrayResult RadialArrayElements(kort::IUiView* pCurrentView, kort::ElementIds& ids,
                                          const kort::Vector3d& axis, tag_InputEventReturn values) override;

private:
    void TakeValue(const ruvo::ValueInputBase* pInput);

    tag_InputEventReturn m_values;
};

class VY_API ActionRadialPatternInput
{
public:
    void SetRadialPatternBehavior(kort::OwnerPtr<IActionRadialPatternBehavior> opBehavior)
    {
        m_opBehavior = std::move(opBehavior);
    }
    /// Moves the behaviour out.
    kort::OwnerPtr<IActionRadialPatternBehavior> GetRadialPatternBehavior() { return std::move(m_opBehavior); }

private:
    kort::OwnerPtr<IActionRadialPatternBehavior> m_opBehavior;
};

class VY_API ActionRadialPatternCreator
{
public:
    /// Empty without an input. An input without a behaviour gives the default one.
    static kort::OwnerPtr<kort::IAction> Create(kort::OwnerPtr<ActionRadialPatternInput> opInput);
};

} // namespace vy
