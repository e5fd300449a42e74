/*
 * Plays mouse and key input into a pick action and checks the selection, highlights, log and
 * rectangles that result. The base fixture starts the action over two parallel walls and, when
 * destroyed, fails a test that left a warning other than the one for empty space. Clicks are
 * mostly given as tables of steps, where a step builds on the selection that the one before it
 * left. A derived fixture reads the selection rectangle back from the graphic elements in the
 * document.
 */
#include "Framework/PickActionBase.h"
#include "Support/Shapes.h"
#include "headless/Foundation/Journal.h"
#include "kort/GraphicsStyle.h"
#include "kort/Selection.h"

namespace
{

using Held = headless::Workspace::Held;
constexpr Held NO_KEY{};
constexpr Held CTRL{.ctrl = true};
constexpr Held SHIFT{.shift = true};
constexpr Held BOTH{.ctrl = true, .shift = true};

constexpr Vector3d ON_A{3000, 0};
constexpr Vector3d ON_B{3000, 2000};
constexpr Vector3d ON_NOTHING{-4000, -4000};

/// A click, and the selection after it.
struct Step
{
    Held keys;
    Vector3d point;
    ElementIds selected;
};

struct PickAndSelect : EditTest
{
    // The journal is shared between tests. This body runs after the members are initialized, so it
    // also clears whatever starting the action may have logged.
    PickAndSelect() { headless::Journal::Get() = {}; }
    ~PickAndSelect() override { EXPECT_THAT(TakeOtherWarnings(), IsEmpty()); }

    /// Every move over empty space warns that there is no current pick.
    static std::vector<std::wstring> TakeOtherWarnings()
    {
        std::vector<std::wstring> warnings = TakeWarnings();
        std::erase(warnings, L"IPickCandidates::Get()->GetCurrentPick()为空");
        return warnings;
    }

    template <class Action = vy::PickActionBase>
    Action* Start()
    {
        auto opAction = MakeOwner<Action>();
        // The host takes ownership, so the returned pointer lasts only as long as the host keeps
        // the action.
        Action* pStarted = opAction.get();
        host.Start(std::move(opAction));
        return pStarted;
    }

    void Play(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
        {
            SCOPED_TRACE(&step - steps.data());
            host.Hold(step.keys);
            host.Click(step.point);
            EXPECT_EQ(host.Selected(), step.selected);
            EXPECT_EQ(host.Highlighted(), step.selected);
        }
    }

    static ElementIds PreHighlighted()
    {
        ElementIds ids;
        for (const auto& opReference : kort::IPreHighlights::Get()->GetNodeReferences())
            ids.push_back(opReference->GetElementId());
        return ids;
    }

