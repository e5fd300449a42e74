/*
 * Drives the two interactive trimming actions through a simulated host: a test draws elements in
 * model, starts an action, moves and clicks, then compares curves, previews, prompts, messages and
 * undo names. With ActionTrimMultiElement the first click takes a boundary and later clicks trim
 * or extend one element after another; with ActionTrimToAngle two clicks make a corner and the
 * action starts over. The clicked point also tells which part of a curve stays, so the coordinates
 * of the clicks matter as much as the geometry. Expected values follow from walls whose faces lie
 * 100 to either side of their centre line.
 */
#include "Support/Fixture.h"
#include "VyCommonEdit/ActionTrimMultiElement.h"
#include "VyCommonEdit/ActionTrimToAngle.h"
#include "kort/GraphicsStyle.h"
#include "kort/TransformUtils.h"

namespace
{

const std::wstring BOUNDARY_PROMPT = L"选择修剪/延伸的边界";
const std::wstring FIRST_PROMPT = L"选择要修剪/延伸的第一线（单击要保留的部分）";
const std::wstring SECOND_PROMPT = L"选择要修剪/延伸的第二线（单击要保留的部分）";
const std::wstring NO_PICK = L"IPickCandidates::Get()->GetCurrentPick()为空";

/// A host's filter, which takes whole elements other than one.
struct AllBut : kort::IPickFilter
{
    // With ElementId::InvalidID as the refused id, the filter lets through each element that has a
    // valid id.
    explicit AllBut(ElementId id) : refusedId(id) {}

    bool AllowElement(ElementId id) const override { return id != refusedId; }
    // Refusing nodes leaves whole elements as the only thing to pick, so a pick through this
    // filter does not stand for a single face.
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference&) const override { return false; }
    bool SetPickTargetOption(kort::IPickTarget*) override { return true; }

    ElementId refusedId;
};

// Serves both actions with the same pair of filters: the first pick may take any valid element,
// and the second any but the one already picked. Tests use it to show what an action still refuses
// when the host's filter refuses nothing.
struct WholeElements : vy::IActionTrimMultiElementBehavior, vy::IActionTrimToAngleBehavior
{
    using Filter = OwnerPtr<kort::IPickFilter>;

    Filter CreateBoundaryPickFilter(kort::IDocument*) override { return MakeOwner<AllBut>(ElementId::InvalidID); }
    Filter CreateElementPickFilter(kort::IDocument*, const kort::NodeReferences& picked) override
    {
        // Needs at least one earlier pick, since at(0) reads the first reference.
        return MakeOwner<AllBut>(picked.at(0)->GetElementId());
    }
    Filter CreateFirstPickFilter(kort::IDocument* pDoc) override { return CreateBoundaryPickFilter(pDoc); }
    Filter CreateSecondPickFilter(kort::IDocument* pDoc, const kort::NodeReferences& picked) override
    {
        return CreateElementPickFilter(pDoc, picked);
    }
};

struct TrimTest : EditTest
{
    /// Whether the running pick has anything to take there.
    bool Offers(const Vector3d& point)
    {
        // The move has to come first, because it is what brings the current candidate up to date
        // for the point.
        host.Move(point);
        // Each also matches an empty list, so this holds whether or not something was hit; a
        // warning with any other text fails the test.
        EXPECT_THAT(TakeWarnings(), Each(NO_PICK));
        return kort::IPickCandidates::Get()->GetCurrentPick() != nullptr;
    }

    void EnterEditMode(const std::wstring& type)
    {
        // What is drawn after this call counts as inside the mode, and what was drawn before it as
        // outside.
        model.Doc()->EditModes().push_back(
            MakeOwner<headless::EditMode>(*model.Doc(), L"草图", type, ElementId::InvalidID));
    }
};

struct TrimToBoundary : TrimTest
{
    void PickBoundary(const Vector3d& point)
    {
        // Starts a new action on each call, so a test can call this again to change the boundary,
        // even while an earlier action is still waiting for clicks.
        host.Start<vy::ActionTrimMultiElement>();
        host.Click(point);
    }

