/*
 * Runs the option dialog for a chamfer or fillet, edits the two model lines and supplies the
 * preview graphics. `OnInitChamferOption` has to come first: it stores the option, which this
 * class does not own, and opens the dialog that fits the option's type. After that, dialog events
 * arrive in `On`, which writes lengths into the option as text and makes the second cut length
 * follow the first while the unequal box is unchecked. `OnChamfer` and the preview do not look at
 * the option; they are given curves that are already calculated.
 */
#include "VyCommonEdit/ActionChamferBehavior.h"

#include "Support/Guards.h"
#include "Support/Text.h"
#include "kort/CopyPaste.h"
#include "kort/StringUtil.h"

namespace vy
{
namespace
{

const std::wstring UNEQUAL_GROUP_ID = L"SetIsNotEqualDistanceGroup";
const std::wstring UNEQUAL_BOX_ID = L"SetIsNotEqualDistance";
const std::wstring FIRST_LENGTH_ID = L"FirstLineCutLength";
const std::wstring SECOND_LENGTH_ID = L"SecondLineCutLength";
const std::wstring RADIUS_ID = L"ArcRadiusLength";

// Used in two ways: `AddLengthEdit` looks an id up with `at`, which throws when the id is missing,
// while `On` uses `find` so that other controls are passed over. A new length field therefore
// needs its entry here first.
const std::map<std::wstring, ChamferOptionType> CHAMFER_OPTION_TYPE_BY_CONTROL_ID{
    {FIRST_LENGTH_ID, ChamferOptionType::FirstLineCutLength},
    {SECOND_LENGTH_ID, ChamferOptionType::SecondLineCutLength},
    {RADIUS_ID, ChamferOptionType::ArcRadius}};

/// Enough for a length to come back from its text unchanged.
constexpr int OPTION_DECIMALS = 20;

/// Adds a field for a length, and gives it and its option the same first value. Null when none can be made.
kort::ILineEditDefinition* AddLengthEdit(kort::ControlDefinitions& controls, ChamferOption& option,
                                         const std::wstring& id, const std::wstring& labelSource,
                                         const std::wstring& text)
{
    auto opEdit = kort::ILineEditDefinition::Create(id, Tr(labelSource), kort::LineEditInputType::Double);
    // Taken before the move into `controls`, after which `opEdit` no longer holds the field.
    kort::ILineEditDefinition* pEdit = opEdit.get();
    if (!pEdit)
        return nullptr;
    pEdit->SetText(text);
    // Without this first value a corner could not be calculated until the user had typed
    // something, because `ReadOption` in ChamferCurves.cpp gives up on a type that is not stored.
    option.UpdateOrAddOption(CHAMFER_OPTION_TYPE_BY_CONTROL_ID.at(id), text);
    controls.push_back(std::move(opEdit));
    return pEdit;
}

bool SetCurve(kort::IModelLine& line, const kort::IGraphicsCurve3d& node)
{
    VY_CHECK(node.GetCurve(), L"pCurve3d为空", false);
    // The node is const and keeps its own curve, so the line is given a clone.
    return line.SetCurve(node.GetCurve()->Clone());
}

} // namespace

ActionChamferBehavior::ActionChamferBehavior(kort::IAction* pOwnerAction) : m_pOwnerAction(pOwnerAction) {}

ActionChamferBehavior::~ActionChamferBehavior() = default;

// The owner is read when the dialog is made, so a call after `OnInitChamferOption` does not change
// the dialog that is already open. The default behaviour from `ActionChamferInput` starts with a
// null owner.
bool ActionChamferBehavior::SetOwnerAction(kort::IAction* pAction)
{
    m_pOwnerAction = pAction;
    return true;
}

bool ActionChamferBehavior::OnInitChamferOption(ChamferOption* pChamferOption)
{
    VY_CHECK(pChamferOption, L"pChamferOption为空", false);
    m_pChamferOption = pChamferOption;
    switch (pChamferOption->GetChamferType())
    {
    case ChamferType::Chamfer:
        return OpenChamferDialog();
    case ChamferType::Fillet:
        return OpenFilletDialog();
    }
    return true;
}

bool ActionChamferBehavior::OpenChamferDialog()
{
    auto opGroup = kort::ICheckBoxGroupDefinition::Create(UNEQUAL_GROUP_ID, L"等距设置组");
    VY_CHECK(opGroup, L"opCheckBoxGroupDefEqualDistance为空", false);
    // Checked to agree with the first lengths below, 1000 and 500, which differ. An unchecked box
    // means that the second length follows the first.
    opGroup->AddCheckBox(UNEQUAL_BOX_ID, Tr(L"不等距"), Tr(L"不等距"), kort::CheckState::Checked);
    // Has to be stored before the group is moved into `controls`; the event handlers reach the
    // check box through it.
    m_wpCheckBoxGroupDefEqualDistance = opGroup.get();

    kort::ControlDefinitions controls;
    controls.push_back(std::move(opGroup));
    m_wpLineEditFirstLineCutLength = AddLengthEdit(controls, *m_pChamferOption, FIRST_LENGTH_ID, L"距离1", L"1000");
    m_wpLineEditSecondLineCutLength = AddLengthEdit(controls, *m_pChamferOption, SECOND_LENGTH_ID, L"距离2", L"500");
    OpenDialog(L"倒角", std::move(controls));
    VY_CHECK(m_wpLineEditFirstLineCutLength, L"m_wpLineEditFirstLineCutLength为空", false);
    VY_CHECK(m_wpLineEditSecondLineCutLength, L"m_wpLineEditSecondLineCutLength为空", false);
    return true;
}

bool ActionChamferBehavior::OpenFilletDialog()
{
    kort::ControlDefinitions controls;
    // The check box group stays unset for a fillet, which is why `OnLengthTyped` does not ask for
    // it when a radius is typed.
    m_wpLineEditArcRadiusLength = AddLengthEdit(controls, *m_pChamferOption, RADIUS_ID, L"圆弧半径", L"1000");
    VY_CHECK(m_wpLineEditArcRadiusLength, L"m_wpLineEditArcRadiusLength为空", false);
    OpenDialog(L"圆角", std::move(controls));
    return true;
}

// Passes the controls on to the dialog and registers this object for its input events. Typed
// values reach the option through this registration, so the callers fill their field pointers
// before or right at the time the controls are built.
void ActionChamferBehavior::OpenDialog(const std::wstring& titleSource, kort::ControlDefinitions controls)
{
    m_opDialog = kort::IActionInputDialog::Create(Tr(titleSource), std::move(controls), m_pOwnerAction);
    if (m_opDialog && m_opDialog->GetInputEvent())
        m_opDialog->GetInputEvent()->Add(this);
}

void ActionChamferBehavior::On(kort::IActionInputEventArgs* pArguments)
{
    VY_CHECK(pArguments, L"pArguments为空");
    const std::wstring& id = pArguments->GetControlId();
    // The event names a check box by its group and its own id, joined by an underscore:
    // `SetIsNotEqualDistanceGroup_SetIsNotEqualDistance`. Length fields arrive under their plain
    // id, and an id that matches neither is ignored.
    if (id == UNEQUAL_GROUP_ID + L"_" + UNEQUAL_BOX_ID)
        OnUnequalChecked(pArguments->GetValueOr(false));
    else if (const auto found = CHAMFER_OPTION_TYPE_BY_CONTROL_ID.find(id);
             found != CHAMFER_OPTION_TYPE_BY_CONTROL_ID.end())
        OnLengthTyped(found->second, pArguments->GetValueOr(0.0));
}

// Unchecking copies the first length over the second and locks the second field: 1000 and 500
// become 1000 and 1000. Checking again unlocks the field but does not bring the 500 back.
void ActionChamferBehavior::OnUnequalChecked(bool isUnequal)
{
    VY_CHECK(m_wpLineEditSecondLineCutLength, L"m_wpLineEditSecondLineCutLength为空");
    VY_CHECK(m_wpCheckBoxGroupDefEqualDistance, L"m_wpCheckBoxGroupDefEqualDistance为空");
    if (!isUnequal)
    {
        VY_CHECK(m_wpLineEditFirstLineCutLength, L"m_wpLineEditFirstLineCutLength为空");
        if (m_wpLineEditFirstLineCutLength->GetText() != m_wpLineEditSecondLineCutLength->GetText())
            SetSecondCutLength(m_wpLineEditFirstLineCutLength->GetText());
    }
    // `OnLengthTyped` asks this definition for the state, so it has to be kept in step with what
    // the user clicked.
    m_wpCheckBoxGroupDefEqualDistance->SetCheckState(UNEQUAL_BOX_ID, isUnequal ? kort::CheckState::Checked
                                                                               : kort::CheckState::Unchecked);
    m_wpLineEditSecondLineCutLength->SetEnabled(isUnequal);
}

// Stores the typed length, and passes a first cut length on to the second while the box is
// unchecked. With the box unchecked, typing 800 as the first length makes both 800; with it
// checked, the second stays as it was.
void ActionChamferBehavior::OnLengthTyped(ChamferOptionType type, double value)
{
    VY_CHECK(m_pChamferOption, L"m_pChamferOption为空");
    // The fillet dialog has no check box group, so the group is demanded for the two cut lengths
    // alone.
    VY_CHECK(type == ChamferOptionType::ArcRadius || m_wpCheckBoxGroupDefEqualDistance,
             L"m_wpCheckBoxGroupDefEqualDistance为空");
    const std::wstring text = kort::StringUtil::ToWString(value, OPTION_DECIMALS);
    m_pChamferOption->UpdateOrAddOption(type, text);
    // The type is tested first, so a radius never gets as far as the group pointer, which is null
    // in a fillet.
    if (type == ChamferOptionType::FirstLineCutLength &&
        m_wpCheckBoxGroupDefEqualDistance->GetCheckState(UNEQUAL_BOX_ID) == kort::CheckState::Unchecked)
        SetSecondCutLength(text);
}

void ActionChamferBehavior::SetSecondCutLength(const std::wstring& text)
{
    VY_CHECK(m_pChamferOption, L"m_pChamferOption为空");
    // The option is written directly and before the field, so the stored length does not depend on
    // the field reporting its new text.
    m_pChamferOption->UpdateOrAddOption(ChamferOptionType::SecondLineCutLength, text);
    VY_CHECK(m_wpLineEditSecondLineCutLength, L"m_wpLineEditSecondLineCutLength为空");
    m_wpLineEditSecondLineCutLength->SetText(text);
}

// Turns the two picked references into model lines and passes them on with the curves. The
// references and the curves must be in the same order, since entry 0 receives `pFirst` and entry 1
// receives `pSecond`.
bool ActionChamferBehavior::OnChamfer(kort::IDocument* pDocument, const kort::NodeReferences& pickedNodeReferences,
                                      const kort::IGraphicsCurve3d* pFirst, const kort::IGraphicsCurve3d* pSecond,
                                      const kort::IGraphicsCurve3d* pThird)
{
    VY_CHECK(pDocument, L"pDocument为空", false);
    VY_CHECK(pickedNodeReferences.size() == 2, L"拾取的线应该只有两条", false);
    VY_CHECK(pFirst, L"pFirstGNode为空", false);
    VY_CHECK(pSecond, L"pSecondGNode为空", false);
    VY_CHECK(pThird, L"pThirdGNode为空", false);
    VY_CHECK(pickedNodeReferences[0], L"pickedNodeReferences.at(0)为空", false);
    VY_CHECK(pickedNodeReferences[1], L"pickedNodeReferences.at(1)为空", false);
    // The result may be null, and `ChamferModelLine` tests for that.
    const auto modelLine = [&](std::size_t index) {
        return kort::ExternalObjectOf<kort::IModelLine>(
            pDocument->GetElement(pickedNodeReferences[index]->GetElementId()));
    };
    return ChamferModelLine(modelLine(0), modelLine(1), pFirst, pSecond, pThird);
}

// Changes the existing lines in place, so they remain the same elements, and adds one new element
// for the joining piece. A false result means that some step was refused.
bool ActionChamferBehavior::ChamferModelLine(kort::IModelLine* pFirstLine, kort::IModelLine* pSecondLine,
                                             const kort::IGraphicsCurve3d* pFirst,
                                             const kort::IGraphicsCurve3d* pSecond,
                                             const kort::IGraphicsCurve3d* pThird)
{
    if (!pFirstLine || !pSecondLine || !pFirst || !pSecond || !pThird)
        return false;
    if (!SetCurve(*pFirstLine, *pFirst) || !SetCurve(*pSecondLine, *pSecond))
        return false;

    // As a copy, the joining piece has the first line's plane and parameters.
    const kort::IElement* pCopy = kort::ICopyOperator::Get()->CopyElement(*pFirstLine->GetOwnerElement());
    VY_CHECK(pCopy, L"拷贝出来的补线element为空", false);
    VY_CHECK(kort::quick_cast<kort::IGenericElement>(pCopy), L"拷贝出来的补线element不是GenericElement", false);
    auto* pPiece = kort::ExternalObjectOf<kort::IModelLine>(pCopy);
    VY_CHECK(pPiece, L"拷贝出来的补线不是IModelLine", false);
    // Up to here the copy still has the first line's shortened curve; this puts the joining curve
    // in its place.
    return SetCurve(*pPiece, *pThird);
}

// Draws the joining piece alone; the shortened lines are not part of the group. The group gets a
// clone, so the caller's curve is left as it is.
kort::OwnerPtr<kort::IGraphicsNodeGroup> ActionChamferBehavior::OnPreDrawTempGraphicsNodeGroup(
    kort::IDocument*, const kort::NodeReferences&, const kort::IGraphicsCurve3d*, const kort::IGraphicsCurve3d*,
    const kort::IGraphicsCurve3d* pThird)
{
    VY_CHECK(pThird, L"thirdGNode为空", nullptr);
    auto opGroup = kort::IGraphicsNodeGroup::Create();
    VY_CHECK(opGroup, L"opGroup为空", nullptr);
    opGroup->AddChild(pThird->Clone());
    return opGroup;
}

} // namespace vy
