#pragma once

#include "kort/CopyPaste.h"

namespace vy
{

/// Makes a cloned join or opening known to the two elements that it relates, which were cloned before it.
class LumoClonedElementPostProcessor final : public kort::IClonedElementPostProcessor
{
public:
    /// False only for null.
    bool Do(kort::IElement* pElement) override;

private:
    static void ProcessJoinableElement(const kort::IElement* pElement);
    static void ProcessJoinElement(const kort::IElement* pElement);
    static void ProcessOpenedOrOpeningElement(const kort::IElement* pElement);
    static void ProcessOpenElement(const kort::IElement* pElement);
};

} // namespace vy
