#pragma once

#include "ruvo/ValueInputs.h"

namespace vy
{

/// Hands on the value of a panel input when it is an `Input`; an input of another kind changes nothing.
template <class Input, class Take>
void ReadInput(const ruvo::ValueInputBase* pInput, const Take& take)
{
    if (const Input* pTyped = kort::quick_cast<Input>(pInput))
        take(pTyped->GetValue());
}

} // namespace vy
