/*
 * Checks how walls and columns are attached to slabs and roofs and freed again, and what becomes
 * of an attachment under moves, copies, breaks, pins and undo. The fixture sets up two plates far
 * apart; a test selects elements, starts a command, clicks a plate, and then reads heights, plate
 * ids, messages and undo steps. Expected heights follow from the plates, which are 200 thick: a
 * top at 2500 means an underside at 2300. The last chosen surface is recorded outside the model,
 * so the fixture sets it back when a test ends.
 */
#include "Setup/Commands.h"
#include "Support/Fixture.h"
#include "VyCommonEdit/ActionAttachToPlate.h"
#include "VyCommonEdit/ActionBreak.h"
#include "VyCommonEdit/ActionDetachFromPlate.h"
#include "VyCommonEdit/ActionModifyInput.h"
#include "VyCommonEdit/ClipBoard.h"
#include "VyCommonEdit/VyLinearArrayUtils.h"
#include "VyCommonEdit/VyRecordLastAttachInputValue.h"
#include "kort/ElementPosition.h"
#include "kort/TransformUtils.h"
#include "vy/Structure.h"

namespace
{

constexpr ruvo::ControlId SURFACE_INPUT = 0;
const UserMessage ALL_FAILED = Box(L"警告", L"无法建立附着关系！");
const UserMessage SOME_FAILED = Error(L"部分选中对象无法建立附着关系");

/// From `left` to `right`, and from 0 to 4000 northwards.
std::vector<Vector3d> Rectangle(double left, double right, double top)
{
    // Counterclockwise seen from above. `top` is the height of the upper face, not of the
    // underside that elements are attached to by default.
    return {{left, 0, top}, {right, 0, top}, {right, 4000, top}, {left, 4000, top}};
}

/// A wall and a column under a slab, and another of each under a roof. All four are 3000 high.
struct Plates : EditTest
{
    // Both points lie inside their plate's outline and halfway through its thickness, 2400 being
    // between 2300 and 2500, and clear of the walls and columns beneath.
    static constexpr Vector3d ON_SLAB{3000, 3000, 2400};
    static constexpr Vector3d ON_ROOF{13000, 3000, 2600};

    // The record is kept by a singleton that outlives the model. Without this, a test that chose
    // the top surface would change the default for the next one in the same process.
    ~Plates() override { RecordChoice(0); }

    // The index is the position in the panel's list: 0 is the bottom surface, 1 the top.
    static void RecordChoice(int index)
    {
        vy::VyRecordLastAttachInputValue::Get()->RecordLastCommand(L"lastAttachedSurface", index);
    }

    // The selection has to be there before the start, since the command works on what is selected;
    // the click then names the plate.
    template <class Action>
    void Run(const ElementIds& ids, const Vector3d& click)
    {
        host.Select(ids);
        host.Start<Action>();
        host.Click(click);
    }
    void Attach(const ElementIds& ids, const Vector3d& click) { Run<vy::ActionAttachToPlate>(ids, click); }
    void Detach(const ElementIds& ids, const Vector3d& click) { Run<vy::ActionDetachFromPlate>(ids, click); }

    // Makes an edit of its own. Tests that already have one open call `MoveElements` directly
    // instead.
    void Move(ElementId id, const Vector3d& way) const
    {
        Edit([&] { EXPECT_TRUE(kort::MoveUtils::MoveElements(model.Doc(), {id}, way, nullptr)); });
    }

    // Measured from the element's own base, with the attachment applied: a wall based at 3000
    // under an underside at 5700 gives 2700.
    double HeightOf(ElementId id) const { return model.Data(id).SolidHeight(); }
    // For walls and columns, which carry `Top` data. An element that is attached to nothing gives
    // a default `ElementId`.
    ElementId PlateOf(ElementId id) const { return model.Data(id).Get<headless::Top>()->plateId; }
    // To be called while the attach command shows its panel, since the reference points into that
    // panel's entry.
    const ruvo::ListValueInput& SurfaceInput() const
    {
        return *kort::quick_cast<ruvo::ListValueInput>(host.CurrentPanel()->entries.at(SURFACE_INPUT).opInput.get());
    }

