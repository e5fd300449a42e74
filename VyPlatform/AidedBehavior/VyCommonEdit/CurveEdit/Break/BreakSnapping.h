#pragma once

#include "kort/Element.h"
#include "kort/Snap.h"

namespace vy
{

/// Lets the cursor snap only to what is drawn along a curve and can be broken.
class BreakPickFilterForLocalSnap final : public kort::IPickFilter
{
public:
    explicit BreakPickFilterForLocalSnap(kort::IDocument* pDoc) : m_pDoc(pDoc) {}

    bool AllowElement(kort::ElementId id) const override;
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference& reference) const override;
    bool SetPickTargetOption(kort::IPickTarget* pTarget) override;

private:
    kort::IDocument* m_pDoc;
};

/// Prefers an element's own curve to the edge of a solid.
class VyBreakActionPreprocessor final : public kort::ISnapCandidatesPreprocessor
{
public:
    void Process(kort::ISnapCandidates& candidates) override;
};

bool IsCurveClosed(const kort::IElement* pElement);
/// Drawing lines and dimensions.
bool IsAnnotationCategory(const kort::UniIdentity& category);

} // namespace vy
