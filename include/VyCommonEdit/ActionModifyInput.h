#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/Element.h"
#include "kort/Menu.h"
#include "kort/Pick.h"
#include "kort/Snap.h"

#include <cstdint>
#include <unordered_set>

// What the host's own move-and-modify command is configured with.
namespace vy
{

/// The work of that command that depends on the element. Changes are made within the host's transaction.
class VY_API IActionModifyBehavior
{
public:
    virtual ~IActionModifyBehavior() = default;

    /// What to show while the element is dragged, or null. The document owns it, and the caller deletes it.
    virtual kort::IElement* CreateElementShadow(const kort::IUiView* pCurrentView, const kort::ElementId& id) = 0;
    /// The same for a dragged grip; the invalid id when there is nothing to show.
    virtual kort::ElementId CreatePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView,
                                                 const kort::ElementId& id, const kort::Vector3d& start,
                                                 const kort::Vector3d& displacement) = 0;
    virtual bool UpdatePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView,
                                      const kort::ElementId& id, const kort::ElementId& previewId,
                                      const kort::Vector3d& start, const kort::Vector3d& displacement) = 0;
    /// These two answer false, and change nothing, when the move is refused.
    virtual bool ModifyElement(const kort::IUiView* pCurrentView, const kort::ElementId& id,
                               const kort::Vector3d& start, const kort::Vector3d& displacement) = 0;
    virtual bool ModifyGripPoint(const kort::IUiView* pCurrentView, const kort::ElementId& id,
                                 const kort::Vector3d& start, const kort::Vector3d& displacement) = 0;
    /// Called with the elements or grips that a drag has moved.
    virtual bool ProcessPostModify(const kort::IUiView* pCurrentView, const kort::ElementIds& ids,
                                   const kort::ISnapCandidates* pSnapCandidates) = 0;
    virtual bool OnKeyDown(kort::IUiView* pCurrentView, int key) = 0;
    virtual bool OnKeyUp(kort::IUiView* pCurrentView, int key) = 0;
    virtual kort::OwnerPtr<kort::IMenuItemContainerDefinition> PrepareContextMenu(kort::IUiView* pCurrentView) = 0;
    virtual bool OnLButtonDoubleClick(kort::IUiView* pCurrentView, const kort::Vector3d& point,
                                      const kort::ElementId& id) = 0;
    virtual void OnSelectionChanged(kort::IDocument* pDoc) = 0;
};

/// Moves elements and grips that are not pinned, and rebuilds the joins after a drag of a single one.
///
/// A drag is the calls of `ModifyElement` with one displacement within one transaction, up to `ProcessPostModify` or
/// the end of the transaction, whether it is committed, rolled back or dropped. Each element moves once in a drag,
/// however often the calls list it: one that something else in the drag carries (a door its wall, an item its assembly)
/// moves with that, in whichever order the calls come. A call for an element that has moved answers true, and so does
/// the call for a carried one, unless it came first and the element could not move by itself.
///
/// Only a section box has a shadow. There is a context menu only while something lies under the cursor. Keys and double
/// clicks are not handled.
class VY_API ActionModifyDefaultBehavior : public IActionModifyBehavior
{
public:
    kort::IElement* CreateElementShadow(const kort::IUiView* pCurrentView, const kort::ElementId& id) override;
    kort::ElementId CreatePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView,
                                         const kort::ElementId& id, const kort::Vector3d& start,
                                         const kort::Vector3d& displacement) override;
    bool UpdatePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView, const kort::ElementId& id,
                              const kort::ElementId& previewId, const kort::Vector3d& start,
                              const kort::Vector3d& displacement) override;
    bool ModifyElement(const kort::IUiView* pCurrentView, const kort::ElementId& id, const kort::Vector3d& start,
                       const kort::Vector3d& displacement) override;
    bool ModifyGripPoint(const kort::IUiView* pCurrentView, const kort::ElementId& id, const kort::Vector3d& start,
                         const kort::Vector3d& displacement) override;
    bool ProcessPostModify(const kort::IUiView* pCurrentView, const kort::ElementIds& ids,
                           const kort::ISnapCandidates* pSnapCandidates) override;
    bool OnKeyDown(kort::IUiView* pCurrentView, int key) override;
    bool OnKeyUp(kort::IUiView* pCurrentView, int key) override;
    kort::OwnerPtr<kort::IMenuItemContainerDefinition> PrepareContextMenu(kort::IUiView* pCurrentView) override;
    bool OnLButtonDoubleClick(kort::IUiView* pCurrentView, const kort::Vector3d& point,
                              const kort::ElementId& id) override;
    void OnSelectionChanged(kort::IDocument* pDoc) override;

