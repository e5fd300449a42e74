#include "Support/Fixture.h"
#include "VyCommonEdit/ActionBreak.h"
#include "headless/Foundation/Text.h"

namespace
{

struct Break : EditTest
{
    void BreakAt(const Vector3d& point)
    {
        host.Start<vy::ActionBreak>();
        host.Click(point);
    }
};

TEST_F(Break, SplitsAWallWhereItIsClickedAndGoesOn)
{
    model.AddWall({0, 0}, {6000, 0});
    const auto before = model.TakeSnapshot();
    BreakAt({2000, 0});

    EXPECT_THAT(model.Walls(), ElementsAre(Runs({0, 0}, {2000, 0}), Runs({2000, 0}, {6000, 0})));
    EXPECT_THAT(model.Ids(Kind::Join), SizeIs(1));
    EXPECT_THAT(TakeNotices(), ElementsAre(BeforeCommit(VyCommonEditType::Break)));
    EXPECT_EQ(host.Prompt(), L"选择打断点位置");
    EXPECT_EQ(host.Cursor(), kort::CursorType::Break);
    ExpectOneUndoStep(L"打断", before);

    host.Press(Keys::Escape);
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
}

TEST_F(Break, FindsThePointOnLinesArcsAndBeamsAtAnyHeight)
{
    model.AddLine(SURVEY, SURVEY + Vector3d{3000, 4000});
    model.AddLine(Arc(Polar(2000, 0), Polar(2000, -135), Polar(2000, 90)));
    model.AddBeam({0, 5000, 2500}, {6000, 5000, 2500});
    BreakAt(SURVEY + Vector3d{600 + 16, 800 - 12});
    host.Click(Polar(2020, -60));
    host.Click({1000, 5080});

    const Vector3d cut = SURVEY + Vector3d{600, 800};
    EXPECT_THAT(model.Lines(), UnorderedElementsAre(Runs(SURVEY, cut, EXACT_AT_SURVEY),
                                                    Runs(cut, SURVEY + Vector3d{3000, 4000}, EXACT_AT_SURVEY),
                                                    Bends(Polar(2000, 0), Polar(2000, -30), Polar(2000, -60)),
                                                    Bends(Polar(2000, -60), Polar(2000, -165), Polar(2000, 90))));
    EXPECT_THAT(model.Curves(BuiltIn::BICU_STRUCTURE_BEAM),
                ElementsAre(Runs({0, 5000, 2500}, {1000, 5000, 2500}), Runs({1000, 5000, 2500}, {6000, 5000, 2500})));
}

TEST_F(Break, BreaksTheNearerOfTwoLinesAtTheirCrossing)
{
    model.AddLine({0, 0}, {6000, 0});
    model.AddLine({2000, -1000}, {2000, 3000});
    BreakAt({2005, 30});

    EXPECT_THAT(model.Lines(),
                ElementsAre(Runs({0, 0}, {6000, 0}), Runs({2000, -1000}, {2000, 0}), Runs({2000, 0}, {2000, 3000})));
}

TEST_F(Break, BreaksWhatRunsThroughAJunctionWhicheverWasDrawnFirst)
{
    using Add = std::function<ElementId(const Vector3d&, const Vector3d&)>;
    const Add line = [&](const Vector3d& a, const Vector3d& b) { return model.AddLine(a, b); };
    const Add wall = [&](const Vector3d& a, const Vector3d& b) { return model.AddWall(a, b); };
    const Add beam = [&](const Vector3d& a, const Vector3d& b) {
        return model.AddBeam(a + Vector3d{0, 0, 3000}, b + Vector3d{0, 0, 3000});
    };
    const std::tuple<Add, Add, std::vector<Vector3d>> cases[] = {
        {line, line, {{2000, 0}, {2005, 30}, {1970, -10}}},
        {wall, wall, {{2000, 0}, {2005, 30}, {2070, 0}}},
        {wall, beam, {{2000, 0}, {1870, 10}}},
    };
    Vector3d at;
    for (const auto& [addThrough, addStem, clicks] : cases)
    {
        for (const bool isStemFirst : {false, true})
        {
            at.y += 5000;
            if (isStemFirst)
                addStem(at + Vector3d{2000, 3000}, at + Vector3d{2000, 0});
            const ElementId through = addThrough(at, at + Vector3d{6000, 0});
            if (!isStemFirst)
                addStem(at + Vector3d{2000, 0}, at + Vector3d{2000, 3000});
            for (const Vector3d& click : clicks)
            {
                BreakAt(at + click);
                EXPECT_THAT(CurveOf(through), Runs(at, at + Vector3d{2000, 0})) << PrintToString(at + click);
                host.Undo();
            }
        }
    }

    // An end that is only near another line is free.
    model.AddLine({0, 0}, {6000, 0});
    model.AddLine({2000, 30}, {2000, 3000});
    BreakAt({2000, 30});
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Error(L"不能在图元的端点处打断")));
}

