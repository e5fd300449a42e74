/*
 * Carries out an alignment between two picked references. Each is reduced to a point and an axis
 * in model coordinates, the pair is tested for being parallel, and the shortest move that the view
 * allows is worked out. The source's element is then moved in a transaction, the model is
 * regenerated, and both references are measured again before the commit. A refusal at any of these
 * stages posts a message and returns without committing. The pick filter and the highlighting
 * serve the picks that come before.
 */
#include "Behaviors/AlignBehavior.h"

#include "Behaviors/OtherElementsFilter.h"
#include "kort/Document.h"
#include "kort/ModelView.h"
#include "kort/Selection.h"
#include "kort/TransformUtils.h"
#include "kort/UiView.h"
#include "kort/UserMessages.h"

#include <optional>

using kort::Vector3d;

namespace example
{
namespace
{

// Names both the undo step and the panel.
constexpr const wchar_t* COMMAND_NAME = L"对齐";

/// A line with its direction, or a plane with its normal.
struct Flat
{
    Vector3d point;
    Vector3d axis;
    bool isPlane;
};

/// Empty for anything curved.
std::optional<Flat> FlatOf(const kort::IGraphicsNodeReference& reference)
{
    // The node's geometry is in its own coordinates, so points and directions go through the
    // transform that comes with it.
    const auto opPick = reference.GetGraphicsNodeAndTransform();
    if (!opPick)
        return std::nullopt;
    const kort::IGraphicsNode* pNode = opPick->m_wpGraphicsNode.Get();
    const kort::Matrix4d& toModel = *opPick->m_opTransfrom;
    if (const auto* pLine = kort::quick_cast<kort::IGraphicsLine>(pNode))
        return Flat{toModel.MapPoint(pLine->GetStartPoint()), toModel.MapVector(pLine->GetDirection()), false};
    const auto* pFace = kort::quick_cast<kort::IGraphicsBRepFace>(pNode);
    // A node that is no face and a face that yields no plane both fall through to the empty
    // answer.
    if (const auto opPlane = pFace ? pFace->CreatePlane() : nullptr)
        return Flat{toModel.MapPoint(opPlane->GetOrigin()), toModel.MapVector(opPlane->GetNormal()), true};
    return std::nullopt;
}

// A line is parallel to a plane when it is perpendicular to the normal: the direction (1, 0, 0)
// fits a plane with the normal (0, 1, 0). Two of a kind compare their axes directly.
bool AreParallel(const Flat& a, const Flat& b)
{
    return a.isPlane == b.isPlane ? kort::Vector3dUtils::IsParallel(a.axis, b.axis, kort::Constants::ANGLE_EPS)
                                  : kort::Vector3dUtils::IsPerpendicular(a.axis, b.axis, kort::Constants::ANGLE_EPS);
}

// Right only for a `unit` of length one.
Vector3d PartAlong(const Vector3d& vector, const Vector3d& unit)
{
    return unit * vector.Dot(unit);
}

/// The shortest move that lays one on the other as the view shows them; empty when that would be along the line of
/// sight.
std::optional<Vector3d> MoveOnto(const Flat& source, const Flat& target, const kort::IModelView& view)
{
    // Outside a 3D view, takes away the part of a vector that points along the line of sight.
    const auto inView = [&](const Vector3d& vector) {
        return view.GetViewType() == kort::ModelViewType::ThreeD ? vector
                                                                 : vector - PartAlong(vector, view.GetViewDirection());
    };
    const Vector3d gap = target.point - source.point;
    if (!source.isPlane && !target.isPlane)
    {
        // Sliding along the target changes nothing, so that part of the gap is dropped: with a
        // target along x and a gap of (300, 500, 0), the move is (0, 500, 0). A target seen end on
        // is a mere point in the view, and then the whole visible gap counts.
        const Vector3d along = inView(target.axis);
        return along.Length() < kort::Constants::ANGLE_EPS ? inView(gap)
                                                           : inView(gap) - PartAlong(gap, along.Normalized());
    }
    // With a line and a plane, the plane's normal decides, whichever of the two it belongs to.
    const Vector3d& normal = target.isPlane ? target.axis : source.axis;
    const Vector3d way = inView(normal);
    // The plane is seen face on, so no visible move brings it nearer; this also keeps the division
    // below from a zero.
    if (way.Length() < kort::Constants::ANGLE_EPS)
        return std::nullopt;
    // The move is stretched until its part along the normal closes the gap. In plan, a normal of
    // (0.6, 0, 0.8) leaves the way (0.6, 0, 0); a gap of (0, 0, 9) then needs 7.2 / 0.36 = 20
    // times that, a move of (12, 0, 0).
    return way * (gap.Dot(normal) / way.Dot(normal));
}

// Reads both references afresh and asks what move would still be needed. One that can no longer be
// read, or no possible move, counts as not aligned.
bool AreAligned(const kort::IGraphicsNodeReference& source, const kort::IGraphicsNodeReference& target,
                const kort::IModelView& view)
{
    const std::optional<Flat> from = FlatOf(source);
    const std::optional<Flat> to = FlatOf(target);
    const std::optional<Vector3d> rest = from && to ? MoveOnto(*from, *to, view) : std::nullopt;
    return rest && rest->Length() <= kort::Constants::LENGTH_EPS;
}

void Refuse(const std::wstring& reason)
{
    kort::NotificationUtils::PostNotification(kort::NotificationType::Error, reason, {});
}

} // namespace

void AlignBehavior::OnAlignment(kort::IUiView* pCurrentView, kort::IGraphicsNodeReference* pTarget,
                                kort::IGraphicsNodeReference* pSource)
{
    const std::optional<Flat> target = pTarget ? FlatOf(*pTarget) : std::nullopt;
    const std::optional<Flat> source = pSource ? FlatOf(*pSource) : std::nullopt;
    // A missing pick and a curved one get the same answer as two that are not parallel.
    if (!target || !source || !AreParallel(*source, *target))
        return Refuse(L"只能对齐互相平行的直线或平面");

    const kort::IModelView& view = *pCurrentView->GetModelView();
    const std::optional<Vector3d> move = MoveOnto(*source, *target, view);
    if (!move)
        return Refuse(L"不能沿视线方向对齐");

    const auto opTransaction = kort::IUserTransaction::Create(view.GetDocument(), COMMAND_NAME, true);
    if (!opTransaction)
        return Refuse(L"另一项编辑尚未结束");
    std::wstring reason;
    if (!kort::MoveUtils::MoveElements(view.GetDocument(), {pSource->GetElementId()}, *move, &reason))
        return Refuse(reason);

    // The target may have gone along, as a door does with its wall, or the source stayed, as an attached top does.
    view.GetDocument()->GetRegenerator()->RegenerateAll();
    if (!AreAligned(*pSource, *pTarget, view))
        return Refuse(L"移动后两者仍无法对齐");
    opTransaction->Commit();
}

kort::OwnerPtr<kort::IPickFilter> AlignBehavior::GetPickFilter(vy::AlignmentPickStatus status, kort::IDocument*,
                                                               kort::NodeReferences& pickedNodeReferences,
                                                               kort::IUiView*)
{
    // Escape may have dropped a target that is still highlighted.
    if (status == vy::AlignmentPickStatus::PickFirst)
        kort::IHighlights::Get()->Clear();
    // Built from the picks so far: the first pick may take any element, the second any but the
    // target's.
    return kort::MakeOwner<OtherElementsFilter>(pickedNodeReferences);
}

void AlignBehavior::OnNodeReferencesPicked(kort::IDocument*, kort::NodeReferences& nodeReferences)
{
    kort::IHighlights::Get()->AddAll(nodeReferences);
}

std::wstring AlignBehavior::GetDynamicPanelCaption()
{
    return COMMAND_NAME;
}

} // namespace example
