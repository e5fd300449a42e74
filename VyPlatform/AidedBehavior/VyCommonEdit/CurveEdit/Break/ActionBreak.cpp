#include "VyCommonEdit/ActionBreak.h"

#include "CurveEdit/Break/BreakSnapping.h"
#include "Framework/Announce.h"
#include "Support/CategoryGroupLabels.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "kort/ElementPosition.h"
#include "kort/GeometryAlgorithms.h"
#include "kort/JoinUtils.h"
#include "vy/BreakBehaviors.h"
#include "vy/ElementKinds.h"
#include "vy/ElementUtils.h"

#include <optional>

namespace vy
{
namespace
{

/// Where elements meet, the snap is on several of them: the first runs through, and is the one to break.
const kort::ISnap& SnapOnOneElement(const kort::ISnap& snap)
{
    if (const auto* pCombined = kort::quick_cast<kort::ICombinedSnap>(&snap))
    {
        for (const auto& opSnap : pCombined->GetSnaps())
        {
            VY_CHECK_ITEM(opSnap, L"snap为空");
            if (opSnap->GetSnapType() == kort::SnapType::OnCurve || opSnap->GetSnapType() == kort::SnapType::OnFace)
                return *opSnap;
        }
    }
    return snap;
}

/// The line through the picked point along the work plane's normal: the element may lie at any height.
kort::OwnerPtr<kort::ILine3d> CreatePickLine(const kort::Vector3d& point)
{
    const kort::IModelView* pModelView = kort::UiDocumentViewUtils::GetCurrentModelView();
    VY_CHECK(pModelView, L"获得当前ModelView失败", nullptr);
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = pModelView->GetWorkPlane();
    VY_CHECK(opWorkPlane, L"modelView->GetWorkPlane()为空", nullptr);
    VY_CHECK(opWorkPlane->GetNormal().IsValid(), L"获得当前工作平面的法向量失败", nullptr);
    auto opLine = kort::ILine3d::Create(point, opWorkPlane->GetNormal(),
                                        {kort::Constants::MATH_NEGINFINITY, kort::Constants::MATH_INFINITY});
    VY_CHECK(opLine, L"创建直线失败！", nullptr);
    return opLine;
}

bool IsPlacedOtherThanByCurve(const kort::IElement& element)
{
    const kort::IElementPosition* pPosition = element.GetPosition();
    return pPosition && !kort::quick_cast<kort::IPositionCurve2d>(pPosition->GetPositionGeometry());
}

std::optional<kort::Vector3d> FindBreakPoint(const kort::IElement& element, const kort::ILine3d& pickLine)
{
    std::vector<kort::Coordinate3d> points;
    if (const kort::IElementPosition* pPosition = element.GetPosition())
        points = pPosition->GetLocationPoints();
    kort::OwnerPtr<kort::ICurve3d> opCurve;
    if (points.size() == 2)
        opCurve = kort::ILine3d::Create(points[0].GetOrigin(), points[1].GetOrigin());
    else if (points.size() == 3)
        opCurve = kort::IArc3d::Create(points[0].GetOrigin(), points[1].GetOrigin(), points[2].GetOrigin());
    VY_CHECK(opCurve, L"请添加相应曲线转换", std::nullopt);

    kort::Vector3d point;
    kort::AlgorithmMinimalDistance::Calculate(pickLine, *opCurve, point);
    return point;
}

kort::OwnerPtr<kort::IElementBreakBehavior> BreakBehaviorFor(const kort::UniIdentity& topCategory)
{
    if (topCategory == BuiltIn::BICU_STRUCTURE_WALL)
        return kort::MakeOwner<StructureGradientWallBreakBehavior>();
    if (IsOneOf(topCategory, BuiltIn::BICU_STRUCTURE_BEAM, BuiltIn::BICU_BASIC_BEAM))
        return kort::MakeOwner<StructureBeamBreakBehavior>();
    return kort::MakeOwner<StructureInstanceBreakBehavior>();
}

bool RegenerateStrips(kort::IDocument& doc, kort::ElementId motherId, kort::ElementId newChildId)
{
    const kort::IElement* pNewElement = doc.GetElement(newChildId);
    VY_CHECK(pNewElement, L"pNewElement为空", false);
    const auto opStrip = VyPostPouredStrip::Get(kort::quick_cast<kort::IInstance>(pNewElement));
    VY_CHECK(opStrip, L"pPostChild为空", false);
    const kort::Platform* pPlatform = kort::Platform::GetPlatform();
    VY_CHECK(pPlatform, L"pPlatform为空", false);

    if (kort::IModifyJoinRelationship* pJoins = pPlatform->GetModifyJoinRelationship())
        pJoins->RebuildJoins(&doc, opStrip->GetMotherId());
    doc.GetRegenerator()->Regenerate(motherId);
    doc.GetRegenerator()->Regenerate(opStrip->GetMotherId());
    return true;
}

} // namespace

ActionBreak::ActionBreak() = default;

ActionBreak::~ActionBreak()
{
    CleanupTempGraphicsShape();
}

void ActionBreak::InitAction(kort::IUiView*)
{
    VY_CHECK(GetDoc(), L"pDbDoc指针为空");
    ClearSelectionAndHighlights(GetDoc());
    m_opPickFilter = kort::MakeOwner<BreakPickFilterForLocalSnap>(GetDoc());
    EnterPickBreakPointState();
}

void ActionBreak::EnterPickBreakPointState()
{
    m_isPickEnded = false;
    SetPromptMessage(Tr(L"选择打断点位置"));
    SetCursorType(kort::CursorType::Break);
    m_opSnap.reset();

    const kort::PickPointExchangeData data{
        .pPoint = &m_pickedPoint, .pIsPickEnded = &m_isPickEnded, .pPoints = &m_pickedPoints, .pSnap = &m_opSnap};
    auto opPick = kort::IPickPointAction::Create(data, {}, kort::PickFinishedMode::OnButtonDown);
    VY_CHECK(opPick, L"upPickPointAction为空");
    VY_CHECK(opPick->GetSnapContext(), L"pContext为空");

    // Snapping to ends turns a click just beside one into a refusal, where it would leave a sliver.
    kort::SnapContext context = *opPick->GetSnapContext();
    context.settings.Reset();
    context.settings.endPoints = context.settings.intersections = context.settings.nearest = true;
    m_opSnapPreprocessor = kort::MakeOwner<VyBreakActionPreprocessor>();
    context.wpPreprocessor = m_opSnapPreprocessor.get();
    context.wpFilter = m_opPickFilter.get();
    opPick->SetSnapContext(context);

    opPick->SetCursorType(GetCursorType());
    StartChildAction(std::move(opPick));
}

void ActionBreak::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    if (m_isPickEnded)
    {
        CleanupTempGraphicsShape();
        return MarkFinishStatus(kort::FinishStatus::Done);
    }
    BreakElement();
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    VY_CHECK(pCurrentView->GetCanvas(), L"pCanvas为空");
    pCurrentView->GetCanvas()->Refresh();
    EnterPickBreakPointState();
}

