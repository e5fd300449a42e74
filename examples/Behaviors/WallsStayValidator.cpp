/*
 * Looks up the element of the last pick and refuses the alignment, with a message, when its
 * category is that of structural walls.
 */
#include "Behaviors/WallsStayValidator.h"

#include "kort/Categories.h"
#include "kort/Document.h"
#include "kort/Element.h"
#include "kort/ModelView.h"
#include "kort/UiView.h"
#include "kort/UserMessages.h"

namespace example
{

bool WallsStayValidator::Validate(kort::IUiView* pCurrentView, const kort::NodeReferences& pickedNodeReferences)
{
    // The source, which is what would move, is the last pick.
    const kort::IElement* pSource =
        pickedNodeReferences.empty()
            ? nullptr
            : pCurrentView->GetModelView()->GetDocument()->GetElement(pickedNodeReferences.back()->GetElementId());
    // With no pick yet, or an element that is not found, there is no wall to protect and the
    // alignment may go on.
    if (!pSource ||
        pSource->GetBasicInformation()->GetCategoryUid() != kort::BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL)
        return true;
    kort::NotificationUtils::PostNotification(kort::NotificationType::Error, L"墙不能用对齐移动", {});
    return false;
}

} // namespace example
