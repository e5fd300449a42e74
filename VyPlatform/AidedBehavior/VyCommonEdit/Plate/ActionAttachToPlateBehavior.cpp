#include "Plate/ActionAttachToPlateBehavior.h"

#include "Support/Guards.h"
#include "Support/Panels.h"
#include "Support/Text.h"
#include "VyCommonEdit/VyRecordLastAttachInputValue.h"

namespace vy
{
namespace
{

constexpr ruvo::ControlId SURFACE_INPUT_ID = 0;
constexpr const wchar_t* SURFACE_CONTROL_ID = L"oxSelectSurface";
constexpr const wchar_t* SURFACE_LABEL = L"延伸至";

/// What is recorded is the index in the list, and not the surface.
constexpr const wchar_t* LAST_CHOICE_KEY = L"lastAttachedSurface";
constexpr int DEFAULT_CHOICE = 0;
constexpr int NO_CHOICE = -1;

} // namespace

bool ActionAttachToPlateBehavior::InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction)
{
    VY_CHECK(pAction, L"pAction为空", false);
    const int index = InitChoices();
    std::vector<std::wstring> labels;
    for (const auto& [label, surface] : m_ComboBoxData)
        labels.push_back(label);
    pAction->AddListValueInput(SURFACE_INPUT_ID, Tr(SURFACE_LABEL), labels, index, [this](const auto* pInput) {
        ReadInput<ruvo::ListValueInput>(pInput, [this](int chosen) { Choose(chosen); });
    });
    return false;
}

std::wstring ActionAttachToPlateBehavior::GetDynamicPanelCaption()
{
    return Tr(L"附着");
}

bool ActionAttachToPlateBehavior::DefineInputDialog(std::wstring& title, kort::ControlDefinitions& controls)
{
    auto opComboBox = kort::IComboBoxDefinition::Create(SURFACE_CONTROL_ID, Tr(SURFACE_LABEL));
    VY_CHECK(opComboBox, L"opComboBoxTypes为空", false);
    const int index = InitChoices();
    for (const auto& [label, surface] : m_ComboBoxData)
        opComboBox->AddItem(label);
    opComboBox->SetCurrentIndex(index);
    controls.push_back(std::move(opComboBox));
    title = GetDynamicPanelCaption();
    return true;
}

bool ActionAttachToPlateBehavior::OnActionInputEvent(kort::IActionInputEventArgs* pArgs)
{
    VY_CHECK(pArgs, L"pArgs为空", false);
    return pArgs->GetControlId() != SURFACE_CONTROL_ID || Choose(pArgs->GetValueOr(NO_CHOICE));
}

int ActionAttachToPlateBehavior::InitChoices()
{
    m_ComboBoxData = {{Tr(L"下表面"), AttachedSurface::Bottom}, {Tr(L"上表面"), AttachedSurface::Top}};
    // The record is public, so it may hold anything.
    const int recorded =
        VyRecordLastAttachInputValue::Get()->GetLastCommandIfNotFindUsedDefault(LAST_CHOICE_KEY, DEFAULT_CHOICE);
    const int index = IsChoice(recorded) ? recorded : DEFAULT_CHOICE;
    m_attachedSurface = m_ComboBoxData[index].second;
    return index;
}

bool ActionAttachToPlateBehavior::IsChoice(int index) const
{
    return index >= 0 && index < std::ssize(m_ComboBoxData);
}

bool ActionAttachToPlateBehavior::Choose(int index)
{
    VY_CHECK(IsChoice(index), L"m_ComboBoxData不满足要求", false);
    m_attachedSurface = m_ComboBoxData[index].second;
    VyRecordLastAttachInputValue::Get()->RecordLastCommand(LAST_CHOICE_KEY, index);
    return true;
}

} // namespace vy