    /// Faces that are seen edge-on in plan can be picked from here.
    void LookNorthAndDown()
    {
        // The view direction falls at 45 degrees towards +y, so the south faces of walls and the
        // tops of slabs are both visible.
        host.SwitchView(model,
                        model.AddView(kort::ModelViewType::ThreeD, model.Ground(), Vector3d{0, 1, -1}.Normalized()));
    }

    std::vector<kort::IGraphicsStyle*> Styles() const
    {
        // Counted before, during and after an action, to show that the style made for the
        // boundary's outline does not stay in the document.
        return kort::IGraphicsStyle::GetAllGraphicsStyles(model.Doc());
    }
};

TEST_F(TrimToBoundary, TrimsAndExtendsOneElementAfterAnother)
{
    model.AddLine({3000, -1000}, {3000, 2500});
    const ElementId crossing = model.AddLine({0, 0}, {5000, 0});
    const ElementId tooShort = model.AddWall({2000, 2000}, {0, 2000});
    // At y = 4000 the beam passes beyond the boundary, which ends at y = 2500, and it lies 2500
    // above it. It can be cut at x = 3000 only if the boundary is taken as endless and the
    // difference in height is ignored.
    const ElementId beyondTheEnd = model.AddBeam({0, 4000, 2500}, {5000, 4000, 2500});
    PickBoundary({3000, 1000});
    host.Move({4000, 0});
    // The click at x = 4000 will keep the right-hand part, so the preview already runs from 3000
    // to 5000, with nothing on the undo list yet.
    EXPECT_THAT(host.Preview(), ElementsAre(Runs({3000, 0}, {5000, 0})));
    EXPECT_THAT(model.UndoNames(), IsEmpty());
    host.Click({4000, 0});
    // Enter must not end the action, as the two clicks that follow still have to trim.
    host.Press(Keys::Enter);
    host.Click({500, 2000});
    host.Click({500, 4000});

    EXPECT_THAT(CurveOf(crossing), Runs({3000, 0}, {5000, 0}));
    // The wall was drawn from x = 2000 to 0, so its start is the end that moves to 3000, and its
    // direction stays.
    EXPECT_THAT(CurveOf(tooShort), Runs({3000, 2000}, {0, 2000}));
    EXPECT_THAT(CurveOf(beyondTheEnd), Runs({0, 4000, 2500}, {3000, 4000, 2500}));
    EXPECT_THAT(model.UndoNames(), AllOf(SizeIs(3), Each(L"修剪或延伸")));
    EXPECT_THAT(TakeNotices(), AllOf(SizeIs(3), Each(BeforeCommit(VyCommonEditType::TrimMultiElement))));
    EXPECT_EQ(host.Prompt(), SECOND_PROMPT);
    EXPECT_EQ(host.Cursor(), kort::CursorType::TrimMulti);

    host.Press(Keys::Escape);
    EXPECT_FALSE(host.IsRunning());
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
}

