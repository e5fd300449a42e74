#pragma once

#include "kort/Document.h"
#include "kort/Pick.h"

namespace vy
{

/// Admits whole elements that can cut or be cut.
class CutToolPickFilter final : public kort::IPickFilter
{
public:
    explicit CutToolPickFilter(kort::IDocument* pDoc) : m_pDoc(pDoc) {}

    bool AllowElement(kort::ElementId id) const override;
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference&) const override { return false; }
    bool SetPickTargetOption(kort::IPickTarget* pTarget) override;

    /// Names the cutter, which is then refused.
    void SetPickedNodeReferences(const kort::IGraphicsNodeReference& reference)
    {
        m_pickedNodeReference = reference.Clone();
    }

private:
    kort::IDocument* m_pDoc;
    kort::OwnerPtr<kort::IGraphicsNodeReference> m_pickedNodeReference = kort::IGraphicsNodeReference::Create();
};

} // namespace vy
