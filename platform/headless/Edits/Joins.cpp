/*
 * Rebuilds the joins of elements and moves a curve-based element sideways together with its
 * neighbours. The join entry points resolve an id to its body and lead to headless::RebuildJoins.
 * MoveElementWithJoining works out every new curve first, applies them in one ChangeCurves call
 * and only then rebuilds joins. It reports a lack of length through the shared
 * VyProfileLineLengthTypeManager as well as through its result.
 */
#include "vy/Joins.h"

#include "headless/Edits/Cuts.h"
#include "headless/Edits/Neighbours.h"
#include "headless/Foundation/Text.h"
#include "headless/Geometry/Offset.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Relations.h"
#include "vy/CopyAndMove.h"
#include "vy/ElementUtils.h"

using namespace headless;
using namespace kort;

namespace kort
{

void ElementJoinUtils::DeleteAllElementJoins(IDocument* pDoc, ElementId id)
{
    if (const Element* pBody = FindBody(pDoc, id))
        for (const ElementId joinId : JoinIdsOf(*pBody))
            pDoc->DeleteElement(joinId);
}

Platform* Platform::GetPlatform()
{
    static Platform s_platform;
    return &s_platform;
}

IModifyJoinRelationship* Platform::GetModifyJoinRelationship() const
{
    return vy::VyModifyJoinRelationship::Get();
}

} // namespace kort

namespace vy
{

bool LumoJoinUtils::CreateJoinsAndCuts(IDocument* pDoc, ElementId id)
{
    Element* pBody = FindBody(pDoc, id);
    if (pBody)
        RebuildJoins(*pBody);
    return pBody != nullptr;
}

bool VyJoinUtils::CreateJoinsAndCuts(IDocument* pDoc, ElementId id)
{
    if (!LumoJoinUtils::CreateJoinsAndCuts(pDoc, id))
        return false;
    // The call above returns true only if it found a body for this id, which the dereference
    // relies on. Stale cuts are judged after the joins are rebuilt.
    DropStaleCuts(*FindBody(pDoc, id));
    return true;
}

ElementIds VyJoinGeometryAlgorithm::GetJoinDatas(const IElement* pElement)
{
    return pElement ? JoinIdsOf(*Element::From(pElement)) : ElementIds();
}

VyModifyJoinRelationship* VyModifyJoinRelationship::Get()
{
    static auto& s_modifier = *new VyModifyJoinRelationship;
    return &s_modifier;
}

void VyModifyJoinRelationship::RebuildJoins(IDocument* pDoc, ElementId id)
{
    LumoJoinUtils::CreateJoinsAndCuts(pDoc, id);
}

void VyModifyJoinRelationship::RebuildJoinsOfMaster(IDocument* pDoc, ElementId gripId)
{
    // The cast gives null for a missing body or one that is no shape handle, and then nothing is
    // rebuilt.
    if (const auto* pGrip = quick_cast<IElementShapeHandle>(FindBody(pDoc, gripId)))
        RebuildJoins(pDoc, pGrip->GetMasterElementId());
}

bool VyModifyJoinRelationship::BuildJoins(IDocument* pDoc, const ElementIds& ids)
{
    const auto elements = pDoc ? WithCarried(*Document::From(pDoc), ids) : std::nullopt;
    if (!elements)
        return false;
    for (Element* pElement : *elements)
        headless::RebuildJoins(*pElement);
    return true;
}

bool VyModifyJoinRelationship::KeepAndBuildJoins(IDocument* pDoc, const ElementIds& ids, JoinTrigger)
{
    return BuildJoins(pDoc, ids);
}

VyProfileLineLengthTypeManager* VyProfileLineLengthTypeManager::Get()
{
    static VyProfileLineLengthTypeManager s_manager;
    return &s_manager;
}

bool LumoMoveUtils::IsNeedKeepConnected(const IElement* pElement)
{
    return LumoWallUtils::IsWall(pElement) || LumoBeamUtils::IsBeam(pElement);
}

bool LumoMoveUtils::MoveElementWithJoining(IElement* pElement, const Vector3d& basePoint, const Vector3d& vector,
                                           bool takeNeighbours, const IModelView*, std::wstring* pError)
{
    // The type outlives the call, so it is reset before any return; otherwise a TooShort from an
    // earlier move would still show after this one.
    VyProfileLineLengthTypeManager::Get()->SetProfileLineLengthType(ProfileLineLengthType::Normal);
    Element* pMoved = Element::From(pElement);
    if (!pMoved || !pMoved->Data().AsCurve())
        return Refuse(pError, MISSING_REASON);
    const Curve& curve = *pMoved->Data().AsCurve();
    const Element* pBasePlane = pMoved->Doc().Find(pMoved->Data().base.id);
    const Vector3d normal =
        pBasePlane && pBasePlane->Is(Kind::ReferencePlane) ? pBasePlane->Data().normal : Vector3d::UnitZ;
    // Only the part of `vector` across the curve counts. For a line along X with normal Z, left is
    // Y, so a vector of (3, 2, 0) offsets it by 2 and the 3 along the line is dropped. On an arc,
    // the base point decides which tangent is used.
    const Vector3d left = normal.Cross(curve.TangentAt(curve.CarrierParameter(basePoint)));
    const std::optional<Curve> moved =
        curve.IsFlat(normal) ? OffsetCurve(curve, vector.Dot(left), normal) : std::nullopt;
    if (!moved)
        return Refuse(pError, L"无法移动到该位置");

    const CurveChanges move{{pMoved, *moved}};
    // Without neighbours the single change is taken as given, and both flags keep their default of
    // false.
    const auto [changes, isTooShort, isRefused] = takeNeighbours ? Rejoin(move, normal) : Rejoined{move};
    // Tested before isRefused, so that a move with both flags set reports the missing length.
    if (isTooShort)
    {
        VyProfileLineLengthTypeManager::Get()->SetProfileLineLengthType(ProfileLineLengthType::TooShort);
        return Refuse(pError, L"相连的构件长度不足");
    }
    if (isRefused || LiesOnAnother(changes))
        return Refuse(pError, L"无法移动到该位置");
    if (!ChangeCurves(changes, pError))
        return false;
    // Joins are rebuilt once all curves are in place, for the neighbours in `changes` as well as
    // the moved element.
    for (const auto& change : changes)
        RebuildJoins(*change.first);
    return true;
}

} // namespace vy