TEST_F(Break, BreaksWhatRunsThroughAJunctionThatIsSeenEndOn)
{
    // In the elevation the stem is seen end-on: its far end lies straight behind its end on the other line.
    host.SwitchView(model, model.Elevation());
    for (const bool isReversed : {false, true})
    {
        const Curve through = isReversed ? Line({6000, 0}, {0, 0}) : Line({0, 0}, {6000, 0});
        const Curve stem = Line({2000, 0}, {2000, 3000});
        const ElementId id = model.AddLine(through);
        const ElementId stemId = model.AddLine(isReversed ? stem.Reversed() : stem);
        BreakAt({2000, 0, 0});
        EXPECT_THAT(CurveOf(id), Runs(through.Start(), {2000, 0})) << isReversed;
        host.Undo();
        model.Set(id, Trait::Hidden);
        model.Set(stemId, Trait::Hidden);
    }
}

TEST_F(Break, BreaksWhatIsSeenWhereItIsSeen)
{
    const ElementId south = model.AddRoom({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}})[0];
    const ElementId diagonal = model.AddWall({20000, 0}, {28000, 8000});
    for (const ElementId viewId : {model.ThreeD(), model.Elevation()})
    {
        host.SwitchView(model, viewId);
        for (int x = 300; x < 5800; x += 250)
        {
            for (int z = 140; z < 2900; z += 200)
            {
                const Vector3d click{static_cast<double>(x), -100, static_cast<double>(z)};
                BreakAt(click);
                ASSERT_THAT(CurveOf(south), Runs({0, 0}, {click.x, 0})) << PrintToString(click);
                host.Undo();
            }
        }
    }
    host.SwitchView(model, model.ThreeD());
    BreakAt({21000, 1000, 3000});
    EXPECT_THAT(CurveOf(diagonal), Runs({20000, 0}, {21000, 1000}));

    // The top of a junction.
    const ElementId through = model.AddWall({40000, 0}, {46000, 0});
    model.AddWall({42000, 0}, {42000, 3000});
    BreakAt({42030, 10, 3000});
    EXPECT_THAT(CurveOf(through), Runs({40000, 0}, {42000, 0}));

    // Tab looks past the south wall.
    host.SwitchView(model, model.Elevation());
    host.Move({2500, 0, 1500});
    host.Press(Keys::Tab);
    host.Click({2500, 0, 1500});
    EXPECT_THAT(model.Walls().back(), Runs({2500, 4000}, {0, 4000}));
}

