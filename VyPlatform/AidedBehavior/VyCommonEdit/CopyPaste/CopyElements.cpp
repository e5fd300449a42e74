/*
 * Carries out one pass of a paste in two stages: a batch request makes the copies in the target
 * document, then each copy is moved by the offset between the two points. The request fills the id
 * list and the map to the sources, and the copy, paste and move contexts are built from these, so
 * they can only be created after it has run. Placing, the edit mode's own step, the topography
 * rule and regeneration follow in that order.
 */
#include "CopyPaste/CopyElements.h"

#include "CopyPaste/Content.h"
#include "CopyPaste/CopyElementsBatchDataChangeRequest.h"
#include "CopyPaste/CopyingEditMode.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Text.h"
#include "VyCommonEdit/ClipBoard.h"
#include "kort/CopyPaste.h"
#include "kort/ElementKinds.h"
#include "kort/ElementPosition.h"

namespace vy
{
namespace
{

/// False when the element refuses.
bool MoveIntoPlace(const kort::IElement& element, kort::Vector3d move, kort::IElementMoveContext& context)
{
    // A link carries its proxies.
    if (kort::quick_cast<kort::ILinkElementProxy>(&element))
        return true;
    // What has a position got its height when it was put on its levels.
    if (element.GetPosition() && !kort::quick_cast<kort::ILinkDocumentElement>(&element))
        move.z = 0;
    // One context serves all elements of the pass, so the vector is set anew each time. With a
    // move of (5, 0, 3), an element with a position gets (5, 0, 0), and the next one without a
    // position must get (5, 0, 3) again.
    context.SetVector(move);
    return !element.GetTransformationComponent() || element.GetTransformationComponent()->Move(context);
}

void SetOnTopography(const kort::IElement* pElement, const kort::ICopyContext& context)
{
    kort::IElementExtensionComponent* pExtensions = pElement ? pElement->GetExtensionComponent() : nullptr;
    if (kort::IElementExtension* pRule = pExtensions ? pExtensions->FindExtension(L"OnTopography") : nullptr)
        pRule->OnPasted(context);
}

} // namespace

bool RefusePaste(const std::wstring& reason)
{
    ClipBoard::Get()->SetErrorMessage(reason);
    return false;
}

bool CopyElements(const ClipContent& content, kort::IDocument* pDocTo, const PassView& view,
                  const kort::Vector3d& fromPt, const kort::Vector3d& toPt, kort::ElementIdHashMap& matchedIds,
                  kort::ElementIds& newIds)
{
    VY_CHECK(content.pDoc && pDocTo, L"复制传入的文档参数不正确！", false);
    if (!ValidateCopyElements(content, pDocTo))
        return false;
    // Tested before the request runs, so that a target outside the model leaves no copies behind.
    if (!toPt.IsInModel())
        return RefusePaste(Tr(L"图元超出了模型的范围"));
    kort::IRegenerator* pRegenerator = pDocTo->GetRegenerator();
    VY_CHECK(pRegenerator, L"pDocToRegen为空！", false);

    // The request writes to these through pointers and clears them when it starts. The ids
    // therefore go into a list of their own, as `newIds` may already hold those of earlier passes.
    kort::ElementIds ids;
    kort::ElementIdHashMap newToSource;
    kort::CopyElementsBatchDataChangeRequest request(pDocTo, content.pDoc, &content.editModeIds, &content.ids,
                                                     &view.viewId, view.isOfLevel, &toPt, &fromPt, &newToSource, &ids,
                                                     &matchedIds);
    bool isDone = pRegenerator->Execute(request);
    // A document that takes no change does not run the request.
    if (!request.HasRun())
        return RefusePaste(Tr(L"只读模式，不支持编辑"));

    const auto opCopyContext = kort::ICopyContext::Create(ids, kort::ElementId::InvalidID);
    const auto opPasteContext = kort::IPasteContext::Create(*opCopyContext, content.pDoc, fromPt, toPt, newToSource);
    const auto opMoveContext = kort::IElementMoveContext::CreateElementMoveContext(pDocTo, ids, toPt - fromPt);
    VY_CHECK(opMoveContext, L"opMoveContext为空！", false);
    // Those that the move context moves, with what they carry.
    const AssemblyItemsLookup movedIds(*pDocTo, ids);
    // Gathered with `&=`, which still evaluates its right side after a refusal, so one element
    // that cannot be placed does not keep the rest from being moved.
    bool isPlaced = true;
    for (const kort::ElementId id : ids)
    {
        const kort::IElement* pElement = pDocTo->GetElement(id);
        // Its host takes it along. Moved here as well, it would go twice as far: 10 instead of 5.
        if (!pElement || IsCarriedByNewHost(*pElement, movedIds))
            continue;
        VY_CHECK_ITEM(pElement->GetCopyPasteComponent(), L"pICopyPasteComponent != nullptr为空！");
        const auto opStrategy = pElement->GetCopyPasteComponent()->CreatePasteStrategy();
        isPlaced &= opStrategy ? opStrategy->OnPasteAfterRequest(*opPasteContext)
                               : MoveIntoPlace(*pElement, toPt - fromPt, *opMoveContext);
    }
    if (const kort::IEditModeCopyPasteComponent* pEditMode = CopyingEditModeOf(pDocTo))
        isPlaced &= pEditMode->LayOnPlane(content.pDoc, content.editModeIds, fromPt, toPt, ids);
    // A loop of its own, so that the rule runs only when all the copies have been through placing.
    for (const kort::ElementId id : ids)
        SetOnTopography(pDocTo->GetElement(id), *opCopyContext);
    for (const kort::ElementId id : ids)
        pRegenerator->Regenerate(id);
    newIds.insert(newIds.end(), ids.begin(), ids.end());
    // The request has told why it failed.
    return isDone && (isPlaced || RefusePaste(Tr(L"粘贴的图元无法放到目标位置")));
}

} // namespace vy