    // The second group starts at x = 10000 and the slab ends at 6000, so `farWall` and `farColumn`
    // never lie under the slab. That makes them the elements that must fail when the slab is
    // clicked.
    const ElementId slab = model.AddSlab(Rectangle(0, 6000, 2500));
    const ElementId wall = model.AddWall({1000, 1000}, {5000, 1000});
    const ElementId column = model.AddColumn({1000, 3000});
    const ElementId roof = model.AddRoof(Rectangle(10000, 16000, 2700));
    const ElementId farWall = model.AddWall({11000, 1000}, {15000, 1000});
    const ElementId farColumn = model.AddColumn({11000, 3000});
};

using AttachToPlate = Plates;
using DetachFromPlate = Plates;

TEST_F(AttachToPlate, LowersWallsAndColumnsToTheBottomSurfaceAndPassesOverTheRest)
{
    const ElementId tapered = model.AddWall({2000, 2000}, {4000, 2000});
    model.Set(tapered, Trait::VariableSection);
    // The beam is neither wall nor column. It is passed over without a notice, yet stays
    // highlighted with the rest, while the wall of variable section is lowered like a plain one.
    const ElementIds selection{wall, model.AddBeam({0, -2000}, {6000, -2000}), column, tapered};
    const auto before = model.TakeSnapshot();
    host.Select(selection);
    host.Start<vy::ActionAttachToPlate>();
    EXPECT_EQ(host.Prompt(), L"请点击一个需要附着的目标对象，例如屋顶或楼板。");
    // The wall lies over the slab here, but only plates are picked.
    host.Click({3000, 1000});

    for (const ElementId id : {wall, column, tapered})
        EXPECT_EQ(HeightOf(id), 2300);
    EXPECT_FALSE(host.IsRunning());
    EXPECT_EQ(host.Highlighted(), selection);
    EXPECT_THAT(TakeNotices(), IsEmpty());
    ExpectOneUndoStep(L"墙柱附着到楼板或屋顶", before);
}

TEST_F(AttachToPlate, RaisesToTheTopSurfaceAndOffersThatChoiceAgain)
{
    // Its underside is at 3800, so a click at 3900 in the elevation hits this roof and not the
    // slab, which ends at 2500. Reaching it makes the 3000 high elements grow.
    model.AddRoof(Rectangle(0, 6000, 4000));
    host.SwitchView(model, model.Elevation());
    host.Select({wall});
    host.Start<vy::ActionAttachToPlate>();
    EXPECT_EQ(host.CurrentPanel()->caption, L"附着");
    EXPECT_THAT(SurfaceInput().GetItems(), ElementsAre(L"下表面", L"上表面"));
    host.ChooseInPanel(SURFACE_INPUT, 1);
    // The list has two items, so 2 is out of range. It is warned of and leaves the earlier choice
    // of 1 standing, as the height of 4000 shows.
    host.ChooseInPanel(SURFACE_INPUT, 2);
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"m_ComboBoxData不满足要求"));
    host.Click({3000, 0, 3900});
    EXPECT_EQ(HeightOf(wall), 4000);

    host.Select({column});
    host.Start<vy::ActionAttachToPlate>();
    // A new run of the command starts from the recorded choice, without anything being chosen in
    // the panel.
    EXPECT_EQ(SurfaceInput().GetValue(), 1);
    host.Click({3000, 0, 3900});
    EXPECT_EQ(HeightOf(column), 4000);

    // A recorded index on either side of the list falls back to the bottom surface: 4000 - 200 =
    // 3800. The wall is still attached to the top by then, so this also shows that attaching again
    // replaces the surface.
    for (const int noPosition : {-1, 2})
    {
        RecordChoice(noPosition);
        Attach({wall}, {3000, 0, 3900});
        EXPECT_EQ(HeightOf(wall), 3800);
    }
}