void ActionBreak::BreakElement() const
{
    kort::IDocument* pDoc = GetDoc();
    VY_CHECK(pDoc, L"pDoc为空");
    VY_CHECK(m_opSnap, L"pSnap为空");
    const kort::ISnap& snap = SnapOnOneElement(*m_opSnap);
    const kort::NodeReferences& references = snap.GetNodeReferences();
    VY_CHECK(!references.empty(), L"选择集为空");
    VY_CHECK(references.front(), L"(*nodeReferences.begin())为空");
    const kort::ElementId id = references.front()->GetElementId();

    // The picked point lies on the work plane. The snap's still tells the front of an arc from its back.
    const kort::OwnerPtr<kort::ILine3d> opPickLine = CreatePickLine(snap.GetPoint());
    if (!opPickLine || BreakPostPouredStript(pDoc, id, opPickLine.get()))
        return;
    if (!IsCanBeBreak(pDoc, id))
        return Notify(kort::NotificationType::Error, L"不支持打断");

    const kort::IElement* pElement = pDoc->GetElement(id);
    VY_CHECK(pElement, L"pBreakElement为空");
    VY_CHECK(!IsPlacedOtherThanByCurve(*pElement), L"pBreakElement不适用于打断");
    const std::optional<kort::Vector3d> point = FindBreakPoint(*pElement, *opPickLine);
    if (!point)
        return;

    const auto opTransaction = BeginTransaction(pDoc, L"打断");
    VY_CHECK(opTransaction, L"ut为空");
    VY_CHECK(pElement->GetBasicInformation(), L"pBasicInformation为空");
    const kort::BreakElementResult result =
        kort::BreakUtils::BreakElement(pDoc, id, *point, *BreakBehaviorFor(TopCategoryOf(*pElement)));
    if (!result.newElementId.IsValid())
        NotifyAsIs(kort::NotificationType::Error, result.message);
    // Listeners hear of a refused break too, and may rely on that.
    Announce(pDoc, VyCommonEditType::Break);
    opTransaction->Commit();
}

