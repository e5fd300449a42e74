#include "CurveEdit/Offset/ActionOffsetElement.h"

#include "CurveEdit/Offset/ActionOffsetBehavior.h"
#include "CurveEdit/Offset/PickConnectedElements.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"

// The states of the offset command. What it previews and makes is in ActionOffsetElementEdit.cpp.
namespace kort
{
namespace
{

class OffsetPickFilter final : public IPickFilter
{
public:
    explicit OffsetPickFilter(IDocument* pDoc) : m_pDoc(pDoc) {}

    bool AllowElement(ElementId id) const override
    {
        VY_CHECK(m_pDoc, L"pDoc为空", false);
        return m_pDoc->GetElement(id) && vy::EditModeAllows(m_pDoc, id);
    }
    bool AllowGraphicsNode(const IGraphicsNodeReference&) const override { return true; }
    bool SetPickTargetOption(IPickTarget* pTarget) override { return vy::TargetElements(pTarget); }

private:
    IDocument* m_pDoc;
};

} // namespace
} // namespace kort

namespace vy
{
namespace
{

constexpr int PICK_PIXEL_TOLERANCE = 10;

const wchar_t* PromptOf(EnOffsetStatus status)
{
    switch (status)
    {
    case EnOffsetStatus::HoverElement:
        return L"偏移操作：请捕捉对象";
    case EnOffsetStatus::ElementPreviewed:
        return L"偏移操作：请点取对象";
    case EnOffsetStatus::PickFirstPoint:
        return L"偏移操作：请点击设置起点值";
    default:
        return L"偏移操作：请单击鼠标左键完成偏移放置";
    }
}

} // namespace

ActionOffsetElement::ActionOffsetElement() : m_pActionBehavior(kort::MakeOwner<ActionOffsetBehavior>()) {}

void ActionOffsetElement::SetActionBehavior(kort::OwnerPtr<IActionOffsetBehavior> opBehavior)
{
    if (opBehavior)
        m_pActionBehavior = std::move(opBehavior);
}

void ActionOffsetElement::InitAction(kort::IUiView*)
{
    InitDynamicPanel();
    VY_CHECK(GetDoc(), L"文档为空");
    ClearSelectionAndHighlights(GetDoc());
    OnPickElementStatus(GetDoc());
}

void ActionOffsetElement::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    kort::IDocument* pDoc = GetDoc();
    VY_CHECK(pDoc, L"文档为空");
    const bool isFixedValue = IsFixedValueOffset();
    if (m_isPickEnded)
    {
        if (!isFixedValue)
            ClearSelectionAndHighlights(pDoc);
        CleanupTempGraphicsShape();
        MarkFinishStatus(kort::FinishStatus::Done);
        return UpdateView();
    }

    const bool hasElement = FirstSetOf(m_gNodeReferencesSelection) != nullptr;
    if (hasElement && !isFixedValue && m_status == EnOffsetStatus::PickElement)
        return OnPickFirstPointStatus();
    if (hasElement && !isFixedValue && m_status == EnOffsetStatus::PickFirstPoint)
        return OnPickSecondPointStatus();

    CleanupTempGraphicsShape();
    if (hasElement && m_status == (isFixedValue ? EnOffsetStatus::ElementPreviewed : EnOffsetStatus::PickSecondPoint))
        OnOffsetFinished(pCurrentView);
    OnPickElementStatus(pDoc);
    UpdateView();
}

bool ActionOffsetElement::InitDynamicPanelItems()
{
    m_pActionBehavior->InitDynamicPanelItems(this);
    return false;
}

std::wstring ActionOffsetElement::GetDynamicPanelCaption()
{
    return m_pActionBehavior->GetDynamicPanelCaption();
}

void ActionOffsetElement::OnPostProcess()
{
    m_pActionBehavior->OnPostProcess();
}

