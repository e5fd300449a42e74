/*
 * Builds ready commands by handing inputs, some with a behavior attached, to their creators, and
 * pastes the clipboard into a model. The paste configures the one shared clipboard anew each time,
 * including the callback through which it gets missing families, and wraps the operation in a
 * transaction. It commits only on success.
 */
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
namespace
{

/// The lowest corner of the clipboard's content, where `Copy` puts the reference point.
kort::Vector3d FirstReferencePoint(const vy::ClipBoard& clipBoard)
{
    // Grows over the shown elements that have a shape; the others have no say in where the content
    // begins.
    kort::Box3d box;
    for (const kort::ElementId id : clipBoard.GetElementIds())
    {
        const headless::Element* pElement = headless::Element::From(clipBoard.GetFromDocument()->GetElement(id));
        if (pElement && pElement->GetStatus()->IsShown() && pElement->Shape())
            box.MergeBox(pElement->Shape()->GetBox());
    }
    // With nothing to measure, the reference point itself is the answer, and the drift in `Paste`
    // becomes zero.
    return box.IsEmpty() ? clipBoard.GetMinPt() : box.GetMin();
}

} // namespace

kort::IFamily* LoadFromCatalogue(kort::IDocument* pDoc, const std::wstring& loadText)
{
    // The text must match exactly; one that neither family has yields null.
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
    // Chamfer and fillet share a creator and an input, and differ only in the type given here.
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
    // Set before the paste, so that a message from an earlier one is gone and one from this paste
    // is kept.
    clipBoard.SetErrorMessage(opTransaction ? L"" : L"另一项编辑尚未结束");
    // Each paste moves the reference point away from the content.
    const kort::Vector3d drift = clipBoard.GetMinPt() - FirstReferencePoint(clipBoard);
    kort::ElementIds newIds;
    // If the content starts at (0, 0) but the reference point has moved to (100, 200), the drift
    // is (100, 200), and an insert point of (300, 0) is passed on as (400, 200). Without a
    // transaction the paste is not even tried.
    if (!opTransaction || !clipBoard.Paste(target.Doc(), target.Plan(), insertPoint + drift, newIds))
        return {};
    opTransaction->Commit();
    return newIds;
}

} // namespace example
