/*
 * Checks which heights a wall or a column accepts when its planes and offsets are set through the
 * position interface. Each case runs a setter in a transaction, compares base, top and openings
 * with the expected values, and undoes what was changed. A setter that would cut off an opening or
 * leave no solid must change nothing, so a refused case expects the old numbers. The last test
 * also pastes a wall with its door onto other levels, in the same document and in another.
 */
#include "Setup/Commands.h"
#include "Support/Fixture.h"
#include "VyCommonEdit/ClipBoard.h"
#include "kort/ElementPosition.h"

namespace
{

using Position = EditTest;

TEST_F(Position, TheTopOfAWallComesDownNoFurtherThanItsOpenings)
{
    // The wall stands on the ground, 3000 high and tied to no level above. The door is 2100 high.
    const ElementId below = model.AddLevel(-1000);
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId door = model.AddDoor(wall, 3000);
    // Fetched anew at each call, so a setter works on the wall as it stands after the undo of the
    // case before.
    const auto planes = [&] {
        return kort::quick_cast<kort::IPositionTwoAssociatedPlanes>(
            model.Doc()->GetElement(wall)->GetPosition()->GetAssociatedPlane());
    };
    const struct
    {
        const char* what;
        std::function<void()> change;
        double height;
    } cases[] = {
        {"an offset below the door", [&] { planes()->SetTopOffset(1000); }, 3000},
        // From the level at -1000, the offset of 3000 ends at 2000.
        {"a plane below the door", [&] { planes()->SetTopPlaneId(below); }, 3000},
        {"an offset at the door's top", [&] { planes()->SetTopOffset(2100); }, 2100},
        {"an offset above the door", [&] { planes()->SetTopOffset(2500); }, 2500},
    };
    const ElementData doorBefore = model.Data(door);
    for (const auto& [what, change, height] : cases)
    {
        Edit(change);
        EXPECT_NEAR(model.Data(wall).SolidHeight(), height, EXACT) << what;
        // Whether the change is taken or refused, the door itself must stay exactly as it was.
        EXPECT_TRUE(model.Data(door) == doorBefore) << what;
        host.Undo();
    }
}

TEST_F(Position, WhatAWallHostsBesideItsOpeningsHoldsNoTopUp)
{
    // A text of the plan of the level at 3000 tags the wall, which stands on the ground and ends at that level.
    const ElementId upper = model.AddLevel(3000);
    const ElementId plan = model.AddView(kort::ModelViewType::Plan, upper);
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    // The text lies at z 3000, at the top of the wall, and names it as host. Were it counted as an
    // opening, no lowering of the top would pass.
    model.Add({.kind = Kind::AnnotationText,
               .location = Line({0, 500, 3000}, {1000, 500, 3000}),
               .viewId = plan,
               .hostId = wall});
    const auto planes = [&] { return model.Doc()->GetElement(wall)->GetPosition()->GetAssociatedPlane(); };
    const struct
    {
        const char* what;
        std::function<void()> change;
        double base, height;
    } cases[] = {
        {"a top brought down",
         [&] { kort::quick_cast<kort::IPositionTwoAssociatedPlanes>(planes())->SetTopOffset(-500); }, 0, 2500},
        {"a base raised", [&] { planes()->SetBaseOffset(500); }, 500, 2500},
    };
    for (const auto& [what, change, base, height] : cases)
    {
        Edit(change);
        EXPECT_NEAR(model.Data(wall).Anchor().z, base, EXACT) << what;
        EXPECT_NEAR(model.Data(wall).SolidHeight(), height, EXACT) << what;
        host.Undo();
    }
}

TEST_F(Position, TheBaseOfAWallGoesUpNoFurtherThanItsOpeningsAllow)
{
    // Both walls stand on the ground and are 3000 high, each with a door 2100 high. The first ends at the level at
    // 3000; the top of the second is tied to no level, and goes along when the wall is put on another level.
    const ElementId middle = model.AddLevel(1000);
    model.AddLevel(3000);
    const ElementId tied = model.AddWall({0, 0}, {6000, 0});
    const ElementId loose = model.AddWall({0, 2000}, {6000, 2000});
    // Assigning a whole new Top also clears the tie to a level, so that the offset alone gives the
    // height.
    model.Change(loose, [](ElementData& data) { *data.Get<headless::Top>() = {.offset = 3000}; });
    const ElementId doors[] = {model.AddDoor(tied, 3000), model.AddDoor(loose, 3000)};
    const auto planes = [&](ElementId wall) {
        return model.Doc()->GetElement(wall)->GetPosition()->GetAssociatedPlane();
    };
    const struct
    {
        const char* what;
        ElementId wall;
        std::function<void()> change;
        double base;
        double top;
    } cases[] = {
        // The door would end 100 above the top.
        {"an offset that takes the door out", tied, [&] { planes(tied)->SetBaseOffset(1000); }, 0, 3000},
        {"a plane that takes the door out", tied, [&] { planes(tied)->SetBasePlaneId(middle); }, 0, 3000},
        {"an offset that brings the door to the top", tied, [&] { planes(tied)->SetBaseOffset(900); }, 900, 3000},
        {"an offset below the ground", tied, [&] { planes(tied)->SetBaseOffset(-500); }, -500, 3000},
        {"a plane that the top follows", loose, [&] { planes(loose)->SetBasePlaneId(middle); }, 1000, 4000},
        {"an offset that the top does not follow", loose, [&] { planes(loose)->SetBaseOffset(1000); }, 0, 3000},
    };
    for (const auto& [what, wall, change, base, top] : cases)
    {
        const ElementId door = doors[wall == tied ? 0 : 1];
        // The height of the door above the wall's base. It must not change, so the door rides
        // along with every base that is accepted.
        const double sillBefore = model.Data(door).Anchor().z - model.Data(wall).Anchor().z;
        Edit(change);
        EXPECT_NEAR(model.Data(wall).Anchor().z, base, EXACT) << what;
        EXPECT_NEAR(model.Data(wall).Anchor().z + model.Data(wall).SolidHeight(), top, EXACT) << what;
        EXPECT_NEAR(model.Data(door).Anchor().z - model.Data(wall).Anchor().z, sillBefore, EXACT) << what;
        host.Undo();
    }
}

TEST_F(Position, NoSetterLeavesAWallOrAColumnWithoutASolid)
{
    // All stand on the ground, 3000 high and with no opening. The tied wall and the column end at the level at 3000;
    // the top of the free wall counts from its base.
    const ElementId upper = model.AddLevel(3000);
    const ElementId tied = model.AddWall({0, 0}, {6000, 0});
    const ElementId free = model.AddWall({0, 2000}, {6000, 2000});
    // With no plane for the top, the wall ends 3000 above the level of its base.
    model.Change(free, [](ElementData& data) { *data.Get<headless::Top>() = {.offset = 3000}; });
    const ElementId column = model.AddColumn({3000, 4000});
    const auto planes = [&](ElementId id) {
        return kort::quick_cast<kort::IPositionTwoAssociatedPlanes>(
            model.Doc()->GetElement(id)->GetPosition()->GetAssociatedPlane());
    };
    const struct
    {
        const char* what;
        std::function<void(ElementId)> change;
        double base;
        double top;
    } cases[] = {
        {"the top put on the ground", [&](ElementId id) { planes(id)->SetTopPlaneId(model.Ground()); }, 0, 3000},
        {"the top let go of its level", [&](ElementId id) { planes(id)->SetTopPlaneId(ElementId()); }, 0, 3000},
        {"the base offset up to the top", [&](ElementId id) { planes(id)->SetBaseOffset(3000); }, 0, 3000},
        {"the base put on the top's level", [&](ElementId id) { planes(id)->SetBasePlaneId(upper); }, 0, 3000},
        {"the base offset to just below the top", [&](ElementId id) { planes(id)->SetBaseOffset(2999); }, 2999, 3000},
        {"the top offset down to the base", [&](ElementId id) { planes(id)->SetTopOffset(-3000); }, 0, 3000},
    };
    for (const ElementId id : {tied, column})
        for (const auto& test : cases)
        {
            const auto before = model.TakeSnapshot();
            Edit([&] { test.change(id); });
            EXPECT_NEAR(model.Data(id).Anchor().z, test.base, EXACT) << test.what;
            EXPECT_NEAR(model.Data(id).Anchor().z + model.Data(id).SolidHeight(), test.top, EXACT) << test.what;
            // A refused setter leaves nothing to undo, and an undo then could reach a step that is
            // not part of the case.
            if (!(model.TakeSnapshot() == before))
                host.Undo();
        }
    // The free top is measured from the ground, so these offsets are the height itself. 0.001 is
    // above zero and still too short for a solid, so a test for a positive height alone would not
    // do.
    Edit([&] { planes(free)->SetTopOffset(0); });
    EXPECT_NEAR(model.Data(free).SolidHeight(), 3000, EXACT);
    Edit([&] { planes(free)->SetTopOffset(0.001); });
    EXPECT_NEAR(model.Data(free).SolidHeight(), 3000, EXACT) << "no solid of the shortest length";
}

TEST_F(Position, AnOpeningWhoseHeadIsAtTheTopHoldsItThereWhereverTheWallGoes)
{
    // A door 2100 high on a sill of 900, in a wall from the ground to the level at 3000.
    model.AddLevel(3000);
    const ElementId upper = model.AddLevel(6000);
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId door = model.AddOpening(wall, 3000, headless::DoorFamily(), 900);
    // The head is at 900 + 2100 = 3000, right at the top. Without this the cases below would not
    // stand on the limit.
    ASSERT_NEAR(model.Data(door).Anchor().z + model.Data(door).height, model.Data(wall).SolidHeight(), EXACT);
    const auto planes = [&] {
        return kort::quick_cast<kort::IPositionTwoAssociatedPlanes>(
            model.Doc()->GetElement(wall)->GetPosition()->GetAssociatedPlane());
    };
    const auto before = model.TakeSnapshot();
    // Lowering the top by 1 or raising the base by 1 would each push the head 1 above the top, so
    // both must be refused.
    for (const auto& change : std::initializer_list<std::function<void()>>{[&] { planes()->SetTopOffset(-1); },
                                                                           [&] { planes()->SetBaseOffset(1); }})
    {
        Edit(change);
        ExpectUnchanged(before);
    }

    Model other;
    const ElementId otherUpper = other.AddLevel(3000);
    // The copy goes first onto the level at 6000 of the same document, then onto the level at 3000
    // of another.
    for (const auto& [pTarget, levelId] : {std::pair{&model, upper}, std::pair{&other, otherUpper}})
    {
        ASSERT_TRUE(vy::ClipBoard::Get()->Copy(model.Doc(), model.Plan(), {wall, door}));
        const ElementIds newIds = example::Paste(*pTarget, {levelId}, {20000, 0});
        ASSERT_THAT(newIds, Not(IsEmpty()));
        const ElementIds doors = pTarget->Ids(BuiltIn::BICU_NEW_DOOR);
        // The target may hold older doors, as the first one does; the last in the list is taken
        // for the pasted one, and its wall is found through its host id.
        const ElementData& copy = pTarget->Data(doors.back());
        const ElementData& itsWall = pTarget->Data(copy.hostId);
        EXPECT_NEAR(itsWall.SolidHeight(), 3000, EXACT);
        // The copy stands at another height, so the head is compared with the top of its own wall
        // and not with a fixed number.
        EXPECT_NEAR(copy.Anchor().z + copy.height, itsWall.Anchor().z + itsWall.SolidHeight(), EXACT);
    }
}

} // namespace
