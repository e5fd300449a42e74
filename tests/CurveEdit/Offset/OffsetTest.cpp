/*
 * Drives the offset action as a user would, through panel entries, hovering and clicks, and checks
 * what it leaves in the model: curves, joins, notices, messages and undo steps. A typical test
 * builds its elements, takes a snapshot, starts the action and then compares the result with that
 * snapshot, so the snapshot has to come after the setup and before the first click. Distances come
 * either from the typed value or, with the fixed value unchecked, from two clicked points. Near
 * the end a stand-alone behavior replaces the built-in one, to show what the action itself leaves
 * to its host.
 */
#include "OffsetFixture.h"
#include "VyCommonEdit/ActionRotateElement.h"
#include "VyCommonEdit/VyCommonEditUtils.h"
#include "headless/Foundation/Text.h"
#include "vy/Joins.h"

namespace
{

// Used inside ElementsAre, so a test that expects it also expects no second message beside it.
const UserMessage REFUSED = Box(L"偏移", L"偏移操作不满足约束条件！");
// The corners run counterclockwise from the origin, which fixes the indices of the walls built
// from them: 0 is south, 1 east, 2 north and 3 west.
const std::vector<Vector3d> ROOM = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}};

struct Offset : OffsetTest
{
    // An offset then takes three clicks: the element, the start point and the end point. The typed
    // 1 must not count; the tests expect the clicked distance instead, such as 700.
    void StartWithTwoPoints(Mode mode = Mode::Copy)
    {
        Start(L"1", mode);
        host.CheckInPanel(FIXED_VALUE, false);
    }
};

TEST_F(Offset, CopiesAWallTowardsTheCursorAndStartsOver)
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const auto before = model.TakeSnapshot();
    host.Select({wall});
    // Created directly and not through Start, so that the panel still shows its own default of
    // 1000.0, which the following steps rely on. The selection made just before is expected to be
    // dropped at the start.
    host.Start(vy::ActionOffsetCreator::Create(MakeOwner<vy::ActionOffsetInput>(nullptr)));
    EXPECT_THAT(host.Selected(), IsEmpty());
    EXPECT_EQ(host.Prompt(), L"偏移操作：请捕捉对象");
    EXPECT_EQ(host.CurrentPanel()->caption, L"偏移");
    EXPECT_EQ(kort::quick_cast<ruvo::TextValueInput>(host.CurrentPanel()->entries.at(VALUE).opInput.get())->GetValue(),
              L"1000.0");

    // The side follows the cursor: y = -50 is below the wall, so the copy is previewed at -1000.
    host.Move({2000, -50});
    EXPECT_THAT(host.Preview(), ElementsAre(Runs({0, -1000}, {6000, -1000})));
    EXPECT_EQ(host.Prompt(), L"偏移操作：请点取对象");
    // Away from the wall nothing is picked, so the preview has to go and Enter has to leave the
    // model alone.
    host.Move({2000, 2000});
    EXPECT_THAT(host.Preview(), IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"IPickCandidates::Get()->GetCurrentPick()为空"));
    host.Press(Keys::Enter);
    ExpectUnchanged(before);

    // Clicks without hovering first, so the pick has to be made by the click itself. The cursor is
    // now above the wall, which puts the copy at +1000.
    host.Click({2000, 50});
    EXPECT_THAT(model.Walls(), ElementsAre(Runs({0, 0}, {6000, 0}), Runs({0, 1000}, {6000, 1000})));
    // The notice before the commit names only the kind of edit. The one after it carries the id of
    // the copy, not that of the wall it came from.
    EXPECT_THAT(TakeNotices(), ElementsAre(BeforeCommit(VyCommonEditType::Offset),
                                           AfterCommit({model.Ids(BuiltIn::BICU_STRUCTURE_WALL).back()})));
    EXPECT_THAT(host.Preview(), IsEmpty());
    EXPECT_EQ(host.Prompt(), L"偏移操作：请捕捉对象");
    ExpectOneUndoStep(L"偏移", before);

    // The action is waiting for its next object here, so Escape counts as done, not as a cancel,
    // and a selection made in the meantime survives.
    host.Select({wall});
    host.Press(Keys::Escape);
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    EXPECT_THAT(host.Selected(), ElementsAre(wall));
}

TEST_F(Offset, TellsAfterTheCommitTheCopiesOfWhatItOffsetAndNotOfWhatTheyCarry)
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    model.AddDoor(wall, 1000);
    host.Start(vy::ActionOffsetCreator::Create(MakeOwner<vy::ActionOffsetInput>(nullptr)));
    host.Click({2000, 50});

    const ElementIds walls = model.Ids(BuiltIn::BICU_STRUCTURE_WALL);
    const ElementIds doors = model.Ids(BuiltIn::BICU_NEW_DOOR);
    ASSERT_THAT(walls, SizeIs(2));
    ASSERT_THAT(doors, SizeIs(2));
    // The copied door has to belong to the copied wall. The notice still lists the wall alone,
    // since the door only came along with it.
    EXPECT_EQ(model.Data(doors.back()).hostId, walls.back());
    EXPECT_THAT(TakeNotices(), ElementsAre(BeforeCommit(VyCommonEditType::Offset), AfterCommit({walls.back()})));
}

