/*
 * Clears the clipboard once an element whose id was copied is modified in the source document.
 * Events during a preview, from other documents or of other kinds are let pass.
 */
#include "CopyPaste/ClipBoardElementChangeHandler.h"

#include "Support/Guards.h"
#include "kort/ElementShapes.h"
#include "vy/Preview.h"

namespace vy
{

void ClipBoardElementChangeHandler::On(kort::IElementsChangeEventArgs* pArgs)
{
    VY_CHECK(pArgs, L"pArgs为空");
    VY_CHECK(m_pClipBoard, L"m_pClipBoard为空");
    if (CreateElementPreviewScope::IsPreviewing())
        return;
    const auto* pEvent = kort::quick_cast<kort::IElementsChangeEvent>(pArgs->GetEvent());
    VY_CHECK(pEvent, L"pEvent为空");
    VY_CHECK(pEvent->GetDocument(), L"pDoc为空");
    if (pEvent->GetDocument() != m_pClipBoard->GetFromDocument() ||
        pEvent->GetChangeKind() != kort::ElementChangeKind::Modified || !m_pClipBoard->HasContent())
        return;

    for (const kort::IElement* pElement : pArgs->GetElements())
    {
        VY_CHECK_ITEM(pElement, L"pElement为空！");
        // Modified elements that are pure graphics leave the content in place. One match is
        // enough, and the return ends the loop on the content just cleared.
        if (m_pClipBoard->GetCopyedElementIds().contains(pElement->GetId()) &&
            !kort::quick_cast<kort::IPureGraphicsElement>(pElement))
            return m_pClipBoard->ClearContent();
    }
}

} // namespace vy
