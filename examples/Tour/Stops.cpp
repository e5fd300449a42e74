/*
 * Plays edits on a scene as a user would and compares the resulting model with fixed expected
 * values. Command stops start an action, fill in its panel or dialog where needed and feed it
 * clicks; the linear array, paste, grip and double-click stops work without one. The checks go
 * through Scene, which reads the document being edited and takes the newest element of a category
 * for the one just made. The expected numbers follow from the building's starting coordinates, so
 * a stop needs a fresh scene.
 */
#include "Behaviors/MirrorBehavior.h"
#include "Setup/Commands.h"
#include "Tour/Scene.h"
#include "VyCommonEdit/ActionAttachToPlate.h"
#include "VyCommonEdit/ActionBreak.h"
#include "VyCommonEdit/ActionCut.h"
#include "VyCommonEdit/ActionDeleteSelection.h"
#include "VyCommonEdit/ActionDetachFromPlate.h"
#include "VyCommonEdit/ActionModifyInput.h"
#include "VyCommonEdit/ActionRadialPatternCreator.h"
#include "VyCommonEdit/ActionRotateElement.h"
#include "VyCommonEdit/ActionTrimMultiElement.h"
#include "VyCommonEdit/ActionTrimToAngle.h"
#include "VyCommonEdit/ClipBoard.h"
#include "VyCommonEdit/ElementClickEvents.h"
#include "VyCommonEdit/InteractionEvents.h"
#include "VyCommonEdit/VyLinearArrayUtils.h"
#include "headless/Graphics/Nodes.h"
#include "kort/TransformUtils.h"

using kort::ElementId;
using kort::IUserTransaction;
using kort::MakeOwner;
using kort::Vector3d;