TEST_F(Offset, AJoiningMoveRefusedAsTooShortLeavesTheNextRotationToRebuildJoins)
{
    // Drawn up to the apex, the south wall would have nothing left between the two others.
    const ElementIds triangle = model.AddRoom({{0, 0}, {4000, 0}, {2000, 3000}});
    // The triangle is 3000 high, so at this distance the south wall would shrink from 4000 to
    // nothing if it stayed joined to both others.
    Start(L"3000", Mode::Move);
    HoverAndClick({2000, 20});
    host.Press(Keys::Escape);
    // Empties what the refused joining move has reported, so that only the state in the manager is
    // left for the test to look at.
    TakeNotices();
    host.TakeMessages();
    TakeWarnings();
    // The manager is reached through Get() and outlives the action. The TooShort left in it must
    // not keep the next edit from rebuilding its joins.
    ASSERT_EQ(vy::VyProfileLineLengthTypeManager::Get()->GetProfileLineLengthType(),
              vy::ProfileLineLengthType::TooShort);

    // Turned upright about its foot, the east wall runs through the end of the south wall, which moved without it.
    host.Select({triangle[1]});
    host.Start<vy::ActionRotateElement>();
    // The clicks give the centre, the direction from it to the apex, and the new direction
    // straight up. The wall is sqrt(2000² + 3000²), about 3606 long, so the last point is where
    // the apex lands.
    for (const Vector3d& click : {Vector3d{4000, 0}, Vector3d{2000, 3000}, Vector3d{4000, 3606}})
        host.Click(click);
    EXPECT_EQ(vy::VyProfileLineLengthTypeManager::Get()->GetProfileLineLengthType(), vy::ProfileLineLengthType::Normal);
    EXPECT_THAT(model.Data(triangle[1]).relationIds->joinIds, Contains(Not(IsEmpty())));
}

TEST_F(Offset, MovesLinesAndArcsToThePreviewWhicheverWayTheyWereDrawn)
{
    // Sweeps 270 degrees, more than a half circle, so its middle point is needed to tell it from
    // the short way round.
    const auto bigArc = [](double radius) { return Arc(Polar(radius, 0), Polar(radius, 135), Polar(radius, 270)); };
    const Curve far = Line(SURVEY, SURVEY + Vector3d{3000, 4000});
    // The slanted line runs along (0.6, 0.8), and its left normal is (-0.8, 0.6), so 500 shifts it
    // by (-400, 300). The cursor (1460, 2030) lies 50 to the left, since (3000 * 2030 - 4000 *
    // 1460) / 5000 = 50. A negative value goes to the other side. For the arcs, a cursor at radius
    // 2050 gives 2500, and one at 1950 gives 1500.
    const struct
    {
        Curve curve;
        Vector3d cursor;
        const wchar_t* value;
        Curve expected;
        // Far from the origin coordinates lose digits, so the case at SURVEY brings a tolerance of
        // its own.
        double tolerance = EXACT;
    } cases[] = {
        {Line({0, 0}, {3000, 4000}), {1460, 2030}, L" 500 ", Line({-400, 300}, {2600, 4300})},
        {Line({0, 0}, {3000, 4000}), {1460, 2030}, L"-500", Line({400, -300}, {3400, 3700})},
        {Line({0, 0}, {3000, 0}), {1000, 20}, L"500mm", Line({0, 500}, {3000, 500})},
        {Line({0, 0}, {3000, 0}), {3050, 20}, L"2e6", Line({0, 2e6}, {3000, 2e6})},
        {bigArc(2000), Polar(2050, 200), L"500", bigArc(2500)},
        {bigArc(2000), Polar(1950, 200), L"500", bigArc(1500)},
        {far, SURVEY + Vector3d{1460, 2030}, L"500", Line(SURVEY + Vector3d{-400, 300}, SURVEY + Vector3d{2600, 4300}),
         EXACT_AT_SURVEY},
    };
    for (const auto& test : cases)
    {
        // Reversing the line swaps its left and right, yet the result has to lie on the same side,
        // because the cursor decides. Only the direction of the expected curve is reversed.
        for (const bool isReversed : {false, true})
        {
            const ElementId id = model.AddLine(isReversed ? test.curve.Reversed() : test.curve);
            const Curve expected = isReversed ? test.expected.Reversed() : test.expected;
            Start(test.value, Mode::Move);
            // The matcher runs after the click, so CurveOf gives the moved curve. The preview is
            // compared with == and no tolerance: both have to come out of the same calculation.
            EXPECT_THAT(HoverAndClick(test.cursor),
                        ElementsAre(ResultOf([&](const Curve& shown) { return shown == CurveOf(id); }, true)));
            EXPECT_THAT(CurveOf(id), expected.IsArc() ? Bends(expected.Start(), expected.Mid(), expected.End())
                                                      : Runs(expected.Start(), expected.End(), test.tolerance));
            // The cases lie on top of each other, and a finished element must not be picked in
            // place of the next one.
            model.Set(id, Trait::Hidden);
        }
    }
}

