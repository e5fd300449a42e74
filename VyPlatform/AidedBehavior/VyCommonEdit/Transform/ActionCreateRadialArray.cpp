/*
 * Runs the radial array command: the user picks a start and an end point around a centre, and the
 * angle between them sets the turn. PickPoint starts a child action for one point and records in
 * m_status which one; OnChildActionFinished reads that status to go on, ask again or step back.
 * The centre comes from the middle of the selected elements or from a pick of its own. Panel
 * events refresh m_values and can change the centre or start the array at once with a typed angle.
 * The behaviour object creates the array and may replace the preview.
 */
#include "Support/Picks.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "Transform/RadialArrayPanel.h"
#include "Transform/Turning.h"
#include "kort/ElementPosition.h"
#include "kort/ElementShapes.h"
#include "kort/GeometryAlgorithms.h"
#include "kort/InputDialog.h"
#include "vy/ElementUtils.h"

namespace vy
{
namespace
{

constexpr double CENTRE_MARK_RADIUS = 200;
constexpr double SPOKE_OVERSHOOT = 1000;

/// It always has a behaviour: the default one, unless the host gives another.
class ActionCreateRadialArray final : public VyActionBaseWithDynamicPanel, public kort::IActionInputEventHandler
{
public:
    ~ActionCreateRadialArray() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    void ActionCancelled() override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;
    bool InitDynamicPanelItems() override { return m_opBehavior->InitDynamicPanelItems(this); }
    std::wstring GetDynamicPanelCaption() override { return m_opBehavior->GetDynamicPanelCaption(); }
    void OnPostProcess() override { m_opBehavior->OnPostProcess(); }
    void onEvent(ruvo::INotificationCenterEventArgs* pArgs) override;
    void On(kort::IActionInputEventArgs* pArgs) override;

    void SetRadialPatternBehavior(kort::OwnerPtr<IActionRadialPatternBehavior> opBehavior);

private:
    bool CalcDefaultRotateCenter();
    void EnterGettingCenterPointState() { PickPoint(EnRadialArrayStatus::CenterPoint, m_values.center); }
    // The member is handed over by reference because the pick goes on after this call returns; the
    // point is read from it in OnChildActionFinished.
    void EnterGettingStartPointState() { PickPoint(EnRadialArrayStatus::StartPoint, m_startPoint); }
    void EnterGettingEndPointState() { PickPoint(EnRadialArrayStatus::EndPoint, m_endPoint); }
    void PickPoint(EnRadialArrayStatus status, kort::Vector3d& point);
    void StepBack();
    void ArrayByPickedPoints(kort::IUiView* pCurrentView);
    /// Ends the command, or asks for a start point again.
    void Array(kort::IUiView* pCurrentView, const kort::Vector3d& axis);
    void Finish();
    void UpdateTempGRep(kort::IUiView* pCurrentView, const kort::Vector3d& point);
    static kort::Vector3d AdjustRotationAnglePoint(const kort::IUiView* pCurrentView, const kort::Vector3d& point)
    {
        return OnWorkPlane(pCurrentView, point);
    }
    static kort::Vector3d GetWorkPlaneNormal(const kort::IUiView* pCurrentView);

