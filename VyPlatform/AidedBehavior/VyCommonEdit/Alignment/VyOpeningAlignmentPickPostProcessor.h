#pragma once

#include "vy/CommonPick.h"

namespace vy
{

/// Over a wall, offers the openings that it hosts before everything else, since the wall lies all around them.
class VyOpeningAlignmentPickPostProcessor final : public ICommonPickPostProcessor
{
public:
    static kort::UniIdentity Uid();

    kort::UniIdentity GetUid() const override { return Uid(); }
    void Process(kort::IPickEventArgs* pArgs) override;
};

} // namespace vy
