/*
 * Runs the radial array command through a headless host and the linear array by a direct call, and
 * checks copies, messages, selection and undo steps. A radial array takes a centre, then either
 * two points or a typed angle; typing the angle sets the array off, so centre, count and mode have
 * to be given before it. A linear array runs in a transaction of the test's own and hands back its
 * copies by source and the reason for each element left out.
 */
#include "Support/Fixture.h"
#include "VyCommonEdit/ActionRadialPatternCreator.h"
#include "VyCommonEdit/VyLinearArrayUtils.h"

namespace
{

using Inputs = vy::RadialArrayInputs;

constexpr const wchar_t* CENTRE_PROMPT = L"径向阵列选中物体 - 请输入旋转中心点";
constexpr const wchar_t* START_PROMPT = L"径向阵列选中物体 - 请输入旋转角度起点";

// The fixture's line after a turn about the origin: Spoke(90) runs from (0, 1000) to (0, 3000).
Matcher<const Curve&> Spoke(double degrees)
{
    return Runs(Polar(1000, degrees), Polar(3000, degrees));
}

struct RadialArray : EditTest
{
    void Start(const ElementIds& ids)
    {
        host.Select(ids);
        host.Start(vy::ActionRadialPatternCreator::Create(MakeOwner<vy::ActionRadialPatternInput>()));
    }

    // Item 0 of the centre choice makes the command ask for a point, which the click gives. The
    // angle stays open for the caller.
    void StartAboutOrigin(const std::wstring& count, bool isTotalAngle)
    {
        Start({line});
        host.ChooseInPanel(Inputs::CENTER, 0);
        host.Click({0, 0});
        host.TypeInPanel(Inputs::COUNT, count);
        host.ChooseInPanel(Inputs::MODE, isTotalAngle ? 1 : 0);
    }

    const ElementId line = model.AddLine({1000, 0}, {3000, 0});
    const Model::Snapshot before = model.TakeSnapshot();
};

TEST_F(RadialArray, TurnsAboutTheMiddleOfTheSelectionTheShorterWayAndSelectsTheCopies)
{
    Start({line});
    EXPECT_EQ(host.CurrentPanel()->caption, L"径向阵列");
    host.Move({2000, 4000});
    EXPECT_THAT(host.Preview(), Contains(Runs({2000, 0}, {2000, 5000})));
    host.Click({2000, 4000});
    // From 90° at the start point to 0° here is -90° the shorter way, not 270°. The three elements
    // stand at 0°, -90° and -180° about (2000, 0), so the line's start goes from (1000, 0) to
    // (2000, 1000) and then to (3000, 0).
    host.Click({7000, 0});

    EXPECT_THAT(model.Lines(), ElementsAre(Spoke(0), Runs({2000, 1000}, {2000, -1000}), Runs({3000, 0}, {1000, 0})));
    const ElementIds all = model.Ids(Kind::ModelLine);
    EXPECT_THAT(host.Selected(), ElementsAre(all[1], all[2]));
    EXPECT_EQ(host.Highlighted(), host.Selected());
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    // This undoes the array, so the copies have to be checked before it.
    ExpectOneUndoStep(L"旋径向阵列选中物体", before);
    EXPECT_THAT(host.Selected(), IsEmpty());
}

TEST_F(RadialArray, ATypedAngleArraysAtOnce)
{
    // In the first mode the angle is the step between neighbours, and a negative one turns
    // clockwise. In the second it is the total, shared among count - 1 steps: 360 / 3 = 120, so
    // the fourth element lands on the source again.
    const std::tuple<const wchar_t*, bool, const wchar_t*, std::vector<Matcher<const Curve&>>> cases[] = {
        {L" 4 ", false, L"-30", {Spoke(0), Spoke(-30), Spoke(-60), Spoke(-90)}},
        {L"4", true, L"360", {Spoke(0), Spoke(120), Spoke(240), Spoke(0)}},
    };
    for (const auto& [count, isTotal, angle, lines] : cases)
    {
        StartAboutOrigin(count, isTotal);
        host.TypeInPanel(Inputs::ANGLE, angle);
        EXPECT_THAT(model.Lines(), ElementsAreArray(lines));
        EXPECT_FALSE(host.IsRunning());
        host.Undo();
    }
}

TEST_F(RadialArray, OppositePointsTurnAboutTheWorkPlanesNormal)
{
    StartAboutOrigin(L"3", true);
    // Seen from the centre the two points are exactly opposite, so they span no plane and neither
    // way round is shorter. The turn is +180° about the normal, in two steps of 90°.
    host.Click({0, 5000});
    host.Click({0, -2000});
    EXPECT_THAT(model.Lines(), ElementsAre(Spoke(0), Spoke(90), Spoke(180)));
}

TEST_F(RadialArray, ARefusedArrayAsksAgainAndEscapeStillStepsBack)
{
    StartAboutOrigin(L"1", true);
    for (const wchar_t* angle : {L"0", L"abc", L"1e999"})
    {
        host.TypeInPanel(Inputs::ANGLE, angle);
        EXPECT_THAT(host.TakeMessages(), ElementsAre(Box(L"径向阵列", L"旋转角度为0，请重新输入！")));
    }
    // In turn: a start on the centre, a valid start, an end on that start, and a valid end at
    // -45°, which gets as far as the count of 1.
    for (const Vector3d& point : {Vector3d{0, 0}, {0, 5000}, {0, 5000}, {5000, 5000}})
        host.Click(point);
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Hint(L"中心点和角度起始点重合。"),
                                                 Box(L"旋转选中物体", L"角度终止点不能和中心点或角度起始点重合"),
                                                 Box(L"径向阵列", L"阵列个数小于2，不需要阵列")));

    for (const wchar_t* prompt : {START_PROMPT, CENTRE_PROMPT})
    {
        EXPECT_EQ(host.Prompt(), prompt);
        host.Press(Keys::Escape);
    }
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    ExpectUnchanged(before);
}

