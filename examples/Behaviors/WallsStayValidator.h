#pragma once

#include "VyCommonEdit/AlignmentPlugins.h"

namespace example
{

/// Refuses an alignment that would move a wall, which a user moves with the commands that draw its joins along.
class WallsStayValidator final : public vy::IAlignmentCondationValidator
{
public:
    std::wstring GetName() const override { return L"WallsStay"; }
    bool Validate(kort::IUiView* pCurrentView, const kort::NodeReferences& pickedNodeReferences) override;
};

} // namespace example