TEST_F(Break, BreaksTheWallThatABeamBearsOnInEveryView)
{
    // A wall, a beam that ends on its top, and the bearing. Where the beam comes from the viewer's side, its own body
    // lies between the bearing and a 3D view. An elevation that sees the beam or the wall end-on sees its near end in
    // front of the bearing.
    struct Bearing
    {
        Vector3d wallStart, wallEnd, beamStart, beamEnd, point;
        bool isSeenInElevation = false;
    };
    const Bearing cases[] = {
        {{0, 0}, {6000, 0}, {2000, 0}, {2000, 3000}, {2000, 0}, true},
        {{0, 0}, {6000, 0}, {2000, -3000}, {2000, 0}, {2000, 0}},
        {{5000, 5000}, {5000, 0}, {2000, 2500}, {5000, 2500}, {5000, 2500}},
        {{5000, 0}, {5000, 5000}, {5000, 2500}, {8000, 2500}, {5000, 2500}},
    };
    const Vector3d top{0, 0, 3000};
    for (const Vector3d& origin : {Vector3d(), SURVEY})
    {
        const double exact = origin == SURVEY ? EXACT_AT_SURVEY : EXACT;
        for (const Bearing& bearing : cases)
        {
            const Vector3d at = origin + Vector3d{20000.0 * static_cast<double>(&bearing - cases), 0};
            const ElementId wall = model.AddWall(at + bearing.wallStart, at + bearing.wallEnd);
            const ElementId beam = model.AddBeam(at + bearing.beamStart + top, at + bearing.beamEnd + top);
            const Vector3d onTop = at + bearing.point + top;
            for (const ElementId viewId : {model.Plan(), model.Elevation(), model.ThreeD()})
            {
                host.SwitchView(model, viewId);
                const bool isSeen = viewId != model.Elevation() || bearing.isSeenInElevation;
                // An elevation that sees the wall across it sees it beside the bearing, where a click breaks it.
                for (const Vector3d& click : {onTop, onTop + Vector3d{30, 20, 0}})
                {
                    if (viewId == model.Elevation() && click != onTop)
                        continue;
                    BreakAt(click);
                    EXPECT_THAT(CurveOf(wall),
                                Runs(at + bearing.wallStart, isSeen ? onTop - top : at + bearing.wallEnd, exact))
                        << PrintToString(click) << " in view " << PrintToString(viewId);
                    EXPECT_THAT(CurveOf(beam), Runs(at + bearing.beamStart + top, at + bearing.beamEnd + top, exact));
                    if (isSeen)
                        host.Undo();
                    else
                        EXPECT_THAT(host.TakeMessages(), ElementsAre(Error(L"不能在图元的端点处打断")));
                }
            }
        }
    }
}

TEST_F(Break, BreaksTheBodyThatIsSeenInFrontOfTheFarEndOfItsAxis)
{
    // A wall and a beam, each seen along its length, clicked on the middle of its top, which lies straight in front of
    // the far end of its axis. Behind the body there may be a floor line through that end or from it, or a floor slab
    // under it; none of them is seen there.
    struct Sight
    {
        Vector3d direction;
        bool isFarEndTheStart;
    };
    const Sight sights[] = {{{1, 1, -1}, false}, {{-1, -1, -1}, true}, {{1, 1, -2}, false}};
    enum class Behind
    {
        Nothing,
        LineThrough,
        LineFrom,
        Slab
    };
    for (const Sight& sight : sights)
    {
        host.SwitchView(model, model.AddView(kort::ModelViewType::ThreeD, model.Ground(), sight.direction));
        for (const bool isBeam : {false, true})
        {
            for (const Behind behind : {Behind::Nothing, Behind::LineThrough, Behind::LineFrom, Behind::Slab})
            {
                const Vector3d start{0, 0, isBeam ? 3000.0 : 0.0};
                const Vector3d end = start + Vector3d{6000, 6000};
                const ElementId id = isBeam ? model.AddBeam(start, end) : model.AddWall(start, end);
                const Vector3d far = sight.isFarEndTheStart ? start : end;
                const Vector3d across{3000, -3000};
                const Vector3d along{1000, 1000};
                ElementId other;
                if (behind == Behind::LineThrough || behind == Behind::LineFrom)
                    other = model.AddLine(behind == Behind::LineThrough ? far - across : far, far + across);
                else if (behind == Behind::Slab)
                    other = model.AddSlab({far - along, far + across / 3, far + along, far - across / 3});
                const std::optional<ElementData> before =
                    other.IsValid() ? std::optional(model.Data(other)) : std::nullopt;
                const double height = isBeam ? 500 : 3000;
                const Vector3d onTop = far - sight.direction * (height / -sight.direction.z);

                BreakAt(onTop);
                const std::string name = PrintToString(sight.direction) + (isBeam ? " beam " : " wall ") +
                                         std::to_string(static_cast<int>(behind));
                EXPECT_THAT(host.TakeMessages(), IsEmpty()) << name;
                EXPECT_THAT(CurveOf(id), Runs(start, {onTop.x, onTop.y, start.z})) << name;
                EXPECT_TRUE(!other.IsValid() || model.Data(other) == *before) << name;
                host.Undo();
                for (const ElementId shown : {id, other})
                    if (shown.IsValid())
                        model.Set(shown, Trait::Hidden);
            }
        }
    }
}