TEST_F(AttachToPlate, TellsOfOneAllOrSomeFailures)
{
    // Lies over the slab in plan, but its base at 2600 is above the slab's top at 2500, so there
    // is nothing to be attached to. The far elements fail for another reason: they are beside the
    // slab.
    const ElementId wallAbove = model.AddWall({1000, 2000, 2600}, {5000, 2000, 2600});
    const auto before = model.TakeSnapshot();
    for (const ElementIds& ids : {ElementIds{farWall}, ElementIds{farWall, farColumn, wallAbove}})
    {
        Attach(ids, ON_SLAB);
        EXPECT_THAT(host.TakeMessages(), ElementsAre(ALL_FAILED));
        ExpectUnchanged(before);
    }

    // One success is enough for the command to be kept as an undo step. The failed wall comes
    // first in the selection, so a failure must not stop those after it.
    Attach({farWall, wall}, ON_SLAB);
    EXPECT_THAT(host.TakeMessages(), ElementsAre(SOME_FAILED));
    EXPECT_EQ(PlateOf(wall), slab);
    EXPECT_EQ(model.Data(farWall), before.at(farWall));
    ExpectOneUndoStep(L"墙柱附着到楼板或屋顶", before);
}

TEST_F(AttachToPlate, AnElementThatCannotBeUpdatedHasFailed)
{
    // Both would fit under the slab; only the pins stand in the way. Each refused update gives its
    // own warning, and as none is left that succeeded, the message is the one for a complete
    // failure.
    model.Set(wall, Trait::Pinned);
    model.Set(column, Trait::Pinned);
    const auto before = model.TakeSnapshot();
    Attach({wall, column}, ON_SLAB);

    EXPECT_THAT(TakeWarnings(), ElementsAre(L"墙体更新失败", L"柱体更新失败"));
    EXPECT_THAT(host.TakeMessages(), ElementsAre(ALL_FAILED));
    ExpectUnchanged(before);
}

TEST_F(Plates, APinnedWallOrColumnThatIsAttachedFollowsItsPlate)
{
    // Attached first and pinned afterwards, because a pinned element takes no new attachment.
    Attach({wall, column}, ON_SLAB);
    model.Set(wall, Trait::Pinned);
    model.Set(column, Trait::Pinned);
    // The bottom of the slab goes from 2300 down to 2100.
    Move(slab, {0, 0, -200});

    for (const ElementId id : {wall, column})
    {
        EXPECT_EQ(HeightOf(id), 2100);
        EXPECT_EQ(PlateOf(id), slab);
    }
}

TEST_F(Plates, TheRegeneratorAndTheCommitAgreeThatAPinnedElementFollowsItsPlateAndTakesNoOther)
{
    Attach({wall}, ON_SLAB);
    const ElementId freeWall = model.AddWall({1000, 2000}, {5000, 2000});
    model.Set(wall, Trait::Pinned);
    model.Set(freeWall, Trait::Pinned);
    const auto attachmentOf = [&](ElementId id) {
        return vy::IStructureBasicWall::Get(kort::quick_cast<kort::IInstance>(model.Doc()->GetElement(id)));
    };
    // The bottom of the slab is at 2300, and at 2100 once the slab has gone down by 200.
    const struct
    {
        const char* what;
        ElementId id;
        std::function<void()> change;
        // Whether `Regenerate` accepts the change, and with it whether the change outlives the
        // commit. Where it is false, the model must end up as it was.
        bool isFollowed;
        double height;
        ElementId plateId;
    } cases[] = {
        {"the plate moves", wall,
         [&] {
             EXPECT_TRUE(kort::MoveUtils::MoveElements(model.Doc(), {slab}, {0, 0, -200}, nullptr));
         },
         true, 2100, slab},
        {"detached", wall, [&] { attachmentOf(wall)->SetAttachTargetId(ElementId()); }, true, 3000, ElementId()},
        {"attached anew", freeWall,
         [&] {
             attachmentOf(freeWall)->SetAttachTargetId(slab);
             attachmentOf(freeWall)->SetAttachedSurface(vy::AttachedSurface::Bottom);
         },
         false, 3000, ElementId()},
        {"to another surface", wall, [&] { attachmentOf(wall)->SetAttachedSurface(vy::AttachedSurface::Top); }, false,
         2300, slab},
    };
    for (const auto& [what, id, change, isFollowed, height, plateId] : cases)
    {
        const auto before = model.TakeSnapshot();
        // Opened by hand, so that the result of the regenerator can be read before the commit. The
        // same height is expected at both moments, which is how the two are shown to agree.
        const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"编辑", true);
        change();
        EXPECT_EQ(model.Doc()->GetRegenerator()->Regenerate(id), isFollowed) << what;
        // Detaching is accepted but leaves no plate to be attached to, so the result is false
        // there although `isFollowed` is true.
        EXPECT_EQ(attachmentOf(id)->GetAttachResult(), isFollowed && plateId.IsValid()) << what;
        EXPECT_EQ(HeightOf(id), height) << what;
        opTransaction->Commit();
        EXPECT_EQ(HeightOf(id), height) << what;
        EXPECT_EQ(PlateOf(id), plateId) << what;
        // What the pin refuses is given back at the commit.
        EXPECT_EQ(model.TakeSnapshot() == before, !isFollowed) << what;
        host.Undo();
    }
}