TEST_F(Offset, MakesNothingOfNoDistanceOrOfACollapsedArc)
{
    model.AddLine(Arc(Polar(2000, 0), Polar(2000, 90), Polar(2000, 180)));
    const auto before = model.TakeSnapshot();
    // The cursor at 1950 is inside the arc of radius 2000, so offsets go inwards: 2000 leaves a
    // radius of zero and 2500 would pass the centre. The other values are zero, not a number, or
    // far beyond any usable size.
    for (const wchar_t* value : {L"0", L"wide", L"nan", L"1e300", L"2000", L"2500"})
    {
        Start(value);
        EXPECT_THAT(HoverAndClick({0, 1950}), IsEmpty()) << value;
        ExpectNoOffsetWasFound();
    }
    ExpectUnchanged(before);
}

TEST_F(Offset, TakesTheDistanceAcrossTheElementFromTwoPoints)
{
    const ElementId line = model.AddLine({0, 0}, {6000, 0});
    StartWithTwoPoints();
    EXPECT_EQ(host.Prompt(), L"偏移操作：请单击鼠标左键完成偏移放置");
    EXPECT_THAT(HoverAndClick({2000, 50}), IsEmpty());
    EXPECT_EQ(host.Prompt(), L"偏移操作：请点击设置起点值");
    EXPECT_THAT(HoverAndClick({1000, 2000}), IsEmpty());
    // The typed value must not matter in this mode, and checking the copy box must not lose the
    // points already clicked.
    host.TypeInPanel(VALUE, L"5");
    host.CheckInPanel(COPY, true);
    // Only the part across the line counts: from (1000, 2000) to (1900, 1300) that is 1300 - 2000
    // = -700, and the 900 along the line is dropped.
    EXPECT_THAT(HoverAndClick({1900, 1300}), ElementsAre(Runs({0, -700}, {6000, -700})));
    EXPECT_THAT(model.Lines(), ElementsAre(Runs({0, 0}, {6000, 0}), Runs({0, -700}, {6000, -700})));

    // Changing the mode drops a half-made offset.
    host.Click({2000, 50});
    host.CheckInPanel(FIXED_VALUE, true);
    EXPECT_EQ(host.Prompt(), L"偏移操作：请捕捉对象");
    host.CheckInPanel(FIXED_VALUE, false);
    // With two points a selection does not survive Escape, unlike with a fixed value.
    host.Select({line});
    host.Press(Keys::Escape);
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    EXPECT_THAT(host.Selected(), IsEmpty());
    // The single step is the finished copy; the dropped offset must leave none behind.
    EXPECT_THAT(model.UndoNames(), SizeIs(1));
}

TEST_F(Offset, AMovedWallTakesItsNeighboursAndItsDoorAlong)
{
    const ElementIds walls = model.AddRoom(ROOM);
    const ElementId door = model.AddDoor(walls[0], 3000);
    const auto before = model.TakeSnapshot();
    // The walls beside the moved one change only at their shared corner, and the door keeps its
    // place along the wall, x = 3000. No notices are expected here, although a copy sends them.
    const auto expectMovedTo = [&](double y) {
        EXPECT_THAT(model.Walls(), ElementsAre(Runs({0, y}, {4000, y}), Runs({4000, y}, {4000, 3000}),
                                               Runs({4000, 3000}, {0, 3000}), Runs({0, 3000}, {0, y})));
        EXPECT_THAT(PlaceOf(door), IsAt({3000, y}));
        EXPECT_THAT(model.Ids(Kind::Join), SizeIs(4));
        EXPECT_THAT(TakeNotices(), IsEmpty());
        ExpectOneUndoStep(L"偏移", before);
    };

    Start(L"500", Mode::Move);
    host.Click({1000, -50});
    expectMovedTo(-500);

    // Starts again from y = 0, not from -500, so the check above has to end with its step undone.
    // The distance is 1700 - 1000 = 700, although the wall was picked from below.
    StartWithTwoPoints(Mode::Move);
    host.Click({1000, -50});
    host.Click({1000, 1000});
    host.Click({2000, 1700});
    expectMovedTo(700);
}

TEST_F(Offset, AJoinedWallGoesWhereItsPreviewWasFromAnyCursor)
{
    // Each has a neighbour at its start, and a free end.
    const ElementId straight = model.AddWall({10000, 0}, {14000, 0});
    model.AddWall({10000, 0}, {10000, 3000});
    const ElementId curved = model.AddWall(Arc(Polar(1000, 0), Polar(1000, 45), Polar(1000, 90)));
    model.AddWall({1000, 0}, {4000, 0});
    const auto before = model.TakeSnapshot();

    const auto curvedAt = [](double r) { return Bends(Polar(r, 0), Polar(r, 45), Polar(r, 90)); };
    // On the axis no side is given, so a positive value goes to the left of the wall's direction.
    // In the last case the cursor is at radius 1002.2, outside the circle, but below y = 1000, the
    // tangent at the arc's end. Judged by that tangent the arc would shrink to 500; judged by the
    // circle it grows to 1500.
    const struct
    {
        const char* name;
        ElementId id;
        Vector3d cursor;
        const wchar_t* value;
        Matcher<const Curve&> expected;
    } cases[] = {
        {"past the end", straight, {14060, -20}, L"500", Runs({10000, -500}, {14000, -500})},
        {"on the axis", straight, {12000, 0}, L"500", Runs({10000, 500}, {14000, 500})},
        {"on the axis, negative", straight, {12000, 0}, L"-500", Runs({10000, -500}, {14000, -500})},
        {"outside an arc", curved, Polar(1050, 30), L"500", curvedAt(1500)},
        {"past an arc's end, between its tangent and its circle", curved, {-80, 999}, L"500", curvedAt(1500)},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        Start(test.value, Mode::Move);
        EXPECT_THAT(HoverAndClick(test.cursor), ElementsAre(test.expected));
        EXPECT_THAT(CurveOf(test.id), test.expected);
        // One join for each of the two pairs of walls; both have to survive, whichever wall moves.
        EXPECT_THAT(model.Ids(Kind::Join), SizeIs(2));
        ExpectOneUndoStep(L"偏移", before);
    }

    // In an elevation the cursor's place says nothing about the way across the wall.
    host.SwitchView(model, model.Elevation());
    Start(L"500", Mode::Move);
    // Its y of 0 is on the wall's axis, so the result is the same as for the cursor on the axis in
    // plan.
    EXPECT_THAT(HoverAndClick({12000, 0, 1500}), ElementsAre(Runs({10000, 500}, {14000, 500})));
    EXPECT_THAT(CurveOf(straight), Runs({10000, 500}, {14000, 500}));
}

