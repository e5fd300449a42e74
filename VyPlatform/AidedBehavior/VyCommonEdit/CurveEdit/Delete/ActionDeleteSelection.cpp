#include "VyCommonEdit/ActionDeleteSelection.h"

#include "Framework/Announce.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "kort/ValueContainerUtil.h"
#include "vy/ElementCreatedProcessor.h"
#include "vy/ElementUtils.h"

namespace
{

using vy::BuiltIn;
using vy::Tr;

struct Doomed
{
    kort::ElementIds ids;
    bool hasElevation = false;
};

Doomed CollectSelection(const kort::IDocument* pDoc)
{
    Doomed doomed;
    for (const auto& opReference : vy::Selection())
    {
        VY_CHECK_ITEM(pDoc, L"pDoc为空");
        VY_CHECK_ITEM(opReference, L"item为空");
        const kort::IElement* pElement = pDoc->GetElement(opReference->GetElementId());
        VY_CHECK_ITEM(pElement, L"选择集中的Element为空");
        if (vy::ElementUtils::IsCompositeComponentsChildElement(pElement))
            continue;
        doomed.hasElevation |=
            vy::IsOneOf(vy::CategoryOf(*pElement), BuiltIn::BICU_ELEVATION, BuiltIn::BICU_NEW_ELEVATION);
        doomed.ids.push_back(pElement->GetId());
    }
    kort::ValueContainerUtil::RemoveRepeatItem(doomed.ids);
    return doomed;
}

} // namespace

ActionDeleteSelection::ActionDeleteSelection() = default;

ActionDeleteSelection::~ActionDeleteSelection() = default;

void ActionDeleteSelection::InitAction(kort::IUiView*)
{
    m_pDoc = GetDoc();
    if (vy::Selection().empty())
    {
        vy::Notify(kort::NotificationType::Hint, L"请先选中对象，再进行删除操作。");
        return MarkFinishStatus(kort::FinishStatus::Done);
    }
    const auto [ids, hasElevation] = CollectSelection(m_pDoc);
    if (ids.empty())
    {
        vy::Notify(kort::NotificationType::Error, L"选择集中没有可删除的对象，请重新选择！");
        return MarkFinishStatus(kort::FinishStatus::Done);
    }

    const auto opContext =
        kort::IElementDeletionContext::CreateElementDeletionContext(m_pDoc, {ids.begin(), ids.end()});
    bool shouldDelete = true;
    if (m_pDelegate && !m_pDelegate->ConfirmDeletion(m_pDoc, opContext.get(), &shouldDelete))
        return MarkFinishStatus(kort::FinishStatus::Refused);
    if (!shouldDelete)
        return MarkFinishStatus(kort::FinishStatus::Cancelled);

    vy::ClearSelectionAndHighlights(m_pDoc);
    kort::IPickCandidates::Get()->Clear();
    const auto opTransaction = vy::BeginTransaction(m_pDoc, L"删除");
    VY_CHECK(opTransaction, L"ut为空");
    vy::IVyElementCreatedProcessorManager::Get()->NotifyElementsDeleting(ids);

    if (kort::DeletionFailures failures; kort::DeleteUtils::DeleteElements(m_pDoc, *opContext, ids, failures))
    {
        vy::Announce(m_pDoc, vy::VyCommonEditType::DeleteSelection);
        opTransaction->Commit();
    }
    else
    {
        VY_CHECK(!failures.empty(), L"删除element返回信息不对");
        const std::wstring& reason = failures.front().second;
        vy::NotifyAsIs(kort::NotificationType::Error, Tr(L"存在物体不能被删除，原因是：") + Tr(L"\n\r") +
                                                          Tr(reason.empty() ? L"只读模式，不支持编辑" : reason));
        opTransaction->Rollback();
    }

    MarkFinishStatus(kort::FinishStatus::Done);
    UpdateView();
    if (hasElevation)
        vy::IVyElementCreatedProcessorManager::Get()->NotifyElevationsChanged();
}