TEST_F(AttachToPlate, AFailedElementKeepsTheAttachmentThatItHad)
{
    Attach({farWall}, ON_ROOF);
    const ElementData attached = model.Data(farWall);
    // Under the roof, the bottom surface gives 2500 and the top 2700. With the top now chosen, a
    // failed attempt that had already altered the far wall's surface would show in its height.
    RecordChoice(1);
    Attach({farWall, wall}, ON_SLAB);

    EXPECT_THAT(host.TakeMessages(), ElementsAre(SOME_FAILED));
    EXPECT_EQ(model.Data(farWall), attached);
    EXPECT_EQ(HeightOf(farWall), 2500);
}

TEST_F(AttachToPlate, RefusesASlopeProfileAndA3dView)
{
    model.Set(roof, Trait::SlopeProfile);
    const auto before = model.TakeSnapshot();
    // Refused for the shape of the roof, and the next one for the view alone, since the same wall
    // and slab go together in plan. The messages are taken once at the end, so their order counts
    // too.
    Attach({farWall}, ON_ROOF);
    host.SwitchView(model, model.ThreeD());
    Attach({wall}, ON_SLAB);

    EXPECT_THAT(host.TakeMessages(),
                ElementsAre(Box(L"警告", L"无法建立或保持附着关系，屋顶形状不支持。"),
                            Box(L"墙柱附着到楼板或屋顶", L"此视图下暂时不支持墙柱附着到楼板或屋顶操作")));
    EXPECT_FALSE(host.IsRunning());
    ExpectUnchanged(before);
}

TEST_F(Plates, EscapeOrAnotherViewEndsEitherCommand)
{
    // Needed for the detach command, which ends at once if no plate of the selected elements
    // shows, and so could not be cancelled.
    Attach({wall}, ON_SLAB);
    for (const bool isAttach : {true, false})
    {
        for (const bool byEscape : {true, false})
        {
            // A round that ended by switching leaves the elevation open, and the next must begin
            // in plan.
            host.SwitchView(model, model.Plan());
            isAttach ? host.Start<vy::ActionAttachToPlate>() : host.Start<vy::ActionDetachFromPlate>();
            ASSERT_TRUE(host.IsRunning());
            byEscape ? host.Press(Keys::Escape) : host.SwitchView(model, model.Elevation());
            EXPECT_FALSE(host.IsRunning());
            EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
        }
    }
    // The one step is the attachment made at the top. Cancelled commands add none.
    EXPECT_THAT(model.UndoNames(), SizeIs(1));
}

TEST_F(Plates, EitherCommandHighlightsOnlyTheSelectedElementsThatAreStillThere)
{
    Attach({wall}, ON_SLAB);
    for (const bool isAttach : {true, false})
    {
        ElementId undone;
        Edit([&] { undone = model.AddWall({1000, 2000}, {5000, 2000}); });
        host.Select({wall, undone});
        isAttach ? host.Start<vy::ActionAttachToPlate>() : host.Start<vy::ActionDetachFromPlate>();
        // Takes back the newest step, the edit that added the second wall, while the running
        // command still has that wall among its elements. The click then has to warn of it once
        // and carry on with the other.
        host.Undo();
        host.Click(ON_SLAB);

        EXPECT_THAT(TakeWarnings(), ElementsAre(L"ptargetElement为空"));
        EXPECT_EQ(PlateOf(wall), isAttach ? slab : ElementId());
        EXPECT_EQ(host.Highlighted(), ElementIds{wall});
    }
}