TEST_F(TrimToBoundary, ArcsGoTheShortWayAndKeepTheClickedPart)
{
    // In degrees on a circle of radius 2000. The boundary crosses the circle at 60 and -60.
    const struct
    {
        // The first row, for example: from 80 back to 60 is 20 degrees, while from 170 on to 300
        // is 130, so the start moves. In the sixth row the arc crosses the boundary at both 60 and
        // 300 and loses both ends around the click at 180. In the last two rows each end is 40
        // degrees away, and the click decides.
        double from, to, click, newFrom, newTo;
    } cases[] = {
        {80, 170, 160, 60, 170},  {180, 280, 190, 180, 300}, {70, 280, 270, 60, 280}, // Extended.
        {0, 200, 30, 0, 60},      {0, 200, 150, 60, 200},    {20, 340, 180, 60, 300}, // Trimmed.
        {100, 260, 110, 60, 260}, {100, 260, 250, 100, 300}, // Equally far both ways: the clicked end goes.
    };
    // Grows by 10000 with each run and is never set back, so every arc of radius 2000 has its own
    // place and no click can hit the elements of an earlier run.
    Vector3d shift;
    for (const auto& [origin, tolerance] : {std::pair(Vector3d(), EXACT), std::pair(SURVEY, EXACT_AT_SURVEY)})
        for (const auto& c : cases)
            for (const bool isReversed : {false, true})
            {
                SCOPED_TRACE(Message() << c.from << " to " << c.to << " at " << c.click << ", reversed " << isReversed
                                       << ", at " << origin.x);
                const Vector3d centre = origin + (shift = shift + Vector3d{10000, 0});
                const auto at = [&](double degrees) { return centre + Polar(2000, degrees); };
                // The middle point, halfway in angle, fixes which way round the circle the arc
                // goes; its ends alone would leave that open.
                const Curve arc = Arc(at(c.from), at((c.from + c.to) / 2), at(c.to));
                const ElementId id = model.AddLine(isReversed ? arc.Reversed() : arc);
                model.AddLine(centre + Vector3d{1000, -4000}, centre + Vector3d{1000, 4000});
                // At 3500 from the centre line the click is outside the circle of radius 2000, so
                // it can only take the boundary.
                PickBoundary(centre + Vector3d{1000, 3500});
                host.Click(at(c.click));

                // A reversed arc is turned back before it is compared. One expected value thus
                // serves both directions, and an arc whose direction was changed by the trimming
                // would fail.
                EXPECT_THAT(isReversed ? CurveOf(id).Reversed() : CurveOf(id),
                            Bends(at(c.newFrom), at((c.newFrom + c.newTo) / 2), at(c.newTo), tolerance));
            }
}

TEST_F(TrimToBoundary, OutlinesAFaceInMagentaUntilEscape)
{
    model.AddWall({0, 0}, {6000, 0});
    const ElementId line = model.AddLine({1000, -5000}, {1000, -3000});
    LookNorthAndDown();
    // Taken before the boundary is picked, because the outline adds a style of its own while the
    // action runs.
    const std::size_t styleCount = Styles().size();
    PickBoundary({3000, -100, 1000});

    // Nothing lies here, so the preview holds the outline alone: the four nodes around the picked
    // face.
    host.Move({20000, 0});
    EXPECT_THAT(TakeWarnings(), ElementsAre(NO_PICK));
    ASSERT_THAT(host.PreviewNodes(), SizeIs(4));
    const auto* pStyle = kort::quick_cast<kort::IGraphicsStyle>(
        model.Doc()->GetElement(host.PreviewNodes().front()->GetGraphicsStyleId()));
    ASSERT_TRUE(pStyle);
    EXPECT_EQ(pStyle->GetStyleData().projection.lineColor, kort::Color::Magenta);

    host.Move({1000, -4000});
    // The four nodes of the outline and the extended line make five. The line ends at y = -100, on
    // the picked south face, and not at the wall's centre line.
    EXPECT_THAT(host.Preview(), AllOf(SizeIs(5), Contains(Runs({1000, -5000}, {1000, -100}))));
    host.Click({1000, -4000});
    EXPECT_THAT(CurveOf(line), Runs({1000, -5000}, {1000, -100}));
    host.Press(Keys::Escape);
    EXPECT_THAT(Styles(), SizeIs(styleCount));
}

