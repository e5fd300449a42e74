/*
 * Runs an interactive command that trims or extends one element after another against a single
 * picked boundary. InitAction starts the boundary pick, and when a child pick finishes, control
 * comes back to OnChildActionFinished, which uses m_status to choose between taking the boundary
 * and trimming an element. The boundary reference from the first step stays in
 * m_boundaryReferences while the element step repeats. Its shape on the work plane is held in
 * m_opBoundaryNode and worked out again before a preview or a trim uses it. m_tempStyleId names a
 * style element living in the document, so it has to be deleted when the boundary is replaced or
 * the command ends.
 */
#include "VyCommonEdit/ActionTrimMultiElement.h"

#include "CurveEdit/Trim/TrimPickFilters.h"
#include "Framework/Announce.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "Support/Text.h"
#include "Support/Views.h"
#include "kort/ElementPosition.h"
#include "kort/GraphicsStyle.h"
#include "kort/Selection.h"
#include "kort/TrimUtils.h"
#include "vy/GraphicsNodeIdSetter.h"
#include "vy/Joins.h"

namespace vy
{
namespace
{

/// A transient style of bold magenta lines.
const kort::IGraphicsStyle* CreateOutlineStyle(kort::IDocument* pDoc)
{
    constexpr double WIDTH = 3.0;
    const auto opStyleData = kort::IGraphicsStyleData::Create();
    VY_CHECK(opStyleData, L"opStyleData为空", nullptr);
    // Projection and section get the same data, so the outline looks the same whether or not the
    // view cuts the face.
    opStyleData->projection = opStyleData->section = {.lineColor = kort::Color::Magenta,
                                                      .faceColor = kort::Color::Magenta,
                                                      .lineType = L"实线 (StraightLine)",
                                                      .lineWidth = WIDTH,
                                                      .widthMode = kort::LineWidthMode::Pixels};
    opStyleData->pointSize = WIDTH;

    // The document holds the new style. The caller keeps its id alone, and
    // RemoveHightlightTempStyle later deletes the element through that id.
    kort::IGraphicsStyle* pStyle = kort::IGraphicsStyle::Create(pDoc, kort::CreationOption::Transient);
    VY_CHECK(pStyle, L"m_pTempStyle为空", nullptr);
    pStyle->SetStyleData(*opStyleData);
    return pStyle;
}

// Copies the edge curves of the face into one temporary shape. The transform and the style are
// applied to the clones, so the geometry of the model element stays as it was.
kort::OwnerPtr<kort::IGraphicsElementShape> CreateOutline(const kort::IGraphicsBRepFace& face,
                                                          const kort::Matrix4d& transform, kort::ElementId styleId)
{
    auto opShape = kort::IGraphicsElementShape::Create(kort::RenderLayer::Temporary);
    VY_CHECK(opShape, L"opGRep为空", nullptr);
    // Bound to the shape itself and not to opShape, so it stays valid when the pointer is moved
    // out on return. Its destructor runs after the return value has been made.
    const VyIGraphicsNodeIdSetter numbering(*opShape);
    for (const kort::IGraphicsBRepEdge* pEdge : face.GetEdges())
    {
        VY_CHECK_ITEM(pEdge, L"pEdge为空");
        VY_CHECK_ITEM(pEdge->GetEdgeCurve(), L"pEdgeCurve为空");
        kort::OwnerPtr<kort::IGraphicsNode> opCurve = pEdge->GetEdgeCurve()->Clone();
        opCurve->Transform(transform);
        opCurve->SetGraphicsStyleId(styleId);
        opShape->AddChild(std::move(opCurve));
    }
    return opShape;
}

} // namespace

ActionTrimMultiElement::ActionTrimMultiElement() = default;

ActionTrimMultiElement::~ActionTrimMultiElement()
{
    CleanupTempGraphicsShape();
    // Another command may have ended this one.
    RemoveHightlightTempStyle();
}

// Takes ownership of the behavior, which then supplies the filters for both picks. Null is ignored
// and leaves the present behavior in place. A filter is made when its pick state is entered, so
// the behavior must be set before InitAction to affect the first boundary pick.
void ActionTrimMultiElement::SetTrimMultiElementBehavior(kort::OwnerPtr<IActionTrimMultiElementBehavior> opBehavior)
{
    if (opBehavior)
        m_opBehavior = std::move(opBehavior);
}

void ActionTrimMultiElement::InitAction(kort::IUiView*)
{
    VY_CHECK(GetDoc(), L"Document为空");
    ClearSelectionAndHighlights(GetDoc());
    EnterPickBoundaryState();
}

void ActionTrimMultiElement::EnterPickBoundaryState()
{
    // The status is set before anything else because the prompt and the default filter are made
    // from it, and OnChildActionFinished reads it when the pick comes back.
    m_status = EnTrimMultiEleStatus::PickBoundary;
    OnSetPromptMsg(m_status);
    OnSetCursorType(m_status);

    auto opFilter = m_opBehavior ? m_opBehavior->CreateBoundaryPickFilter(GetDoc())
                                 : kort::MakeOwner<TrimMultiElementPickFilter>(GetDoc(), m_status);
    // No preview callback is given here, since a trimmed curve can't be worked out until there is
    // a boundary.
    StartChildAction(PickOneNode(m_boundaryReferences, m_isPickEnded, std::move(opFilter), NodePickOption(*this)));
}

// Entered once after the boundary pick and again after each element pick. The boundary references,
// node and pick point are left alone, so one boundary serves many elements.
void ActionTrimMultiElement::EnterPickElementState()
{
    m_status = EnTrimMultiEleStatus::PickElement;
    OnSetPromptMsg(m_status);
    OnSetCursorType(m_status);

    kort::OwnerPtr<kort::IPickFilter> opFilter;
    if (m_opBehavior)
    {
        opFilter = m_opBehavior->CreateElementPickFilter(GetDoc(), m_boundaryReferences);
    }
    else
    {
        VY_CHECK(FirstOf(m_boundaryReferences), L"拾取到的m_nodeReferencesboundary数量不为2");
        // Held under its own type at first, because SetBoundary has to be called before the filter
        // is moved into the general IPickFilter pointer.
        auto opOwnFilter = kort::MakeOwner<TrimMultiElementPickFilter>(GetDoc(), m_status);
        VY_CHECK(opOwnFilter, L"upTrimMultiElePickFilter为空");
        opOwnFilter->SetBoundary(*m_boundaryReferences.front(), m_boundaryPoint);
        opFilter = std::move(opOwnFilter);
    }
    // The callback holds a bare pointer to this command, so the child action must not call it
    // after the command has been destroyed.
    StartChildAction(PickOneNode(m_elementReferences, m_isPickEnded, std::move(opFilter),
                                 NodePickOption(*this, std::bind_front(&ActionTrimMultiElement::OnTempDraw, this))));
}

void ActionTrimMultiElement::OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput&)
{
    // The preview goes first, on every path, so that no temporary curve stays on screen beside the
    // trimmed element or after the command has ended.
    CleanupTempGraphicsShape();
    // Tested before the pick states, so ending the pick closes the command in either step. It does
    // not lead back from the element step to the boundary step.
    if (m_isPickEnded || m_status == EnTrimMultiEleStatus::NotStarted)
    {
        RemoveHightlightTempStyle();
        MarkFinishStatus(kort::FinishStatus::Done);
    }
    else if (m_status == EnTrimMultiEleStatus::PickBoundary)
    {
        OnBoundaryPicked(pCurrentView);
    }
    else
    {
        OnElementPicked(pCurrentView);
    }
}