TEST_F(Break, BreaksAnArcWallOrAWallUpstairsWhereTheTopThatIsSeenLiesInFrontOfTheFarEndOfItsAxis)
{
    // Seen from (1, 1, -1), the top of each wall at (3000, 3000) lies in front of the far end of its axis at
    // (6000, 6000): the arc runs through that point of its top, and the straight wall upstairs stands on 3000.
    host.SwitchView(model, model.AddView(kort::ModelViewType::ThreeD, model.Ground(), {1, 1, -1}));
    const struct
    {
        const char* what;
        Curve axis;
        Vector3d clicked;
    } walls[] = {
        {"an arc wall", Curve::ArcThrough({0, 1000}, {6000, 6000}, {3000, 3000}).value(), {3000, 3000, 3000}},
        {"a wall upstairs", Curve::Line({0, 0, 3000}, {6000, 6000, 3000}).value(), {3000, 3000, 6000}},
    };
    for (const auto& [what, axis, clicked] : walls)
    {
        const ElementId id = model.AddWall(axis);
        const ElementId line = model.AddLine(axis.End() - Vector3d{3000, -3000}, axis.End() + Vector3d{3000, -3000});
        const ElementData lineBefore = model.Data(line);

        BreakAt(clicked);
        EXPECT_THAT(host.TakeMessages(), IsEmpty()) << what;
        EXPECT_THAT(CurveOf(id).Start(), IsAt(axis.Start())) << what;
        EXPECT_THAT(CurveOf(id).End(), IsAt({3000, 3000, axis.Start().z})) << what;
        EXPECT_TRUE(model.Data(line) == lineBefore) << what;
        host.Undo();
        for (const ElementId shown : {id, line})
            model.Set(shown, Trait::Hidden);
    }
}