TEST_F(DetachFromPlate, FreesOnlyWhatIsAttachedToTheClickedPlate)
{
    const auto unattached = model.TakeSnapshot();
    Attach({wall, column}, ON_SLAB);
    Attach({farWall}, ON_ROOF);
    const auto attached = model.TakeSnapshot();

    // Both are attached to the slab, so a click on the roof frees nothing, and the command goes on
    // asking for a plate.
    Detach({wall, column}, ON_ROOF);
    EXPECT_EQ(host.Prompt(), L"选择需要分离的被附着对象。") << "nothing selected is attached to the roof";
    Detach({wall, farWall, column, farColumn}, ON_SLAB);

    EXPECT_EQ(model.Data(wall), unattached.at(wall));
    EXPECT_EQ(HeightOf(column), 3000);
    EXPECT_EQ(PlateOf(farWall), roof);
    EXPECT_FALSE(host.IsRunning());
    // Two attachments and one detachment: the click on the roof has left no step.
    EXPECT_THAT(model.UndoNames(), ElementsAre(_, _, L"墙柱与楼板或屋顶分离"));
    host.Undo();
    EXPECT_EQ(model.TakeSnapshot(), attached);
}

TEST_F(DetachFromPlate, EndsAtOnceWhenNoAttachedPlateShows)
{
    Attach({wall}, ON_SLAB);
    model.Set(slab, Trait::Hidden);
    const auto history = model.UndoNames();
    // Nothing selected, a wall without a plate, and a wall whose plate is hidden all end in the
    // same message, before any click, and with the selection cleared.
    for (const ElementIds& ids : {ElementIds{}, ElementIds{farWall}, ElementIds{wall}})
    {
        host.Select(ids);
        host.Start<vy::ActionDetachFromPlate>();
        EXPECT_THAT(host.TakeMessages(), ElementsAre(Box(L"警告", L"当前视图下被附着对象不可见")));
        EXPECT_FALSE(host.IsRunning());
        EXPECT_THAT(host.Selected(), IsEmpty());
    }
    EXPECT_EQ(model.UndoNames(), history);
}

TEST_F(DetachFromPlate, RefusesA3dView)
{
    // Without an attachment the command would end for lack of a visible plate, and the view would
    // not be what is tested.
    Attach({wall}, ON_SLAB);
    host.SwitchView(model, model.ThreeD());
    Detach({wall}, ON_SLAB);

    EXPECT_THAT(host.TakeMessages(), ElementsAre(Box(L"警告", L"此视图下暂时不支持墙柱与楼板或屋顶分离操作")));
    EXPECT_EQ(PlateOf(wall), slab);
}

