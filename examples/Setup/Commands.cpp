#include "Setup/Commands.h"

#include "Behaviors/AlignBehavior.h"
#include "Behaviors/MirrorBehavior.h"
#include "VyCommonEdit/ActionCopyCreator.h"
#include "VyCommonEdit/ActionOffsetCreator.h"
#include "VyCommonEdit/ActionRadialPatternCreator.h"
#include "VyCommonEdit/ClipBoard.h"

using kort::MakeOwner;

namespace example
{

kort::IFamily* LoadFromCatalogue(kort::IDocument* pDoc, const std::wstring& loadText)
{
    for (const headless::FamilyDefinition* pFamily : {&headless::DoorFamily(), &headless::WindowFamily()})
        if (pFamily->loadText == loadText)
            return headless::LoadFamily(*pDoc, *pFamily);
    return nullptr;
}

Command MakeCopy()
{
    auto opInput = MakeOwner<vy::ActionCopyInput>();
    opInput->SetCopyActionBehavior(MakeOwner<vy::ActionCopyBehavior>());
    return vy::ActionCopyCreator::Create(std::move(opInput));
}

Command MakeMirror()
{
    auto opInput = MakeOwner<vy::ActionMirrorInput>();
    opInput->SetMirrorActionBehavior(MakeOwner<MirrorBehavior>());
    return vy::ActionMirrorCreator::Create(std::move(opInput));
}

Command MakeRadialArray()
{
    return vy::ActionRadialPatternCreator::Create(MakeOwner<vy::ActionRadialPatternInput>());
}

Command MakeOffset()
{
    return vy::ActionOffsetCreator::Create(MakeOwner<vy::ActionOffsetInput>(nullptr));
}

Command MakeChamfer()
{
    return vy::ActionChamferCreator::Create(MakeOwner<vy::ActionChamferInput>(vy::ChamferType::Chamfer));
}

Command MakeFillet()
{
    return vy::ActionChamferCreator::Create(MakeOwner<vy::ActionChamferInput>(vy::ChamferType::Fillet));
}

Command MakeAlign()
{
    auto opInput = MakeOwner<vy::ActionAlignmentInput>();
    opInput->SetAlignmentActionBehavior(MakeOwner<AlignBehavior>());
    return vy::ActionAlignmentCreator::Create(std::move(opInput));
}

kort::ElementIds Paste(const headless::Model& target, const kort::ElementIds& levelIds,
                       const kort::Vector3d& insertPoint)
{
    vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    clipBoard.SetLoadFamilyCallBack(LoadFromCatalogue);
    clipBoard.SetPasteToLevelIds(levelIds);
    clipBoard.SetModelViewId(target.Plan());

    const auto opTransaction = kort::IUserTransaction::Create(target.Doc(), L"粘贴", true);
    kort::ElementIds newIds;
    if (!clipBoard.Paste(target.Doc(), target.Plan(), insertPoint, newIds))
        return {};
    opTransaction->Commit();
    return newIds;
}

} // namespace example
