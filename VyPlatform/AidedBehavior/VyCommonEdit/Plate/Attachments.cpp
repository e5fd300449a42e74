#include "Plate/Attachments.h"

#include "Support/Guards.h"
#include "vy/ElementUtils.h"

namespace vy
{
namespace
{

kort::OwnerPtr<IStructureAttachment> Expected(kort::OwnerPtr<IStructureAttachment> opAttachment, const wchar_t* warning)
{
    VY_CHECK(opAttachment, warning, nullptr);
    return opAttachment;
}

} // namespace

std::vector<const kort::IInstance*> InstancesOf(const kort::IDocument& doc, const kort::NodeReferences& references)
{
    std::vector<const kort::IInstance*> instances;
    for (const auto& opReference : references)
    {
        VY_CHECK_ITEM(opReference, L"nodeReference为空");
        if (!opReference->IsSet())
            continue;
        const kort::IElement* pElement = doc.GetElement(opReference->GetElementId());
        VY_CHECK_ITEM(pElement, L"ptargetElement为空");
        const auto* pInstance = kort::quick_cast<kort::IInstance>(pElement);
        VY_CHECK_ITEM(pInstance, L"pInstance为空");
        instances.push_back(pInstance);
    }
    return instances;
}

kort::OwnerPtr<IStructureAttachment> AttachmentOf(const kort::IInstance& instance)
{
    if (LumoWallUtils::IsWall(&instance))
    {
        if (LumoWallUtils::IsVariableSectionWallJudgeByExternalData(&instance))
            return Expected(IStructureVariableSectionWall::Get(&instance), L" pStructureWall为空");
        if (LumoWallUtils::IsBasicWallJudgeByExternalData(&instance))
            return Expected(IStructureBasicWall::Get(&instance), L" pStructureWall为空");
    }
    else if (LumoColumnUtils::IsColumn(&instance))
    {
        return Expected(IStructureVerticalColumn::Get(&instance), L" pStructureColumn为空");
    }
    return nullptr;
}

AttachmentSettings AttachmentSettings::Of(const IStructureAttachment& attachment)
{
    return {attachment.GetAttachTargetId(), attachment.GetAttachOffset(), attachment.GetAttachedSurface()};
}

void AttachmentSettings::ApplyTo(IStructureAttachment& attachment) const
{
    attachment.SetAttachTargetId(plateId);
    attachment.SetAttachOffset(offset);
    attachment.SetAttachedSurface(surface);
}

} // namespace vy
