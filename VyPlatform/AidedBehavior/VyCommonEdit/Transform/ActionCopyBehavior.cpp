/*
 * Supplies the prompts of the copy command, picks out the elements that can be copied, and copies
 * and moves them as one undoable step. The ids that GetElementIdsToBeCopied lets through are the
 * ones OnLineFinished expects.
 */
#include "Support/Guards.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "VyCommonEdit/ActionCopyCreator.h"
#include "kort/CopyPaste.h"
#include "kort/TransformUtils.h"
#include "vy/CopyAndMove.h"

namespace vy
{

std::wstring ActionCopyBehavior::GetPromptMessage(CopyActionStatus status) const
{
    switch (status)
    {
    case CopyActionStatus::StartPoint:
        return Tr(L"拷贝并移动选择的物体 - 请输入起始点");
    case CopyActionStatus::EndPoint:
        return Tr(L"拷贝并移动选择的物体 - 请输入终止点");
    }
    return {};
}

kort::ElementIds ActionCopyBehavior::GetElementIdsToBeCopied(kort::IUiView* pCurrentView,
                                                             const kort::ElementIds& candidateIds) const
{
    const kort::IDocument* pDoc = DocumentOf(pCurrentView, L"doc为空");
    if (!pDoc)
        return {};
    kort::ElementIds ids;
    for (const kort::ElementId id : candidateIds)
    {
        // An id without an element, or an element without a copy component, is left out without a
        // warning; the rest keep their order.
        const kort::IElement* pElement = pDoc->GetElement(id);
        const kort::ICopyPasteComponent* pComponent = pElement ? pElement->GetCopyPasteComponent() : nullptr;
        if (pComponent && pComponent->CanBeCopied(nullptr))
            ids.push_back(id);
    }
    return ids;
}

void ActionCopyBehavior::OnLineFinished(kort::IUiView* pCurrentView, const kort::Vector3d& start,
                                        const kort::Vector3d& end, const kort::ElementIds& ids) const
{
    kort::IDocument* pDoc = DocumentOf(pCurrentView, L"doc为空");
    if (!pDoc)
        return;
    const auto opTransaction = BeginTransaction(pDoc, L"复制");
    VY_CHECK(opTransaction, L"opUserTranstion为空");

    const kort::ElementIds copyIds = VyCopyUtils::CopyElements(pDoc, ids, {}, nullptr, kort::ElementId::InvalidID);
    // The copies are made in place and then shifted by the drawn line: from (100,0,0) to
    // (400,50,0) they move by (300,50,0). Both steps lie in one transaction, so that a single undo
    // takes back the two together.
    if (std::wstring error; !kort::MoveUtils::MoveElements(pDoc, copyIds, end - start, &error))
    {
        // The copies would lie unseen on top of their originals.
        opTransaction->Rollback();
        return NotifyAsIs(kort::NotificationType::Error, error);
    }
    opTransaction->Commit();
}

} // namespace vy