// Decides whether the picked boundary will do. An element that is not an instance goes straight on
// to the element pick, as does an instance with two location points. An instance with one location
// point goes on if a graphics node, such as a face, was picked. If it was picked as a whole, the
// boundary is asked for again.
void ActionTrimMultiElement::OnBoundaryPicked(kort::IUiView* pCurrentView)
{
    const kort::IGraphicsNodeReference* pBoundary = FirstSetOf(m_boundaryReferences);
    if (!pBoundary)
        return MarkFinishStatus(kort::FinishStatus::Done);
    if (!TakeBoundary(pCurrentView, *pBoundary))
        return;

    const auto* pInstance = kort::quick_cast<kort::IInstance>(GetDoc()->GetElement(pBoundary->GetElementId()));
    if (!pInstance)
    {
        EnterPickElementState();
    }
    else if (const kort::IElementPosition* pPosition = pInstance->GetPosition())
    {
        // A column bounds with one of its faces or edges, but not as a whole.
        if (pPosition->GetLocationPoints().size() == 1 && !pBoundary->GetGraphicsNode())
            EnterPickBoundaryState();
        else
            EnterPickElementState();
    }
    // This ends the command only when no further pick was started.
    MarkFinishStatus(kort::FinishStatus::Done);
}

// Works out the boundary on the work plane before touching any member, so when that fails the
// earlier boundary, its point and its style are all still in place.
bool ActionTrimMultiElement::TakeBoundary(kort::IUiView* pCurrentView, const kort::IGraphicsNodeReference& boundary)
{
    VY_CHECK(GetDoc(), L"文档为空", false);
    VY_CHECK(pCurrentView, L"pCurrentView为空", false);
    VY_CHECK(pCurrentView->GetModelView(), L"pCurrentView->GetModelView()为空", false);
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = WorkPlaneOf(pCurrentView);
    auto opNode = opWorkPlane ? kort::TrimUtils::calcNodeRefBoundary(GetDoc(), *opWorkPlane, boundary) : nullptr;
    if (!opNode)
        return false;

    // Must come before HightLightSelectedFace, which overwrites m_tempStyleId. In the other order
    // the id of the old style would be lost and its element would stay in the document.
    RemoveHightlightTempStyle();
    HightLightSelectedFace(pCurrentView, boundary);
    m_opBoundaryNode = std::move(opNode);
    // Stored apart from the node because FindBoundaryAgain replaces the node, while the point must
    // remain where the user clicked.
    m_boundaryPoint = boundary.GetPickPoint();
    return true;
}

