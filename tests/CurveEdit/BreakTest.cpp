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
    EXPECT_THAT(model.Data(wall).openingIds, SizeIs(1));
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
    const auto before = model.TakeSnapshot();

    for (const double y : {0, 2000, 4000, 6000, 8000})
    {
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
