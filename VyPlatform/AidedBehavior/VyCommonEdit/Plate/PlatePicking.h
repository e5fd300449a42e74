#pragma once

#include "kort/Action.h"
#include "kort/ModelView.h"
#include "kort/Pick.h"

#include <functional>

// The one click on a slab or roof that the attach and the detach command both wait for.
namespace vy
{

/// Takes slabs and roofs, but none of their subcategories.
class AttachToPlatePickFilter final : public kort::IPickFilter
{
public:
    explicit AttachToPlatePickFilter(const kort::IDocument* pDoc) : m_pDoc(pDoc) {}

    bool AllowElement(kort::ElementId id) const override;
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference&) const override { return true; }
    bool SetPickTargetOption(kort::IPickTarget* pTarget) override;

private:
    const kort::IDocument* m_pDoc;
};

/// Takes only the given slabs and roofs.
class DetachFromPlatePickFilter final : public kort::IPickFilter
{
public:
    DetachFromPlatePickFilter(const kort::IDocument* pDoc, const kort::ElementIds& plateIds)
        : m_pDoc(pDoc), m_attachedPlateIds(plateIds.begin(), plateIds.end())
    {
    }

    bool AllowElement(kort::ElementId id) const override;
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference&) const override { return true; }
    bool SetPickTargetOption(kort::IPickTarget* pTarget) override;

private:
    bool IsAttachedPlate(const kort::IElement& element) const;

    const kort::IDocument* m_pDoc;
    kort::ElementIdSet m_attachedPlateIds;
};

/// Empty when there is no behaviour, or it has no filter. One that has is asked twice, and its second answer counts.
template <class Behavior>
kort::OwnerPtr<kort::IPickFilter> PickFilterOf(Behavior* pBehavior, kort::IDocument* pDoc,
                                               const kort::NodeReferences& selected)
{
    return pBehavior && pBehavior->GetPickFilter(pDoc, selected) ? pBehavior->GetPickFilter(pDoc, selected) : nullptr;
}

/// Ends the command after Escape, or after running `edit` on a picked plate, which leaves highlighted what is left of
/// the selection.
void FinishPlatePick(kort::ActionBase& command, const kort::IUiView* pCurrentView, bool isCancelled,
                     const kort::NodeReferences& picked, const kort::NodeReferences& selected,
                     const std::function<void(const kort::IModelView*)>& edit);

} // namespace vy