private:
    /// Starts another drag unless this call belongs to the one under way.
    void Follow(const kort::IDocument* pDoc, const kort::Vector3d& displacement);

    /// The transaction of the drag under way; 0 when there is none.
    std::uint64_t m_dragTransaction = 0;
    kort::Vector3d m_dragDisplacement;
    /// What the drag has moved, by its own call or along with something else.
    std::unordered_set<kort::ElementId> m_moved;
};

/// Starts with no behaviour and no pick objects.
class VY_API ActionModifyInput
{
public:
    explicit ActionModifyInput(bool isMoveAllowed = true, bool allowHighlightOnly = false,
                               bool selectByFaceInterior = true);
    ~ActionModifyInput();

    /// Each of these hands its member over, and answers empty the next time.
    kort::OwnerPtr<kort::IPickTarget> GetPickTarget();
    kort::OwnerPtr<kort::IPickFilter> GetPickFilter();
    kort::OwnerPtr<kort::IPickFilter> GetPickFilterForLocalSnap();
    kort::OwnerPtr<kort::IPickFilter> GetPickFilterForRemoteSnap();
    kort::OwnerPtr<kort::IPickEvent> GetPickPostProcessEvent();
    kort::OwnerPtr<IActionModifyBehavior> GetActionModifyBehavior();
    std::vector<kort::OwnerPtr<kort::IPickEventHandler>> GetPickPostProcessEventHandler();

    void SetPickTarget(kort::OwnerPtr<kort::IPickTarget> opTarget);
    void SetPickFilter(kort::OwnerPtr<kort::IPickFilter> opFilter);
    void SetPickFilterForLocalSnap(kort::OwnerPtr<kort::IPickFilter> opFilter);
    void SetPickFilterForRemoteSnap(kort::OwnerPtr<kort::IPickFilter> opFilter);
    void SetPickPostProcessEvent(kort::OwnerPtr<kort::IPickEvent> opEvent);
    void SetActionModifyBehavior(kort::OwnerPtr<IActionModifyBehavior> opBehavior);
    void AddPickPostProcessEventHandler(kort::OwnerPtr<kort::IPickEventHandler> opHandler);

    bool IsMoveAllowed() const;
    bool IsPickingHighlightOnlyGraphicsNodeAllowed() const;
    bool IsSelectByFaceInteriorEnabled() const;
    void SetIsMoveAllowed(bool isAllowed);
    void SetIsPickingHighlightOnlyGraphicsNodeAllowed(bool isAllowed);
    /// Always answers true.
    bool SetSelectByFaceInteriorEnabled(bool isEnabled);

private:
    kort::OwnerPtr<kort::IPickTarget> m_opPickTarget;
    kort::OwnerPtr<kort::IPickFilter> m_opPickFilter;
    kort::OwnerPtr<kort::IPickFilter> m_opPickFilterForLocalSnap;
    kort::OwnerPtr<kort::IPickFilter> m_opPickFilterForRemoteSnap;
    kort::OwnerPtr<kort::IPickEvent> m_opPickPostProcessEvent;
    std::vector<kort::OwnerPtr<kort::IPickEventHandler>> m_postProcessHandlers;
    bool m_isMoveAllowed;
    bool m_allowHighlightOnly;
    bool m_selectByFaceInterior;
    kort::OwnerPtr<IActionModifyBehavior> m_opActionModifyBehavior;
};

} // namespace vy
