#include "Support/Fixture.h"
#include "VyCommonEdit/ActionRotateElement.h"
#include "headless/Graphics/Nodes.h"
#include "kort/Selection.h"

namespace
{

constexpr const wchar_t* CENTRE_PROMPT = L"旋转选中物体 - 请输入旋转中心点";
constexpr const wchar_t* START_PROMPT = L"旋转选中物体 - 请输入旋转角度起点";
constexpr const wchar_t* END_PROMPT = L"旋转选中物体 - 请输入旋转角度终点";

struct Rotate : EditTest
{
    void Start(const ElementIds& ids, const std::vector<Vector3d>& clicks = {})
    {
        host.Select(ids);
        host.Start<vy::ActionRotateElement>();
        for (const Vector3d& point : clicks)
            host.Click(point);
    }
};

TEST_F(Rotate, TurnsEachElementOnceAndAnnouncesAroundTheCommit)
{
    const ElementId wall = model.AddWall({1000, 0}, {7000, 0});
    const ElementId door = model.AddDoor(wall, 1000);
    model.AddWall({7000, 0}, {7000, 3000});
    const ElementId arc = model.AddLine(Arc(Polar(9000, 0), Polar(9000, 10), Polar(9000, 20)));
    const auto before = model.TakeSnapshot();

    Start({wall, door, arc}, {{0, 0}, {0, -3000}});
    kort::ISelection::Get()->Add(model.Doc(),
                                 *kort::IGraphicsNodeReference::Create(wall, 1, kort::GraphicsReferenceType::Node));
    host.Move(Polar(500, -60));
    EXPECT_THAT(host.Preview(), Contains(Bends({0, -3000}, Polar(3000, -75), Polar(3000, -60))));
    EXPECT_EQ(headless::TextOf(*kort::quick_cast<kort::IGraphicsZoomFree>(host.PreviewNodes().back())), L"30.0°");
    host.Click(Polar(500, -60));

    EXPECT_THAT(CurveOf(wall), Runs(Polar(1000, 30), Polar(7000, 30)));
    EXPECT_THAT(PlaceOf(door), IsAt(Polar(2000, 30)));
    EXPECT_THAT(CurveOf(arc), Bends(Polar(9000, 30), Polar(9000, 40), Polar(9000, 50)));
    EXPECT_THAT(model.Ids(Kind::Join), IsEmpty());
    EXPECT_THAT(TakeNotices(), ElementsAre(BeforeCommit(VyCommonEditType::Rotate), AfterCommit({wall, arc})));
    EXPECT_EQ(host.Prompt(), START_PROMPT);
    EXPECT_THAT(host.Preview(), IsEmpty());
    ExpectOneUndoStep(L"旋转选中物体", before);
}

TEST_F(Rotate, GoesEitherWayAndByHalfATurnAboutTheSameCentreAtSurveyCoordinates)
{
    const ElementId line = model.AddLine(SURVEY + Polar(1000, 0), SURVEY + Polar(2000, 0));
    Start({line}, {SURVEY, SURVEY + Vector3d{0, 5000}, SURVEY + Vector3d{5000, 0}});
    EXPECT_THAT(CurveOf(line), Runs(SURVEY + Polar(1000, -90), SURVEY + Polar(2000, -90), EXACT_AT_SURVEY));

    host.Click(SURVEY + Vector3d{5000, 0});
    host.Click(SURVEY + Vector3d{-3000, 0});
    EXPECT_THAT(CurveOf(line), Runs(SURVEY + Polar(1000, 90), SURVEY + Polar(2000, 90), EXACT_AT_SURVEY));
}

TEST_F(Rotate, InAnElevationTurnsLinesAndLeavesBeamsOut)
{
    const ElementId line = model.AddLine({1000, 0}, {2000, 0});
    const ElementId beam = model.AddBeam({8000, 0}, {9000, 0});
    host.SwitchView(model, model.Elevation());
    Start({line, beam}, {{0, 0, 0}, {5000, 0, 0}, {0, 0, 5000}});

    EXPECT_THAT(CurveOf(line), Runs({0, 0, 1000}, {0, 0, 2000}));
    EXPECT_THAT(CurveOf(beam), Runs({8000, 0}, {9000, 0}));
}

TEST_F(Rotate, RefusesSelectionsThatCannotBeRotated)
{
    const ElementId door = model.AddDoor(model.AddWall({0, 0}, {6000, 0}), 1000);
    const std::pair<ElementIds, UserMessage> cases[] = {
        {{}, Hint(L"请先选中对象，再进行旋转操作。")},
        {{door}, Box(L"旋转", L"禁止旋转选中的图元！")},
        {{door, model.Ground()}, Box(L"旋转", L"该类图元不能旋转")},
    };
    for (const auto& [ids, message] : cases)
    {
        Start(ids);
        EXPECT_THAT(host.TakeMessages(), ElementsAre(message));
        EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    }
}

TEST_F(Rotate, APinnedElementStopsAllOfItThoughTheEditIsAnnounced)
{
    const ElementIds walls = model.AddRoom({{1000, 1000}, {4000, 1000}, {4000, 4000}});
    model.Set(walls.back(), Trait::Pinned);
    const auto before = model.TakeSnapshot();
    Start(walls, {{0, 0}, {0, -3000}, {-3000, 0}});

    EXPECT_THAT(host.TakeMessages(), ElementsAre(Box(L"旋转选中物体", L"图元已锁定，不能修改")));
    EXPECT_THAT(TakeNotices(), ElementsAre(BeforeCommit(VyCommonEditType::Rotate)));
    ExpectUnchanged(before);
}

TEST_F(Rotate, AsksAgainForPointsThatGiveNoAngleAndStepsBackOnEscape)
{
    const ElementId line = model.AddLine({1000, 0}, {2000, 0});
    const auto before = model.TakeSnapshot();
    Start({line}, {{0, 0}, {0, 0}, {0, 3000}, {0, 3000}, {0, 0}});
    const UserMessage badEnd = Box(L"旋转选中物体", L"角度终止点不能和中心点或角度起始点重合");
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Box(L"旋转选中物体", L"中心点和角度起始点不能重合"), badEnd, badEnd));

    for (const wchar_t* prompt : {END_PROMPT, START_PROMPT, CENTRE_PROMPT})
    {
        EXPECT_EQ(host.Prompt(), prompt);
        host.Move({-500, 500});
        host.Press(Keys::Escape);
        EXPECT_THAT(host.Preview(), IsEmpty());
    }
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    ExpectUnchanged(before);
}

} // namespace
