#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/Pick.h"
#include "vy/ActionBase.h"

// Mirror: the user picks or draws an axis, and the host's behaviour mirrors the selection about it.
namespace vy
{

class VY_API IActionMirrorBehavior
{
public:
    virtual ~IActionMirrorBehavior() = default;

    /// After a refusal the user is shown nothing, and gives the axis again.
    virtual bool CanMirror(kort::IUiView* pCurrentView, const kort::Matrix4d& mirror,
                           const kort::NodeReferences& objects) = 0;
    /// Mirrors the objects, in a transaction of its own.
    virtual void OnMirror(kort::IUiView* pCurrentView, const kort::Matrix4d& mirror,
                          const kort::NodeReferences& objects) = 0;
    /// True to pick a straight curve, a planar face or a reference plane; false to draw the axis by two points. Asked
    /// again after every panel event.
    virtual bool IsPickAxisMode() = 0;
    /// Whether the originals stay. For the host's own use: the command does not ask.
    virtual bool IsCopy() = 0;
    virtual kort::OwnerPtr<kort::IPickFilter> CreateObjectPickFilter(kort::IDocument* pDoc) = 0;
    virtual kort::OwnerPtr<kort::IPickFilter> CreateAxisPickFilter(kort::IDocument* pDoc,
                                                                   const kort::NodeReferences& objects) = 0;

    virtual void onEvent(ruvo::INotificationCenterEventArgs* pArgs) = 0;
    virtual bool InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction) = 0;
    virtual void OnPostProcess() = 0;
    virtual std::wstring GetDynamicPanelCaption() = 0;
};

class VY_API ActionMirrorInput
{
public:
    void SetMirrorActionBehavior(kort::OwnerPtr<IActionMirrorBehavior> opBehavior)
    {
        m_opBehavior = std::move(opBehavior);
    }
    /// Moves the behaviour out.
    kort::OwnerPtr<IActionMirrorBehavior> GetMirrorActionBehavior() { return std::move(m_opBehavior); }

private:
    kort::OwnerPtr<IActionMirrorBehavior> m_opBehavior;
};

class VY_API ActionMirrorCreator
{
public:
    /// Empty without an input or without a behaviour.
    static kort::OwnerPtr<kort::IAction> Create(kort::OwnerPtr<ActionMirrorInput> opMirrorInput);
};

} // namespace vy