TEST_F(Plates, ACopyKeepsItsAttachmentOnlyWithItsPlateOrAtItsHeight)
{
    const ElementId upperId = model.AddLevel(3000);
    const ElementId planId = model.AddView(kort::ModelViewType::Plan, upperId);
    // The underside is at 5700, and the source wall stands on 3000, hence its height of 2700.
    const ElementId ceiling = model.AddSlab(Rectangle(20000, 26000, 5900));
    const ElementId source = model.AddWall({21000, 1000, 3000}, {25000, 1000, 3000});
    host.SwitchView(model, planId);
    Attach({source}, {23000, 3000});
    ASSERT_EQ(HeightOf(source), 2700);
    // Takes the last wall in the model for the copy, and undoes the copying so that each case
    // starts from the same model. It must therefore follow exactly one undoable copy.
    const auto expectCopy = [&](double base, double height, ElementId plateId) {
        const ElementId copy = model.Ids(BuiltIn::BICU_STRUCTURE_WALL).back();
        EXPECT_NEAR(PlaceOf(copy).z, base, EXACT);
        EXPECT_NEAR(HeightOf(copy), height, EXACT);
        EXPECT_EQ(PlateOf(copy), plateId);
        host.Undo();
    };
    // The count of 2 includes the source, so there is one copy, and it lies `way` from it.
    const auto array = [&](const kort::ElementIdSet& ids, const Vector3d& way) {
        Edit([&] { vy::VyLinearArrayUtils::LinearArray(model.Doc(), ids, way, way.Length(), 2, nullptr, nullptr); });
    };

    // Lowered alone, the copy is no longer at the ceiling's height and goes back to its own 3000.
    // Shifted by 1000 it is still under the ceiling and keeps it. Lowered together with the
    // ceiling, it is attached to the ceiling's copy, whose underside is at 2700.
    array({source}, {0, 0, -3000});
    expectCopy(0, 3000, ElementId());
    array({source}, {0, 1000});
    expectCopy(3000, 2700, ceiling);
    array({source, ceiling}, {0, 0, -3000});
    expectCopy(0, 2700, model.Ids(BuiltIn::BICU_STRUCTURE_FLOOR).back());

    vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    for (const bool isInAssembly : {false, true})
    {
        clipBoard.Copy(model.Doc(), planId, {isInAssembly ? model.AddAssembly({source}) : source});
        example::Paste(model, {model.Ground()}, clipBoard.GetMinPt());
        EXPECT_NEAR(clipBoard.GetBoundingBox().GetMax().z, 3000, EXACT);
        expectCopy(0, 3000, ElementId());
    }

    // The wall itself stays attached when it is moved.
    Move(source, {0, 0, -500});
    // The base sinks to 2500 while the top stays at the ceiling: 5700 - 2500 = 3200.
    EXPECT_EQ(HeightOf(source), 3200);
}

TEST_F(Plates, ACopyWithADoorRisesToTheLevelAboveWhetherItsPlateComesAlongOrNot)
{
    // The wall is attached to the underside of the slab, at 2300. Its top is tied to no level, and stays 3000 above
    // its base once the copy has left the plate.
    const ElementId upperId = model.AddLevel(3000);
    const ElementId door = model.AddDoor(wall, 1000);
    Attach({wall}, ON_SLAB);
    ASSERT_EQ(PlateOf(wall), slab);
    vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    for (const bool withPlate : {false, true})
    {
        clipBoard.Copy(model.Doc(), model.Plan(), withPlate ? ElementIds{wall, door, slab} : ElementIds{wall, door});

        // Asserted, because with nothing pasted the lookups below would find the source wall and
        // door and take them for copies.
        ASSERT_THAT(example::Paste(model, {upperId}, clipBoard.GetMinPt()), Not(IsEmpty())) << withPlate;

        const ElementId copy = model.Ids(BuiltIn::BICU_STRUCTURE_WALL).back();
        EXPECT_NEAR(PlaceOf(copy).z, 3000, EXACT) << withPlate;
        // The slab's copy has its underside at 3000 + 2300 = 5300, which leaves 2300 for the wall.
        EXPECT_NEAR(HeightOf(copy), withPlate ? 2300 : 3000, EXACT) << withPlate;
        EXPECT_EQ(PlateOf(copy), withPlate ? model.Ids(BuiltIn::BICU_STRUCTURE_FLOOR).back() : ElementId())
            << withPlate;
        const ElementData& copiedDoor = model.Data(model.Ids(BuiltIn::BICU_NEW_DOOR).back());
        EXPECT_EQ(copiedDoor.hostId, copy) << withPlate;
        EXPECT_NEAR(copiedDoor.Anchor().z, 3000, EXACT) << withPlate;
        host.Undo();
    }
}

TEST_F(Plates, AnAttachmentThatWouldLeaveAnOpeningOutsideDoesNotHold)
{
    model.AddDoor(wall, 1000);
    Attach({wall}, ON_SLAB);
    // The door is 2100 high, so an underside at 2100 just clears it. One unit lower, at 2099, the
    // attachment is given up and the wall is back at 3000.
    Move(slab, {0, 0, -200});
    EXPECT_EQ(HeightOf(wall), 2100);
    Move(slab, {0, 0, -1});
    EXPECT_EQ(HeightOf(wall), 3000);
    EXPECT_EQ(PlateOf(wall), ElementId());

    const auto before = model.TakeSnapshot();
    // The slab is still at 2099, so attaching anew fails for the same door.
    Attach({wall}, ON_SLAB);
    EXPECT_THAT(host.TakeMessages(), ElementsAre(ALL_FAILED));
    EXPECT_TRUE(model.TakeSnapshot() == before);
}

