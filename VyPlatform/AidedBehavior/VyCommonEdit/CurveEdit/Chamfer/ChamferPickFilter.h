/*
 * Declares the chamfer's pick filter, which judges whole elements and leaves their graphics nodes
 * unrestricted.
 */
#pragma once

#include "VyCommonEdit/ActionChamferCreator.h"

namespace vy
{

/// Admits the model lines that are not picked yet.
class ChamferPickFilter final : public IChamferPickFilter
{
public:
    explicit ChamferPickFilter(kort::IDocument* pDocument) : m_pDocument(pDocument) {}

    bool AllowElement(kort::ElementId id) const override;
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference&) const override { return true; }
    bool SetPickTargetOption(kort::IPickTarget* pTarget) override;
    kort::OwnerPtr<kort::IPickFilter> Clone() const override;
    bool SetDocument(kort::IDocument* pDocument) override;
    bool SetPickedNodeReferences(const kort::NodeReferences& picked) override;

private:
    // Clones of the references passed in, so later changes to the caller's list do not show here.
    kort::NodeReferences m_pickedNodeReferences;
    // Not owned, and may be null at first; `AllowElement` then refuses.
    kort::IDocument* m_pDocument;
};

} // namespace vy
