#pragma once

#include "Support/Guards.h"
#include "VyCommonEdit/ActionRadialPatternCreator.h"

namespace vy
{

/// What the panel opens with.
inline tag_InputEventReturn InitialRadialArrayValues()
{
    return {RadialArrayMode::Interval, 0.0, 3, true};
}

/// The input that a panel event tells of; null for an event of another kind.
inline const ruvo::ValueInputBase* ChangedInput(const ruvo::INotificationCenterEventArgs* pArgs)
{
    VY_CHECK(pArgs, L"pArgs为空!", nullptr);
    const auto* pChange = kort::quick_cast<ruvo::ValueInputChangeEventArgs>(pArgs);
    if (!pChange)
        return nullptr;
    VY_CHECK(pChange->GetValueInput(), L"pValueInputBase为空!", nullptr);
    return pChange->GetValueInput();
}

} // namespace vy