bool ActionBreak::BreakPostPouredStript(kort::IDocument* pDoc, kort::ElementId id, kort::ILine3d* pPickLine) const
{
    VY_CHECK(pDoc, L"pDoc为空", false);
    const kort::IElement* pElement = pDoc->GetElement(id);
    VY_CHECK(pElement, L"pBreakElement为空", false);
    if (!VyPostPouredStripUtils::IsPostPouredStripMother(pElement))
        return false;
    const kort::IInstance* pChild = IVyPostPouredStripMother::Get(pElement)->GetChildInstance();
    VY_CHECK(pChild, L"pInstance为空", false);
    VY_CHECK(pChild->GetId().IsValid(), L"breakid无效", false);
    VY_CHECK(!IsPlacedOtherThanByCurve(*pChild), L"pBreakElement不适用于打断", false);
    const std::optional<kort::Vector3d> point = FindBreakPoint(*pChild, *pPickLine);
    if (!point)
        return true; // The click is dealt with: the mother must not be broken in the strip's place.

    const auto opTransaction = BeginTransaction(pDoc, L"打断");
    VY_CHECK(opTransaction, L"ut为空", false);
    VY_CHECK(pChild->GetBasicInformation(), L"pBasicInformation为空", false);
    const kort::BreakElementResult result =
        kort::BreakUtils::BreakElement(pDoc, pChild->GetId(), *point, VyPostPouredStripBreakBehavior());
    if (!result.newElementId.IsValid())
        NotifyAsIs(kort::NotificationType::Error, result.message);
    else if (!RegenerateStrips(*pDoc, id, result.newElementId))
        return false;
    opTransaction->Commit();
    return true;
}

bool ActionBreak::IsCanBeBreak(kort::IDocument* pDoc, kort::ElementId id) const
{
    VY_CHECK(pDoc, L"pDoc为空", false);
    const kort::IElement* pElement = pDoc->GetElement(id);
    VY_CHECK(pElement, L"pBreakElement为空", false);
    if (!kort::quick_cast<kort::IGenericElement>(pElement))
        return true;

    const kort::UniIdentity& category = CategoryOf(*pElement);
    if (IsOneOf(category, Tarvik::BICU_STAIR_STEP, Tarvik::VY_DRAWING_RAMP_LANDING, Tarvik::VY_DRAWING_RAMP_SEGMENT))
        return false;
    if (category == BuiltIn::BICU_MODEL_LINE && IsCurveClosed(pElement))
        return false;
    return !IsAnnotationCategory(TopCategoryOf(*pElement));
}

} // namespace vy