TEST_F(Plates, AWallWhoseAttachmentEndsStaysAsHighAsItsHighestOpening)
{
    Attach({wall}, ON_SLAB);
    // The slab has to rise first, to an underside of 5300, to make room for the window that is
    // then moved up by 2000.
    Move(slab, {0, 0, 3000});
    Move(model.AddWindow(wall, 2000), {0, 0, 2000});
    // The command, the deletion of the plate, and a move that takes the wall from y = 1000 to
    // -4000, out from under the slab.
    const std::function<void()> endings[] = {
        [&] { Detach({wall}, ON_SLAB); },
        [&] { Edit([&] { model.Doc()->DeleteElement(slab); }); },
        [&] {
            Move(wall, {0, -5000});
        },
    };
    for (const auto& end : endings)
    {
        end();
        EXPECT_EQ(PlateOf(wall), ElementId());
        // The window's top: a sill of 900, raised by 2000, and a height of 1500 make 4400. The
        // wall's own 3000 would leave the window outside.
        EXPECT_EQ(HeightOf(wall), 900 + 2000 + 1500);
        host.Undo();
    }
}

TEST_F(Plates, AWallOrColumnWhoseAttachmentEndsAtOrBelowItsBaseKeepsTheHeightThatItHad)
{
    // Both are tied to the level at 3000 and attached to the underside of the roof, at 8800. The wall's door, 2100
    // high, goes up with its base, and so would hold the top up only to 8100.
    const ElementId lower = model.AddLevel(3000);
    const ElementId upper = model.AddLevel(6000);
    ASSERT_NE(lower, upper);
    model.AddRoof({{-1000, -1000, 9000}, {9000, -1000, 9000}, {9000, 5000, 9000}, {-1000, 5000, 9000}});
    const ElementId high = model.AddWall({0, 0}, {6000, 0});
    model.AddDoor(high, 1000);
    const ElementId post = model.AddColumn({3000, 2000});
    // In the elevation this hits the roof, between 8800 and 9000, at an x beyond the end of the
    // wall at 6000.
    constexpr Vector3d UNDER_ROOF{8000, 0, 8900};
    host.SwitchView(model, model.Elevation());
    Attach({high, post}, UNDER_ROOF);
    const auto planes = [&](ElementId id) { return model.Doc()->GetElement(id)->GetPosition()->GetAssociatedPlane(); };
    const struct
    {
        const char* what;
        ElementId id;
        std::function<void()> change;
        // Whether the change is followed by the detach command. A base at 9500 would be above the
        // underside at 8800; that change does not hold, so the base stays at 0 and nothing is
        // detached.
        bool detaches;
        double base;
    } cases[] = {
        {"a wall put on the level at 6000", high, [&] { planes(high)->SetBasePlaneId(upper); }, true, 6000},
        {"a column put on the level at 6000", post, [&] { planes(post)->SetBasePlaneId(upper); }, true, 6000},
        {"a wall's base put above the roof", high, [&] { planes(high)->SetBaseOffset(9500); }, false, 0},
        {"a column's base put on its top's level", post, [&] { planes(post)->SetBaseOffset(3000); }, true, 3000},
    };
    for (const auto& [what, id, change, detaches, base] : cases)
    {
        const auto before = model.TakeSnapshot();
        Edit(change);
        // An edit that left the model as it was has added no undo step, and undoing once too often
        // would take back the attachment. A base at 6000 gives 1 + 1 = 2 steps, the one at 9500
        // gives 0.
        const int steps = (model.TakeSnapshot() == before ? 0 : 1) + (detaches ? 1 : 0);
        if (detaches)
            Detach({id}, UNDER_ROOF);
        EXPECT_NEAR(PlaceOf(id).z, base, EXACT) << what;
        // The top remains at the roof even after detaching: 6000 + 2800, or 3000 + 5800 for the
        // column.
        EXPECT_NEAR(PlaceOf(id).z + HeightOf(id), 8800, EXACT) << what;
        for (int i = 0; i < steps; ++i)
            host.Undo();
        EXPECT_EQ(model.TakeSnapshot(), before) << what;
    }
}

