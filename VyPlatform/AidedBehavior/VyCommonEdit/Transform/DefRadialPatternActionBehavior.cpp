/*
 * Supplies the panel and the copying step of the radial array. InitDynamicPanelItems shows the
 * starting values and binds TakeValue to each input, and onEvent leads to the same method, so
 * edits end up in m_values either way. Angles are in degrees on the panel and in radians in
 * m_values. RadialArrayElements works on the values passed to it, not on m_values, and creates the
 * copies in one transaction before it selects them.
 */
#include "Support/Panels.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "Transform/RadialArrayPanel.h"
#include "Transform/Turning.h"
#include "kort/Selection.h"
#include "kort/StringUtil.h"
#include "kort/TransformUtils.h"

namespace vy
{
namespace
{

const std::wstring RADIAL_CENTRE_LABEL_SPECIFY = Tr(L"指定中心");
const std::wstring RADIAL_CENTRE_LABEL_DEFAULT = Tr(L"回默认点");
const std::wstring RADIAL_MODE_LABEL_INTERVAL = Tr(L"间隔角度");
const std::wstring RADIAL_MODE_LABEL_TOTAL = Tr(L"整体角度");

// These are positions in the label lists given to the panel. Swapping the labels of a group would
// swap the meaning of the choice in TakeValue.
constexpr int FIRST_ITEM = 0;
constexpr int SECOND_ITEM = 1;
constexpr int ANGLE_DECIMALS = 3;

void SelectCopies(const kort::IDocument* pDoc, const kort::ElementIds& ids)
{
    kort::NodeReferenceSet references;
    for (const kort::ElementId id : ids)
    {
        VY_CHECK_ITEM(id.IsValid(), L"elementId invalid");
        auto opReference = kort::IGraphicsNodeReference::CreateGraphicsElementShapeReference(id);
        VY_CHECK_ITEM(opReference, L"opGnodeRef为空");
        // Must come before the insert below, which moves the reference away.
        kort::IHighlights::Get()->Add(*opReference);
        references.insert(references.end(), std::move(opReference));
    }
    kort::ISelection::Get()->ReplaceByGroup(pDoc, references);
}

} // namespace

DefRadialPatternActionBehavior::DefRadialPatternActionBehavior() : m_values(InitialRadialArrayValues()) {}

bool DefRadialPatternActionBehavior::InitDynamicPanelItems(VyActionBaseWithDynamicPanel* pAction)
{
    VY_CHECK(pAction, L"pAction为空", false);
    const auto take = std::bind_front(&DefRadialPatternActionBehavior::TakeValue, this);
    // An angle of half of MATH_PI is shown as 90 degrees. TakeValue converts back the other way.
    const double degrees = m_values.angle * 180 / kort::Constants::MATH_PI;
    // The preselected items here and in the mode group are fixed, not read from m_values. The
    // initial values therefore have to agree with them: default centre and interval mode.
    pAction->AddBoolValueInputGroup(RadialArrayInputs::CENTER, Tr(L"旋转中心"),
                                    {RADIAL_CENTRE_LABEL_SPECIFY, RADIAL_CENTRE_LABEL_DEFAULT},
                                    ruvo::GroupStyle::Exclusive, SECOND_ITEM, take);
    pAction->AddTextValueInput(RadialArrayInputs::COUNT, Tr(L"阵列个数"), std::to_wstring(m_values.count), take);
    pAction->AddBoolValueInputGroup(RadialArrayInputs::MODE, Tr(L"阵列方式"),
                                    {RADIAL_MODE_LABEL_INTERVAL, RADIAL_MODE_LABEL_TOTAL}, ruvo::GroupStyle::Exclusive,
                                    FIRST_ITEM, take);
    pAction->AddTextValueInput(RadialArrayInputs::ANGLE, Tr(L"角度"),
                               kort::StringUtil::ToWString(degrees, ANGLE_DECIMALS), take);
    return true;
}

void DefRadialPatternActionBehavior::onEvent(ruvo::INotificationCenterEventArgs* pArgs)
{
    // Events from which no changed input can be got are dropped here, because TakeValue uses its
    // argument without a null test.
    if (const ruvo::ValueInputBase* pInput = ChangedInput(pArgs))
        TakeValue(pInput);
}

void DefRadialPatternActionBehavior::TakeValue(const ruvo::ValueInputBase* pInput)
{
    using Group = ruvo::BoolValueInputGroup;
    using Text = ruvo::TextValueInput;
    switch (pInput->GetId())
    {
    case RadialArrayInputs::CENTER:
        return ReadInput<Group>(pInput, [&](int item) { m_values.useDefaultCenter = item != FIRST_ITEM; });
    case RadialArrayInputs::COUNT:
        return ReadInput<Text>(pInput, [&](const std::wstring& text) { m_values.count = ReadInteger(text); });
    case RadialArrayInputs::MODE:
        return ReadInput<Group>(pInput, [&](int item) {
            m_values.mode = item == FIRST_ITEM ? RadialArrayMode::Interval : RadialArrayMode::Total;
        });
    case RadialArrayInputs::ANGLE:
        return ReadInput<Text>(pInput, [&](const std::wstring& text) {
            // An entry of 90 becomes 0.5 times MATH_PI, the unit that RadialArrayElements works
            // with.
            m_values.angle = ReadNumber(text) / 180 * kort::Constants::MATH_PI;
        });
    default:
        return;
    }
}

std::wstring DefRadialPatternActionBehavior::GetDynamicPanelCaption()
{
    return Tr(L"径向阵列");
}

bool DefRadialPatternActionBehavior::DefinePromptMsg(std::wstring& prompt, EnRadialArrayStatus status)
{
    if (status == EnRadialArrayStatus::CenterPoint)
        prompt = Tr(L"径向阵列选中物体 - 请输入旋转中心点");
    else if (status == EnRadialArrayStatus::StartPoint)
        prompt = Tr(L"径向阵列选中物体 - 请输入旋转角度起点");
    else if (status == EnRadialArrayStatus::EndPoint)
        prompt = Tr(L"径向阵列选中物体 - 请输入旋转角度终点");
    // True for a status without a prompt of its own too. The text passed in then stays as it was.
    return true;
}

bool DefRadialPatternActionBehavior::DefineCursorType(kort::CursorType& cursorType, EnRadialArrayStatus)
{
    cursorType = kort::CursorType::Arrow;
    return true;
}

RadialArrayResult DefRadialPatternActionBehavior::RadialArrayElements(kort::IUiView* pCurrentView,
                                                                      kort::ElementIds& ids, const kort::Vector3d& axis,
                                                                      tag_InputEventReturn values)
{
    kort::IDocument* pDoc = DocumentOf(pCurrentView);
    if (!pDoc)
        return RadialArrayResult::Refused;
    const bool isTotal = values.mode == RadialArrayMode::Total;
    const bool hasNoAngle = kort::MathUtils::IsEqual(values.angle, 0, kort::Constants::DOUBLE_EPS);
    // A total angle is divided by the count less one, so a count of 1 would divide by zero. If the
    // angle is zero as well, the message about the angle is shown.
    if (hasNoAngle || (isTotal && values.count < 2))
    {
        ShowBox(L"径向阵列", hasNoAngle ? L"旋转角度为0，请重新输入！" : L"阵列个数小于2，不需要阵列");
        return RadialArrayResult::Refused;
    }

    // The work plane is looked up only if the caller gives no axis. Otherwise the pointer stays
    // empty and the given axis is used.
    const kort::OwnerPtr<kort::IPlane> opWorkPlane =
        AreSame(axis, kort::Vector3d::Zero) ? WorkPlaneOf(pCurrentView) : nullptr;
    const auto opAxis =
        kort::ILine3d::Create(values.center, opWorkPlane ? opWorkPlane->GetNormal() : axis, kort::Intervald{0.0, 1.0});
    VY_CHECK(opAxis, L"opAxis为空", RadialArrayResult::Refused);

    const auto opTransaction = BeginTransaction(pDoc, L"旋径向阵列选中物体");
    VY_CHECK(opTransaction, L"ut为空", RadialArrayResult::Refused);
    // In total mode the angle spans the whole array: 90 degrees and a count of 4 give three gaps
    // of 30 degrees. In interval mode the angle is already the step from one copy to the next.
    const double step = isTotal ? values.angle / (values.count - 1) : values.angle;
    std::wstring error;
    const kort::ElementIds copyIds =
        kort::RadialArrayUtils::CreateRadialArrayElements(pDoc, ids, *opAxis, step, values.count, &error);
    // Failure is told by the error text, not by the list of ids. The rollback comes first, so that
    // copies made before the error are gone when the message appears.
    if (!error.empty())
    {
        opTransaction->Rollback();
        NotifyAsIs(kort::NotificationType::Error, error);
        return RadialArrayResult::Refused;
    }
    opTransaction->Commit();
    // Only after the commit, so that the selection refers to copies that stay in the document.
    SelectCopies(pDoc, copyIds);
    return RadialArrayResult::Done;
}

} // namespace vy