    EnRadialArrayStatus m_status = EnRadialArrayStatus::None;
    // Shared by the point picks and read when the child action ends, to tell a cancelled pick from
    // a finished one.
    bool m_isCancelled = false;
    kort::Vector3d m_startPoint;
    kort::Vector3d m_endPoint;
    // The selected elements that passed CanBeArrayed, gathered by CalcDefaultRotateCenter and
    // handed to the behaviour in Array.
    kort::ElementIds m_elementIds;
    // Set once in InitAction and not updated on a change of view, so it may differ from the view
    // that a child action reports.
    kort::IUiView* m_pCurrentView = nullptr;
    std::vector<kort::Vector3d> m_pickedPoints;
    /// The panel's values, with the command's own centre.
    tag_InputEventReturn m_values = InitialRadialArrayValues();
    kort::OwnerPtr<IActionRadialPatternBehavior> m_opBehavior = kort::MakeOwner<DefRadialPatternActionBehavior>();
};

bool CanBeArrayed(const kort::IElement* pElement)
{
    const kort::IElementTransformationComponent* pTransformation =
        pElement ? pElement->GetTransformationComponent() : nullptr;
    // A child element of a composite is refused even if its own transformation component would
    // allow an array.
    return !ElementUtils::IsCompositeComponentsChildElement(pElement) && pTransformation &&
           pTransformation->CanBeArrayed(nullptr);
}

// The model shape's own graphics give the box where there are some. Otherwise the element is
// measured by the shape it creates for this view, and without that the answer is a default box,
// which the caller must be ready for.
kort::Box3d BoxOf(const kort::IElement& element, const kort::IModelView& view)
{
    VY_CHECK(element.GetModelShape(), L"curEle->GetElementModelShape()为空", {});
    if (const kort::IGraphicsElementShape* pShape = element.GetModelShape()->GetGraphicsShape())
        return pShape->GetBox();
    const kort::IViewSpecificShapeComponent* pInView = element.GetViewSpecificShapeComponent();
    const auto opShape = pInView ? pInView->CreateShape(&view) : nullptr;
    return opShape ? opShape->GetBox() : kort::Box3d();
}

ActionCreateRadialArray::~ActionCreateRadialArray()
{
    m_opBehavior->OnDestroyAction();
    VY_CHECK(m_pCurrentView, L"m_pCurrentView为空");
    // Arrow is the preset that holds if the behaviour leaves the cursor type alone.
    kort::CursorType cursorType = kort::CursorType::Arrow;
    m_opBehavior->DefineCursorType(cursorType, m_status);
    SetCursorType(cursorType);
}

void ActionCreateRadialArray::SetRadialPatternBehavior(kort::OwnerPtr<IActionRadialPatternBehavior> opBehavior)
{
    // Null is ignored and the default stays, since the methods here call through m_opBehavior
    // without a check.
    if (opBehavior)
        m_opBehavior = std::move(opBehavior);
}

void ActionCreateRadialArray::InitAction(kort::IUiView* pCurrentView)
{
    m_pCurrentView = pCurrentView;
    // A behaviour that answers true takes over the preparation: CalcDefaultRotateCenter is then
    // skipped, so the element list and the centre keep their initial values at this point.
    // Otherwise the command ends unless elements and a work plane are found.
    if (!m_opBehavior->OnInitAction(pCurrentView) && !CalcDefaultRotateCenter())
        return Finish();
    InitDynamicPanel();
    EnterGettingStartPointState();
}

void ActionCreateRadialArray::ActionCancelled()
{
    VyActionBaseWithDynamicPanel::ActionCancelled();
    CleanupTempGraphicsShape();
}

void ActionCreateRadialArray::Finish()
{
    CleanupTempGraphicsShape();
    MarkFinishStatus(kort::FinishStatus::Done);
    UpdateView();
}

// Gathers the elements and puts the centre at the middle of their joined boxes, projected onto the
// work plane. Boxes from (0,0,0) to (100,100,300) and from (300,0,0) to (400,100,300) join to the
// middle (200,50,150), which on the plane z = 0 becomes (200,50,0).
bool ActionCreateRadialArray::CalcDefaultRotateCenter()
{
    VY_CHECK(m_pCurrentView, L"m_pCurrentView为空", false);
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = WorkPlaneOf(m_pCurrentView);
    if (!opWorkPlane)
        return false;
    VY_CHECK(GetDoc(), L"pDoc为空", false);

    // The method runs again when the panel goes back to the default centre, so the list must start
    // empty or its elements would be entered twice.
    m_elementIds.clear();
    kort::Box3d box;
    for (const auto& opReference : Selection())
    {
        VY_CHECK_ITEM(opReference, L"item为空");
        if (const kort::IElement* pElement = GetDoc()->GetElement(opReference->GetElementId()); CanBeArrayed(pElement))
        {
            m_elementIds.push_back(pElement->GetId());
            box.MergeBox(BoxOf(*pElement, *m_pCurrentView->GetModelView()));
        }
    }
    if (m_elementIds.empty())
    {
        if (Selection().empty())
            Notify(kort::NotificationType::Hint, L"请先选中对象，再进行环阵操作。");
        else
            Notify(kort::NotificationType::Error, L"选择集中没有可环阵的对象，请重新选择！");
        MarkFinishStatus(kort::FinishStatus::Done);
        return false;
    }

    const auto opPlane = kort::IGraphicsPlane::CreateByNormal(opWorkPlane->GetOrigin(), opWorkPlane->GetNormal());
    // The elements are known by now, so the answer is true even without a plane; the centre then
    // keeps its former value.
    VY_CHECK(opPlane, L"planeForProjection为空", true);
    // Elements that show nothing in this view have no middle.
    if (!box.IsEmpty())
        m_values.center = kort::AlgorithmProject::Project(box.GetCenter(), *opPlane);
    return true;
}

void ActionCreateRadialArray::PickPoint(EnRadialArrayStatus status, kort::Vector3d& point)
{
    m_status = status;
    VY_CHECK(m_pCurrentView, L"m_pCurrentView为空");
    m_opBehavior->OnEnterGettingPointState(m_pCurrentView, status);
    std::wstring prompt;
    m_opBehavior->DefinePromptMsg(prompt, status);
    SetPromptMessage(prompt);
    // Picking the centre needs neither preview nor reference point: UpdateTempGRep draws nothing
    // in this state, and the centre is just what is being sought.
    if (status == EnRadialArrayStatus::CenterPoint)
        return StartChildAction(PickOnePoint(point, m_isCancelled, m_pickedPoints));

    auto opPick = PickOnePoint(point, m_isCancelled, m_pickedPoints,
                               [this](kort::IUiView* pView, const kort::Vector3d& cursor, const kort::Vector3d&) {
                                   UpdateTempGRep(pView, cursor);
                                   UpdateView();
                               });
    VY_CHECK(opPick, L"oPickAction为空");
    opPick->SetReferencePoint(m_values.center);
    StartChildAction(std::move(opPick));
}

void ActionCreateRadialArray::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    // No pick has been started yet, so there is no point to evaluate.
    if (m_status == EnRadialArrayStatus::None)
        return;
    if (m_isCancelled)
        return StepBack();
    if (m_status == EnRadialArrayStatus::CenterPoint)
        return EnterGettingStartPointState();