TEST_F(TrimToBoundary, AnArcGoesTheShortWayToAFaceWhereverThatWasClicked)
{
    model.AddWall({-3000, 100}, {3000, 100});
    // The south face lies at y = 0 and its plane meets the circle at 0 and 180 degrees. The end at
    // 340 needs 20 degrees to get there and the start at 240 needs 60, so the end moves and the
    // new middle is at 300.
    const ElementId arc = model.AddLine(Arc(Polar(2000, 240), Polar(2000, 290), Polar(2000, 340)));
    LookNorthAndDown();
    // The click at x = -2500 is nearer to the far crossing at (-2000, 0), yet the result must be
    // the same. The loop only previews, so all three rounds work on the unchanged arc.
    for (const double x : {-2500, 0, 2500})
    {
        PickBoundary({x, 0, 1000});
        host.Move(Polar(2000, 270));
        EXPECT_THAT(host.Preview(), Contains(Bends(Polar(2000, 240), Polar(2000, 300), {2000, 0}))) << x;
    }
    host.Click(Polar(2000, 270));
    EXPECT_THAT(CurveOf(arc).End(), IsAt({2000, 0}));
}

TEST_F(TrimToBoundary, AnUprightCylinderBoundsAndALevelFaceDoesNot)
{
    // The centre line passes through (0, -2000), which puts the outer face at y = -2100.
    model.AddWall(Arc(Polar(2000, 200), Polar(2000, 270), Polar(2000, 340)));
    model.AddSlab({{10000, 0}, {20000, 0}, {20000, 9000}, {10000, 9000}});
    const ElementId line = model.AddLine({0, -7000}, {0, -5000});
    LookNorthAndDown();
    PickBoundary({15000, 4000});
    // The level face was not accepted, so the action still waits for a boundary and the next click
    // is taken as one.
    EXPECT_EQ(host.Prompt(), BOUNDARY_PROMPT);

    host.Click({0, -2100, 1000});
    host.Click({0, -6000});
    EXPECT_THAT(CurveOf(line), Runs({0, -7000}, {0, -2100}));
}

// A single action meets two refusals and one success, so it also shows that a refusal does not end
// it.
TEST_F(TrimToBoundary, RefusalsLeaveTheModelWithItsJoinsAndATrimRebuildsThem)
{
    const ElementIds walls = model.AddRoom({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    model.AddLine({3000, -2000}, {3000, -1000});
    model.Set(walls[0], Trait::Pinned);
    const auto before = model.TakeSnapshot();
    PickBoundary({3000, -1500});
    // The west wall runs parallel to the boundary and never meets it, which gives the hint. The
    // next click takes the pinned south wall, which gives the message box.
    host.Click({0, 2000});
    host.Click({1000, 0});
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Hint(L"无法获取对象位置或线型信息，不支持修剪或延伸。"),
                                                 Box(L"延伸", L"延伸不满足约束条件！")));
    EXPECT_THAT(TakeNotices(), IsEmpty());
    ExpectUnchanged(before);

    host.Click({1000, 4000});
    EXPECT_THAT(CurveOf(walls[2]), Runs({3000, 4000}, {0, 4000}));
    // The trimmed north wall no longer reaches the corner at (6000, 4000), so joins are left at
    // the other three corners.
    EXPECT_THAT(model.Ids(Kind::Join), SizeIs(3));
    ExpectOneUndoStep(L"修剪或延伸", before);
}

TEST_F(TrimToBoundary, TrimsToTheBoundaryWhereAnUndoHasLeftIt)
{
    const ElementId moved = model.AddLine({3000, -1000}, {3000, 1000});
    const ElementId line = model.AddLine({0, 0}, {8000, 0});
    // Moves the boundary to x = 5000 in a step that can be undone. The undo comes after the pick,
    // so the action has to read the boundary's position again and not keep the one it had when
    // clicked.
    Edit([&] { kort::MoveUtils::MoveElements(model.Doc(), {moved}, {2000, 0}, nullptr); });
    PickBoundary({5000, 500});
    ASSERT_TRUE(host.Undo());
    host.Move({1000, 0});
    EXPECT_THAT(host.Preview(), ElementsAre(Runs({0, 0}, {3000, 0})));
    host.Click({1000, 0});
    EXPECT_THAT(CurveOf(line), Runs({0, 0}, {3000, 0}));

    // A boundary that an undo has taken away bounds nothing.
    const ElementId wall = model.AddWall({0, 5000}, {1000, 5000});
    // Drawn through Edit so that the undo below removes this wall, while the one above stays to be
    // clicked.
    Edit([&] { model.AddWall({3000, 3000}, {3000, 7000}); });
    PickBoundary({3000, 4000});
    ASSERT_TRUE(host.Undo());
    host.Move({500, 5000});
    EXPECT_THAT(host.Preview(), IsEmpty());
    host.Click({500, 5000});
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Hint(L"无法获取对象位置或线型信息，不支持修剪或延伸。")));
    EXPECT_THAT(CurveOf(wall), Runs({0, 5000}, {1000, 5000}));
    EXPECT_THAT(model.UndoNames(), IsEmpty());
}

