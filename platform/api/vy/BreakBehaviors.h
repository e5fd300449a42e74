#pragma once

#include "kort/BreakUtils.h"

namespace vy
{

/// Each piece keeps the cuts that still concern it. Refuses an element that hosts others.
class KORT_API StructureInstanceBreakBehavior : public kort::IElementBreakBehavior
{
public:
    bool CanBreak(const kort::IElement& element, const kort::Vector3d& point, std::wstring* pReason) const override;
    void OnBroken(kort::IElement& first, kort::IElement& second) const override;
};

/// Also joins the pieces to each other and to their neighbours.
class KORT_API StructureBeamBreakBehavior : public StructureInstanceBreakBehavior
{
public:
    void OnBroken(kort::IElement& first, kort::IElement& second) const override;
};

/// Also gives each opening to the piece that it lies in. Refuses to break through one.
class KORT_API StructureGradientWallBreakBehavior : public StructureBeamBreakBehavior
{
public:
    bool CanBreak(const kort::IElement& element, const kort::Vector3d& point, std::wstring* pReason) const override;
    void OnBroken(kort::IElement& first, kort::IElement& second) const override;
};

/// Gives the new piece a mother of its own.
class KORT_API VyPostPouredStripBreakBehavior : public StructureInstanceBreakBehavior
{
public:
    void OnBroken(kort::IElement& first, kort::IElement& second) const override;
};

} // namespace vy