TEST_F(Offset, AWallLeavesNeighboursBehindThatWouldCollapse)
{
    const ElementIds walls = model.AddRoom(ROOM);
    const auto before = model.TakeSnapshot();
    Start(L"3500", Mode::Move);
    host.Click({1000, 50});

    // To follow, the east and west walls would have to run from 3500 back to 3000, against their
    // direction. They keep their full length, and only the two joins at the north corners remain.
    EXPECT_THAT(model.Walls(),
                ElementsAre(Runs({0, 3500}, {4000, 3500}), Runs({4000, 0}, {4000, 3000}), _, Runs({0, 3000}, {0, 0})));
    EXPECT_THAT(model.Ids(Kind::Join), SizeIs(2));
    EXPECT_THAT(TakeNotices(), IsEmpty()) << "the joining move itself made the offset";
    ExpectOneUndoStep(L"偏移", before);
}

/// Moves the south wall, through (2000, 0), `distance` northwards, by value and by two points.
struct SouthWallOffsets : Offset
{
    template <class Check>
    void Each(double distance, const Check& check)
    {
        // The check runs twice against one snapshot. It has to leave the model as it was, or the
        // second offset would start from a wall already moved.
        const auto before = model.TakeSnapshot();
        Start(std::to_wstring(distance), Mode::Move);
        host.Click({2000, 20});
        check(before);
        StartWithTwoPoints(Mode::Move);
        // The first click picks the wall and the second, at the same place, sets the start point
        // on it, so the third gives exactly the distance asked for.
        host.Click({2000, 0});
        host.Click({2000, 0});
        host.Click({2000, distance});
        check(before);
    }
};

TEST_F(SouthWallOffsets, ANeighbourThatNothingWouldBeLeftOfStaysBehindAndTheOthersFollow)
{
    const ElementIds walls = model.AddRoom(ROOM);
    const ElementId fin = model.AddWall({1000, 0}, {1000, 300});
    Each(500, [&](const Model::Snapshot& before) {
        EXPECT_THAT(CurveOf(walls[0]), Runs({0, 500}, {4000, 500}));
        EXPECT_THAT(CurveOf(walls[1]), Runs({4000, 500}, {4000, 3000}));
        EXPECT_THAT(CurveOf(walls[3]), Runs({0, 3000}, {0, 500}));
        // The fin is only 300 long and would have to start at 500. It stays, and its join with the
        // south wall goes, while the four corners of the room keep theirs.
        EXPECT_THAT(CurveOf(fin), Runs({1000, 0}, {1000, 300}));
        EXPECT_THAT(model.Ids(Kind::Join), SizeIs(4));
        ExpectOneUndoStep(L"偏移", before);
    });
}

TEST_F(SouthWallOffsets, AreRefusedWhereTheWallWouldRunThroughANeighbour)
{
    // The partition cannot be drawn back past the corridor wall that ends on it.
    const ElementIds walls = model.AddRoom({{0, 0}, {9000, 0}, {9000, 3000}, {0, 3000}});
    model.AddWall({4000, 0}, {4000, 3000});
    model.AddWall({4000, 300}, {6000, 300});
    // Messages are taken and the model compared after each offset, so the typed and the clicked
    // one have to be refused separately.
    const auto refused = [&](const Model::Snapshot& before) {
        EXPECT_THAT(host.TakeMessages(), ElementsAre(REFUSED));
        ExpectUnchanged(before);
    };
    // The corridor wall meets the partition at y = 300, so a south wall at 500 would already be
    // past it.
    Each(500, refused);
    // Onto the north wall.
    Each(3000, refused);
    EXPECT_THAT(CurveOf(walls[0]), Runs({0, 0}, {9000, 0}));
}

TEST_F(Offset, ARunIsRefusedWhereItWouldRunThroughANeighbour)
{
    model.AddRoom({{0, 0}, {9000, 0}, {9000, 3000}, {0, 3000}});
    model.AddWall({4000, 0}, {4000, 3000});
    model.AddWall({4000, 800}, {6000, 800});
    const auto before = model.TakeSnapshot();
    // The corridor wall is at 800 here, so a shift of 1200 again takes the south wall past it.
    Start(L"1200", Mode::Move);
    HoverAndClick({2000, 20}, 1);
    EXPECT_THAT(host.TakeMessages(), ElementsAre(REFUSED));
    ExpectUnchanged(before);
}