// Puts one unsuitable element in each of the rows from y = 0 to 4000 and points at the middle of
// each.
TEST_F(TrimToBoundary, OffersOnlyWhatCanBeTrimmed)
{
    model.AddLine({9000, 0}, {9000, 9000});
    model.Add(Kind::Instance, Tarvik::BICU_STAIR_STEP, Line({0, 0}, {3000, 0}));
    model.Add(Kind::Instance, BuiltIn::BICU_CONTINUOUS_BEAM, Line({0, 1000}, {3000, 1000}));
    // The arc's middle point is (1500, 2000), exactly where the loop points for this row.
    model.Add(Kind::Generic, Tarvik::VY_DRAWING_RAMP_SEGMENT, Arc({0, 1800}, {1500, 2000}, {3000, 1800}));
    model.AddColumn({1500, 3000});
    model.AddSlab({{0, 3800}, {3000, 3800}, {3000, 4200}, {0, 4200}});
    model.AddPostPouredStrip({0, 6000}, {3000, 6000});
    PickBoundary({9000, 500});
    for (const double y : {0, 1000, 2000, 3000, 4000})
        EXPECT_FALSE(Offers({1500, y})) << y;
    // The boundary itself may not be trimmed, even away from the point where it was clicked.
    EXPECT_FALSE(Offers({9000, 2000}));
    EXPECT_TRUE(Offers({1500, 6000}));

    // What lies outside an edit mode can bound, but cannot be trimmed.
    EnterEditMode(L"Sketch");
    model.AddLine({0, 8000}, {3000, 8000});
    // The pick still succeeds although the line was drawn before the mode was entered, otherwise
    // the last line could not be offered.
    PickBoundary({9000, 500});
    EXPECT_FALSE(Offers({1500, 6000}));
    EXPECT_TRUE(Offers({1500, 8000}));
}

TEST_F(TrimToBoundary, AHostsFiltersMayGiveAWholeWallButNotAWholeColumn)
{
    model.AddColumn({0, 3000});
    model.AddWall({3000, -1000}, {3000, 3000});
    const ElementId step = model.Add(Kind::Instance, Tarvik::BICU_STAIR_STEP, Line({0, 0}, {1000, 0}));
    auto opTrim = MakeOwner<vy::ActionTrimMultiElement>();
    opTrim->SetTrimMultiElementBehavior(MakeOwner<WholeElements>());
    // Passing null must leave the behaviour set just before in place: the stair step, which is not
    // offered by default, is trimmed below.
    opTrim->SetTrimMultiElementBehavior(nullptr);
    host.Start(std::move(opTrim));
    // The host's filter accepts the column, so it is the action itself that refuses it and keeps
    // asking for a boundary.
    host.Click({0, 3000});
    EXPECT_EQ(host.Prompt(), BOUNDARY_PROMPT);

    // Hits the wall's east side at x = 3100, but the wall was picked as a whole, so its centre
    // line bounds and the step ends at 3000.
    host.Click({3100, 2000});
    host.Click({500, 0});
    EXPECT_THAT(CurveOf(step), Runs({0, 0}, {3000, 0}));
    EXPECT_THAT(TakeWarnings(), Each(L"pGraphicsNode为空"));
}