TEST_F(RadialArray, LeavesOutWhatCannotBeArrayed)
{
    const ElementId child = model.AddLine({50000, 0}, {51000, 0});
    model.Set(child, Trait::CompositeChild);
    Start({});
    Start({child, model.Ground()});
    EXPECT_THAT(host.TakeMessages(),
                ElementsAre(Hint(L"请先选中对象，再进行环阵操作。"), Error(L"选择集中没有可环阵的对象，请重新选择！")));

    Start({child, line});
    host.ChooseInPanel(Inputs::CENTER, 0);
    host.Click({0, 9000});
    // Item 1 drops the clicked centre for the middle of the selection. That is (2000, 0), the
    // middle of the line alone; with the child counted it would lie at x = 26000.
    host.ChooseInPanel(Inputs::CENTER, 1);
    host.TypeInPanel(Inputs::COUNT, L"2");
    host.TypeInPanel(Inputs::ANGLE, L"90");
    EXPECT_THAT(model.Lines(), ElementsAre(Spoke(0), _, Runs({2000, -1000}, {2000, 1000})));
}

/// The default behaviour, which also counts the arrays that it is told were finished.
struct CountingBehavior : vy::DefRadialPatternActionBehavior
{
    // Holds a reference because the input takes over the behaviour while the test goes on reading
    // the count, so the counter has to outlive the command.
    explicit CountingBehavior(int& counter) : finished(counter) {}

    bool OnActionFinished(kort::IUiView*) override { return ++finished > 0; }
    bool DefinePromptMsg(std::wstring& prompt, vy::EnRadialArrayStatus) override
    {
        prompt = L"the host's prompt";
        return true;
    }

    int& finished;
};