    if (m_status == EnRadialArrayStatus::StartPoint)
    {
        // A start point on the centre gives no direction to measure an angle from. With both at
        // (200,50,0) the point is refused and asked for again.
        if (!AreSame(m_startPoint, m_values.center))
            return EnterGettingEndPointState();
        Notify(kort::NotificationType::Hint, L"中心点和角度起始点重合。");
        DropLast(m_pickedPoints);
        return EnterGettingStartPointState();
    }

    if (!RefuseEndPoint(m_values.center, m_startPoint, m_endPoint))
        return ArrayByPickedPoints(pCurrentView);
    DropLast(m_pickedPoints);
    EnterGettingEndPointState();
}

// Goes back by one pick. From the end point it returns to the start point, and from there to the
// centre if the user picked that. With a default centre there is no earlier pick, so cancelling
// the start point ends the command, as cancelling the centre does.
void ActionCreateRadialArray::StepBack()
{
    if (m_status == EnRadialArrayStatus::CenterPoint ||
        (m_status == EnRadialArrayStatus::StartPoint && m_values.useDefaultCenter))
    {
        m_elementIds.clear();
        return Finish();
    }
    CleanupTempGraphicsShape();
    // The point of the step gone back to will be picked anew, so its old entry must not stay in
    // the list.
    DropLast(m_pickedPoints);
    if (m_status == EnRadialArrayStatus::StartPoint)
        EnterGettingCenterPointState();
    else
        EnterGettingStartPointState();
    UpdateView();
}

void ActionCreateRadialArray::ArrayByPickedPoints(kort::IUiView* pCurrentView)
{
    // The centre is on the work plane already, unless the view was switched after it was found.
    const auto flat = [&](const kort::Vector3d& point) { return AdjustRotationAnglePoint(pCurrentView, point); };
    const Turn turn = TurnBetween(flat(m_values.center), flat(m_startPoint), flat(m_endPoint));
    // Mode and count are read fresh from the panel, while the angle comes from the picked points
    // and replaces the panel's. The centre in m_values stays untouched.
    const tag_InputEventReturn panel = m_opBehavior->GetDefineConfigRPB();
    m_values.mode = panel.mode;
    m_values.count = panel.count;
    m_values.angle = turn.angle;
    // Cleared before Array, which may ask for a start point again and then needs to begin with an
    // empty list.
    m_pickedPoints.clear();
    Array(pCurrentView, turn.axis);
}

void ActionCreateRadialArray::Array(kort::IUiView* pCurrentView, const kort::Vector3d& axis)
{
    // Any result but Done keeps the elements and the centre, so the user can try other points
    // without starting over.
    if (m_opBehavior->RadialArrayElements(pCurrentView, m_elementIds, axis, m_values) != RadialArrayResult::Done)
        return EnterGettingStartPointState();
    Finish();
    m_opBehavior->OnActionFinished(pCurrentView);
}

void ActionCreateRadialArray::onEvent(ruvo::INotificationCenterEventArgs* pArgs)
{
    // The behaviour has to handle the event first, since its values are read right after.
    m_opBehavior->onEvent(pArgs);
    // The assignment below overwrites the whole structure, so the command's own centre is saved
    // and put back. Without this a centre at (200,50,0) would give way to whatever the panel's
    // values hold.
    const kort::Vector3d center = m_values.center;
    m_values = m_opBehavior->GetDefineConfigRPB();
    m_values.center = center;

    const ruvo::ValueInputBase* pInput = ChangedInput(pArgs);
    if (pInput && pInput->GetId() == RadialArrayInputs::CENTER)
    {
        // The running pick was started for the old kind of centre and has to go before another one
        // starts.
        CancelChildAction();
        if (m_values.useDefaultCenter)
        {
            CalcDefaultRotateCenter();
            EnterGettingStartPointState();
        }
        else
        {
            EnterGettingCenterPointState();
        }
        CleanupTempGraphicsShape();
    }
    else if (pInput && pInput->GetId() == RadialArrayInputs::ANGLE && m_pCurrentView)
    {
        // A changed angle needs no picked points: m_values already holds it from the panel, and
        // the work plane's normal serves as the axis.
        Array(m_pCurrentView, GetWorkPlaneNormal(m_pCurrentView));
    }
}

/// The command has no input dialog, so that there is nothing in such an event to act on.
void ActionCreateRadialArray::On(kort::IActionInputEventArgs* pArgs)
{
    VY_CHECK(m_pCurrentView, L"m_pCurrentView为空");
    VY_CHECK(pArgs, L"pArgs为空");
}

void ActionCreateRadialArray::UpdateTempGRep(kort::IUiView* pCurrentView, const kort::Vector3d& point)
{
    CleanupTempGraphicsShape();
    const bool isStart = m_status == EnRadialArrayStatus::StartPoint;
    // The camera doubles as the condition for drawing: outside the start and end states it stays
    // null without a warning, and only the old preview is removed.
    const kort::ICamera* pCamera =
        isStart || m_status == EnRadialArrayStatus::EndPoint ? CameraOf(pCurrentView) : nullptr;
    if (!pCamera)
        return;

    auto opGroup = kort::IGraphicsNodeGroup::Create();
    // True means that the behaviour has put its own preview into the group, and the default one is
    // skipped. The group goes through the behaviour's hands, so it is checked again before it is
    // used.
    if (!m_opBehavior->GetPreviewGRepOnPickPointUpdated(m_status, pCurrentView, point, opGroup))
    {
        VY_CHECK(opGroup, L"upGpGRep为空");
        // Centre and cursor are both brought onto the work plane, so that the preview shows the
        // angle as ArrayByPickedPoints will measure it, and not one tilted by a snapped point
        // above the plane.
        const kort::Vector3d center = AdjustRotationAnglePoint(pCurrentView, m_values.center);
        const kort::Vector3d cursor = AdjustRotationAnglePoint(pCurrentView, point);
        auto opCenterPoint = kort::IGraphicsPoint::Create(center, kort::PointStyle::Cross);
        VY_CHECK(opCenterPoint, L"centerPoint为空");
        opGroup->AddChild(CentreMark(*pCamera, center, CENTRE_MARK_RADIUS));
        opGroup->AddChild(std::move(opCenterPoint));
        // With the start point still open there is one direction to show; after it, the angle from
        // the start point to the cursor.
        opGroup->AddChild(isStart ? Spoke(center, cursor, SPOKE_OVERSHOOT)
                                  : AngleDimension(pCurrentView, center,
                                                   AdjustRotationAnglePoint(pCurrentView, m_startPoint), cursor));
    }
    DrawTempGraphicsNodeGroup(std::move(opGroup));
}

kort::Vector3d ActionCreateRadialArray::GetWorkPlaneNormal(const kort::IUiView* pCurrentView)
{
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = WorkPlaneOf(pCurrentView);
    // Without a work plane the turn is about the vertical axis.
    return opWorkPlane ? opWorkPlane->GetNormal() : kort::Vector3d::UnitZ;
}

} // namespace

kort::OwnerPtr<kort::IAction> ActionRadialPatternCreator::Create(kort::OwnerPtr<ActionRadialPatternInput> opInput)
{
    VY_CHECK(opInput, L"opInput为空", nullptr);
    auto opAction = kort::MakeOwner<ActionCreateRadialArray>();
    opAction->SetRadialPatternBehavior(opInput->GetRadialPatternBehavior());
    return opAction;
}

} // namespace vy
