/*
 * Mirrors the picked elements, or copies of them, in one transaction, and offers the panel inputs
 * that choose between the two. The inputs write straight into the behavior's flags, so the next
 * question about the mode or the copy gets the latest choice. A failure posts its reason and
 * returns before the commit.
 */
#include "Behaviors/MirrorBehavior.h"

#include "Behaviors/OtherElementsFilter.h"
#include "headless/Edits/Copy.h"
#include "headless/Model/Placing.h"
#include "kort/UiView.h"
#include "kort/UserMessages.h"
#include "vy/Joins.h"

namespace example
{

bool MirrorBehavior::CanMirror(kort::IUiView*, const kort::Matrix4d& mirror, const kort::NodeReferences&)
{
    // Nothing is to be turned upside down.
    return kort::Vector3dUtils::IsEqual(mirror.MapVector(kort::Vector3d::UnitZ), kort::Vector3d::UnitZ,
                                        kort::Constants::DOUBLE_EPS);
}

void MirrorBehavior::OnMirror(kort::IUiView* pCurrentView, const kort::Matrix4d& mirror,
                              const kort::NodeReferences& objects)
{
    headless::Document& document = *headless::Document::From(pCurrentView->GetUiDocument()->GetDbDocument());
    kort::ElementIds ids;
    for (const auto& opReference : objects)
        ids.push_back(opReference->GetElementId());

    const auto opTransaction = kort::IUserTransaction::Create(&document, L"镜像", true);
    if (!opTransaction)
        return kort::NotificationUtils::PostNotification(kort::NotificationType::Error, L"另一项编辑尚未结束", {});
    // From here on the ids are those of the copies, so the transformation and the joins leave the
    // originals alone.
    if (IsCopy())
        ids = headless::CopyElements(document, ids);
    if (std::wstring reason; !headless::TransformElements(document, ids, mirror, &reason))
        return kort::NotificationUtils::PostNotification(kort::NotificationType::Error, reason, {});
    // Comes after the transformation, so that the joins suit the new positions, and before the
    // commit, so that one undo takes back both.
    vy::VyModifyJoinRelationship::Get()->BuildJoins(&document, ids);
    opTransaction->Commit();
}

kort::OwnerPtr<kort::IPickFilter> MirrorBehavior::CreateAxisPickFilter(kort::IDocument*,
                                                                       const kort::NodeReferences& objects)
{
    // The axis cannot be picked on an element that is itself to be mirrored.
    return kort::MakeOwner<OtherElementsFilter>(objects);
}

bool MirrorBehavior::InitDynamicPanelItems(vy::VyActionBaseWithDynamicPanel* pAction)
{
    // The callback holds a reference to a member, so this behavior must outlive the inputs that it
    // adds.
    const auto into = [](bool& flag) {
        return [&flag](const ruvo::ValueInputBase* pInput) {
            flag = kort::quick_cast<ruvo::BoolValueInput>(pInput)->GetValue();
        };
    };
    return pAction && pAction->AddBoolValueInput(PICK_AXIS_INPUT, L"拾取轴", m_picksAxis, into(m_picksAxis)) &&
           pAction->AddBoolValueInput(COPY_INPUT, L"复制", m_copies, into(m_copies));
}

} // namespace example
