#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/Snap.h"
#include "vy/ActionBase.h"

namespace vy
{

/// Splits an element in two where the user clicks it, again and again until Escape.
///
/// A click at an element's very end, or within a door or window, is refused with the platform's reason.
class VY_API ActionBreak : public VyActionBase
{
public:
    ActionBreak();
    ~ActionBreak() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

    void EnterPickBreakPointState();
    void BreakElement() const;

private:
    /// True when the element is a post-poured strip and has been dealt with.
    bool BreakPostPouredStript(kort::IDocument* pDoc, kort::ElementId id, kort::ILine3d* pPickLine) const;
    bool IsCanBeBreak(kort::IDocument* pDoc, kort::ElementId id) const;

    bool m_isPickEnded = false;
    kort::Vector3d m_pickedPoint;
    std::vector<kort::Vector3d> m_pickedPoints;
    kort::OwnerPtr<kort::ISnap> m_opSnap;
    kort::OwnerPtr<kort::IPickFilter> m_opPickFilter;
    kort::OwnerPtr<kort::ISnapCandidatesPreprocessor> m_opSnapPreprocessor;
};

} // namespace vy
