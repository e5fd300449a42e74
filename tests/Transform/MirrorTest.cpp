/*
 * Runs the mirror command with the example behaviour through the headless host. The axis comes
 * from a picked line, plane or face, or from two clicks once picking is switched off in the panel.
 * With the copy box off the elements themselves are mirrored, otherwise copies are added. The
 * tests follow the images and the prompts, and what Escape, a refusal or another view does to the
 * running command.
 */
#include "Behaviors/MirrorBehavior.h"
#include "Support/Fixture.h"

namespace
{

using example::MirrorBehavior;

constexpr const wchar_t* PICK_PROMPT = L"拾取镜像轴或镜像平面";
constexpr const wchar_t* START_PROMPT = L"绘制镜像轴-起点";

struct Mirror : EditTest
{
    void Start(const ElementIds& ids)
    {
        host.Select(ids);
        auto opInput = MakeOwner<vy::ActionMirrorInput>();
        opInput->SetMirrorActionBehavior(MakeOwner<MirrorBehavior>());
        host.Start(vy::ActionMirrorCreator::Create(std::move(opInput)));
    }
};

TEST_F(Mirror, AboutADrawnAxisKeepsBulgesAndDoorsOnTheMirroredSide)
{
    const ElementId wall = model.AddWall({1000, 0}, {5000, 0});
    const ElementId door = model.AddDoor(wall, 1000);
    const ElementId arc = model.AddLine(Arc({3000, 1000}, {4000, 2000}, {3000, 3000}));
    const auto before = model.TakeSnapshot();

    Start({wall, door, arc});
    host.CheckInPanel(MirrorBehavior::COPY_INPUT, false);
    host.CheckInPanel(MirrorBehavior::PICK_AXIS_INPUT, false);
    EXPECT_EQ(host.Cursor(), kort::CursorType::Cross);
    host.Click({-1000, -1000});
    host.Move({-4000, -4000});
    EXPECT_THAT(host.Preview(), Contains(Runs({-1000, -1000}, {-4000, -4000})));
    // The axis is the line y = x, so mirroring swaps the coordinates and the door goes from (2000,
    // 0) to (0, 2000). It is selected along with its wall; mirrored twice, it would be back at
    // (2000, 0).
    host.Click({-4000, -4000});

    EXPECT_THAT(CurveOf(wall), Runs({0, 1000}, {0, 5000}));
    EXPECT_THAT(PlaceOf(door), IsAt({0, 2000}));
    EXPECT_THAT(CurveOf(arc), Bends({1000, 3000}, {2000, 4000}, {3000, 3000}));
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    ExpectOneUndoStep(L"镜像", before);
}

TEST_F(Mirror, AboutAPickedLineReferencePlaneOrFace)
{
    const ElementId line = model.AddLine({0, 0}, {1000, 500});
    model.AddLine({2000, -9000}, {2000, -5000});
    model.AddReferencePlane({-9000, 3000}, {-5000, 3000});
    model.AddWall({10000, 0}, {10000, 4000});

    // The source stays for the next case, as each image is a copy. The axis x = 2000 takes x = 0
    // to 4000, and y = 3000 takes y = 0 to 6000. The third pick hits the wall's face at x = 9900,
    // not its middle at 10000, so x = 0 goes to 19800.
    const std::tuple<ElementId, Vector3d, Matcher<const Curve&>> cases[] = {
        {model.Plan(), {2000, -6000}, Runs({4000, 0}, {3000, 500})},
        {model.Plan(), {-6000, 3000}, Runs({0, 6000}, {1000, 5500})},
        {model.ThreeD(), {9900, 2000, 1500}, Runs({19800, 0}, {18800, 500})},
    };
    for (const auto& [view, point, image] : cases)
    {
        host.SwitchView(model, view);
        Start({line});
        host.Click(point);
        EXPECT_THAT(model.Lines().back(), image);
    }
}

TEST_F(Mirror, AsksForTheAxisAgainAfterAnUnsupportedPickOrARefusal)
{
    const ElementId line = model.AddLine({0, 0}, {1000, 500});
    model.AddLine(Arc({3000, 1000}, {4000, 2000}, {3000, 3000}));
    model.AddReferencePlane({-9000, 3000}, {-5000, 3000}, Vector3d::UnitZ);
    model.AddLine({2000, -9000}, {2000, -5000});
    const auto before = model.TakeSnapshot();

    Start({line});
    host.Click({4000, 2000});
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Box(L"镜像", L"不支持的拾取类型，无法计算镜像矩阵！")));
    // This plane is refused without a message. The command stays at the pick, and the click on the
    // line further down belongs to the same run.
    host.Click({-6000, 3000});
    EXPECT_EQ(host.Prompt(), PICK_PROMPT);
    ExpectUnchanged(before);

    host.Click({2000, -6000});
    EXPECT_THAT(model.Lines().back(), Runs({4000, 0}, {3000, 500}));
}

TEST_F(Mirror, FollowsThePanelAndEndsOnEscapeOrAnotherView)
{
    Start({});
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Hint(L"请先选中对象，再进行镜像操作。")));
    const ElementId line = model.AddLine({0, 0}, {1000, 500});
    const auto before = model.TakeSnapshot();

    Start({line});
    host.CheckInPanel(MirrorBehavior::PICK_AXIS_INPUT, false);
    host.Click({0, 3000});
    // With one point drawn, Escape takes back that point and the command goes on.
    host.Press(Keys::Escape);
    EXPECT_EQ(host.Prompt(), START_PROMPT);
    host.Click({0, 3000});
    host.Move({0, 4000});
    host.CheckInPanel(MirrorBehavior::PICK_AXIS_INPUT, true);
    EXPECT_EQ(host.Prompt(), PICK_PROMPT);
    EXPECT_THAT(host.Preview(), IsEmpty());
    host.Press(Keys::Escape);
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);

    Start({line});
    host.SwitchView(model, model.ThreeD());
    EXPECT_FALSE(host.IsRunning());
    ExpectUnchanged(before);
}

TEST_F(Mirror, TheExampleRefusesWhileAnotherEditIsOpen)
{
    const ElementId line = model.AddLine({1000, 0}, {5000, 0});
    model.AddLine({0, 1000}, {0, 5000});
    const auto before = model.TakeSnapshot();
    // The click falls while the transaction of Edit is open, and the behaviour answers with an
    // error instead of mirroring.
    Edit([&] {
        Start({line});
        host.Click({0, 3000});
    });
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Error(L"另一项编辑尚未结束")));
    ExpectUnchanged(before);
}

} // namespace