TEST_F(TrimToBoundary, TakesTheFaceThatIsSeenAndKeepsThePartThatIsClicked)
{
    model.AddWall({0, 6000}, {12000, 6000});
    const ElementId wall = model.AddWall({0, 0}, {8000, 8000});
    model.AddLine({2000, -3000}, {2000, -1000});
    host.SwitchView(model, model.ThreeD());
    PickBoundary({2000, -2000});
    host.Click({1000, 1000, 3000});
    EXPECT_THAT(CurveOf(wall), Runs({0, 0}, {2000, 2000}));
    // Restores the full length of the wall, so that the second boundary is tried on the same
    // element.
    host.Undo();

    // The wall's back edge lies behind this point.
    PickBoundary({10000, 5900, 200});
    host.Click({1000, 1000, 3000});
    // The visible face at y = 5900 bounds; the centre line would give 6000 and the hidden face
    // 6100.
    EXPECT_THAT(CurveOf(wall), Runs({0, 0}, {5900, 5900}));
}

TEST_F(TrimToBoundary, EndsWhereTheElementMeetsAnObliqueFaceWhereverThatWasClicked)
{
    model.AddWall({2000, -2000}, {6000, 2000});
    const ElementId beam = model.AddBeam({0, 0, 1000}, {1000, 0, 1000});
    const ElementId rising = model.AddLine({0, -500, 2000}, {1000, -250, 2100});
    // A face 100 away from a centre line at 45 degrees is displaced by 100 * sqrt(2) along x,
    // about 141.4, so the beam at y = 0 ends near x = 4141.4.
    const double shift = 100 * std::sqrt(2.0);
    host.SwitchView(model, model.Elevation());
    for (const double x : {2500, 5500})
    {
        PickBoundary({x, 0, 1500});
        host.Click({500, 0, 1250});
        // The line is at y = -375 here, but in this elevation y is the depth, so the point still
        // falls on it.
        host.Click({500, 0, 2050});
        EXPECT_THAT(CurveOf(beam), Runs({0, 0, 1000}, {4000 + shift, 0, 1000}));
        // The face is y = x - 4000 - shift, and the line y = x / 4 - 500.
        const double end = (3500 + shift) / 0.75;
        // With shift at 141.4 the end is about (4855.2, 713.8, 2485.5). The height rises by 100
        // over each 1000 in x, so the extension has to follow the line's slope in all three
        // directions.
        EXPECT_THAT(CurveOf(rising).End(), IsAt({end, end / 4 - 500, 2000 + end / 10}));
        // One undo for each of the two trims, so that the next round starts from the original beam
        // and line.
        host.Undo();
        host.Undo();
    }
}

TEST_F(TrimToBoundary, LeavesNoStyleBehindWhenAnotherCommandEndsIt)
{
    model.AddWall({0, 0}, {6000, 0});
    LookNorthAndDown();
    PickBoundary({3000, -100, 1500});
    // The picked face has brought in exactly one style, and the switch to the other action,
    // without any Escape, has to remove it.
    ASSERT_THAT(Styles(), SizeIs(1));
    host.Start<vy::ActionTrimToAngle>();
    EXPECT_THAT(Styles(), IsEmpty());
}

struct TrimToCorner : TrimTest
{
    // Starts the action anew each time, so a refused or unfinished attempt before it has no
    // influence on the picks.
    void Trim(const Vector3d& first, const Vector3d& second)
    {
        host.Start<vy::ActionTrimToAngle>();
        host.Click(first);
        host.Click(second);
    }
};