TEST_F(Break, BreaksAnArcWallOrAWallUpstairsWhereABeamFromTheViewersSideBearsOnIt)
{
    const ElementId arcBeam = model.AddBeam({-2000, 1000, 3000}, {0, 3000, 3000});
    model.AddWall(Arc(Polar(3000, 0), Polar(3000, 90), Polar(3000, 180)));
    const ElementId upperBeam = model.AddBeam({12000, -3000, 6000}, {12000, 0, 6000});
    model.AddWall({10000, 0, 3000}, {16000, 0, 3000});
    for (const ElementId viewId : {model.Plan(), model.ThreeD()})
    {
        host.SwitchView(model, viewId);
        BreakAt({0, 3000, 3000});
        EXPECT_THAT(model.Walls(), Contains(Bends(Polar(3000, 0), Polar(3000, 45), Polar(3000, 90))))
            << "in view " << PrintToString(viewId);
        host.Undo();
        BreakAt({12000, 0, 6000});
        EXPECT_THAT(model.Walls(), Contains(Runs({10000, 0, 3000}, {12000, 0, 3000})))
            << "in view " << PrintToString(viewId);
        host.Undo();
        EXPECT_THAT(model.Walls(), SizeIs(2));
    }
    EXPECT_THAT(CurveOf(arcBeam), Runs({-2000, 1000, 3000}, {0, 3000, 3000}));
    EXPECT_THAT(CurveOf(upperBeam), Runs({12000, -3000, 6000}, {12000, 0, 6000}));
}
TEST_F(Break, WhatCannotBeBrokenStillHidesWhatLiesBehindIt)
{
    const ElementIds room = model.AddRoom({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    model.AddSlab({{-100, -100, 3200}, {6100, -100, 3200}, {6100, 4100, 3200}, {-100, 4100, 3200}});
    const auto before = model.TakeSnapshot();
    host.SwitchView(model, model.ThreeD());
    for (const Vector3d& onSlab : {Vector3d{3000, 50, 3200}, {3000, 2000, 3200}, {3000, -100, 3100}})
    {
        BreakAt(onSlab);
        EXPECT_THAT(TakeWarnings(), ElementsAre(L"选择集为空")) << PrintToString(onSlab);
    }
    ExpectUnchanged(before);

    // Past the slab, the sight line from the middle of its top meets the north wall's inner face at (4900, 3900, 1300).
    host.Move({3000, 2000, 3200});
    host.Press(Keys::Tab);
    host.Click({3000, 2000, 3200});
    EXPECT_THAT(CurveOf(room[2]), Runs({6000, 4000}, {4900, 4000}));
    host.Undo();

    // A plan shows the walls under the slab.
    host.SwitchView(model, model.Plan());
    BreakAt({3000, 0});
    EXPECT_THAT(CurveOf(room[0]), Runs({0, 0}, {3000, 0}));
}

TEST_F(Break, BreaksAnArcThatIsSeenEdgeOnAtItsNearSide)
{
    host.SwitchView(model, model.Elevation());
    // Before the work plane, across it and behind it.
    for (const double y : {-9000, 0, 9000})
    {
        const Curve arc = Arc({0, y + 3000}, {3000, y}, {0, y - 3000});
        for (const Curve& drawn : {arc, arc.Reversed()})
        {
            for (const bool isWall : {true, false})
            {
                const ElementId id = isWall ? model.AddWall(drawn) : model.AddLine(drawn);
                BreakAt({1800, 0, isWall ? 1500.0 : 0.0});
                EXPECT_THAT(CurveOf(id).End(), IsAt({1800, y - 2400}));
                host.Undo();
                model.Set(id, Trait::Hidden);
            }
        }
    }
}

TEST_F(Break, GivesEachOpeningToThePieceItLiesIn)
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId door = model.AddDoor(wall, 1000);
    const ElementId window = model.AddWindow(wall, 4500);
    const auto before = model.TakeSnapshot();
    BreakAt({2000, 0});

    EXPECT_EQ(model.Data(door).hostId, wall);
    EXPECT_THAT(CurveOf(model.Data(window).hostId), Runs({2000, 0}, {6000, 0}));
    EXPECT_THAT(PlaceOf(window), IsAt({4500, 0, 900}));
    EXPECT_THAT(model.Data(wall).relationIds->openingIds, SizeIs(1));
    ExpectOneUndoStep(L"打断", before);
}

TEST_F(Break, ARefusalIsShownAndStillAnnounced)
{
    model.AddDoor(model.AddWall({0, 0}, {6000, 0}), 1000);
    model.Set(model.AddLine({0, 2000}, {6000, 2000}), Trait::Pinned);
    const auto before = model.TakeSnapshot();

    const std::pair<Vector3d, const wchar_t*> cases[] = {
        {{6000, 0}, L"不能在图元的端点处打断"},
        {{5990, 0}, L"不能在图元的端点处打断"},
        {{1200, 0}, L"不能在门窗洞口处打断"},
        {{1000, 2000}, L"图元已锁定，不能修改"},
    };
    for (const auto& [point, reason] : cases)
    {
        BreakAt(point);
        EXPECT_THAT(host.TakeMessages(), ElementsAre(Error(reason)));
        EXPECT_THAT(TakeNotices(), ElementsAre(BeforeCommit(VyCommonEditType::Break)));
        ExpectUnchanged(before);
    }
}

TEST_F(Break, DoesNotSnapToWhatCannotBeBroken)
{
    model.Add(Kind::DrawingLine, BuiltIn::BICU_DRAWING_LINE, Line({0, 0}, {6000, 0}));
    model.AddLine(Curve::Arc({1000, 2500}, Vector3d::UnitZ, {1500, 2500}, 2 * PI).value());
    model.Set(model.AddBeam({0, 4000}, {6000, 4000}), Trait::CouplingBeam);
    model.AddAssembly({model.AddWall({0, 6000}, {6000, 6000})});
    model.AddColumn({1000, 8000});
    model.Add({.traits = {Trait::Slanted},
               .pCategory = headless::Intern(BuiltIn::BICU_STRUCTURE_COLUMN),
               .location = Line({0, 10000}, {6000, 10000})});
    model.Add(Kind::Dimension, BuiltIn::BICU_LEVEL_DIMENSION, Line({0, 12000}, {6000, 12000}));
    model.Add(Kind::Dimension, BuiltIn::BICU_ANGULAR_DIMENSION, Line({0, -2000}, {6000, -2000}));
    model.Add(Kind::Dimension, BuiltIn::BICU_COORDINATE_DIMENSION, Line({0, -4000}, {6000, -4000}));
    model.AddLine({0, 14000}, {6000, 14000});
    const auto before = model.TakeSnapshot();

    for (const double y : {-4000, -2000, 0, 2000, 4000, 6000, 8000, 10000, 12000, 14000})
    {
        // The last line is refused only for lying outside the sketch.
        if (y == 14000)
            model.Doc()->EditModes().push_back(
                MakeOwner<headless::EditMode>(*model.Doc(), L"草图", L"楼板", ElementId()));
        BreakAt({1000, y});
        EXPECT_THAT(TakeWarnings(), ElementsAre(L"选择集为空")) << y;
    }
    ExpectUnchanged(before);
    EXPECT_THAT(TakeNotices(), IsEmpty());
}

TEST_F(Break, SaysInTheHostsLanguageThatAStairCannotBeBroken)
{
    headless::Translator::Instance().Add(L"VyCommonEdit", L"不支持打断", L"Cannot break this");
    model.Add(Kind::Generic, Tarvik::BICU_STAIR_STEP, Line({0, 0}, {6000, 0}));
    BreakAt({1000, 0});

    EXPECT_THAT(host.TakeMessages(), ElementsAre(Error(L"Cannot break this")));
    EXPECT_THAT(TakeNotices(), IsEmpty());
}

TEST_F(Break, BreaksNothingWhereNoBreakPointCanBeFound)
{
    // The three location points of a closed arc give no arc.
    model.Add(Kind::Instance, BuiltIn::BICU_LINE_FAMILY,
              Curve::Arc({0, 0}, Vector3d::UnitZ, {1000, 0}, 2 * PI).value());
    const auto before = model.TakeSnapshot();
    BreakAt({0, 1000});

    EXPECT_THAT(TakeWarnings(), ElementsAre(L"请添加相应曲线转换"));
    EXPECT_THAT(TakeNotices(), IsEmpty());
    ExpectUnchanged(before);
}

TEST_F(Break, ARoundWallHasNoEndWhereItsCurveCloses)
{
    // The wall's curve starts and ends at (3000, 0), where the line crosses it. Neither ends there, and on either side
    // of that point the wall is nearer to the cursor.
    model.AddWall(Curve::Arc({0, 0}, Vector3d::UnitZ, {3000, 0}, 2 * PI).value());
    model.AddLine({2000, 0}, {4000, 0});
    const auto before = model.TakeSnapshot();
    for (const double y : {20, -20})
    {
        BreakAt({3000, y});
        EXPECT_THAT(TakeWarnings(), ElementsAre(L"请添加相应曲线转换")) << y;
    }
    ExpectUnchanged(before);
}

TEST_F(Break, BreaksAPostPouredStripThroughItsChildWithoutAnEvent)
{
    model.AddPostPouredStrip({0, 0}, {6000, 0});
    const auto before = model.TakeSnapshot();
    BreakAt({2000, 0});
    EXPECT_THAT(TakeNotices(), IsEmpty());
    ExpectOneUndoStep(L"打断", before);

    host.Click({2000, 0});
    host.Click({5000, 0});
    EXPECT_THAT(model.Curves(Tarvik::VY_POST_POURED_STRIP),
                ElementsAre(Runs({0, 0}, {2000, 0}), Runs({2000, 0}, {5000, 0}), Runs({5000, 0}, {6000, 0})));
    EXPECT_THAT(model.Ids(Kind::StripMother), SizeIs(3));
}

} // namespace