TEST_F(SouthWallOffsets, AreRefusedWhereTheWallWouldLieOnAnother)
{
    model.AddRoom(ROOM);
    const auto refused = [&](const Model::Snapshot& before) {
        EXPECT_THAT(host.TakeMessages(), ElementsAre(REFUSED));
        ExpectUnchanged(before);
    };
    Each(3000, refused);
    // Nor is a copy.
    const auto before = model.TakeSnapshot();
    // The copy gets a snapshot of its own, since it is refused apart from the two moves above.
    Start(L"3000");
    host.Click({2000, 20});
    refused(before);
}

TEST_F(Offset, ANeighbourIsNeverDrawnBackFromAnotherWallNorDrawnOutAlongOne)
{
    // The south side is split at x = 4000, so walls 0 and 1 are in line and the partition starts
    // where they meet. Wall 5 is the west wall, drawn down to the origin.
    const ElementIds outer = model.AddRoom({{0, 0}, {4000, 0}, {9000, 0}, {9000, 3000}, {4000, 3000}, {0, 3000}});
    const ElementId partition = model.AddWall({4000, 0}, {4000, 3000});
    // The typed distance is fixed and only the side depends on y, so this works for 500 and -500
    // alone.
    const auto moveTo = [&](double y) {
        Start(L"500", Mode::Move);
        host.Click({2000, y > 0 ? 20.0 : -20.0});
        EXPECT_THAT(CurveOf(outer[0]), Runs({0, y}, {4000, y}));
        EXPECT_THAT(CurveOf(outer[1]), Runs({4000, 0}, {9000, 0}));
    };

    moveTo(500);
    EXPECT_THAT(CurveOf(partition), Runs({4000, 0}, {4000, 3000}));
    // The partition holds one join with the wall left at its foot, two with the northern walls,
    // and one with the moved wall, which now ends partway along it.
    EXPECT_THAT(model.Data(partition).relationIds->joinIds, ElementsAre(SizeIs(1), SizeIs(2), SizeIs(1)));
    EXPECT_THAT(CurveOf(outer[5]), Runs({0, 3000}, {0, 500}));
    // moveTo does not undo its step, so each further move needs this to start from y = 0.
    host.Undo();
    moveTo(-500);
    // Southwards the partition can follow: drawn out to -500 it still touches the wall that
    // stayed.
    EXPECT_THAT(CurveOf(partition), Runs({4000, -500}, {4000, 3000}));
    host.Undo();

    // With a fourth wall at the corner, and one that ends on the west wall just short of its end.
    const ElementId south = model.AddWall({4000, -3000}, {4000, 0});
    model.AddWall({-2000, 300}, {0, 300});
    moveTo(500);
    // Following to 500 would lay this wall over the first 500 of the partition.
    EXPECT_THAT(CurveOf(south), Runs({4000, -3000}, {4000, 0}));
    // The west wall should be drawn back to 500 but stops at 300, where the other wall ends on it.
    // The moved wall then meets it partway along and does not run through it.
    EXPECT_THAT(CurveOf(outer[5]), Runs({0, 3000}, {0, 300}));
}

TEST_F(Offset, InLineWallsThatMeetTheMovedWallFromBothSidesFollowItTogether)
{
    // Rooms on both sides of a corridor: their party walls are on one line, joined end to end where they meet it.
    double place = 0;
    for (const bool isTurned : {false, true})
    {
        for (const bool isReversed : {false, true})
        {
            SCOPED_TRACE(std::string(isTurned ? "turned" : "upright") + (isReversed ? ", reversed" : ""));
            const Vector3d origin{place, 0};
            // Each of the four layouts is at most 9000 wide, so steps of 20000 keep them from
            // touching.
            place += 20000;
            // A quarter turn counterclockwise takes (x, y) to (-y, x), so the same numbers serve
            // upright and turned rooms.
            const auto at = [&](double x, double y) { return origin + (isTurned ? Vector3d{-y, x} : Vector3d{x, y}); };
            const auto axis = [&](const Vector3d& start, const Vector3d& end) {
                return isReversed ? Runs(end, start) : Runs(start, end);
            };
            model.AddRoom({at(0, 0), at(9000, 0), at(9000, 6000), at(0, 6000)});
            const ElementId corridor = model.AddWall(at(0, 3000), at(9000, 3000));
            ElementIds party;
            for (const auto& [start, end] : {std::pair(at(4000, 0), at(4000, 3000)), {at(4000, 3000), at(4000, 6000)}})
                party.push_back(isReversed ? model.AddWall(end, start) : model.AddWall(start, end));
            const auto before = model.TakeSnapshot();
            const auto joins = JoinedPairs();

            // Going up lengthens the first party wall and shortens the second, and going down does
            // the opposite. They have to change together: at 3500 the first alone would overlap
            // the second by 500.
            for (const double y : {3500.0, 2500.0})
            {
                const auto expectMoved = [&] {
                    EXPECT_THAT(CurveOf(corridor), Runs(at(0, y), at(9000, y))) << y;
                    EXPECT_THAT(CurveOf(party[0]), axis(at(4000, 0), at(4000, y)));
                    EXPECT_THAT(CurveOf(party[1]), axis(at(4000, y), at(4000, 6000)));
                    // Compares which walls are joined, not just how many joins there are, so a
                    // join that changes partners is noticed.
                    EXPECT_EQ(JoinedPairs(), joins);
                    ExpectOneUndoStep(L"偏移", before);
                };
                Start(L"500", Mode::Move);
                // The cursor is 20 off the axis, on the side the wall should go to.
                host.Click(at(2000, y > 3000 ? 3020 : 2980));
                expectMoved();
                StartWithTwoPoints(Mode::Move);
                host.Click(at(2000, 3000));
                host.Click(at(2000, 3000));
                host.Click(at(2000, y));
                expectMoved();
            }
        }
    }
}