namespace example
{
namespace
{

// The south line ends at (11000, 0) and the east line starts at (12500, 1000), so neither reaches
// their common corner (12500, 0).
constexpr Vector3d ON_SOUTH_LINE{9000, 0};
constexpr Vector3d ON_EAST_LINE{12500, 3000};
/// On the slab's top, which is what the plan shows there.
constexpr Vector3d ON_SLAB{1000, 3000, 3000};

bool Break(Scene& s)
{
    s.Start(MakeOwner<vy::ActionBreak>());
    s.Click({{2800, 0}});
    // The clicked wall keeps its id for the piece up to 2800; the rest is a new wall.
    return s.Runs(s.room[0], {0, 0}, {2800, 0}) && s.Runs(s.LastLike(s.partition), {2800, 0}, {6000, 0});
}

bool Copy(Scene& s)
{
    s.Start(MakeCopy(), {s.room[0]});
    // The clicks give a shift of (7000, 5500), which takes the door from (1500, 0) to (8500,
    // 5500). Only its wall is selected, so the door must come along.
    s.Click({{6000, 0}, {13000, 5500}});
    return s.IsAt(s.LastLike(s.door), {8500, 5500});
}

bool Rotate(Scene& s)
{
    s.Start(MakeOwner<vy::ActionRotateElement>(), {s.southLine});
    // Centre, reference, new direction. The last click is 2000 from the centre, yet the line keeps
    // its length of 3000, as only the angle counts.
    s.Click({{8000, 0}, {11000, 0}, {8000, 2000}});
    return s.Runs(s.southLine, {8000, 0}, {8000, 3000});
}

bool Mirror(Scene& s)
{
    s.Start(MakeMirror(), {s.arc, s.southLine});
    s.host.CheckInPanel(MirrorBehavior::PICK_AXIS_INPUT, false);
    s.Click({{7500, 3000}, {12000, 3000}});
    // Lines and arcs share a category, so the newest element here is the copy of the south line,
    // selected last. Mirrored at y = 3000, its y goes from 0 to 6000.
    return s.Runs(s.LastLike(s.arc), {8000, 6000}, {11000, 6000});
}

bool RadialArray(Scene& s)
{
    s.Start(MakeRadialArray(), {s.arc});
    s.host.TypeInPanel(vy::RadialArrayInputs::COUNT, L"4");
    s.host.ChooseInPanel(vy::RadialArrayInputs::CENTER, 0);
    // Seen from the centre (10000, 3700), the other two clicks span a quarter turn. The fourth
    // item is thus turned by 270 degrees, which takes the arc's start from (9000, 1500) to (7800,
    // 4700).
    s.Click({{10000, 3700}, {10000, 2500}, {12000, 3700}});
    return s.Runs(s.LastLike(s.arc), {7800, 4700}, {7800, 2700});
}

bool LinearArray(Scene& s)
{
    const auto opTransaction = IUserTransaction::Create(s.model.Doc(), L"线性阵列", true);
    // The count of 4 includes the original, so the last copy lies 3 * 1200 further north: 1500 +
    // 3600 = 5100.
    return vy::VyLinearArrayUtils::LinearArray(s.model.Doc(), {s.arc}, Vector3d::UnitY, 1200, 4, nullptr, nullptr) &&
           opTransaction->Commit() && s.IsAt(s.LastLike(s.arc), {9000, 5100});
}

bool Delete(Scene& s)
{
    s.Start(MakeOwner<ActionDeleteSelection>(), {s.room[0], s.arc});
    // The door was not selected; it has to go with its wall.
    return !s.model.Has(s.door) && !s.model.Has(s.arc);
}

bool Offset(Scene& s)
{
    s.Start(MakeOffset());
    s.host.Move({3000, -60});
    // Past the wall itself to the whole run of walls, which comes before the slab above it.
    s.host.Press(kort::Key::Tab);
    // With a single point and a preview showing, Click does not move the cursor, so the run chosen
    // with Tab is what gets offset.
    s.Click({{3000, -60}});
    return s.model.Walls().size() == 9 && s.IsAt(s.LastLike(s.door), {1500, -1000});
}

bool Chamfer(Scene& s)
{
    s.Start(MakeChamfer());
    s.host.Dialog()->Type(L"SecondLineCutLength", L"2000");
    s.Click({ON_SOUTH_LINE, ON_EAST_LINE});
    // Only the second length is typed. The first stays at 1000, so the cut runs from 12500 - 1000
    // on the south line to 2000 up the east line.
    return s.Runs(s.LastLike(s.arc), {11500, 0}, {12500, 2000});
}

bool Fillet(Scene& s)
{
    s.Start(MakeFillet());
    s.host.Dialog()->Type(L"ArcRadiusLength", L"2000");
    s.Click({ON_SOUTH_LINE, ON_EAST_LINE});
    // At a right angle the arc touches each line one radius from the corner, hence 12500 - 2000 =
    // 10500.
    return s.Runs(s.LastLike(s.arc), {10500, 0}, {12500, 2000});
}

bool TrimToBoundary(Scene& s)
{
    s.Start(MakeOwner<vy::ActionTrimMultiElement>());
    s.Click({{3300, 4000}, {4000, 1500}});
    return s.Runs(s.partition, {4000, 0}, {4000, 4000});
}

bool TrimToCorner(Scene& s)
{
    s.Start(MakeOwner<vy::ActionTrimToAngle>());
    s.Click({ON_SOUTH_LINE, ON_EAST_LINE});
    return s.Runs(s.southLine, {8000, 0}, {12500, 0}) && s.IsAt(s.eastLine, {12500, 0});
}

bool Cut(Scene& s)
{
    s.Start(MakeOwner<ActionCut>());
    s.Click({{5000, -800}, {3000, 0}});
    return s.model.Ids(headless::Kind::Cut).size() == 1;
}

bool Align(Scene& s)
{
    s.Start(MakeAlign());
    // The target face is at x = 3900 and the column's face at 1700, so the column moves by 2200,
    // from 1500 to 3700. Its y stays.
    s.Click({{3900, 1000}, {1700, 2000}});
    return s.IsAt(s.column, {3700, 2000});
}

bool Attach(Scene& s)
{
    s.Start(MakeOwner<vy::ActionAttachToPlate>(), {s.partition, s.column});
    s.Click({ON_SLAB});
    // The slab's top is at 3000, and the attached elements end at its underside, 2800.
    return s.model.Data(s.partition).SolidHeight() == 2800 && s.model.Data(s.column).SolidHeight() == 2800;
}

bool Detach(Scene& s)
{
    Attach(s);
    // Takes the attached state as the starting point, and drops the clicks and prompts of
    // attaching, so that only the detaching is shown.
    s.StartOver(s.model);
    s.Start(MakeOwner<vy::ActionDetachFromPlate>(), {s.column});
    s.Click({ON_SLAB});
    return s.model.Data(s.partition).SolidHeight() == 2800 && s.model.Data(s.column).SolidHeight() == 3000;
}

// A paste puts the lowest corner of the copied box on the insert point. For the room that is (-100, -100).

bool PasteOntoLevels(Scene& s)
{
    vy::ClipBoard::Get()->Copy(s.model.Doc(), s.model.Plan(), s.room);
    // The shift is (6900, 1900) - (-100, -100) = (7000, 2000). The newest door is the one on the
    // level at 6000.
    return !Paste(s.model, s.upperLevels, {6900, 1900}).empty() && s.IsAt(s.LastLike(s.door), {8500, 2000, 6000});
}

bool PasteIntoDocument(Scene& s)
{
    vy::ClipBoard::Get()->Copy(s.model.Doc(), s.model.Plan(), s.room);
    // From here on the checks read the second document. This must precede the paste, or the
    // snapshot would already contain the pasted elements.
    s.StartOver(s.second);
    return !Paste(s.second, {s.second.Ground()}, {2900, -100}).empty() &&
           s.IsAt(s.LastLike(s.window), {5000, 4000, 900});
}

bool DragGrip(Scene& s)
{
    const ElementId grip = s.model.AddGrip(s.eastLine, 1);
    s.StartOver(s.model);
    const Vector3d start{12500, 4000};
    const Vector3d drag{-3000, 1500};
    vy::ActionModifyDefaultBehavior behavior;

    const ElementId previewId = behavior.CreatePreviewElement(s.model.Doc(), s.host.CurrentView(), grip, start, drag);
    // The curve is copied out before the preview element, which is a real element of the document,
    // is deleted.
    s.preview = {*headless::CurveOf(*s.model.Doc()->Find(previewId)->Shape()->GetChild(0))};
    s.model.Doc()->DeleteElement(previewId);

    const auto opTransaction = IUserTransaction::Create(s.model.Doc(), L"拖动", true);
    return behavior.ModifyGripPoint(s.host.CurrentView(), grip, start, drag) &&
           behavior.ProcessPostModify(s.host.CurrentView(), {grip}, nullptr) && opTransaction->Commit() &&
           s.Runs(s.eastLine, {12500, 1000}, {9500, 5500});
}

/// Moves the element of a click a metre north, as an undo step of its own.
class NudgeNorth final : public vy::IInteractionEventHandler
{
    void Execute(vy::IInteractionEventArgs* pArgs) override
    {
        auto* pClick = kort::quick_cast<vy::ICommandInteractionEventArgs>(pArgs);
        const auto opTransaction = IUserTransaction::Create(pArgs->GetElement()->GetDocument(), L"微移", true);
        // The click counts as handled only once the move is committed, which DoubleClick reads
        // back from the arguments.
        pClick->SetHandled(opTransaction && kort::MoveUtils::MoveElement(pArgs->GetElement(), {0, 1000}, nullptr) &&
                           opTransaction->Commit());
    }
};

/// Hands a click to the interaction handler of the element's type.
class ByElementType final : public vy::IVyElementClickEventHandler
{
    void On(vy::ICommandInteractionEventArgs* pArgs) override { vy::IInteractionEventManager::Get()->Execute(pArgs); }
};

// The event passes from the click manager to ByElementType, then through the interaction manager
// to NudgeNorth, which is registered for the column's type.
bool DoubleClick(Scene& s)
{
    kort::IElement* pColumn = s.model.Doc()->GetElement(s.column);
    const kort::UniIdentity& columnType = pColumn->GetBasicInformation()->GetImplementationUid();
    vy::IInteractionEventManager& interactions = *vy::IInteractionEventManager::Get();
    interactions.AddHandler(columnType, vy::ICommandInteractionEventArgs::GetEventTypeId(), MakeOwner<NudgeNorth>());
    vy::IVyElementClickEventManager& clicks = *vy::IVyElementClickEventManager::Get();
    const std::wstring& eventType = vy::IVyElementDoubleClickEvent::GetClickEventTypeId();
    clicks.AddClickEventHandler(eventType, MakeOwner<ByElementType>());

    const auto opEvent = vy::IVyElementDoubleClickEvent::Create();
    const auto opArgs = vy::ICommandInteractionEventArgs::Create(pColumn, vy::ClickType::DoubleClick);
    opEvent->SetEventArgs(opArgs.get());
    clicks.SendEvent(opEvent.get());
    // Both managers are shared, so handlers left behind would still be registered for later stops.
    clicks.DeleteClickEventHandler(eventType);
    interactions.DeleteHandler(columnType, vy::ICommandInteractionEventArgs::GetEventTypeId());
    return opArgs->IsHandled() && s.IsAt(s.column, {1500, 3000});
}

} // namespace

std::vector<Stop> TourStops()
{
    // Stops whose result shows in z ask for an elevation, because a plan draws only x and y.
    return {
        {"Break", Break},
        {"Copy", Copy},
        {"Rotate", Rotate},
        {"Mirror", Mirror},
        {"Radial array", RadialArray},
        {"Linear array", LinearArray},
        {"Delete", Delete},
        {"Offset a run", Offset},
        {"Chamfer", Chamfer},
        {"Fillet", Fillet},
        {"Extend to a boundary", TrimToBoundary},
        {"Trim to a corner", TrimToCorner},
        {"Cut", Cut},
        {"Align", Align},
        {"Attach to a slab", Attach, Picture::View::Elevation},
        {"Detach", Detach, Picture::View::Elevation},
        {"Paste onto two levels", PasteOntoLevels, Picture::View::Elevation},
        {"Paste into a document", PasteIntoDocument},
        {"Drag a grip", DragGrip},
        {"Double-click handler", DoubleClick},
    };
}

} // namespace example
