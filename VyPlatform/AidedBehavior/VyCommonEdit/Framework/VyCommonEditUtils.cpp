/*
 * Looks up the platform's offset handler for an element and lets it decide whether the element can
 * be offset.
 */
#include "VyCommonEdit/VyCommonEditUtils.h"

#include "Framework/OffsetHandler.h"
#include "Support/Guards.h"

namespace vy
{

// True means only that the lookup ran: pHandler may still be null, so test it too, as CanBeOffset
// does.
bool FindOffsetHandler(const kort::IElement* pElement, const kort::IElementOffsetHandler*& pHandler)
{
    const kort::ICommonEditOffsetManager* pManager = kort::ICommonEditOffsetManager::Get();
    VY_CHECK(pElement && pElement->GetBasicInformation() && pManager, L"指针为空", false);
    pHandler = pManager->GetOffsetHandler(pElement);
    return true;
}

bool VyOffsetUtil::CanBeOffset(const kort::IElement* pElement, std::wstring* pReason)
{
    const kort::IElementOffsetHandler* pHandler = nullptr;
    return FindOffsetHandler(pElement, pHandler) && pHandler && pHandler->CanBeOffset(pElement, pReason);
}

} // namespace vy