TEST_F(Offset, InLineWallsUpstairsFollowTheMovedWallTogether)
{
    // The rooms on both sides of the corridor, in the plan of the level at 3000.
    host.SwitchView(model, model.AddView(kort::ModelViewType::Plan, model.AddLevel(3000)));
    // Cursors and expected curves need the height of the level as well, so the in-line rule is
    // tried away from z = 0.
    const auto at = [](double x, double y) { return Vector3d{x, y, 3000}; };
    model.AddRoom({at(0, 0), at(9000, 0), at(9000, 6000), at(0, 6000)});
    const ElementId corridor = model.AddWall(at(0, 3000), at(9000, 3000));
    const ElementId south = model.AddWall(at(4000, 0), at(4000, 3000));
    const ElementId north = model.AddWall(at(4000, 3000), at(4000, 6000));
    const auto before = model.TakeSnapshot();
    const auto joins = JoinedPairs();
    Start(L"500", Mode::Move);
    host.Click(at(2000, 3020));
    EXPECT_THAT(CurveOf(corridor), Runs(at(0, 3500), at(9000, 3500)));
    EXPECT_THAT(CurveOf(south), Runs(at(4000, 0), at(4000, 3500)));
    EXPECT_THAT(CurveOf(north), Runs(at(4000, 3500), at(4000, 6000)));
    EXPECT_EQ(JoinedPairs(), joins);
    ExpectOneUndoStep(L"偏移", before);
}

TEST_F(Offset, InLineWallsStayWhereAThirdWallThatStaysHoldsThem)
{
    // Four walls meet at a cross, and one of them moves: the one in line with it holds the two others.
    const ElementId west = model.AddWall({0, 3000}, {4000, 3000});
    const ElementId east = model.AddWall({4000, 3000}, {9000, 3000});
    const ElementId south = model.AddWall({4000, 0}, {4000, 3000});
    const ElementId north = model.AddWall({4000, 3000}, {4000, 6000});
    const auto before = model.TakeSnapshot();
    Start(L"500", Mode::Move);
    host.Click({2000, 3020});
    EXPECT_THAT(CurveOf(west), Runs({0, 3500}, {4000, 3500}));
    EXPECT_THAT(CurveOf(east), Runs({4000, 3000}, {9000, 3000}));
    EXPECT_THAT(CurveOf(south), Runs({4000, 0}, {4000, 3000}));
    EXPECT_THAT(CurveOf(north), Runs({4000, 3000}, {4000, 6000}));
    // The west wall now ends at (4000, 3500), partway along the north wall, and keeps a join with
    // that wall only. The three others still meet pairwise at the old crossing. The smaller id
    // comes first in each pair, hence minmax.
    EXPECT_THAT(JoinedPairs(), UnorderedElementsAre(std::minmax(west, north), std::minmax(east, south),
                                                    std::minmax(east, north), std::minmax(south, north)));
    ExpectOneUndoStep(L"偏移", before);
}

TEST_F(Offset, TreatsWhatIsHostedAsAMoveDoes)
{
    model.Set(model.AddDoor(model.AddWall({10000, 0}, {16000, 0}), 1000), Trait::Pinned);
    const ElementId plane = model.AddReferencePlane({0, 0, 1000}, {6000, 0, 1000}, Vector3d::UnitZ);
    const ElementId trench = model.AddTrench(plane, {0, 2000, 1000}, {2000, 2000, 1000});
    const auto before = model.TakeSnapshot();
    const auto trenchAt = [](double y, double z) { return Runs({0, y, z}, {2000, y, z}); };

    Start(L"500", Mode::Move);
    // The pinned door cannot move with its wall, so the whole move is refused and the wall stays
    // too.
    host.Click({14000, 20});
    EXPECT_THAT(host.TakeMessages(), ElementsAre(REFUSED));
    ExpectUnchanged(before);

    Start(L"500");
    host.Click({1000, 2020});
    EXPECT_THAT(model.Curves(BuiltIn::BICU_TRENCH), ElementsAre(trenchAt(2000, 1000), trenchAt(2500, 1000)));
    // A copied trench must not be entered as an opening of the plane it lies on.
    EXPECT_THAT(model.Data(plane).relationIds->openingIds, IsEmpty());
    ExpectOneUndoStep(L"偏移", before);

    host.SwitchView(model, model.Elevation());
    Start(L"500");
    // At x = 5000 the cursor is beyond the trench, which ends at 2000, but still on the plane,
    // which reaches 6000. The plane is picked, and the trench goes with it, up or down.
    host.Click({5000, 0, 1020});
    EXPECT_THAT(model.Curves(BuiltIn::BICU_TRENCH), ElementsAre(trenchAt(2000, 1000), trenchAt(2000, 1500)));
    ExpectOneUndoStep(L"偏移", before);
    Start(L"500", Mode::Move);
    host.Click({5000, 0, 980});
    EXPECT_THAT(CurveOf(trench), trenchAt(2000, 500));
}

