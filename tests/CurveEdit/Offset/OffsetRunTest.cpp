/*
 * Checks the offset command on whole runs of connected curves. Hovering over a curve previews that
 * curve alone, and one Tab extends the preview to the run it belongs to; a click then copies or
 * moves what was previewed. The tests draw a run, aim the cursor 20 to one side of a curve to
 * choose the side, and compare the result with a run worked out by hand. Since neither drawing
 * order nor direction may matter, curves are mostly compared unordered and either way round. Lines
 * of a finished round are hidden so that they cannot join the next one.
 */
#include "OffsetFixture.h"

#include <random>

namespace
{

using Curves = std::vector<Curve>;

// Links each point to the next, so n points give n - 1 lines. Starting at 1 also makes an empty
// list or a single point give no lines.
Curves Path(const std::vector<Vector3d>& points)
{
    Curves curves;
    for (std::size_t i = 1; i < points.size(); ++i)
        curves.push_back(Line(points[i - 1], points[i]));
    return curves;
}

// Repeats the first corner at the end to close the ring, so n corners give n sides. The list must
// not be empty. It is taken by value because it is extended here.
Curves Polygon(std::vector<Vector3d> corners)
{
    corners.push_back(corners.front());
    return Path(corners);
}

/// Five points. Every side touches one circle about the origin, so that its parallels are the same star to scale.
Curves Star(double innerCircle)
{
    // Even corners are the tips and odd ones the notches. For a circle of 1000 the tips lie at
    // 1000 / cos 72° = 3236 and the notches at 1000 / cos 36° = 1236, which puts each side exactly
    // 1000 from the origin. An offset of 500 thus gives Star(500) or Star(1500).
    std::vector<Vector3d> corners;
    for (int i = 0; i < 10; ++i)
        corners.push_back(Polar(innerCircle / std::cos((i % 2 == 0 ? 72 : 36) * PI / 180), 18 + 36 * i));
    return Polygon(corners);
}

/// Two straights and two half circles, all tangent.
Curves Stadium(double r)
{
    // Goes counterclockwise from the lower straight. An offset changes only r: the straights keep
    // their length of 4000 and the arcs their centres.
    return {Line({0, -r}, {4000, -r}), Arc({4000, -r}, {4000 + r, 0}, {4000, r}), Line({4000, r}, {0, r}),
            Arc({0, r}, {-r, 0}, {0, -r})};
}

/// The part of a circle about the origin that lies above a chord from -x to x.
Curves Segment(double x, double y)
{
    // The radius is the distance from the origin to a chord end, so raising the chord at the same
    // radius means choosing a smaller x.
    return {Line({-x, y}, {x, y}), Arc({x, y}, {0, std::hypot(x, y)}, {-x, y})};
}

// An arc is compared by its middle as well, since two arcs can share both ends and bulge
// differently.
Matcher<const Curve&> IsEitherWay(const Curve& curve, double tolerance = EXACT)
{
    const auto is = [&](const Curve& c) {
        return c.IsArc() ? Bends(c.Start(), c.Mid(), c.End(), tolerance) : Runs(c.Start(), c.End(), tolerance);
    };
    return AnyOf(is(curve), is(curve.Reversed()));
}

// Each expected curve must be matched by a curve of its own, so a missing, extra or doubled curve
// fails.
Matcher<const Curves&> AreEitherWay(const Curves& curves, double tolerance = EXACT)
{
    std::vector<Matcher<const Curve&>> matchers;
    for (const Curve& curve : curves)
        matchers.push_back(IsEitherWay(curve, tolerance));
    return UnorderedElementsAreArray(matchers);
}

Curves MovedBy(Curves curves, const Vector3d& vector)
{
    for (Curve& curve : curves)
        curve = *curve.Transformed(headless::Translation(vector));
    return curves;
}

struct OffsetRun : OffsetTest
{
    // The ids come back in the order of the curves, and tests rely on that to address one curve.
    ElementIds AddLines(const Curves& curves)
    {
        ElementIds ids;
        for (const Curve& curve : curves)
            ids.push_back(model.AddLine(curve));
        return ids;
    }
};

TEST_F(OffsetRun, StaysJoinedAndGoesToTheCursorsSideHoweverItWasDrawn)
{
    const Curves box = Polygon({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    const Vector3d starSide = Star(1000)[0].Mid();
    // The star's corners go counterclockwise, so the left of a side's direction is its inside.
    // UnitZ crossed with the tangent points left, and the cursor is put 20 away on that side or
    // the opposite one.
    const Vector3d intoStar = Vector3d::UnitZ.Cross(Star(1000)[0].TangentAt(0)) * 20;
    // Corners are extended or trimmed until neighbours meet, while free ends move straight across.
    // In the steps, the piece ending at (4000, 0) is cut back to x = 3500, the last one grows to
    // start there, and the ends keep x = 0 and x = 7000. For the arc with corners the radius falls
    // from 2500 to 2000 and the chord rises to 500, so it now ends at x = 1936.5.
    const struct
    {
        const char* name;
        Curves run;
        Vector3d cursor;
        Curves expected;
    } cases[] = {
        {"into a box", box, {2000, 20}, Polygon({{500, 500}, {3500, 500}, {3500, 2500}, {500, 2500}})},
        {"out of a box", box, {2000, -20}, Polygon({{-500, -500}, {4500, -500}, {4500, 3500}, {-500, 3500}})},
        {"steps, with a straight-on joint",
         Path({{0, 0}, {2000, 0}, {4000, 0}, {4000, 3000}, {7000, 3000}}),
         {3980, 1500},
         Path({{0, 500}, {2000, 500}, {3500, 500}, {3500, 3500}, {7000, 3500}})},
        {"into a star", Star(1000), starSide + intoStar, Star(500)},
        {"out of a star", Star(1000), starSide - intoStar, Star(1500)},
        {"into a stadium, from an arc", Stadium(1500), {5480, 0}, Stadium(1000)},
        {"out of a stadium", Stadium(1500), {2000, -1520}, Stadium(2000)},
        {"an arc with corners", Segment(2500, 0), {0, 20}, Segment(std::sqrt(2000.0 * 2000 - 500 * 500), 500)},
    };
    // The fixed seed repeats the same orders and directions, so that a failing trial can be run
    // again.
    std::mt19937 random(1);
    for (const auto& test : cases)
    {
        for (int trial = 0; trial < 8; ++trial)
        {
            SCOPED_TRACE(std::string(test.name) + ", trial " + std::to_string(trial));
            // Odd trials lie at the survey origin, far out, where coordinates are less exact; they
            // are compared with the wider tolerance.
            const bool isFar = trial % 2 == 1;
            const Vector3d origin = isFar ? SURVEY : Vector3d::Zero;
            Curves drawn = MovedBy(test.run, origin);
            // The order in which lines are added and the direction of each are both random, so the
            // run can only be found from where the ends meet.
            std::ranges::shuffle(drawn, random);
            for (Curve& curve : drawn)
                curve = random() % 2 == 0 ? curve : curve.Reversed();
            const ElementIds ids = AddLines(drawn);

            Start(L"500", Mode::Move);
            const Curves preview = HoverAndClick(origin + test.cursor, 1);
            // Read from the elements that were drawn, because in Move mode these must themselves
            // have changed.
            Curves made;
            for (const ElementId id : ids)
                made.push_back(CurveOf(id));
            EXPECT_THAT(made, AreEitherWay(MovedBy(test.expected, origin), isFar ? EXACT_AT_SURVEY : EXACT));
            EXPECT_THAT(made, UnorderedElementsAreArray(preview));

            // The result is one run again.
            host.Move(made.front().Mid());
            // A small distance leaves room for every piece. Only the number of curves counts here:
            // if two ends no longer met, Tab would gather fewer than were drawn.
            host.TypeInPanel(VALUE, L"1");
            host.Press(Keys::Tab);
            EXPECT_THAT(host.Preview(), SizeIs(ids.size()));
            for (const ElementId id : ids)
                model.Set(id, Trait::Hidden);
        }
    }
}

TEST_F(OffsetRun, IsRefusedWhenAPieceWouldVanishOrTurnRound)
{
    AddLines(Polygon({{10000, 0}, {14000, 0}, {14000, 3000}, {10000, 3000}}));
    AddLines(Stadium(1500));
    const auto before = model.TakeSnapshot();
    // The box is 3000 high and the arcs have a radius of 1500. At 1500 sides and arcs shrink to
    // nothing; at 1800 a side of 3000 would come out as 3000 - 3600 = -600, which means turned
    // round.
    for (const wchar_t* value : {L"1500", L"1800", L"5000"})
    {
        // The first cursor is inside the box, the second 20 inside the lower straight of the
        // stadium.
        for (const Vector3d& cursor : {Vector3d{12000, 20}, Vector3d{2000, -1480}})
        {
            Start(value);
            EXPECT_THAT(HoverAndClick(cursor, 1), IsEmpty()) << value;
            ExpectNoOffsetWasFound();
        }
    }
    ExpectUnchanged(before);
}

TEST_F(OffsetRun, IsRefusedWhenItWouldCrossItselfWhereItDidNot)
{
    // The floor of the notch is 800 above the south side, and an inward offset moves the two
    // towards each other. At 400 they coincide, at 500 they have passed, and at 399 they are still
    // 2 apart.
    AddLines(
        Polygon({{0, 0}, {8000, 0}, {8000, 4000}, {5000, 4000}, {5000, 800}, {3000, 800}, {3000, 4000}, {0, 4000}}));
    // This path crosses itself at (23000, 0) as drawn. Such a crossing is no reason to refuse, so
    // its offset by 500 goes through below.
    AddLines(Path({{20000, 0}, {26000, 0}, {26000, 3000}, {23000, 3000}, {23000, -3000}}));
    // At 400 the notch would lie on the south side.
    for (const wchar_t* value : {L"400", L"500"})
    {
        Start(value, Mode::Move);
        EXPECT_THAT(HoverAndClick({1500, 20}, 1), IsEmpty()) << value;
        ExpectNoOffsetWasFound();
    }
    // Uses the command as the loop left it, with 500 and Mode::Move.
    EXPECT_THAT(HoverAndClick({21000, 20}, 1), SizeIs(4));
    Start(L"399", Mode::Move);
    EXPECT_THAT(HoverAndClick({1500, 20}, 1), SizeIs(8));
    // One step for each accepted offset; the refused ones left none.
    EXPECT_THAT(model.UndoNames(), SizeIs(2));
}

TEST_F(OffsetRun, ThePickedCurveDecidesTheDistanceFromACorner)
{
    Curves box = Polygon({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    const Curves expected = Polygon({{-500, -500}, {4500, -500}, {4500, 3500}, {-500, 3500}});
    // The second round draws the picked side in reverse, which must not change the result.
    for (int way = 0; way < 2; ++way)
    {
        const ElementIds ids = AddLines(box);
        // At a corner of the picked curve, and at one that it has no part in.
        for (const auto& [from, to] : {std::pair<Vector3d, Vector3d>({0, 0}, {-900, -500}), {{0, 3000}, {0, 3500}}})
        {
            // With the fixed value off, the distance comes from two more clicks and the typed 1
            // has no effect.
            Start(L"1");
            host.CheckInPanel(FIXED_VALUE, false);
            HoverAndClick({2000, -20}, 1);
            host.Click(from);
            // Only the part square to the picked south side counts. From (0, 0) to (-900, -500)
            // that is 500, not the 900 to the west or the 1030 of the straight way. From (0, 3000)
            // the way north is also 500 and leads out of the box there, so the run grows, although
            // north of the south side would be inwards.
            EXPECT_THAT(HoverAndClick(to), AreEitherWay(expected));
            // Takes the copies away so that the next pair of points starts from the same box.
            host.Undo();
        }
        for (const ElementId id : ids)
            model.Set(id, Trait::Hidden);
        box.front() = box.front().Reversed();
    }
}

TEST_F(OffsetRun, AWallBetweenTangentArcsEndsOnThemHoweverItWasDrawn)
{
    // Half the width of a circle of radius 1500 at a height of 1000 from its centre, about 1118.
    // The wall moved from -1500 to -1000 must grow by this much at each end to reach the arcs.
    const double reach = std::sqrt(1500.0 * 1500 - 1000 * 1000);
    for (const Vector3d& at : {Vector3d{0, 0}, {0, 9000}})
    {
        ElementIds ids;
        // The second stadium, at y = 9000, has all its walls drawn the other way.
        for (const Curve& curve : MovedBy(Stadium(1500), at))
            ids.push_back(model.AddWall(at.y > 0 ? curve.Reversed() : curve));
        Start(L"500", Mode::Move);
        // No Tab here, so the straight wall moves alone and the arcs stay.
        host.Click(at + Vector3d{2000, -1480});
        EXPECT_THAT(CurveOf(ids[0]),
                    IsEitherWay(Line(at + Vector3d{-reach, -1000}, at + Vector3d{4000 + reach, -1000})));
        // The moved wall still has one join at each end.
        EXPECT_THAT(model.Data(ids[0]).relationIds->joinIds, ElementsAre(SizeIs(1), SizeIs(1), IsEmpty()));
    }
}

TEST_F(OffsetRun, HoldsOnlyWhatCouldBePickedByItself)
{
    // Each of these three lines meets an end of the path drawn below, so only the rules for
    // picking can keep them out of the run.
    const ElementId outside = model.AddLine({0, 3000}, {0, 0});
    const ElementId hidden = model.AddLine({4000, 3000}, {6000, 3000});
    const ElementId underlay = model.AddLine({4000, 3000}, {1000, 3000});
    model.Set(underlay, Trait::HighlightOnly);
    model.Change(model.Plan(), [&](ElementData& view) { view.Get<headless::ViewData>()->hiddenIds = {hidden}; });
    // Must come before the path is added, so that the path is drawn within the edit mode and the
    // line above is not.
    model.Doc()->EditModes().push_back(MakeOwner<headless::EditMode>(*model.Doc(), L"草图", L"楼板", ElementId()));
    AddLines(Path({{0, 0}, {4000, 0}, {4000, 3000}}));

    Start(L"500", Mode::Move);
    EXPECT_THAT(HoverAndClick({2000, 20}, 1), AreEitherWay(Path({{0, 500}, {3500, 500}, {3500, 3000}})));
    EXPECT_THAT(CurveOf(outside), Runs({0, 3000}, {0, 0}));
    host.Undo();
    // After the edit mode has ended, the first line is part of the run, and the corner at (0, 0)
    // is now mitred to (500, 500). The hidden line and the underlay are still left out.
    model.Doc()->EditModes().clear();
    EXPECT_THAT(HoverAndClick({2000, 20}, 1), AreEitherWay(Path({{500, 3000}, {500, 500}, {3500, 500}, {3500, 3000}})));
}

TEST_F(OffsetRun, MovesEveryWallOfARoomAndKeepsItsJoins)
{
    model.AddRoom({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    const auto before = model.TakeSnapshot();
    const Curves inner = Polygon({{500, 500}, {3500, 500}, {3500, 2500}, {500, 2500}});
    Start(L"500", Mode::Move);
    HoverAndClick({2000, 20}, 1);
    EXPECT_THAT(model.Walls(), AreEitherWay(inner));
    EXPECT_THAT(model.Ids(Kind::Join), SizeIs(4));
    ExpectOneUndoStep(L"偏移", before);

    // The check above has put the room back, so the same cursor finds the south wall again.
    Start(L"1");
    host.CheckInPanel(FIXED_VALUE, false);
    HoverAndClick({2000, 20}, 1);
    host.Click({2000, 400});
    // From y = 400 to y = 900 is 500 across the south wall; the 300 sideways do not count, and
    // neither point needs to lie on a wall.
    EXPECT_THAT(HoverAndClick({2300, 900}), AreEitherWay(inner));
    EXPECT_THAT(model.Walls(), SizeIs(8));
    // The copies are joined with each other as the originals are, four and four.
    EXPECT_THAT(model.Ids(Kind::Join), SizeIs(8));
    ExpectOneUndoStep(L"偏移", before);
}

TEST_F(OffsetRun, ComesRightAfterTheElementUnderTheCursor)
{
    model.AddRoom({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    // Both slabs reach 100 beyond the walls and so lie under the cursor as well. A single Tab must
    // give the run rather than one of them.
    for (const double z : {0.0, Model::STOREY_HEIGHT})
        model.AddSlab({{-100, -100, z}, {4100, -100, z}, {4100, 3100, z}, {-100, 3100, z}});
    Start(L"500", Mode::Move);
    HoverAndClick({2000, 20}, 1);
    EXPECT_THAT(model.Walls(), AreEitherWay(Polygon({{500, 500}, {3500, 500}, {3500, 2500}, {500, 2500}})));
}

TEST_F(OffsetRun, TakesTheWallsThatEndOnItAlong)
{
    // Collects the walls that are to change in the inward move. The stub is left out on purpose.
    ElementIds changedIds = model.AddRoom({{0, 0}, {8000, 0}, {8000, 3000}, {0, 3000}});
    changedIds.push_back(model.AddWall({3000, 0}, {6000, 3000}));
    const ElementId stub = model.AddWall({1000, 3000}, {1000, 2700});
    const auto before = model.TakeSnapshot();

    Start(L"500", Mode::Move);
    HoverAndClick({2000, -20}, 1);
    // The slanting wall is lengthened along its own line: at 45°, 500 further south is also 500
    // further west.
    EXPECT_THAT(CurveOf(changedIds.back()), Runs({2500, -500}, {6500, 3500}));
    EXPECT_THAT(CurveOf(stub), Runs({1000, 3500}, {1000, 2700}));
    // Four corners, two ends of the slanting wall and one end of the stub.
    EXPECT_THAT(model.Ids(Kind::Join), SizeIs(7));
    ExpectOneUndoStep(L"偏移", before);
    // Drops the notices of the outward move, so that the last check sees those of the inward one
    // alone.
    TakeNotices();

    // Inwards nothing would be left of the stub, so it stays behind.
    HoverAndClick({2000, 20}, 1);
    EXPECT_THAT(CurveOf(changedIds.back()), Runs({3500, 500}, {5500, 2500}));
    EXPECT_THAT(CurveOf(stub), Runs({1000, 3000}, {1000, 2700}));
    EXPECT_THAT(TakeNotices(), ElementsAre(_, Field(&Notice::ids, UnorderedElementsAreArray(changedIds))));
}

TEST_F(OffsetRun, NeverOpensTheRoomNextDoor)
{
    // Two rooms with a party wall. Drawn in, one room's corners are no longer where the other room's walls end.
    const UserMessage refused = Box(L"偏移", L"偏移操作不满足约束条件！");
    // By index: 0 and 4 are the south and north walls of the west room, 1 and 3 those of the east
    // room, 5 and 2 the outer ends, and 6 is the party wall.
    const Curves rooms = {Line({0, 0}, {4000, 0}),       Line({4000, 0}, {9000, 0}),
                          Line({9000, 0}, {9000, 3000}), Line({9000, 3000}, {4000, 3000}),
                          Line({4000, 3000}, {0, 3000}), Line({0, 3000}, {0, 0}),
                          Line({4000, 0}, {4000, 3000})};
    double place = 0;
    for (const bool isTurned : {false, true})
    {
        for (const bool isReversed : {false, true})
        {
            const Vector3d origin{place, 0};
            place += 20000;
            // Turning maps (x, y) to (-y, x), a quarter turn counterclockwise. The rounds are
            // 20000 apart, so their rooms, 9000 long, do not meet.
            const auto at = [&](double x, double y) { return origin + (isTurned ? Vector3d{-y, x} : Vector3d{x, y}); };
            ElementIds walls;
            for (const Curve& wall : rooms)
            {
                const Vector3d start = at(wall.Start().x, wall.Start().y);
                const Vector3d end = at(wall.End().x, wall.End().y);
                walls.push_back(isReversed ? model.AddWall(end, start) : model.AddWall(start, end));
            }
            const auto before = model.TakeSnapshot();
            // Inwards, of either room, by value and by two points.
            for (const double x : {2000.0, 6500.0})
            {
                SCOPED_TRACE(std::string(isTurned ? "turned" : "upright") + (isReversed ? ", reversed" : "") +
                             (x < 4000 ? ", west" : ", east"));
                // Drawn in by 500, the west room would have corners at (3500, 500) and (3500,
                // 2500), while the east room's walls still end at x = 4000.
                Start(L"500", Mode::Move);
                HoverAndClick(at(x, 20), 1);
                EXPECT_THAT(host.TakeMessages(), ElementsAre(refused));
                ExpectUnchanged(before);
                Start(L"1", Mode::Move);
                host.CheckInPanel(FIXED_VALUE, false);
                HoverAndClick(at(x, 20), 1);
                host.Click(at(x, 0));
                HoverAndClick(at(x, 500));
                EXPECT_THAT(host.TakeMessages(), ElementsAre(refused));
                ExpectUnchanged(before);
            }

            // Outwards the room next door is drawn back to the party wall.
            Start(L"1", Mode::Move);
            host.CheckInPanel(FIXED_VALUE, false);
            HoverAndClick(at(2000, 20), 1);
            host.Click(at(2000, 0));
            HoverAndClick(at(2000, -500));
            // The party wall goes to x = 4500 with the growing west room. The east room's walls
            // along y = 0 and y = 3000 keep their line and are shortened to meet it.
            EXPECT_THAT(CurveOf(walls[1]), IsEitherWay(Line(at(4500, 0), at(9000, 0))));
            EXPECT_THAT(CurveOf(walls[3]), IsEitherWay(Line(at(9000, 3000), at(4500, 3000))));
            EXPECT_THAT(JoinedPairs(),
                        IsSupersetOf({std::minmax(walls[1], walls[6]), std::minmax(walls[3], walls[6])}));
            ExpectOneUndoStep(L"偏移", before);

            // Moved alone, the party wall takes the ends of both rooms' walls along, and every join holds.
            const auto joins = JoinedPairs();
            Start(L"500", Mode::Move);
            // Without Tab only the party wall is picked, 20 on its west side.
            host.Click(at(3980, 1500));
            EXPECT_THAT(CurveOf(walls[6]), IsEitherWay(Line(at(3500, 0), at(3500, 3000))));
            EXPECT_THAT(CurveOf(walls[0]), IsEitherWay(Line(at(0, 0), at(3500, 0))));
            EXPECT_THAT(CurveOf(walls[1]), IsEitherWay(Line(at(3500, 0), at(9000, 0))));
            EXPECT_THAT(CurveOf(walls[3]), IsEitherWay(Line(at(9000, 3000), at(3500, 3000))));
            EXPECT_THAT(CurveOf(walls[4]), IsEitherWay(Line(at(3500, 3000), at(0, 3000))));
            EXPECT_EQ(JoinedPairs(), joins);
            ExpectOneUndoStep(L"偏移", before);
        }
    }
}

TEST_F(OffsetRun, GoesRoundTheRoomOnTheCursorsSide)
{
    AddLines(Polygon({{0, 0}, {4000, 0}, {9000, 0}, {9000, 3000}, {4000, 3000}, {0, 3000}}));
    model.AddLine({4000, 0}, {4000, 3000});
    Start(L"500");
    // Moving the cursor goes back to the single curve, so Tab has to be pressed anew for each run.
    const auto runAt = [&](const Vector3d& cursor) {
        host.Move(cursor);
        EXPECT_THAT(host.Preview(), SizeIs(1));
        host.Press(Keys::Tab);
        return host.Preview();
    };
    // Both rooms share the middle line, and 20 to either side of it decides which one is followed
    // and shrunk.
    EXPECT_THAT(runAt({3980, 1500}), AreEitherWay(Polygon({{500, 500}, {3500, 500}, {3500, 2500}, {500, 2500}})));
    EXPECT_THAT(runAt({4020, 1500}), AreEitherWay(Polygon({{4500, 500}, {8500, 500}, {8500, 2500}, {4500, 2500}})));
}

TEST_F(OffsetRun, TurnsWithTheCurveThatBendsToTheCursorsSideWhereTwoSetOffAlike)
{
    // A straight and a quarter circle both leave (4000, 0) eastwards. Only their bending tells them apart.
    const Curve west = Line({0, 0}, {4000, 0});
    const Curve east = Line({4000, 0}, {8000, 0});
    const Curve quarter = Arc({4000, 0}, Vector3d{4000, 2000} + Polar(2000, -45), {6000, 2000});
    // North of the line the run continues into the quarter circle, which bends that way: its
    // radius shrinks from 2000 to 1900 and it ends at x = 5900. South of it the run goes straight
    // on to x = 8000.
    const std::pair<Vector3d, Curves> cases[] = {
        {{2000, 20},
         {Line({0, 100}, {4000, 100}), Arc({4000, 100}, Vector3d{4000, 2000} + Polar(1900, -45), {5900, 2000})}},
        {{2000, -20}, {Line({0, -100}, {4000, -100}), Line({4000, -100}, {8000, -100})}},
    };
    // Both orders are tried so that the choice cannot rest on which branch was drawn first.
    for (const Curves& drawn : {Curves{west, quarter, east}, Curves{west, east, quarter}})
    {
        const ElementIds ids = AddLines(drawn);
        Start(L"100");
        for (const auto& [cursor, expected] : cases)
        {
            host.Move(cursor);
            host.Press(Keys::Tab);
            EXPECT_THAT(host.Preview(), AreEitherWay(expected)) << cursor.y;
        }
        for (const ElementId id : ids)
            model.Set(id, Trait::Hidden);
    }
}

TEST_F(OffsetRun, AStubDoesNotCostTheRoomAWall)
{
    Curves room = Polygon({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}, {0, 1500}});
    // The stub starts in the corner (4000, 3000) and ends inside the room. Seen from within, it is
    // the nearest turn at that corner but leads nowhere, so the run must pass it by.
    room.push_back(Line({4000, 3000}, {3000, 2000}));
    for (int way = 0; way < 2; ++way)
    {
        const ElementIds ids = AddLines(room);
        Start(L"500");
        host.Move({2000, 20});
        host.Press(Keys::Tab);
        EXPECT_THAT(host.Preview(),
                    AreEitherWay(Polygon({{500, 500}, {3500, 500}, {3500, 2500}, {500, 2500}, {500, 1500}})));
        for (const ElementId id : ids)
            model.Set(id, Trait::Hidden);
        // Repeats the test with the picked side drawn the other way.
        room.front() = room.front().Reversed();
    }
}

TEST_F(OffsetRun, LeavesOutCirclesAndWhatCannotBeOffset)
{
    const ElementIds ids = AddLines(Path({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}}));
    // The top line is pinned, so the run stops before it and the east side keeps its end at y =
    // 3000 instead of being trimmed to 2500.
    model.Set(ids[2], Trait::Pinned);
    // A full circle of radius 1000 whose start lies on the first corner, so its ends do touch the
    // path.
    model.AddLine(*Curve::Arc({-1000, 0}, Vector3d::UnitZ, {0, 0}, 2 * PI));
    Start(L"500");
    host.Move({2000, 20});
    host.Press(Keys::Tab);
    EXPECT_THAT(host.Preview(), AreEitherWay(Path({{0, 500}, {3500, 500}, {3500, 3000}})));
    host.Move({-2020, 0});
    host.Press(Keys::Tab);
    // From outside, Tab yields just the circle, with its radius grown from 1000 to 1500.
    EXPECT_THAT(host.Preview(), ElementsAre(Bends({500, 0}, {-2500, 0}, {500, 0})));
}

} // namespace