// Trims if something was picked and then asks for the next element in either case, so an empty
// pick or a refused trim does not end the command.
void ActionTrimMultiElement::OnElementPicked(kort::IUiView* pCurrentView)
{
    if (FirstSetOf(m_elementReferences))
    {
        VY_CHECK(pCurrentView, L"pCurrentView为空");
        kort::IHighlights::Get()->Clear();
        TrimOrExtend(pCurrentView->GetModelView());
    }
    EnterPickElementState();
    // EnterPickElementState can return at one of its checks without starting a pick. The command
    // then ends here instead of waiting for a pick that will not come.
    MarkFinishStatus(kort::FinishStatus::Done);
}

void ActionTrimMultiElement::OnSetPromptMsg(EnTrimMultiEleStatus status)
{
    if (status == EnTrimMultiEleStatus::PickBoundary)
        SetPromptMessage(Tr(L"选择修剪/延伸的边界"));
    else if (status == EnTrimMultiEleStatus::PickElement)
        SetPromptMessage(Tr(L"选择要修剪/延伸的第二线（单击要保留的部分）"));
}

void ActionTrimMultiElement::OnSetCursorType(EnTrimMultiEleStatus)
{
    SetCursorType(kort::CursorType::TrimMulti);
}

// Draws nothing itself. It creates the outline style, and a valid m_tempStyleId is what later
// makes BoundaryOutline return a shape. For a boundary that is not a face it returns early, the id
// stays invalid and no outline appears.
void ActionTrimMultiElement::HightLightSelectedFace(kort::IUiView* pCurrentView,
                                                    const kort::IGraphicsNodeReference& reference)
{
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    VY_CHECK(pCurrentView->GetModelView(), L"pModelView为空");
    const auto opNodeAndTransform = reference.GetGraphicsNodeAndTransform();
    VY_CHECK(opNodeAndTransform && opNodeAndTransform->m_wpGraphicsNode, L"pGraphicsNode为空");
    if (!kort::quick_cast<kort::IGraphicsBRepFace>(opNodeAndTransform->m_wpGraphicsNode.Get()))
        return;
    VY_CHECK(opNodeAndTransform->m_opTransfrom, L"pTransMat为空");

    if (const kort::IGraphicsStyle* pStyle = CreateOutlineStyle(pCurrentView->GetModelView()->GetDocument()))
        m_tempStyleId = pStyle->GetId();
}