void ActionOffsetElement::onEvent(ruvo::INotificationCenterEventArgs* pArgs)
{
    m_pActionBehavior->onEvent(pArgs);
    if (m_pActionBehavior->IsFixedValueChanged())
    {
        CancelChildAction();
        OnPickElementStatus(GetDoc());
    }
}

bool ActionOffsetElement::IsFixedValueOffset() const
{
    bool isFixedValue = true;
    m_pActionBehavior->IsFixedValueOffset(isFixedValue);
    return isFixedValue;
}

bool ActionOffsetElement::IsCopy() const
{
    bool isCopy = true;
    m_pActionBehavior->IsCopy(isCopy);
    return isCopy;
}

double ActionOffsetElement::GetOffsetValue() const
{
    double value = 0;
    if (IsFixedValueOffset())
        m_pActionBehavior->GetOffsetValue(value);
    return value;
}

void ActionOffsetElement::SetStatus(EnOffsetStatus status)
{
    m_status = status;
    SetPromptMessage(Tr(PromptOf(status)));
}

void ActionOffsetElement::OnPickElementStatus(kort::IDocument* pDoc)
{
    VY_CHECK(pDoc, L"doc为空");
    m_isPickEnded = false;
    SetStatus(IsFixedValueOffset() ? EnOffsetStatus::HoverElement : EnOffsetStatus::PickElement);
    kort::OwnerPtr<kort::IPickFilter> opFilter = m_pActionBehavior->GetPickFilter(pDoc);
    if (!opFilter)
        opFilter = kort::MakeOwner<kort::OffsetPickFilter>(pDoc);

    const kort::IUiDocumentViewManager* pViewManager = kort::IUiDocumentViewManager::Get();
    VY_CHECK(pViewManager, L"IUiDocumentViewManager::Get()为空");
    const kort::IUiView* pUiView = pViewManager->GetCurrentUiView();
    VY_CHECK(pUiView, L"pUiView");
    VY_CHECK(pUiView->GetModelView(), L"pModelView为空");
    m_opPostEventHandler =
        kort::MakeOwner<PickConnectedElements>(pUiView->GetModelView()->GetWorkPlane(), opFilter.get());

    const kort::PickNodeReferenceExchangeData data{.isSingle = true,
                                                   .pReferences = &m_gNodeReferencesSelection,
                                                   .pIsPickEnded = &m_isPickEnded,
                                                   .pPoint = &m_pickedPoint};
    kort::PickNodeReferenceOption option;
    option.SetMoveCallback(std::bind_front(&ActionOffsetElement::OnOffsetPreview, this));
    option.SetPostEventHandler(m_opPostEventHandler.get());
    option.SetPickPixelTolerance(PICK_PIXEL_TOLERANCE);
    StartChildAction(kort::IPickNodeReferenceAction::Create(data, std::move(opFilter), option));
}

void ActionOffsetElement::OnPickFirstPointStatus()
{
    SetStatus(EnOffsetStatus::PickFirstPoint);
    StartPointPick(m_firstPoint);
}

void ActionOffsetElement::OnPickSecondPointStatus()
{
    SetStatus(EnOffsetStatus::PickSecondPoint);
    StartPointPick(m_secondPoint);
}

void ActionOffsetElement::StartPointPick(kort::Vector3d& result)
{
    m_isPickEnded = false;
    const kort::PickPointExchangeData data{.pPoint = &result,
                                           .pIsPickEnded = &m_isPickEnded,
                                           .pPoints = &m_pickedPoints,
                                           .snapPlaneType = kort::SnapPlaneType::Free};
    const auto onMove = [this](kort::IUiView* pView, const kort::Vector3d& point, const kort::Vector3d&) {
        OnOffsetPreview(pView, point);
    };
    auto opPick = kort::IPickPointAction::Create(data, onMove, kort::PickFinishedMode::OnButtonDown);
    VY_CHECK(opPick, L"upPickPointAction为空");
    StartChildAction(std::move(opPick));
}

} // namespace vy