TEST_F(RadialArray, WhatThePlatformRefusesIsShownAndNotFinishedForAHostsBehavior)
{
    const ElementId column = model.AddColumn({0, 5000});
    const ElementId door = model.AddDoor(model.AddWall({0, 9000}, {6000, 9000}), 1000);
    const auto unarrayed = model.TakeSnapshot();
    int finished = 0;
    const auto array = [&](const ElementIds& ids, const wchar_t* count) {
        auto opInput = MakeOwner<vy::ActionRadialPatternInput>();
        opInput->SetRadialPatternBehavior(MakeOwner<CountingBehavior>(finished));
        host.Select(ids);
        host.Start(vy::ActionRadialPatternCreator::Create(std::move(opInput)));
        host.TypeInPanel(Inputs::COUNT, count);
        host.TypeInPanel(Inputs::ANGLE, L"90°");
    };
    // A refusal holds back the whole array: in the first case the reason concerns the door, yet
    // the column gets no copy either.
    const auto expectRefusal = [&](const ElementIds& ids, const wchar_t* count, const wchar_t* reason) {
        array(ids, count);
        EXPECT_THAT(host.TakeMessages(), ElementsAre(Error(reason)));
        EXPECT_EQ(host.Selected(), ids);
        EXPECT_EQ(host.Prompt(), L"the host's prompt");
        EXPECT_EQ(finished, 0);
        ExpectUnchanged(unarrayed);
    };

    expectRefusal({column, door}, L"3", L"门窗洞口超出了所在墙的范围");
    expectRefusal({column}, L"1000001", L"阵列的图元过多");
    expectRefusal({column}, L"99999999999", L"阵列个数无效");
    model.Doc()->SetReadOnly(true);
    expectRefusal({column}, L"3", headless::READ_ONLY_REASON);
    model.Doc()->SetReadOnly(false);
    host.SwitchView(model, model.Elevation());
    expectRefusal({column}, L"3", L"构件必须保持竖直");

    // An array of one is its source.
    array({line}, L"1");
    ExpectUnchanged(unarrayed);
    array({line}, L"2");
    EXPECT_THAT(model.Lines(), SizeIs(2));
    // The refusals left the count at 0, so it is the last two arrays that were counted, the one
    // without a copy included.
    EXPECT_EQ(finished, 2);

    EXPECT_FALSE(CountingBehavior(finished).InitDynamicPanelItems(nullptr));
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
}

struct LinearArray : EditTest
{
    // Commits also when the answer is false, since an array that is not whole may still have made
    // copies.
    bool Array(const kort::ElementIdSet& ids, const Vector3d& direction, double distance, int count)
    {
        const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"阵列", true);
        const bool isWhole =
            vy::VyLinearArrayUtils::LinearArray(model.Doc(), ids, direction, distance, count, &copies, &errors);
        opTransaction->Commit();
        return isWhole;
    }

    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId door = model.AddDoor(wall, 1000);
    vy::VyLinearArrayUtils::CopiesBySource copies;
    vy::VyLinearArrayUtils::Errors errors;
};

TEST_F(LinearArray, SpacesTheCopiesAndReportsThemAndWhatWasLeftOut)
{
    const ElementId viewport = model.Add(Kind::Viewport, BuiltIn::BICU_DEFAULT_VIEW_PORT, Line({0, 0}, {10, 0}));
    // The direction is brought to unit length: (0.3, 0.4) becomes (0.6, 0.8), and 5000 of it is a
    // step of (3000, 4000). The answer is false because two elements are left out, though the
    // others are copied.
    EXPECT_FALSE(Array({wall, door, viewport, model.Ground()}, {0.3, 0.4}, 5000, 3));

    EXPECT_THAT(model.Walls(), ElementsAre(_, Runs({3000, 4000}, {9000, 4000}), Runs({6000, 8000}, {12000, 8000})));
    ASSERT_THAT(copies, ElementsAre(Pair(wall, SizeIs(2)), Pair(door, SizeIs(2))));
    // The last id is the copy of the second step, (1000, 0) moved by (6000, 8000). Its host is the
    // wall's copy from the same step, not the source wall.
    EXPECT_THAT(PlaceOf(*copies[door].rbegin()), IsAt({7000, 8000}));
    EXPECT_EQ(model.Data(*copies[door].rbegin()).hostId, *copies[wall].rbegin());
    EXPECT_THAT(errors, UnorderedElementsAre(Pair(viewport, L"视口不支持阵列操作"),
                                             Pair(model.Ground(), L"阵列Element不存在TransformationComponent")));
    EXPECT_THAT(TakeNotices(), ElementsAre(BeforeCommit(VyCommonEditType::LinearArray)));
    EXPECT_TRUE(Array({wall}, Vector3d::UnitY, 100, 2));
}

