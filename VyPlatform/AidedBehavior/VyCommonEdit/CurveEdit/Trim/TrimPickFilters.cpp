/*
 * Decides which elements and graphics nodes may be picked in the two trim commands, and gives the
 * boundary trim two helpers that it shares with its filter. An element is judged by its kind, its
 * location points and the edit mode, and a node by its geometry on the work plane of the current
 * view. TrimMultiElementPickFilter serves both steps of the boundary trim and changes its tests
 * once SetBoundary has been called. Trim1PickFilter serves both picks of a corner and goes by how
 * many references are already picked. The geometry is worked out afresh on each call, because the
 * work plane or the boundary may have changed in between.
 */
#include "CurveEdit/Trim/TrimPickFilters.h"

#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/PickedIds.h"
#include "Support/Picks.h"
#include "kort/EditMode.h"
#include "kort/ElementKinds.h"
#include "kort/ElementPosition.h"
#include "kort/Parameters.h"
#include "kort/TrimUtils.h"
#include "kort/UiView.h"
#include "vy/ElementKinds.h"
#include "vy/ElementUtils.h"

#include <optional>

namespace vy
{
namespace
{

// What both filters ask.

/// A line is placed by two points and an arc by three.
bool IsCurvePointCount(std::size_t count)
{
    return count == 2 || count == 3;
}

/// The last word on an element that nothing else has settled.
bool HasTrimmableCurve(const kort::IElement* pElement)
{
    // These two kinds are accepted before the trim manager is asked, so a missing manager does not
    // affect them.
    if (kort::ExternalObjectOf<kort::IModelLine>(pElement) || VyPostPouredStripUtils::IsPostPouredStripMother(pElement))
        return true;
    const kort::ICommonEditTrimManager* pManager = kort::ICommonEditTrimManager::Get();
    VY_CHECK(pManager, L"pTrimMgr为空", false);
    const auto* pStrategy = kort::quick_cast<kort::IElementTrimCurveStrategy>(pManager->GetTrimStrategy(pElement));
    // A strategy can only object. An element without a curve strategy is accepted, so kinds that
    // must be refused have to be caught before this function is reached.
    return !pStrategy || pStrategy->CanBeTrimmed(pElement, nullptr);
}

// Taken from the current view because the filter methods are not given one. Null means there is no
// model view or no work plane, and the callers answer that by refusing the candidate.
kort::OwnerPtr<kort::IPlane> CurrentWorkPlane()
{
    const kort::IModelView* pModelView = kort::UiDocumentViewUtils::GetCurrentModelView();
    VY_CHECK(pModelView, L"pModelView为空", nullptr);
    kort::OwnerPtr<kort::IPlane> opWorkPlane = pModelView->GetWorkPlane();
    VY_CHECK(opWorkPlane, L"pWorkPlane为空", nullptr);
    return opWorkPlane;
}

/// Whether two curves meet does not depend on where they were picked.
kort::OwnerPtr<kort::IGraphicsNodeReference> WithoutPickPoint(const kort::IGraphicsNodeReference& reference)
{
    return kort::IGraphicsNodeReference::Create(reference.GetElementId(), reference.GetGraphicsNodeId(),
                                                reference.GetReferenceType());
}

// The trim to a boundary.

bool IsKeptOutOfBoundaryTrim(const kort::IElement& element)
{
    // Applies to the boundary as well as to the element to be trimmed. One reason is enough: a
    // listed category, a ramp test that finds no straight segment, or being a child of an assembly
    // that hosts the element.
    return IsOneOf(CategoryOf(element), Tarvik::BICU_STAIR_STEP, Tarvik::BICU_STAIR_PLATFORM,
                   BuiltIn::BICU_NEW_COMBINED_STAIR, BuiltIn::BICU_PARAMETRIC_STAIR, Tarvik::VY_DRAWING_RAMP_RAFT_FLOOR,
                   Tarvik::VY_DRAWING_RAMP_SLAB, BuiltIn::BICU_CONTINUOUS_BEAM, BuiltIn::BICU_CONTINUOUS_BASIC_BEAM) ||
           !RampUtils::IsStraightLineSegment(&element) ||
           VyAssemblyElementUtils::IsAssebmlyChildElement(&element, VyHostElementUtils::GetHostElementId(&element));
}

// Reads how many points place the instance. An empty result means that the parameter could not be
// read, which differs from a count of zero: AllowElement refuses the first but lets the second go
// on to HasTrimmableCurve.
std::optional<std::size_t> CountLocationPoints(const kort::IElement& instance)
{
    const kort::ParameterDefinitionId id = kort::IParameterDefinitionLibrary::Get(instance.GetDocument())
                                               ->FindId(kort::GetParamDef_CoordinateSystemBuiltInParameter().GetUid());
    const auto opParameter = instance.GetParameters() ? instance.GetParameters()->GetParameter(id) : nullptr;
    VY_CHECK(opParameter, L"refCoordinateSystems为空", std::nullopt);
    VY_CHECK(opParameter->GetValueStorage(), L"pValStorage指针为空", std::nullopt);
    const auto* pPoints = kort::quick_cast<kort::IParameterValueCurveByPoints>(opParameter->GetValueStorage());
    VY_CHECK(pPoints, L"pValueCoordinateSystem指针为空", std::nullopt);
    return pPoints->GetCoordinates().size();
}

/// A face bounds where the work plane cuts it, so that cut must be a line or a circle.
bool CanFaceBound(const kort::IGraphicsBRepFace& face, const kort::Matrix4d* pTransform)
{
    if (!face.IsPlanar() && !face.IsCylindrical())
        return false;
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = CurrentWorkPlane();
    if (!opWorkPlane)
        return false;
    VY_CHECK(pTransform, L"opNodeAndTransform->m_opTransfrom.get()为空", false);
    // Directions taken from the face are in its own coordinates, so they are mapped through the
    // transform before being compared with the normal of the work plane.
    const auto isAlongNormal = [&](const kort::Vector3d& direction) {
        return kort::Vector3dUtils::IsParallel(pTransform->MapVector(direction), opWorkPlane->GetNormal(),
                                               kort::Constants::DOUBLE_EPS);
    };
    // A planar face parallel to the work plane has no single line of intersection with it. On a
    // horizontal plane with normal (0, 0, 1), the top of a slab has the same normal and is
    // refused, while a wall side with normal (1, 0, 0) passes.
    if (isAlongNormal(face.GetNormal({0, 0})))
        return false;
    // A cylinder must also have its axis along the normal of the work plane. On a horizontal plane
    // an upright one is cut in a circle and passes; a slanted one would give an ellipse and is
    // refused.
    return !face.IsCylindrical() ||
           (face.GetCylinder() && isAlongNormal(face.GetCylinder()->GetCoordinate().GetDirZ()));
}

// The trim to a corner.

bool CanInstanceMakeCorner(const kort::IElement& instance)
{
    // Stricter than the boundary trim, because the answer is final and HasTrimmableCurve is not
    // asked afterwards. An instance with one or four points is refused here, and so is one with
    // two points if it is a slanted column or a child of a composite component.
    VY_CHECK(instance.GetParameters(), L"pElementParamemters为空", false);
    const auto opParameter =
        instance.GetParameters()->GetParameter(kort::GetParamDef_CoordinateSystemBuiltInParameter().GetUid());
    VY_CHECK(kort::IParameter::IsValidParameter(opParameter.get()), L"param is invalid.", false);
    VY_CHECK(opParameter->GetValueStorage(), L"value storage is null.", false);
    const auto* pPoints = kort::quick_cast<kort::IParameterValueCurveByPoints>(opParameter->GetValueStorage());
    VY_CHECK(pPoints, L"Casting to ParameterValueCurveByPoints failed.", false);
    return !ElementUtils::IsCompositeComponentsChildElement(&instance) &&
           IsCurvePointCount(pPoints->GetCoordinates().size()) && !LumoColumnUtils::IsSlantedColumn(&instance);
}

bool IsSystemOfParts(const kort::IElement* pElement)
{
    return VyAssemblyElementUtils::IsAssebmlyElement(pElement) ||
           VyAssemblyExternalHangerUtils::IsAssemblyExternalHanger(pElement) ||
           SurfaceCurveDivisionUtil::IsSurfaceDivisionSystem(pElement);
}

// Follows the element's position to its reference plane, and from there to the reference that the
// plane was made from. If a line lies on a plane made from a face of beam 12, the source reference
// names 12 and the answer is true for that beam. The two arguments are not interchangeable.
bool StandsOnPlaneMadeFrom(const kort::IElement& element, const kort::IElement& source)
{
    if (!kort::quick_cast<kort::IInstance>(&element) || !element.GetPosition())
        return false;
    const auto* pPlane = kort::quick_cast<kort::IReferencePlane>(
        element.GetDocument()->GetElement(element.GetPosition()->GetReferencePlaneId()));
    const auto opSource = pPlane ? pPlane->GetSourceReference() : nullptr;
    return opSource && opSource->GetElementId() == source.GetId();
}

} // namespace

// True is the answer that blocks a trim: the element is placed by a single point and has no curve
// to shorten. A missing element gives false as well, so false does not mean that the element can
// be trimmed.
bool CheckPickElemeneIsFromPointFamily(const kort::IDocument* pDoc, const kort::IGraphicsNodeReference* pReference)
{
    VY_CHECK(pDoc, L"pDocument为空", false);
    VY_CHECK(pReference, L"pGraphicsNodeReferenceTarget为空", false);
    const kort::IElement* pElement = pDoc->GetElement(pReference->GetElementId());
    VY_CHECK(pElement, L"pElement为空", false);
    // Settled before the position is looked at, so these kinds are not blocked whatever their
    // position is.
    if (VyPostPouredStripUtils::IsPostPouredStripMother(pElement) || RampUtils::IsRampSegmentType(pElement))
        return false;
    VY_CHECK(pElement->GetPosition(), L"pElementPosition为空", false);
    return pElement->GetPosition()->GetPositionKind() == kort::PositionKind::Point;
}

kort::OwnerPtr<kort::IGraphicsNode> BoundaryNow(const kort::IDocument* pDoc, const kort::IPlane& workPlane,
                                                const kort::IGraphicsNodeReference& boundary)
{
    VY_CHECK(pDoc, L"pDoc为空", nullptr);
    // The reference may outlive its element, for instance after an undo, so the element is looked
    // up first. Null covers both a deleted element and one that gives no boundary on this work
    // plane.
    return pDoc->GetElement(boundary.GetElementId()) ? kort::TrimUtils::calcNodeRefBoundary(pDoc, workPlane, boundary)
                                                     : nullptr;
}

// Keeps a clone, so the filter does not depend on the lifetime of the caller's reference. Setting
// it also moves the filter on to the second step, since AllowGraphicsNode and SetPickTargetOption
// go by IsSet.
void TrimMultiElementPickFilter::SetBoundary(const kort::IGraphicsNodeReference& reference, const kort::Vector3d& point)
{
    m_pickedNodeReference = reference.Clone();
    m_boundaryPoint = point;
}

bool TrimMultiElementPickFilter::AllowElement(kort::ElementId id) const
{
    // The reference object must exist in the boundary step too, where it is merely not set yet.
    VY_CHECK(m_pickedNodeReference, L"m_pickedNodeReference为空", false);
    const kort::IElement* pElement = m_pDoc ? m_pDoc->GetElement(id) : nullptr;
    if (!pElement || id == m_pickedNodeReference->GetElementId())
        return false;
    VY_CHECK(pElement->GetBasicInformation(), L"pElementBasicInfo为空", false);
    if (IsKeptOutOfBoundaryTrim(*pElement))
        return false;
    // The boundary is not changed, so it may lie outside the edit mode.
    if (m_status == Status::PickBoundary)
        return true;
    // From here on the candidate is the element that will be changed, so the active edit mode has
    // to permit it.
    if (!EditModeAllows(m_pDoc, id))
        return false;

    if (kort::quick_cast<kort::IInstance>(pElement))
    {
        // Two or three points mean a line or an arc and are accepted at once. One point is refused
        // as soon as a boundary is set, since there is no curve to trim. Other counts, such as
        // zero or four, are left to HasTrimmableCurve.
        const std::optional<std::size_t> count = CountLocationPoints(*pElement);
        if (!count)
            return false;
        if (IsCurvePointCount(*count))
            return true;
        if (*count == 1)
            return !m_pickedNodeReference->IsSet();
    }
    return HasTrimmableCurve(pElement);
}

bool TrimMultiElementPickFilter::AllowGraphicsNode(const kort::IGraphicsNodeReference& reference) const
{
    VY_CHECK(m_pDoc, L"pDbDoc指针为空", false);
    const auto opNodeAndTransform = reference.GetGraphicsNodeAndTransform();
    VY_CHECK(opNodeAndTransform, L"opNodeAndTransform为空", false);
    VY_CHECK(m_pickedNodeReference, L"m_pickedNodeReference为空", false);

    const kort::IGraphicsNode* pNode = opNodeAndTransform->m_wpGraphicsNode.Get();
    const auto* pFace = kort::quick_cast<kort::IGraphicsBRepFace>(pNode);
    // With a boundary set, the candidate is the thing to be trimmed: faces are refused and the
    // rest must pass the geometric test. Before that it is the boundary itself, which must be a
    // suitable face or a curve.
    if (m_pickedNodeReference->IsSet())
        return !pFace && MeetsBoundary(reference);
    if (!reference.GetGraphicsNode())
        return false;
    if (pFace)
        return CanFaceBound(*pFace, opNodeAndTransform->m_opTransfrom.get());
    return kort::quick_cast<kort::IGraphicsCurve3d>(pNode) != nullptr;
}

// Ends with the same CanBeTrimOrExtend test that the command makes before its transaction, so
// candidates that would be turned down there are not offered. The boundary is worked out again on
// each call and left in m_pickedGNode, which a const method may change here.
bool TrimMultiElementPickFilter::MeetsBoundary(const kort::IGraphicsNodeReference& reference) const
{
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = CurrentWorkPlane();
    const auto opCandidate = WithoutPickPoint(reference);
    VY_CHECK(opCandidate, L"m_pickedGNode为空", false);
    if (!opWorkPlane || CheckPickElemeneIsFromPointFamily(m_pDoc, opCandidate.get()))
        return false;
    m_pickedGNode = BoundaryNow(m_pDoc, *opWorkPlane, *m_pickedNodeReference);
    return m_pickedGNode &&
           kort::TrimUtils::CanBeTrimOrExtend(m_pDoc, *opWorkPlane, *m_pickedGNode, *opCandidate, m_boundaryPoint);
}

bool TrimMultiElementPickFilter::SetPickTargetOption(kort::IPickTarget* pTarget)
{
    VY_CHECK(pTarget, L"pickTarget为空", false);
    VY_CHECK(m_pickedNodeReference, L"m_pickedNodeReference为空", false);
    pTarget->EnableCurve();
    pTarget->EnableEdge();
    pTarget->EnableFace();
    // Whole elements become targets once there is a boundary. In the boundary step
    // AllowGraphicsNode would refuse them, because it needs a graphics node.
    if (m_pickedNodeReference->IsSet())
        pTarget->EnableElement();
    return true;
}

// Judges an element for either pick of a corner. During the first pick pickedIds is empty, so the
// tests against earlier picks have no effect.
bool Trim1PickFilter::AllowElement(kort::ElementId id) const
{
    const kort::ElementIdSet pickedIds = PickedIds(m_pickedNodeReferences);
    if (pickedIds.contains(id))
        return false;
    VY_CHECK(m_pDoc, L"pDoc为空", false);
    const kort::IElement* pElement = m_pDoc->GetElement(id);
    if (!pElement)
        return false;
    // A section shape line and the element whose plane it stands on are not accepted as a pair,
    // whichever of them was picked first.
    for (const kort::ElementId pickedId : pickedIds)
        if (IsSectionShapeLineOfElement(pElement, m_pDoc->GetElement(pickedId)))
            return false;
    if (!EditModeAllows(m_pDoc, id))
        return false;

    // Instances are settled here completely and do not reach the tests below.
    if (kort::quick_cast<kort::IInstance>(pElement))
        return CanInstanceMakeCorner(*pElement);
    if (kort::quick_cast<kort::IGenericElement>(pElement) && IsSystemOfParts(pElement))
        return false;
    return HasTrimmableCurve(pElement);
}

bool Trim1PickFilter::AllowGraphicsNode(const kort::IGraphicsNodeReference& reference) const
{
    VY_CHECK(m_pDoc, L"pDbDoc指针为空", false);
    const kort::IGraphicsNode* pNode = reference.GetGraphicsNode();
    if (!kort::quick_cast<kort::IGraphicsCurve3d>(pNode) && !kort::quick_cast<kort::IGraphicsElementShape>(pNode))
        return false;
    // The first pick needs no more than a suitable kind of node. With one line picked, the
    // candidate must also be able to form a corner with it on the current work plane.
    if (m_pickedNodeReferences.size() != 1)
        return true;

    const auto opCandidate = WithoutPickPoint(reference);
    VY_CHECK(opCandidate, L"tmpNodeReference为空", false);
    const kort::OwnerPtr<kort::IPlane> opWorkPlane = CurrentWorkPlane();
    VY_CHECK(m_pickedNodeReferences.front(), L"m_pickedNodeReferences[0]", false);
    return opWorkPlane && kort::TrimUtils::CanBeTrimOrExtendToCorner(m_pDoc, *opWorkPlane,
                                                                     *m_pickedNodeReferences.front(), *opCandidate);
}

bool Trim1PickFilter::SetPickTargetOption(kort::IPickTarget* pTarget)
{
    if (!TargetElements(pTarget))
        return false;
    pTarget->EnableCurve();
    const kort::IEditMode* pEditMode = kort::IEditMode::GetTopActiveEditMode(m_pDoc);
    // Edges can be picked when no edit mode is active and in the other edit modes. While a
    // combined stair is being edited, curves remain available but edges do not.
    if (!pEditMode || pEditMode->GetTypeName() != VyStructureEditModeTypes::CombindStairEditModeType)
        pTarget->EnableEdge();
    return true;
}

bool Trim1PickFilter::IsSectionShapeLineFamily(const kort::IElement* pElement)
{
    if (!pElement)
        return false;
    VY_CHECK(pElement->GetBasicInformation(), L"pInfo为空", false);
    return CategoryOf(*pElement) == BuiltIn::BICU_LINE_FAMILY &&
           VyParameterUtils::GetLineFamilySectionTypeParamValue(pElement) == LineFamilySectionType::SectionShape;
}

// Tries the pair both ways round, so the result does not depend on the order of the arguments.
// Null on either side gives false, which covers a picked element that has since been deleted.
bool Trim1PickFilter::IsSectionShapeLineOfElement(const kort::IElement* pA, const kort::IElement* pB)
{
    return pA && pB &&
           ((IsSectionShapeLineFamily(pA) && StandsOnPlaneMadeFrom(*pA, *pB)) ||
            (IsSectionShapeLineFamily(pB) && StandsOnPlaneMadeFrom(*pB, *pA)));
}

} // namespace vy
