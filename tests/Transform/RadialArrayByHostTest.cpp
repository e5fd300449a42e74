#include "Support/Fixture.h"
#include "VyCommonEdit/ActionRadialPatternCreator.h"
#include "kort/Curves.h"
#include "kort/Graphics.h"

#include <sstream>

namespace
{

using vy::EnRadialArrayStatus;
using vy::RadialArrayResult;

/// A host's own behaviour, which takes over the centre, draws its own spoke as the preview and writes down what the
/// command asks of it. It refuses its first array.
struct SpokeBehavior : vy::IActionRadialPatternBehavior
{
    explicit SpokeBehavior(std::vector<std::string>& log) : calls(log) {}

    void onEvent(ruvo::INotificationCenterEventArgs*) override {}
    bool InitDynamicPanelItems(vy::VyActionBaseWithDynamicPanel*) override { return true; }
    std::wstring GetDynamicPanelCaption() override { return L"Spokes"; }
    void OnPostProcess() override {}
    vy::tag_InputEventReturn GetDefineConfigRPB() override { return {vy::RadialArrayMode::Total, 0, 5, true}; }
    bool DefinePromptMsg(std::wstring& prompt, EnRadialArrayStatus status) override
    {
        prompt = L"spoke " + std::to_wstring(static_cast<int>(status));
        return true;
    }
    bool DefineCursorType(kort::CursorType& cursorType, EnRadialArrayStatus) override
    {
        cursorType = kort::CursorType::Cross;
        calls.emplace_back("cursor");
        return true;
    }
    bool OnInitAction(kort::IUiView*) override
    {
        calls.emplace_back("init");
        return true;
    }
    bool OnEnterGettingPointState(kort::IUiView*, EnRadialArrayStatus status) override
    {
        calls.push_back("enter " + std::to_string(static_cast<int>(status)));
        return true;
    }
    bool OnActionFinished(kort::IUiView*) override
    {
        calls.emplace_back("finished");
        return true;
    }
    bool OnDestroyAction() override
    {
        calls.emplace_back("destroyed");
        return true;
    }
    bool GetPreviewGRepOnPickPointUpdated(EnRadialArrayStatus&, kort::IUiView*, const Vector3d& point,
                                          OwnerPtr<kort::IGraphicsNodeGroup>& opGroup) override
    {
        const auto opSpoke = kort::ILine3d::Create({}, point);
        opGroup->AddChild(kort::IGraphicsCurve3d::Create(opSpoke.get()));
        return true;
    }
    RadialArrayResult RadialArrayElements(kort::IUiView*, ElementIds& ids, const Vector3d& axis,
                                          vy::tag_InputEventReturn values) override
    {
        std::ostringstream call;
        call << "array " << ids.size() << " about " << std::lround(axis.z) << " by "
             << std::lround(values.angle * 180 / PI) << " in " << values.count
             << (values.mode == vy::RadialArrayMode::Total ? " total" : "");
        calls.push_back(call.str());
        return ++arrays == 1 ? RadialArrayResult::Refused : RadialArrayResult::Done;
    }

    std::vector<std::string>& calls;
    int arrays = 0;
};

using RadialArrayByHost = EditTest;

TEST_F(RadialArrayByHost, TheHostsBehaviourTakesTheCentreTheAngleAndTheArray)
{
    model.AddLine({1000, 0}, {3000, 0});
    const auto before = model.TakeSnapshot();
    std::vector<std::string> calls;
    auto opInput = MakeOwner<vy::ActionRadialPatternInput>();
    opInput->SetRadialPatternBehavior(MakeOwner<SpokeBehavior>(calls));

    // Nothing is selected, and the behaviour answers for the centre: the command starts at the origin.
    host.Start(vy::ActionRadialPatternCreator::Create(std::move(opInput)));
    EXPECT_EQ(host.CurrentPanel()->caption, L"Spokes");
    EXPECT_EQ(host.Prompt(), L"spoke 2");
    host.Move({2000, 0});
    EXPECT_THAT(host.Preview(), ElementsAre(Runs({0, 0}, {2000, 0})));

    // From the east to the north is a quarter turn about the Z axis, the shorter way.
    for (int i = 0; i < 2; ++i)
    {
        host.Click({2000, 0});
        EXPECT_EQ(host.Prompt(), L"spoke 3");
        host.Move({0, 1500});
        EXPECT_THAT(host.Preview(), ElementsAre(Runs({0, 0}, {0, 1500})));
        host.Click({0, 1500});
    }

    EXPECT_FALSE(host.IsRunning());
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    EXPECT_THAT(calls, ElementsAre("init", "enter 2", "enter 3", "array 0 about 1 by 90 in 5 total", "enter 2",
                                   "enter 3", "array 0 about 1 by 90 in 5 total", "finished", "destroyed", "cursor"));
    EXPECT_THAT(host.TakeMessages(), IsEmpty());
    ExpectUnchanged(before);
}

} // namespace