TEST_F(LinearArray, CopiesNothingForInputThatGivesNoArray)
{
    const auto before = model.TakeSnapshot();
    const double infinity = kort::Constants::MATH_INFINITY;
    // NaN gets the answer of a distance of 0, infinity that of a bad direction. An id that no
    // element has yet also holds back the wall listed with it.
    const std::tuple<kort::ElementIdSet, Vector3d, double, const wchar_t*> cases[] = {
        {{}, {1, 0}, 100, L"没有需阵列的ElementId"},
        {{wall}, {1, 0}, 0, L"阵列距离必须大于0"},
        {{wall}, {1, 0}, std::nan(""), L"阵列距离必须大于0"},
        {{wall}, {1, 0}, infinity, L"阵列方向或距离无效"},
        {{wall}, {0, 0}, 100, L"阵列方向或距离无效"},
        {{wall}, {infinity, 0}, 100, L"阵列方向或距离无效"},
        {{wall, model.Doc()->NextId()}, {1, 0}, 100, L"无法找到需阵列的Element"},
    };
    for (const auto& [ids, direction, distance, warning] : cases)
    {
        EXPECT_FALSE(Array(ids, direction, distance, 3));
        EXPECT_THAT(TakeWarnings(), ElementsAre(warning));
    }
    // The wall's door counts too.
    for (const int count : {500'001, std::numeric_limits<int>::max()})
    {
        // At 500,001 the wall and its door come to 1,000,002 elements; at the largest int,
        // doubling the count would overflow an int.
        EXPECT_FALSE(Array({wall}, {1, 0}, 100, count));
        EXPECT_THAT(TakeWarnings(), ElementsAre(L"阵列的图元过多"));
    }
    EXPECT_FALSE(Array({wall}, {1, 0}, 100, 1));
    EXPECT_THAT(errors, ElementsAre(Pair(wall, L"阵列个数小于2，不需要阵列")));
    EXPECT_THAT(TakeNotices(), IsEmpty());
    ExpectUnchanged(before);
}

TEST_F(LinearArray, EndsForADoorWhereItWouldLeaveItsWallAndGoesOnForTheRest)
{
    const ElementId columnId = model.AddColumn({0, 9000});
    // The door at x = 1000 gets copies at 3000 and 5000, but 7000 is past the wall's end at 6000.
    // That leaves three doors and one error for the rest, while the column gets its whole row up
    // to x = 8000.
    EXPECT_FALSE(Array({door, columnId}, Vector3d::UnitX, 2000, 5));
    const ElementIds columnIds = model.Ids(*model.Data(columnId).pCategory);
    ASSERT_THAT(columnIds, SizeIs(5));
    EXPECT_THAT(PlaceOf(columnIds.back()), IsAt({8000, 9000}));
    EXPECT_THAT(model.Ids(BuiltIn::BICU_NEW_DOOR), SizeIs(3));
    EXPECT_THAT(model.Data(wall).relationIds->openingIds, SizeIs(3));
    EXPECT_THAT(errors, ElementsAre(Pair(door, L"门窗洞口超出了所在墙的范围")));
}

} // namespace
