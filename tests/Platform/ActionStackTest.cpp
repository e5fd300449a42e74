/*
 * Drives a node pick through the host's simulated mouse and keyboard, from an action that runs the
 * pick as its child. The action starts the child on init, and each end of a child calls the test's
 * script, which may pick again, mark a finish status or read the references gathered so far. The
 * tests pin how that stack answers to marks, Tab, clicks, Enter, Escape and the closing of its
 * document.
 */
#include "Support/Fixture.h"
#include "kort/PickActions.h"

namespace
{

/// Runs one node pick, and whatever a test wants done when that ends.
struct Picker : kort::ActionBase
{
    using Script = std::function<void(Picker&)>;

    Picker(bool single, Script script) : isSingle(single), onPicked(std::move(script)) {}

    void Pick()
    {
        // The child gets pointers to this action's own members, so the script reads its results
        // directly once it has finished.
        StartChildAction(kort::IPickNodeReferenceAction::Create({isSingle, &references, &isPickEnded}, nullptr, {}));
    }
    void InitAction(kort::IUiView*) override { Pick(); }
    void OnChildActionFinished(kort::IUiView*, const kort::ActionOutput&) override { onPicked(*this); }

    bool isSingle;
    Script onPicked;
    kort::NodeReferences references;
    bool isPickEnded = false;
};

struct ActionStack : EditTest
{
    const ElementId near = model.AddLine({0, 0}, {1000, 0});
    const ElementId far = model.AddLine({0, 30}, {1000, 30});
};

TEST_F(ActionStack, AFinishMarkHoldsBeforeANewChildAndIsVoidAfterIt)
{
    // After the click, Done is marked when a new child has already started, so the command runs
    // on. After Escape, Refused is marked first, and neither the new Pick nor the later Done
    // replaces it.
    host.Start<Picker>(true, [](Picker& picker) {
        if (picker.isPickEnded)
            picker.MarkFinishStatus(FinishStatus::Refused);
        picker.Pick();
        picker.MarkFinishStatus(FinishStatus::Done);
    });
    host.Click({500, 0});
    EXPECT_TRUE(host.IsRunning());
    host.Press(Keys::Escape);
    EXPECT_EQ(host.LastStatus(), FinishStatus::Refused);
}

TEST_F(ActionStack, TabCyclesClicksGatherAndEnterDelivers)
{
    ElementIds picked;
    host.Start<Picker>(false, [&](Picker& picker) {
        for (const auto& opReference : picker.references)
            picked.push_back(opReference->GetElementId());
    });
    // The near line is 5 from the cursor and comes first, so Tab is needed to reach the far one,
    // 25 away. The click at y 900 hits nothing, and the one at x 700 meets a line already taken;
    // neither adds an entry.
    host.Move({500, 5});
    host.Press(Keys::Tab);
    host.Click({500, 5});
    host.Click({500, 900});
    host.Click({600, 5});
    host.Click({700, 5});
    host.Press(Keys::Enter);
    EXPECT_THAT(picked, ElementsAre(far, near));

    // The script started no new pick after Enter, yet the action still waits, and Escape cancels
    // it.
    host.Press(Keys::Escape);
    EXPECT_EQ(host.LastStatus(), FinishStatus::Cancelled);
}

TEST_F(ActionStack, ClosingADocumentEndsItsCommandAndEmptiesTheSelection)
{
    {
        // The end of this block destroys the document while the command runs in its view and its
        // line is selected.
        Model other;
        host.SwitchView(other, other.Plan());
        host.Select({other.AddLine({0, 0}, {1000, 0})});
        host.Start<Picker>(true, [](Picker&) {});
    }
    EXPECT_FALSE(host.IsRunning());
    EXPECT_THAT(host.Selected(), IsEmpty());
    EXPECT_FALSE(host.Click({0, 0}));
}

} // namespace