TEST_F(Offset, ARefusedEditIsShownAndLeavesTheJoins)
{
    model.Set(model.AddRoom(ROOM)[1], Trait::Pinned);
    model.AddWall(Arc({9000, 0}, {10000, 1000}, {11000, 0}));
    const auto before = model.TakeSnapshot();

    // A pinned neighbour cannot follow, and a wall cannot be thicker than its circle.
    Start(L"950", Mode::Move);
    // The first cursor moves the south wall, whose east neighbour is pinned. The second is inside
    // the arc of radius 1000, which would be left with a radius of 50.
    for (const Vector3d& cursor : {Vector3d{1000, 50}, Vector3d{10000, 950}})
    {
        host.Click(cursor);
        EXPECT_THAT(host.TakeMessages(), ElementsAre(REFUSED));
    }
    EXPECT_THAT(TakeNotices(), IsEmpty());
    ExpectUnchanged(before);
}

TEST_F(Offset, TellsWhyAnElementCannotBeOffset)
{
    const ElementId pinned = model.AddLine({0, 0}, {6000, 0});
    model.Set(pinned, Trait::Pinned);
    model.Set(model.AddLine({0, 2000}, {6000, 2000}), Trait::CompositeChild);
    const ElementId column = model.AddColumn({0, 4000});
    const auto before = model.TakeSnapshot();
    Start(L"500");

    // Where a reason is known it is shown ahead of the general refusal; the column gets the
    // refusal alone.
    const std::pair<Vector3d, std::vector<UserMessage>> cases[] = {
        {{1000, 20}, {MiniBox(headless::PINNED_REASON), REFUSED}},
        {{1000, 2020}, {MiniBox(L"构件不支持偏移"), REFUSED}},
        {{0, 4000}, {REFUSED}},
    };
    for (const auto& [cursor, messages] : cases)
    {
        EXPECT_THAT(HoverAndClick(cursor), IsEmpty());
        EXPECT_EQ(host.TakeMessages(), messages);
    }
    ExpectUnchanged(before);

    // For the column the text has to stay as it was: CanBeOffset returns false without writing a
    // reason it does not have. Callers therefore cannot take the text as the sign of a refusal.
    std::wstring reason = L"untouched";
    EXPECT_FALSE(vy::VyOffsetUtil::CanBeOffset(model.Doc()->GetElement(column), &reason));
    EXPECT_EQ(reason, L"untouched");
    EXPECT_FALSE(vy::VyOffsetUtil::CanBeOffset(model.Doc()->GetElement(pinned), &reason));
    EXPECT_EQ(reason, headless::PINNED_REASON);
    // A null element is answered with false and a warning, and a missing reason pointer is
    // accepted with it. Creating the action without input likewise gives null and a warning.
    EXPECT_FALSE(vy::VyOffsetUtil::CanBeOffset(nullptr, nullptr));
    EXPECT_FALSE(vy::ActionOffsetCreator::Create(nullptr));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"指针为空", L"opActionInput为空"));
}

TEST_F(Offset, WorksInThePlaneOfEachKindOfElement)
{
    const ElementId grid = model.Add(Kind::Grid, BuiltIn::BICU_MODEL_LINE, Line({0, 2000}, {6000, 2000}));
    const ElementId plane = model.AddReferencePlane({0, 4000}, {6000, 4000});
    const ElementId beam = model.AddBeam({0, 6000, 2500}, {6000, 6000, 2500});
    model.AddPostPouredStrip({0, 9000}, {6000, 9000});
    Start(L"500", Mode::Move);
    // One start serves all four offsets, because the action returns to picking after each commit.
    // That makes four undo steps, counting the strip's.
    for (const double y : {2020, 4020, 6020})
        host.Click({1000, y});
    EXPECT_THAT(HoverAndClick({1000, 9020}), ElementsAre(Runs({0, 9500}, {6000, 9500})));
    EXPECT_THAT(CurveOf(grid), Runs({0, 2500}, {6000, 2500}));
    EXPECT_THAT(CurveOf(plane), Runs({0, 4500}, {6000, 4500}));
    EXPECT_THAT(CurveOf(beam), Runs({0, 6500, 2500}, {6000, 6500, 2500}));
    EXPECT_THAT(model.UndoNames(), SizeIs(4));

    const ElementId rising = model.AddLine({10000, 700, 0}, {13000, 700, 4000});
    host.SwitchView(model, model.Elevation());
    Start(L"500", Mode::Move);
    // In the elevation the line rises along (0.6, 0.8) in x and z, so 500 to its left is (-400,
    // 300). The cursor's y of 0 does not matter, and the line keeps its own y of 700.
    host.Click({11460, 0, 2030});
    EXPECT_THAT(CurveOf(rising), Runs({9600, 700, 300}, {12600, 700, 4300}));
}