// Replaces m_opBoundaryNode although the method is const, since the node is a cached result and
// can be derived again from the reference. On failure the old node is kept, so callers must go by
// the return value and not by whether the node is set.
bool ActionTrimMultiElement::FindBoundaryAgain(const kort::IPlane& workPlane) const
{
    const kort::IGraphicsNodeReference* pBoundary = FirstSetOf(m_boundaryReferences);
    auto opNode = pBoundary ? BoundaryNow(GetDoc(), workPlane, *pBoundary) : nullptr;
    if (!opNode)
        return false;
    m_opBoundaryNode = std::move(opNode);
    return true;
}

kort::OwnerPtr<kort::IGraphicsElementShape> ActionTrimMultiElement::BoundaryOutline() const
{
    // Made anew each time, from the face where it is now.
    const kort::IGraphicsNodeReference* pBoundary = FirstSetOf(m_boundaryReferences);
    if (!pBoundary || !m_tempStyleId.IsValid())
        return nullptr;
    const auto opNodeAndTransform = pBoundary->GetGraphicsNodeAndTransform();
    const auto* pFace = opNodeAndTransform
                            ? kort::quick_cast<kort::IGraphicsBRepFace>(opNodeAndTransform->m_wpGraphicsNode.Get())
                            : nullptr;
    // Null means that there is nothing to outline: the boundary is no longer a face, or its
    // transform is missing.
    return pFace && opNodeAndTransform->m_opTransfrom
               ? CreateOutline(*pFace, *opNodeAndTransform->m_opTransfrom, m_tempStyleId)
               : nullptr;
}

void ActionTrimMultiElement::RemoveHightlightTempStyle()
{
    if (!m_tempStyleId.IsValid())
        return;
    VY_CHECK(GetDoc(), L"文档为空");
    // The exchange resets the member before DeleteElement runs, so a second call finds an invalid
    // id and returns. That happens when the command finishes normally and the destructor calls
    // this again.
    GetDoc()->DeleteElement(std::exchange(m_tempStyleId, kort::ElementId::InvalidID));
}

// Redraws the preview from nothing. If the candidate can be trimmed, its resulting curve and the
// boundary outline go into one shape; if not, the outline is drawn alone. With neither, the
// earlier preview has simply been removed.
void ActionTrimMultiElement::OnTempDraw(kort::IUiView* pCurrentView, const kort::Vector3d&)
{
    VY_CHECK(GetDoc(), L"pDoc为空");
    VY_CHECK(pCurrentView, L"pCurrentView为空");
    CleanupTempGraphicsShape();

    auto opOutline = BoundaryOutline();
    if (const kort::OwnerPtr<kort::ICurve3d> opCurve = CurveUnderCursor(pCurrentView))
    {
        auto opShape = kort::IGraphicsElementShape::Create(kort::RenderLayer::Temporary);
        VY_CHECK(opShape, L"opGRep为空");
        opShape->AddChild(kort::IGraphicsCurve3d::Create(opCurve.get()));
        opShape->AddChild(std::move(opOutline));
        DrawTempGraphicsElementShape(std::move(opShape));
        UpdateView();
    }
    else if (opOutline)
    {
        DrawTempGraphicsElementShape(std::move(opOutline));
    }
}