TEST_F(TrimToCorner, MakesThePreviewedCornerJoinsItAndStartsOver)
{
    model.AddWall({0, 0}, {6000, 0});
    model.AddWall({4000, 3000}, {4000, 1000});
    const auto before = model.TakeSnapshot();
    host.Start<vy::ActionTrimToAngle>();
    host.Click({1000, 0});
    host.Move({4000, 2000});
    // The first wall loses what lies beyond x = 4000, and the second is extended from y = 1000
    // down to 0. The same matcher checks the preview and later the model, so the two cannot
    // differ.
    const auto corner = ElementsAre(Runs({0, 0}, {4000, 0}), Runs({4000, 3000}, {4000, 0}));
    EXPECT_THAT(host.Preview(), corner);
    ExpectUnchanged(before);

    host.Click({4000, 2000});
    EXPECT_THAT(model.Walls(), corner);
    EXPECT_THAT(model.Ids(Kind::Join), SizeIs(1));
    EXPECT_THAT(host.Preview(), IsEmpty());
    EXPECT_THAT(TakeNotices(), ElementsAre(BeforeCommit(VyCommonEditType::TrimToAngle)));
    EXPECT_EQ(host.Prompt(), FIRST_PROMPT);
    EXPECT_EQ(host.Cursor(), kort::CursorType::TrimToAngle);
    ExpectOneUndoStep(L"修剪或延伸", before);
}

// The bits of variant cover all combinations: 1 reverses the line, 2 reverses the arc, and 4 swaps
// the order of the clicks. Variant 5, for example, has the line reversed and the arc clicked
// first.
TEST_F(TrimToCorner, KeepsTheClickedPartsOfALineAndAnArcHoweverTheyWereDrawnAndPicked)
{
    for (int variant = 0; variant < 8; ++variant)
    {
        SCOPED_TRACE(variant);
        const Vector3d centre = SURVEY + Vector3d{20000.0 * variant, 0};
        const auto at = [&](double radius, double degrees) { return centre + Polar(radius, degrees); };
        const auto drawn = [&](const Curve& curve, int bit) { return variant & bit ? curve.Reversed() : curve; };
        // The line lies on a ray through the centre, so carried on backwards it would meet the
        // circle again at 190 degrees, which is on the arc. The clicked parts call for the corner
        // at 10 degrees.
        const ElementId line = model.AddLine(drawn(Line(at(500, 10), at(5000, 10)), 1));
        const ElementId arc = model.AddLine(drawn(Arc(at(2000, 40), at(2000, 150), at(2000, 260)), 2));
        const Vector3d clicks[] = {at(4000, 10), at(2000, 70)};
        Trim(clicks[variant >> 2], clicks[1 - (variant >> 2)]);

        EXPECT_THAT(drawn(CurveOf(line), 1), Runs(at(2000, 10), at(5000, 10), EXACT_AT_SURVEY));
        // The arc's start goes from 40 back to 10 degrees, so its middle is now (10 + 260) / 2 =
        // 135.
        EXPECT_THAT(drawn(CurveOf(arc), 2), Bends(at(2000, 10), at(2000, 135), at(2000, 260), EXACT_AT_SURVEY));
    }
}

