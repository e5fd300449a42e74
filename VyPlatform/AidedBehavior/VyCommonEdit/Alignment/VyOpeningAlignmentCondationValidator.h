#pragma once

#include "VyCommonEdit/AlignmentPlugins.h"

namespace vy
{

/// An opening cannot turn in its wall, so it is aligned only to what is parallel to its picked line or face.
class VyOpeningAlignmentCondationValidator final : public IAlignmentCondationValidator
{
public:
    static constexpr const wchar_t* NAME = L"VyOpeningAlignmentCondationValidator";

    std::wstring GetName() const override { return NAME; }
    bool Validate(kort::IUiView* pCurrentView, const kort::NodeReferences& pickedNodeReferences) override;
};

} // namespace vy