// Works out how the candidate would look after the trim, without changing the model. Null means no
// preview, which is the normal answer when the cursor is over nothing.
kort::OwnerPtr<kort::ICurve3d> ActionTrimMultiElement::CurveUnderCursor(const kort::IUiView* pCurrentView) const
{
    const kort::NodeReferences* pCandidate = CurrentPick();
    if (!pCandidate || pCandidate->size() != 1)
        return nullptr;
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = WorkPlaneOf(pCurrentView);
    VY_CHECK(pCandidate->front(), L"candidate.at(0)为空", nullptr);
    VY_CHECK(m_opBoundaryNode, L"m_opBoundaryNode为空", nullptr);

    kort::OwnerPtr<kort::ICurve3d> opCurve;
    // The order of these tests matters. The work plane must exist before it is dereferenced, and
    // FindBoundaryAgain must have refreshed m_opBoundaryNode before the calculation reads it.
    if (!opWorkPlane || !FindBoundaryAgain(*opWorkPlane) ||
        CheckPickElemeneIsFromPointFamily(GetDoc(), pCandidate->front().get()) ||
        !kort::TrimUtils::CalculateTrimOrExtendResultCurve(GetDoc(), *opWorkPlane, *m_opBoundaryNode,
                                                           *pCandidate->front(), m_boundaryPoint, opCurve))
        return nullptr;
    return opCurve;
}

// Changes the picked element in one transaction. The checks and the test for whether a trim is
// possible come before the transaction is opened, so a refusal there has nothing to undo.
void ActionTrimMultiElement::TrimOrExtend(kort::IModelView* pModelView) const
{
    kort::IDocument* pDoc = GetDoc();
    VY_CHECK(pDoc, L"pDoc为空");
    VY_CHECK(pModelView, L"pModelView为空");
    VY_CHECK(m_opBoundaryNode, L"m_opBoundaryNode为空");
    const kort::IGraphicsNodeReference* pBoundary = FirstSetOf(m_boundaryReferences);
    VY_CHECK(pBoundary, L"拾取到的m_nodeReferencesboundary数量不为2");
    const kort::IGraphicsNodeReference* pPicked = FirstSetOf(m_elementReferences);
    VY_CHECK(pPicked, L"拾取到的m_nodeReferencessecond数量不为2");
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = pModelView->GetWorkPlane();
    VY_CHECK(opWorkPlane, L"pWorkPlane为空");

    // An undo may have moved the boundary, or taken it away.
    if (!FindBoundaryAgain(*opWorkPlane) || CheckPickElemeneIsFromPointFamily(pDoc, pPicked) ||
        !kort::TrimUtils::CanBeTrimOrExtend(pDoc, *opWorkPlane, *m_opBoundaryNode, *pPicked, m_boundaryPoint))
        return Notify(kort::NotificationType::Hint, L"无法获取对象位置或线型信息，不支持修剪或延伸。");

    const auto opTransaction = BeginTransaction(pDoc, L"修剪或延伸");
    VY_CHECK(opTransaction, L"ut为空");
    // Joins are removed before the curve changes and made again afterwards. Both steps lie inside
    // the transaction, so a rollback brings the old joins back together with the old curve.
    kort::ElementJoinUtils::DeleteAllElementJoins(pDoc, pPicked->GetElementId());
    const bool isTrimmed = kort::TrimUtils::TrimOrExtend(pDoc, *opWorkPlane, *m_opBoundaryNode, *pPicked,
                                                         pBoundary->GetElementId(), m_boundaryPoint);
    // Runs before the outcome is looked at. After a failed trim the Rollback below discards these
    // joins too.
    LumoJoinUtils::CreateJoinsAndCuts(pDoc, pPicked->GetElementId());
    if (!isTrimmed)
    {
        ShowBox(L"延伸", L"延伸不满足约束条件！");
        return opTransaction->Rollback();
    }
    // Reached after a successful trim alone, and while the transaction is still open.
    Announce(pDoc, VyCommonEditType::TrimMultiElement);
    opTransaction->Commit();
}

} // namespace vy