    const ElementId a = model.AddWall({0, 0}, {6000, 0});
    const ElementId b = model.AddWall({0, 2000}, {6000, 2000});
    vy::PickActionBase* pAction = Start();
};

// Without a key a click replaces the selection, and on empty space it clears it. Ctrl adds and
// leaves a selected wall in its place, Shift removes, and both together toggle.
TEST_F(PickAndSelect, ReplacesAddsRemovesAndTogglesByTheKeys)
{
    Play({{NO_KEY, ON_A, {a}},
          {NO_KEY, ON_B, {b}},
          {CTRL, ON_A, {b, a}},
          {CTRL, ON_A, {b, a}},
          {CTRL, ON_NOTHING, {b, a}},
          {SHIFT, ON_B, {a}},
          {SHIFT, ON_B, {a}},
          {BOTH, ON_B, {a, b}},
          {BOTH, ON_A, {b}},
          {NO_KEY, ON_NOTHING, {}}});
}

TEST_F(PickAndSelect, TakesAGroupThatAPostProcessorMadeAsOne)
{
    struct Grouper : kort::IPickEventHandler
    {
        void On(kort::IPickEventArgs* pArgs) override
        {
            // The handler changes a copy of the result, so it has to set it back for the change to
            // count.
            auto opResult = pArgs->ClonePickResult();
            if (pArgs->GetPickPoint() == ON_A)
                opResult->GetAllPicks().front()->AddNodeReference(
                    kort::IGraphicsNodeReference::CreateGraphicsElementShapeReference(fellow));
            pArgs->SetPickResult(std::move(opResult));
        }

        ElementId fellow;
    } grouper;
    grouper.fellow = b;
    // The getter is used right after the event was set to null, so it has to supply one itself.
    pAction->SetPickPostProcessEvent(nullptr);
    pAction->GetPickPostProcessEvent()->GetHandlers().Add(&grouper);

    // The group is not toggled as a whole: with b selected, both keys on the pair add a and remove
    // b.
    Play({{NO_KEY, ON_A, {a, b}}, {SHIFT, ON_A, {}}, {NO_KEY, ON_B, {b}}, {BOTH, ON_A, {a}}, {CTRL, ON_A, {a, b}}});
}

TEST_F(PickAndSelect, TreatsWhatTheEditModeRefusesAsEmptySpaceButLetsShiftRemoveIt)
{
    Play({{NO_KEY, ON_A, {a}}});
    // From here on lines can be picked and walls cannot, though wall a is still selected from
    // before.
    model.Doc()->EditModes().push_back(MakeOwner<headless::EditMode>(*model.Doc(), L"草图", L"楼板", ElementId()));
    const ElementId line = model.AddLine({0, 4000}, {6000, 4000});

    Play({{CTRL, {3000, 4000}, {a, line}},
          {CTRL, ON_B, {a, line}},
          {SHIFT, ON_A, {line}},
          {BOTH, ON_B, {line}},
          {NO_KEY, ON_B, {}}});
}

TEST_F(PickAndSelect, DoesNotSelectAGrip)
{
    model.AddGrip(a, 0);
    host.Click(ON_B);

    // The grip lies at the start of wall a, yet the click neither selects that wall nor clears b
    // as empty space would.
    EXPECT_FALSE(host.Click({0, 0}));
    EXPECT_THAT(host.Selected(), ElementsAre(b));
    EXPECT_THAT(PreHighlighted(), IsEmpty());
}

TEST_F(PickAndSelect, GoesRoundTheCandidatesWithTabAndShowsWhichIsNext)
{
    ElementIds lines;
    for (const double y : {5000, 5010, 5020})
        lines.push_back(model.AddLine({0, y}, {6000, y}));
    host.Move({3000, 5000});
    // The three lines are all within reach of the cursor, so Tab goes from 0 to 1, 2 and round to
    // 0. Shift+Tab then steps from 0 back to 2, which is the line that the click takes.
    for (const int next : {1, 2, 0})
    {
        host.Press(Keys::Tab);
        EXPECT_THAT(PreHighlighted(), ElementsAre(lines[next]));
    }
    host.Hold(SHIFT);
    host.Press(Keys::Tab);

    Play({{NO_KEY, {3000, 5000}, {lines[2]}}});
}

TEST_F(PickAndSelect, PicksWithinItsToleranceAndNotWhilePanning)
{
    const ElementId line = model.AddLine(SURVEY, SURVEY + Vector3d{6000, 0});
    Play({{NO_KEY, SURVEY + Vector3d{3000, 80}, {}}});
    pAction->SetPickPixelTolerance(10);
    Play({{NO_KEY, SURVEY + Vector3d{3100, 80}, {line}}});

    // The middle button pans: the cursor moves onto wall a, but the highlight stays on the line.
    host.Hold({.middleButton = true});
    host.Move(ON_A);
    EXPECT_THAT(PreHighlighted(), ElementsAre(line));
}

TEST_F(PickAndSelect, HitsAFaceInAnElevationOnlyAtItsBorder)
{
    const ElementId slab = model.AddSlab({{9000, 0}, {12000, 0}, {12000, 3000}, {9000, 3000}});
    Play({{NO_KEY, {10000, 1000}, {slab}}});
    const ElementId wall = model.AddWall({-9000, 0}, {-3000, 0});
    host.SwitchView(model, model.Elevation());

    // The point at height 1500 is inside the wall's face and hits nothing, while the one at 3000
    // is on its border. In plan a click inside the slab did select it.
    Play({{NO_KEY, {-6000, 0, 1500}, {}}, {NO_KEY, {-6000, 0, 3000}, {wall}}});
}

TEST_F(PickAndSelect, LogsTheSelectionByCategory)
{
    const ElementId beam = model.AddBeam({0, 4000, 2000}, {6000, 4000, 2000});
    Play({{NO_KEY, {3000, 4000}, {beam}},
          {CTRL, ON_A, {beam, a}},
          {CTRL, ON_B, {beam, a, b}},
          {NO_KEY, ON_NOTHING, {}}});

    const auto logs = [](const std::wstring& text) { return headless::Journal::Entry{L"allSelectionElement", text}; };
    // Walls are listed before the beam although it was selected first, and the click that empties
    // the selection adds no entry: four clicks, three entries.
    EXPECT_THAT(headless::Journal::Get().logged,
                ElementsAre(logs(L"{梁:1}"), logs(L"{墙:1}\v{梁:1}"), logs(L"{墙:2}\v{梁:1}")));
}

TEST_F(PickAndSelect, DeletesNothingAndOnEscapeRollsBackDeselectsAndEnds)
{
    struct Editing : vy::PickActionBase
    {
        using PickActionBase::m_opUserTransaction;
    };
    const auto before = model.TakeSnapshot();
    // The transaction is opened before the line is added, so that Escape has a change to roll
    // back.
    Start<Editing>()->m_opUserTransaction = kort::IUserTransaction::Create(model.Doc(), L"拖动", true);
    model.AddLine({0, 4000}, {6000, 4000});
    host.Click(ON_A);

    EXPECT_TRUE(host.Press(Keys::Delete));
    EXPECT_THAT(TakeOtherWarnings(), ElementsAre(L"请添加Delete键命令"));
    host.Press(Keys::Enter);
    EXPECT_THAT(host.Selected(), ElementsAre(a));
    host.Press(Keys::Escape);
    EXPECT_THAT(host.Selected(), IsEmpty());
    EXPECT_THAT(host.Highlighted(), IsEmpty());
    EXPECT_EQ(host.LastStatus(), FinishStatus::Cancelled);
    ExpectUnchanged(before);
}

TEST_F(PickAndSelect, OnEscapeRollsBackTheEditOfAnActionThatGoesOn)
{
    // Where Escape only steps back from the edit, the edit ends there and not with the action.
    struct SteppingBack : vy::PickActionBase
    {
        // The empty override keeps Escape from ending the action, so the rollback must not depend
        // on that end.
        void ActionCancelled() override {}
        using PickActionBase::m_opUserTransaction;
    };
    const auto before = model.TakeSnapshot();
    SteppingBack* pStarted = Start<SteppingBack>();
    pStarted->m_opUserTransaction = kort::IUserTransaction::Create(model.Doc(), L"拖动", true);
    model.AddLine({0, 4000}, {6000, 4000});
    host.Click(ON_A);

    host.Press(Keys::Escape);
    EXPECT_FALSE(model.Doc()->IsInTransaction());
    ExpectUnchanged(before);
    EXPECT_THAT(host.Selected(), IsEmpty());
    // Once more, with the edit over.
    host.Click(ON_A);
    EXPECT_THAT(host.Selected(), ElementsAre(a));
    // The transaction is gone by now, so this Escape has only the selection to clear.
    host.Press(Keys::Escape);
    EXPECT_THAT(host.Selected(), IsEmpty());
    ExpectUnchanged(before);
}

struct SelectRectangle : PickAndSelect
{
    std::vector<headless::Element*> Graphics() const { return model.Doc()->OfKind(Kind::PureGraphics); }
    std::vector<Curve> Sides() const
    {
        return Graphics().empty() ? std::vector<Curve>() : CurvesIn(Graphics().back()->Shape());
    }

