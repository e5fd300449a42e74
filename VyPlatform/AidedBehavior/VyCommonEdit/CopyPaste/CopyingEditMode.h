#pragma once

#include "kort/EditMode.h"

namespace vy
{

/// How the document's edit mode takes part in copying; null outside edit modes and in one that takes no part.
inline const kort::IEditModeCopyPasteComponent* CopyingEditModeOf(const kort::IDocument* pDoc)
{
    const kort::IEditMode* pEditMode = kort::IEditMode::GetTopActiveEditMode(pDoc);
    return pEditMode ? dynamic_cast<const kort::IEditModeCopyPasteComponent*>(pEditMode->GetBehavior()) : nullptr;
}

} // namespace vy