TEST_F(TrimToCorner, RefusalsLeaveTheModelWithItsJoins)
{
    model.AddRoom({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    model.Set(model.AddWall({8000, 1000}, {8000, 3000}), Trait::Pinned);
    const auto before = model.TakeSnapshot();
    // Parallel walls have no corner. The next attempt fails on the pinned wall, and the last on
    // the view, in the order of the messages expected below.
    Trim({3000, 0}, {3000, 4000});
    Trim({3000, 0}, {8000, 2000});
    // In 3D the south wall hides the foot of the other, and its top is seen.
    host.SwitchView(model, model.ThreeD());
    Trim({3000, 0}, {8000, 2000, 3000});

    EXPECT_THAT(host.TakeMessages(),
                ElementsAre(Error(L"无法获得对象位置或线型信息，不支持修剪或延伸"),
                            Box(L"修角", L"修角不满足约束条件！"), Box(L"裁剪延伸", L"此视图下暂时不支持裁剪延伸")));
    EXPECT_THAT(TakeNotices(), IsEmpty());
    EXPECT_EQ(host.Prompt(), FIRST_PROMPT);
    ExpectUnchanged(before);
}

TEST_F(TrimToCorner, EscapeStepsBackAndAChangeOfViewEnds)
{
    model.AddLine({0, 0}, {6000, 0});
    host.Start<vy::ActionTrimToAngle>();
    host.Press(Keys::Enter);
    host.Click({1000, 0});
    host.Press(Keys::Enter);
    EXPECT_EQ(host.Prompt(), SECOND_PROMPT);
    // The line is refused as its own partner; after Escape has dropped the first pick, it is
    // offered again.
    EXPECT_FALSE(Offers({2000, 0}));
    host.Press(Keys::Escape);
    EXPECT_EQ(host.Prompt(), FIRST_PROMPT);
    EXPECT_TRUE(Offers({3000, 0}));

    host.SwitchView(model, model.Elevation());
    EXPECT_FALSE(host.IsRunning());
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
}

TEST_F(TrimToCorner, OffersOnlyWhatIsDrawnAlongACurveUnlessTheHostDecides)
{
    // Each element lies along its row and the tests point at its middle, x = 1500; the column
    // takes the row at y = 0.
    const auto row = [](double y) { return Line({0, y}, {3000, y}); };
    model.AddColumn({1500, 0});
    model.Add(Kind::Instance, BuiltIn::BICU_STRUCTURE_COLUMN, row(1000), {Trait::Slanted});
    model.Add(Kind::Instance, BuiltIn::BICU_STRUCTURE_BEAM, row(2000), {Trait::CompositeChild});
    model.Add(Kind::Generic, BuiltIn::BICU_TRENCH, row(3000), {Trait::ExternalHanger});
    model.Add(Kind::SurfaceDivision, Tarvik::BICU_SURFACE_DIVISION, row(4000));
    model.AddLine({9000, 0}, {9000, 9000});
    host.Start<vy::ActionTrimToAngle>();
    for (const double y : {0, 1000, 2000, 3000, 4000})
        EXPECT_FALSE(Offers({1500, y})) << y;

    auto opTrim = MakeOwner<vy::ActionTrimToAngle>();
    opTrim->SetTrimToAngleBehavior(MakeOwner<WholeElements>());
    host.Start(std::move(opTrim));
    // This is the composite child that was refused a moment ago. With the host's filter it can
    // serve as the first pick, and the line is cut at its height, y = 2000.
    host.Click({1500, 2000});
    host.Click({9000, 5000});
    EXPECT_THAT(model.Lines(), ElementsAre(Runs({9000, 2000}, {9000, 9000})));
}

TEST_F(TrimToCorner, KeepsASectionShapeLineFromTheElementThatItsPlaneWasMadeFrom)
{
    const ElementId source = model.AddLine({0, 0}, {6000, 0});
    const ElementId plane = model.AddReferencePlane({20000, 0}, {21000, 0}, Vector3d::UnitZ);
    // Together with the base set below this makes a chain from the shape line to the plane and on
    // to the source line. The action has to follow both steps to know that the two lines belong
    // together.
    model.Change(plane, [&](ElementData& data) { data.sourceId = source; });
    const ElementId shape = model.Add(Kind::Instance, BuiltIn::BICU_LINE_FAMILY, Line({3000, 1000}, {3000, 3000}),
                                      {Trait::SectionShapeLine});
    model.Change(shape, [&](ElementData& data) { data.base.id = plane; });
    model.AddLine({0, 5000}, {6000, 5000});

    host.Start<vy::ActionTrimToAngle>();
    host.Click({1000, 0});
    EXPECT_FALSE(Offers({3000, 2000}));
    host.Press(Keys::Escape);
    host.Click({3000, 2000});
    EXPECT_FALSE(Offers({1000, 0}));
    // An unrelated line is still offered, so the refusal above concerns the source line alone. The
    // pair is tried in both orders because the filter depends on what was picked first.
    EXPECT_TRUE(Offers({1000, 5000}));
}

} // namespace