    const kort::IGraphicsStyle& Style() const
    {
        // Call this only while a rectangle is in the document, since back() of an empty vector is
        // undefined.
        return *kort::quick_cast<kort::IGraphicsStyle>(
            model.Doc()->GetElement(Graphics().back()->Shape()->GetGraphicsStyleId()));
    }
};

TEST_F(SelectRectangle, FollowsADragInPlanAndElevationAndSelectsNothing)
{
    host.ButtonDown({-500, -500});
    host.Move({7000, 3000});
    EXPECT_THAT(Sides(), ElementsAre(Runs({-500, -500}, {7000, -500}), Runs({7000, -500}, {7000, 3000}),
                                     Runs({7000, 3000}, {-500, 3000}), Runs({-500, 3000}, {-500, -500})));
    host.Move({7000, -500});
    // Without height the rectangle shrinks to two lines, out and back; the sides without length
    // are left out.
    EXPECT_THAT(Sides(), ElementsAre(Runs({-500, -500}, {7000, -500}), Runs({7000, -500}, {-500, -500})));
    EXPECT_FALSE(host.ButtonUp({7000, 3000}));
    EXPECT_THAT(Sides(), IsEmpty());
    EXPECT_THAT(host.Selected(), IsEmpty());

    host.SwitchView(model, model.Elevation());
    host.ButtonDown({-500, 0, 4000});
    host.Move({900, 0, 1000});
    EXPECT_THAT(Sides(), ElementsAre(Runs({-500, 0, 4000}, {900, 0, 4000}), Runs({900, 0, 4000}, {900, 0, 1000}),
                                     Runs({900, 0, 1000}, {-500, 0, 1000}), Runs({-500, 0, 1000}, {-500, 0, 4000})));
    host.Press(Keys::Escape);
    // The graphic element itself remains, with an empty shape.
    EXPECT_THAT(Graphics(), SizeIs(1));
    EXPECT_THAT(Sides(), IsEmpty());
    EXPECT_THAT(model.UndoNames(), IsEmpty());
}

TEST_F(SelectRectangle, NeedsAKeyWhileSomethingIsSelectedAndGoesEvenIfThatIsLetGoFirst)
{
    host.ButtonDown(ON_A);
    // The press on the wall selects it, so the drag draws nothing until a key is held.
    host.Move(ON_NOTHING);
    EXPECT_THAT(Sides(), IsEmpty());
    host.Hold(CTRL);
    host.Move(ON_NOTHING);
    EXPECT_THAT(Sides(), SizeIs(4));

    host.Hold(NO_KEY);
    EXPECT_TRUE(host.ButtonUp(ON_NOTHING));
    EXPECT_THAT(Sides(), IsEmpty());
}

TEST_F(SelectRectangle, InReplayIsReplacedInOneOfTwoStylesAndGoesWithTheAction)
{
    pAction->DrawSelectRectangleInReplay(host.CurrentView(), {900, 900}, false);
    EXPECT_EQ(Style().GetStyleData().projection.lineType, L"实线 (StraightLine)");
    // The flag chooses the line type, solid for false and dashed for true. The new rectangle
    // replaces the old one, while the styles of both stay in the document.
    pAction->DrawSelectRectangleInReplay(host.CurrentView(), {500, 500}, true);
    EXPECT_EQ(Style().GetStyleData().projection.lineType, L"虚线 (Dashed)");
    EXPECT_THAT(Graphics(), SizeIs(1));
    EXPECT_THAT(kort::IGraphicsStyle::GetAllGraphicsStyles(model.Doc()), SizeIs(2));

    kort::IGraphicsStyle::Create(model.Doc(), kort::CreationOption::Transient)
        ->GetBasicInformation()
        ->SetName(Style().GetBasicInformation()->GetName());
    // The name of the style in use now exists twice, so this draw only warns and the rectangle to
    // (500, 500) stays.
    pAction->DrawSelectRectangleInReplay(host.CurrentView(), {700, 700}, false);
    EXPECT_THAT(TakeOtherWarnings(), ElementsAre(L"样式名称重复"));
    EXPECT_THAT(Sides(), Contains(Runs({0, 0}, {500, 0})));

    host.Press(Keys::Escape);
    EXPECT_THAT(Graphics(), IsEmpty());
}

TEST_F(SelectRectangle, InReplayIsLeftAloneOnceItOrItsDocumentIsGone)
{
    // Declared before the model, so it is destroyed after it and its destructor runs with the
    // document already gone.
    vy::PickActionBase survivor;
    Model other;
    host.SwitchView(other, other.Plan());
    survivor.SetUiDocument(host.CurrentView()->GetUiDocument());
    survivor.DrawSelectRectangleInReplay(host.CurrentView(), {900, 900}, false);
    // The rectangle is deleted without the action's doing, and the next draw has to make a new
    // one.
    other.Doc()->DeleteElement(other.Doc()->OfKind(Kind::PureGraphics).at(0)->Id());
    survivor.DrawSelectRectangleInReplay(host.CurrentView(), {500, 500}, false);

    EXPECT_THAT(other.Doc()->OfKind(Kind::PureGraphics), SizeIs(1));
    // The document closes before the action is destroyed.
}

} // namespace