TEST_F(Offset, EndsAtItsPreviewInAnElevation)
{
    const ElementId upright = model.AddReferencePlane({20000, 0}, {29000, 0});
    const ElementId beam = model.AddBeam({0, 0, 2000}, {4000, 0, 2000});
    model.AddBeam({4000, 0, 2000}, {4000, 3000, 2000});
    // The beam gets a base plane through y = 0 and must still rise in z with its y unchanged,
    // although a second beam meets its end.
    model.Change(beam, [&](ElementData& data) { data.base = {upright}; });
    // Planes and grid lines that run away from the viewer move sideways, along x, and the
    // horizontal plane moves up, each towards its cursor. The elements stand 4000 apart or more,
    // so a cursor picks only its own.
    const std::tuple<ElementId, Vector3d, Curve> cases[] = {
        {beam, {1000, 0, 2300}, Line({0, 0, 2500}, {4000, 0, 2500})},
        {model.AddReferencePlane({8000, -1000}, {8000, 5000}), {8020, 0, 0}, Line({8500, -1000}, {8500, 5000})},
        {model.Add(Kind::Grid, BuiltIn::BICU_NEW_GRID, Line({12000, 5000}, {12000, 1000})),
         {11980, 0, 0},
         Line({11500, 5000}, {11500, 1000})},
        {model.AddReferencePlane({16000, 0}, {16000, 5000}, Vector3d::UnitZ),
         {16000, 0, 20},
         Line({16000, 0, 500}, {16000, 5000, 500})},
    };
    host.SwitchView(model, model.Elevation());
    Start(L"500", Mode::Move);
    for (const auto& [id, cursor, expected] : cases)
    {
        EXPECT_THAT(HoverAndClick(cursor), ElementsAre(Runs(expected.Start(), expected.End())));
        EXPECT_THAT(CurveOf(id), Runs(expected.Start(), expected.End()));
    }
}

/// Offsets one element by 300, and only notes where to.
struct RecordingBehavior : vy::IActionOffsetBehavior
{
    struct Filter : kort::IPickFilter
    {
        explicit Filter(ElementId id) : allowed(id) {}
        bool AllowElement(ElementId id) const override { return id == allowed; }
        bool AllowGraphicsNode(const kort::IGraphicsNodeReference&) const override { return true; }
        bool SetPickTargetOption(kort::IPickTarget*) override { return true; }
        ElementId allowed;
    };

    // Keeps a reference to the caller's vector, which therefore has to outlive every finished
    // offset.
    RecordingBehavior(ElementId id, std::vector<Vector3d>& middles) : allowed(id), offsetMiddles(middles) {}

    bool OnOffsetFinished(kort::IDocument*, const kort::IPlane*, const kort::NodeReferences&,
                          const kort::OffsetCurves& curves) override
    {
        // Takes the first curve of the first entry; at() throws if the action hands over nothing,
        // so an empty result cannot pass unnoticed.
        offsetMiddles.push_back(curves.at(0).second.at(0)->GetMidPoint());
        return true;
    }
    bool OnUpdatePreview(kort::IUiView*, const Vector3d&, kort::Curves3d&, OwnerPtr<kort::IGraphicsNodeGroup>&) override
    {
        // Adds no curves of its own, which is why the preview stays empty in the test below.
        return true;
    }
    bool IsFixedValueOffset(bool&) const override { return false; }
    // Returns false although it sets the value, and the test still expects an offset of 300: the
    // number written is what counts.
    bool GetOffsetValue(double& value) const override
    {
        value = 300;
        return false;
    }
    bool IsCopy(bool&) const override { return false; }
    bool IsFixedValueChanged() const override { return false; }
    OwnerPtr<kort::IPickFilter> GetPickFilter(kort::IDocument*) override { return MakeOwner<Filter>(allowed); }
    void onEvent(ruvo::INotificationCenterEventArgs*) override {}
    bool InitDynamicPanelItems(vy::VyActionBaseWithDynamicPanel*) override { return true; }
    std::wstring GetDynamicPanelCaption() override { return L"Parallel"; }
    void OnPostProcess() override {}

    ElementId allowed;
    std::vector<Vector3d>& offsetMiddles;
};

TEST_F(Offset, AHostsBehaviorFiltersThePickAndMakesTheOffset)
{
    const ElementId wall = model.AddRoom(ROOM)[0];
    // This line is exactly under the cursor, 50 away from the wall, so the wall can only be picked
    // if the behavior's filter is asked.
    model.AddLine({0, 50}, {4000, 50});
    const auto before = model.TakeSnapshot();
    std::vector<Vector3d> middles;
    auto opInput = MakeOwner<vy::ActionOffsetInput>(nullptr);
    opInput->SetOffsetBehavior(MakeOwner<RecordingBehavior>(wall, middles));
    host.Start(vy::ActionOffsetCreator::Create(std::move(opInput)));

    EXPECT_EQ(host.CurrentPanel()->caption, L"Parallel");
    EXPECT_THAT(HoverAndClick({1000, 50}), IsEmpty());
    // The south wall's middle is (2000, 0), and the cursor is above it, so 300 goes upwards. The
    // model has to stay unchanged, since this behavior only records the curves.
    EXPECT_THAT(middles, ElementsAre(IsAt({2000, 300})));
    ExpectUnchanged(before);
}

} // namespace
