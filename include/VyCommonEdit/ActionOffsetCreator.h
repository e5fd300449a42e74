#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/OffsetUtils.h"
#include "kort/Pick.h"
#include "vy/ActionBase.h"

namespace vy
{

/// All that a host can change about the offset command.
class VY_API IActionOffsetBehavior
{
public:
    IActionOffsetBehavior();
    IActionOffsetBehavior(const IActionOffsetBehavior&);
    IActionOffsetBehavior& operator=(const IActionOffsetBehavior&);
    virtual ~IActionOffsetBehavior();

    /// Makes the offset, in a transaction of its own. Not called when one wall or beam is moved and its joined
    /// neighbours can follow: the command does that itself.
    virtual bool OnOffsetFinished(kort::IDocument* pDoc, const kort::IPlane* pPlane,
                                  const kort::NodeReferences& references, const kort::OffsetCurves& curves) = 0;
    /// Fills the group that is shown. There are no curves while there is no offset to show.
    virtual bool OnUpdatePreview(kort::IUiView* pView, const kort::Vector3d& mousePoint, kort::Curves3d& curves,
                                 kort::OwnerPtr<kort::IGraphicsNodeGroup>& opGroup) = 0;

    /// The command reads the arguments of these three, and not their answers. Left alone, they mean a fixed value of 0
    /// and a copy.
    virtual bool IsFixedValueOffset(bool& isFixedValue) const = 0;
    virtual bool GetOffsetValue(double& value) const = 0;
    virtual bool IsCopy(bool& isCopy) const = 0;
    /// Asked after each `onEvent`. True makes the command start over with its element pick.
    virtual bool IsFixedValueChanged() const = 0;

    /// Empty for the command's own filter.
    virtual kort::OwnerPtr<kort::IPickFilter> GetPickFilter(kort::IDocument* pDoc) = 0;

    virtual void onEvent(ruvo::INotificationCenterEventArgs* pArgs) = 0;
    virtual bool InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction) = 0;
    virtual std::wstring GetDynamicPanelCaption() = 0;
    virtual void OnPostProcess() = 0;
};

class VY_API ActionOffsetInput
{
public:
    /// Without a behaviour, the command has a panel for the mode, the value and copying, and starts with copies at
    /// 1000.
    explicit ActionOffsetInput(kort::OwnerPtr<IActionOffsetBehavior> opBehavior);
    ~ActionOffsetInput();

    /// Takes the behaviour out.
    kort::OwnerPtr<IActionOffsetBehavior> GetOffsetBehavior();
    void SetOffsetBehavior(kort::OwnerPtr<IActionOffsetBehavior> opBehavior);

private:
    kort::OwnerPtr<IActionOffsetBehavior> m_opBehavior;
};

/// Makes the command that copies or moves an element parallel to itself, by a fixed value towards the cursor or by the
/// way between two points, again and again until Escape. Tab widens the pick to the run of elements that continue it.
///
/// An offset of no distance, or one that would collapse an arc or turn a piece round, shows no preview and changes
/// nothing. A negative value leads away from the cursor.
class VY_API ActionOffsetCreator
{
public:
    /// Empty for an empty input.
    static kort::OwnerPtr<kort::IAction> Create(kort::OwnerPtr<ActionOffsetInput> opActionInput);
};

} // namespace vy
