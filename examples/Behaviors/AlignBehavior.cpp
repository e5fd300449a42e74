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
    const auto opPick = reference.GetGraphicsNodeAndTransform();
    if (!opPick)
        return std::nullopt;
    const kort::IGraphicsNode* pNode = opPick->m_wpGraphicsNode.Get();
    const kort::Matrix4d& toModel = *opPick->m_opTransfrom;
    if (const auto* pLine = kort::quick_cast<kort::IGraphicsLine>(pNode))
        return Flat{toModel.MapPoint(pLine->GetStartPoint()), toModel.MapVector(pLine->GetDirection()), false};
    const auto* pFace = kort::quick_cast<kort::IGraphicsBRepFace>(pNode);
    if (const auto opPlane = pFace ? pFace->CreatePlane() : nullptr)
        return Flat{toModel.MapPoint(opPlane->GetOrigin()), toModel.MapVector(opPlane->GetNormal()), true};
    return std::nullopt;
}

bool AreParallel(const Flat& a, const Flat& b)
{
    return a.isPlane == b.isPlane ? kort::Vector3dUtils::IsParallel(a.axis, b.axis, kort::Constants::ANGLE_EPS)
                                  : kort::Vector3dUtils::IsPerpendicular(a.axis, b.axis, kort::Constants::ANGLE_EPS);
}

Vector3d PartAlong(const Vector3d& vector, const Vector3d& unit)
{
    return unit * vector.Dot(unit);
}

/// The shortest move that lays one on the other, as the view shows them.
Vector3d MoveOnto(const Flat& source, const Flat& target, const kort::IModelView& view)
{
    const Vector3d gap = target.point - source.point;
    if (source.isPlane || target.isPlane)
        return PartAlong(gap, target.isPlane ? target.axis : source.axis);
    const Vector3d across = gap - PartAlong(gap, target.axis);
    return view.GetViewType() == kort::ModelViewType::ThreeD ? across
                                                             : across - PartAlong(across, view.GetViewDirection());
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
    if (!target || !source || !AreParallel(*source, *target))
        return Refuse(L"只能对齐互相平行的直线或平面");

    const kort::IModelView& view = *pCurrentView->GetModelView();
    const auto opTransaction = kort::IUserTransaction::Create(view.GetDocument(), COMMAND_NAME, true);
    if (!opTransaction)
        return Refuse(L"另一项编辑尚未结束");
    std::wstring reason;
    if (!kort::MoveUtils::MoveElements(view.GetDocument(), {pSource->GetElementId()}, MoveOnto(*source, *target, view),
                                       &reason))
        return Refuse(reason);
    opTransaction->Commit();
}

kort::OwnerPtr<kort::IPickFilter> AlignBehavior::GetPickFilter(vy::AlignmentPickStatus status, kort::IDocument*,
                                                               const kort::NodeReferences& pickedNodeReferences,
                                                               kort::IUiView*)
{
    // Escape may have dropped a target that is still highlighted.
    if (status == vy::AlignmentPickStatus::PickFirst)
        kort::IHighlights::Get()->Clear();
    return kort::MakeOwner<OtherElementsFilter>(pickedNodeReferences);
}

void AlignBehavior::OnNodeReferencesPicked(kort::IDocument*, const kort::NodeReferences& nodeReferences)
{
    kort::IHighlights::Get()->AddAll(nodeReferences);
}

std::wstring AlignBehavior::GetDynamicPanelCaption()
{
    return COMMAND_NAME;
}

} // namespace example
