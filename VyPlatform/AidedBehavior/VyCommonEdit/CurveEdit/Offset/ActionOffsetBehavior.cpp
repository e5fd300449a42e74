#include "CurveEdit/Offset/ActionOffsetBehavior.h"

#include "Framework/Announce.h"
#include "Framework/OffsetHandler.h"
#include "Support/Guards.h"
#include "Support/Panels.h"
#include "Support/Text.h"
#include "kort/StringUtil.h"

namespace vy
{
namespace
{

/// Not shown: the value may be any number.
const std::wstring OFFSET_VALUE_RANGE_MESSAGE = L"请输入[0,1000000]的数！";

enum OffsetControl : ruvo::ControlId
{
    FixedValueBox = 0,
    ValueField = 1,
    CopyBox = 2,
};

} // namespace

void ShowOffsetRefused()
{
    ShowBox(L"偏移", L"偏移操作不满足约束条件！");
}

bool ActionOffsetBehavior::OnOffsetFinished(kort::IDocument* pDoc, const kort::IPlane* pPlane,
                                            const kort::NodeReferences& references, const kort::OffsetCurves& curves)
{
    VY_CHECK(pDoc, L"文档为空", false);
    VY_CHECK(pPlane, L"opPlane为空", false);
    VY_CHECK(!references.empty(), L"gNodeReferencesSelection为空", false);
    VY_CHECK(references.front(), L"gNodeReferencesSelection[0]为空", false);
    const kort::IElement* pElement = pDoc->GetElement(references.front()->GetElementId());
    const kort::IElementOffsetHandler* pHandler = nullptr;
    if (!pElement || !FindOffsetHandler(pElement, pHandler))
        return false;
    if (std::wstring reason; pHandler && !pHandler->CanBeOffset(pElement, &reason))
    {
        if (!reason.empty())
            ShowMiniBox(reason, kort::MiniMessageStyle::Warning);
        return false;
    }

    const auto opTransaction = BeginTransaction(pDoc, L"偏移");
    VY_CHECK(opTransaction, L"opUserTransaction为空", false);
    kort::ElementIds changedIds;
    if (!kort::OffsetUtils::OffsetElements(pDoc, *pPlane, m_isCopy, curves, changedIds))
    {
        ShowOffsetRefused();
        opTransaction->Rollback();
        return false;
    }
    Announce(pDoc, VyCommonEditType::Offset);
    opTransaction->Commit();
    Announce(pDoc, VyCommonEditType::Committed, changedIds);
    return true;
}

bool ActionOffsetBehavior::OnUpdatePreview(kort::IUiView*, const kort::Vector3d&, kort::Curves3d& curves,
                                           kort::OwnerPtr<kort::IGraphicsNodeGroup>& opGroup)
{
    VY_CHECK(opGroup, L"opGNodeGroup为空", true);
    for (const auto& opCurve : curves)
        if (opCurve)
            opGroup->AddChild(kort::IGraphicsCurve3d::Create(opCurve.get()));
    return true;
}

bool ActionOffsetBehavior::IsFixedValueOffset(bool& isFixedValue) const
{
    isFixedValue = m_isFixedValue;
    return true;
}

bool ActionOffsetBehavior::GetOffsetValue(double& value) const
{
    value = m_offsetValue;
    return true;
}

bool ActionOffsetBehavior::IsCopy(bool& isCopy) const
{
    isCopy = m_isCopy;
    return true;
}

void ActionOffsetBehavior::onEvent(ruvo::INotificationCenterEventArgs* pArgs)
{
    VY_CHECK(pArgs, L"pArgs为空");
    if (const auto* pChange = kort::quick_cast<ruvo::ValueInputChangeEventArgs>(pArgs))
    {
        m_isFixedValueChanged = false;
        TakeInput(pChange->GetValueInput());
    }
}

bool ActionOffsetBehavior::InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction)
{
    VY_CHECK(pAction, L"指针为空", false);
    const auto take = [this](const ruvo::ValueInputBase* pInput) { TakeInput(pInput); };
    pAction->AddBoolValueInput(FixedValueBox, Tr(L"固定值偏移"), m_isFixedValue, take);
    pAction->AddTextValueInput(ValueField, Tr(L"偏移值:"), kort::StringUtil::ToWString(m_offsetValue, 1), take);
    pAction->AddBoolValueInput(CopyBox, Tr(L"复制"), m_isCopy, take);
    return true;
}

std::wstring ActionOffsetBehavior::GetDynamicPanelCaption()
{
    return Tr(L"偏移");
}

void ActionOffsetBehavior::TakeInput(const ruvo::ValueInputBase* pInput)
{
    VY_CHECK(pInput, L"pValueInputBase为空");
    switch (pInput->GetId())
    {
    case FixedValueBox:
        return ReadInput<ruvo::BoolValueInput>(pInput, [this](bool isChecked) {
            m_isFixedValue = isChecked;
            m_isFixedValueChanged = true;
        });
    case ValueField:
        return ReadInput<ruvo::TextValueInput>(pInput,
                                               [this](const std::wstring& text) { m_offsetValue = ReadNumber(text); });
    case CopyBox:
        return ReadInput<ruvo::BoolValueInput>(pInput, [this](bool isChecked) { m_isCopy = isChecked; });
    default:
        return;
    }
}

} // namespace vy
