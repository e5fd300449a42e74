#include "VyCommonEdit/ActionDetachFromPlate.h"

#include "Plate/Attachments.h"
#include "Plate/PlatePicking.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "Support/Views.h"

namespace vy
{
namespace
{

bool IsShownIn(const kort::IModelView& view, const kort::IElement* pElement)
{
    VY_CHECK(pElement, L" pElement为空", false);
    VY_CHECK(pElement->GetStatus(), L" pStatus 为空", false);
    return pElement->GetStatus()->IsShown() && view.IsElementVisible(*pElement, false);
}

void Refresh(const kort::IInstance& instance)
{
    if (kort::IElementGraphicsCache* pCache = instance.GetGraphicsCache())
        pCache->Refresh();
    if (kort::IRegenerator* pRegenerator = instance.GetDocument()->GetRegenerator())
        pRegenerator->Regenerate(instance.GetId());
}

} // namespace

ActionDetachFromPlate::ActionDetachFromPlate() = default;

ActionDetachFromPlate::~ActionDetachFromPlate() = default;

void ActionDetachFromPlate::InitAction(kort::IUiView*)
{
    VY_CHECK(GetDoc(), L"pDbDoc指针为空");
    InitPickedNodeReferences();
    InitAttachedPlates();
    if (!m_isAttachedPlatesInvisible)
        return EnterPickPlateState();

    ShowBox(L"警告", L"当前视图下被附着对象不可见");
    MarkFinishStatus(kort::FinishStatus::Done);
    ClearSelectionAndHighlights(GetDoc());
}

bool ActionDetachFromPlate::OnViewSwitched(kort::IUiView*)
{
    MarkFinishStatus(kort::FinishStatus::Done);
    return true;
}

bool ActionDetachFromPlate::PreviewViewSwitched()
{
    return true;
}

void ActionDetachFromPlate::InitPickedNodeReferences()
{
    m_pickedNodeReferences = kort::CloneAll(Selection());
}

void ActionDetachFromPlate::InitAttachedPlates()
{
    VY_CHECK(GetDoc(), L"pDoc为空");
    for (const kort::IInstance* pInstance : InstancesOf(*GetDoc(), m_pickedNodeReferences))
    {
        const kort::OwnerPtr<IStructureAttachment> opAttachment = AttachmentOf(*pInstance);
        if (!opAttachment || !opAttachment->GetAttachTargetId().IsValid())
            continue;
        m_attachedPlateIds.push_back(opAttachment->GetAttachTargetId());
        if (IsElementVisible(m_attachedPlateIds.back()))
            m_isAttachedPlatesInvisible = false;
    }
}

bool ActionDetachFromPlate::IsElementVisible(kort::ElementId id) const
{
    kort::IDocument* pDoc = GetDoc();
    VY_CHECK(pDoc, L"pDoc为空", false);
    const kort::IModelView* pModelView = kort::UiDocumentViewUtils::GetCurrentModelView();
    VY_CHECK(pModelView, L"pModelView为空", false);
    if (!id.IsValid())
        return false;

    // Nothing is changed in it, so it leaves no undo step whichever way it ends.
    const auto opTransaction = BeginTransaction(pDoc, L"Element可见性检测");
    if (IsShownIn(*pModelView, pDoc->GetElement(id)))
        return true;
    if (opTransaction)
        opTransaction->Commit();
    return false;
}

void ActionDetachFromPlate::EnterPickPlateState()
{
    OnSetPromptMsg();
    OnSetCursorType();
    kort::OwnerPtr<kort::IPickFilter> opFilter = PickFilterOf(m_opBehavior.get(), GetDoc(), m_pickedNodeReferences);
    if (!opFilter)
        opFilter = kort::MakeOwner<DetachFromPlatePickFilter>(GetDoc(), m_attachedPlateIds);
    StartChildAction(PickOneNode(m_nodeReferences, m_isCancelled, std::move(opFilter), NodePickOption(*this)));
}

void ActionDetachFromPlate::OnSetPromptMsg()
{
    SetPromptMessage(Tr(L"选择需要分离的被附着对象。"));
}

void ActionDetachFromPlate::OnSetCursorType()
{
    SetCursorType(kort::CursorType::Arrow);
}

void ActionDetachFromPlate::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    FinishPlatePick(*this, pCurrentView, m_isCancelled, m_nodeReferences, m_pickedNodeReferences,
                    [this](const kort::IModelView* pCurrent) { DetachFromPlate(pCurrent); });
}

void ActionDetachFromPlate::DetachFromPlate(const kort::IModelView* pCurrent)
{
    VY_CHECK(pCurrent, L"pCurrent为空");
    if (Is3dView(pCurrent))
        return ShowBox(L"警告", L"此视图下暂时不支持墙柱与楼板或屋顶分离操作");
    const kort::IDocument* pDoc = pCurrent->GetDocument();
    VY_CHECK(pDoc, L"pDoc为空");
    const auto opTransaction = BeginTransaction(GetDoc(), L"墙柱与楼板或屋顶分离");
    VY_CHECK(opTransaction, L"ut为空");
    const kort::IGraphicsNodeReference* pPlate = FirstSetOf(m_nodeReferences);
    if (!pPlate)
        return;

    for (const kort::IInstance* pInstance : InstancesOf(*pDoc, m_pickedNodeReferences))
    {
        const kort::OwnerPtr<IStructureAttachment> opAttachment = AttachmentOf(*pInstance);
        if (opAttachment && opAttachment->GetAttachTargetId() == pPlate->GetElementId())
            AttachmentSettings().ApplyTo(*opAttachment);
        Refresh(*pInstance);
    }
    opTransaction->Commit();
}

} // namespace vy