TEST_F(Plates, RegeneratingAPlateAloneBringsWhatIsAttachedToItAlong)
{
    Attach({wall, column}, ON_SLAB);
    Edit([&] {
        EXPECT_TRUE(kort::MoveUtils::MoveElements(model.Doc(), {slab}, {0, 0, 500}, nullptr));
        // Only the slab is named, and the heights are read before the edit ends, so it is this
        // call that must bring the wall and column to 2300 + 500.
        EXPECT_TRUE(model.Doc()->GetRegenerator()->Regenerate(slab));
        EXPECT_EQ(HeightOf(wall), 2800);
        EXPECT_EQ(HeightOf(column), 2800);
    });
}

TEST_F(Plates, ArcWallsAlongTheEdgeOfARoundSlabAreAttachedAndStaySoWhenBroken)
{
    for (const Vector3d& centre : {Vector3d{-20000, 0}, SURVEY})
    {
        const Vector3d underside = centre + Vector3d{0, 0, 2300};
        const ElementId round = model.Add(
            {.pCategory = headless::Intern(BuiltIn::BICU_STRUCTURE_FLOOR),
             .location = headless::Outline{*Curve::Arc(underside, Vector3d::UnitZ, underside + Polar(4000, 0), 2 * PI)},
             .height = 200});
        // The middle point is at the mean of the two angles, in degrees, and settles which way the
        // arc runs: from 180 to 0 it passes through 90.
        const auto addArc = [&](double r, double from, double to) {
            return model.AddWall(
                Arc(centre + Polar(r, from), centre + Polar(r, (from + to) / 2), centre + Polar(r, to)));
        };
        // The first two lie exactly on the slab's edge. The third is 0.1 outside and must fail.
        const ElementIds ids{addArc(4000, 200, 280), addArc(4000, 180, 0), addArc(4000.1, 300, 340)};
        Attach(ids, centre);
        EXPECT_THAT(host.TakeMessages(), ElementsAre(SOME_FAILED));
        EXPECT_EQ(PlateOf(ids[2]), ElementId());

        // Angle 71 is on the second arc only. Its id stays with one piece, and the other is the
        // newest wall, so both are looked at below.
        Run<vy::ActionBreak>({}, centre + Polar(4000, 71));
        for (const ElementId id : {ids[0], ids[1], model.Ids(BuiltIn::BICU_STRUCTURE_WALL).back()})
            EXPECT_EQ(PlateOf(id), round);
    }
}

TEST_F(Plates, WallsThatAreDraggedTogetherWithTheirSlabKeepTheirJoinsAndAttachments)
{
    const ElementId corner = model.AddWall({5000, 1000}, {5000, 3500});
    Attach({wall, corner}, ON_SLAB);
    // The slab goes last in one round and first in the other, since the outcome must not depend on
    // the order.
    for (const ElementIds& ids : {ElementIds{wall, corner, slab}, ElementIds{slab, corner, wall}})
    {
        Edit([&] {
            // Elements are moved one by one, so for a while a wall is 9000 away from its slab or
            // from the wall it joins. `ProcessPostModify` comes once, after all of them have
            // arrived.
            vy::ActionModifyDefaultBehavior behavior;
            for (const ElementId id : ids)
                EXPECT_TRUE(behavior.ModifyElement(host.CurrentView(), id, {}, {0, 9000}));
            // The shape follows at once.
            EXPECT_EQ(HeightOf(wall), 2300);
            behavior.ProcessPostModify(host.CurrentView(), ids, nullptr);
        });
        // The one join at the corner is neither lost nor doubled.
        EXPECT_THAT(model.Ids(Kind::Join), SizeIs(1));
        EXPECT_EQ(PlateOf(wall), slab);
        EXPECT_EQ(PlateOf(corner), slab);
    }
}

} // namespace
