#pragma once

#include "VyCommonEdit/AlignmentPlugins.h"

namespace vy
{

/// A plan does not show heights. So that aligning there does not lift a door, this brings the target line to the height
/// of the door's picked line.
class VyOpeningAlignmentPreProcessor final : public IAlignmentPreProcessor
{
public:
    static constexpr const wchar_t* NAME = L"VyOpeningAlignmentPreProcessor";

    std::wstring GetName() const override { return NAME; }
    void Process(kort::IUiView* pCurrentView, kort::IGraphicsNodeReference*& pSource,
                 kort::IGraphicsNodeReference*& pTarget) override;
    /// A reference to the adjusted line gives no node afterwards.
    void ClearCache() override;

private:
    /// The last target, as it was picked.
    kort::OwnerPtr<kort::IGraphicsNodeReference> m_opGraphicsNodeReference;
    /// The adjusted line, which the target holds only weakly.
    kort::OwnerPtr<kort::IGraphicsLine> m_opGraphicsLine;
};

} // namespace vy
