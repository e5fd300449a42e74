/*
 * Checks what a pick or a snap takes at a point of a view, and in which order Tab offers it. The
 * fixture starts the action on the host, moves or clicks the cursor, and reads the global
 * candidates or the point that the action fills in. Small scenes give exact answers; a random
 * model from a fixed seed is held against the elements' own curves and boxes. Later tests run
 * editing commands over things they refuse, and undo an element under the cursor. The current view
 * sets the line of sight, so a test switches views before it aims.
 */
#include "Behaviors/AlignBehavior.h"
#include "Support/Fixture.h"
#include "VyCommonEdit/ActionChamferCreator.h"
#include "VyCommonEdit/ActionCut.h"
#include "VyCommonEdit/ActionOffsetCreator.h"
#include "VyCommonEdit/ActionTrimMultiElement.h"
#include "VyCommonEdit/ActionTrimToAngle.h"
#include "headless/Graphics/Nodes.h"
#include "kort/PickActions.h"
#include "kort/Selection.h"
#include "kort/TransformUtils.h"
#include "kort/UiView.h"

#include <random>

namespace
{

/// Takes edges or whole elements, of all nodes or of none.
struct Filter : kort::IPickFilter
{
    Filter(bool edges, bool allows) : takesEdges(edges), allowsNodes(allows) {}

    bool AllowElement(ElementId) const override { return true; }
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference&) const override { return allowsNodes; }
    bool SetPickTargetOption(kort::IPickTarget* pTarget) override
    {
        takesEdges ? pTarget->EnableEdge() : pTarget->EnableElement();
        return true;
    }

    bool takesEdges;
    bool allowsNodes;
};

struct Picking : EditTest
{
    /// In the order in which Tab reaches them.
    ElementIds CandidatesAt(const Vector3d& point)
    {
        // Without a pointer for references the result goes nowhere, which is fine here: the test
        // looks at the candidates while the pick is still running.
        host.Start(kort::IPickNodeReferenceAction::Create({.pIsPickEnded = &isPickEnded}, nullptr, {}));
        host.Move(point);
        ElementIds ids;
        // Reads the current candidate, then presses Tab, until there are as many ids as
        // candidates. With no candidate the body never runs, so the missing current pick is not
        // touched.
        for (const kort::IPickCandidates* pAll = kort::IPickCandidates::Get(); std::ssize(ids) < pAll->GetCount();
             host.Press(Keys::Tab))
            ids.push_back(pAll->GetCurrentPick()->GetNodeReferences().front()->GetElementId());
        return ids;
    }

    Vector3d SnapAt(const Vector3d& cursor, kort::IPickFilter* pFilter = nullptr)
    {
        // The action writes into this local through a pointer. It ends on the button press, so the
        // point is filled in when Click returns.
        Vector3d point;
        auto opPick = kort::IPickPointAction::Create(
            {.pPoint = &point, .pIsPickEnded = &isPickEnded, .snapPlaneType = kort::SnapPlaneType::Free}, {},
            kort::PickFinishedMode::OnButtonDown);
        opPick->SetSnapContext({.wpFilter = pFilter});
        host.Start(std::move(opPick));
        host.Click(cursor);
        return point;
    }

    /// Walls near the origin and at survey coordinates, with what they host and what stands by them, some long and
    /// some round, moved about and moved back.
    ElementIds AddScatteredModel()
    {
        ElementIds ids;
        // Each round appends six ids in a fixed order: wall, window, grip, strip, assembly, line.
        // So ids[6 * i] is the wall of round i, and the list of moved elements below counts on
        // that.
        for (int i = 0; i < 40; ++i)
        {
            // Even rounds lie at the survey point and odd ones near the origin, each spread over
            // 40000 in x and y.
            const Vector3d at =
                (i % 2 == 0 ? SURVEY : Vector3d::Zero) + Vector3d{UpTo(40000) - 20000, UpTo(40000) - 20000};
            // Rounds 0, 10, 20 and 30 get walls of 3e6, far longer than the area over which the
            // others are spread.
            const Vector3d way = Polar(i % 10 == 0 ? 3e6 : 2000 + UpTo(9000), UpTo(360));
            // The three points of the arc all lie at the length of way from at + way, so it is
            // half of a circle. With a way of 3e6 its box is mostly empty space.
            const ElementId wall = model.AddWall(
                i % 3 == 0 ? Arc(at, at + way + Vector3d::UnitZ.Cross(way), at + way * 2) : Line(at, at + way));
            ids.insert(ids.end(),
                       {wall, model.AddWindow(wall, 1000), model.AddGrip(wall, 1),
                        model.AddPostPouredStrip(at - way, at), model.AddAssembly({model.AddColumn(at - way)}),
                        model.AddLine(at, at + Vector3d{500, 0, UpTo(9000)})});
        }
        // Moves the wall, strip and assembly of round 0 and the wall and line of round 1, twice.
        // The single undo after the loop takes back the second move, so the first one stays.
        for (const Vector3d& way : {Vector3d{70000, -5000}, {-300, 1e6}})
            Edit([&] {
                kort::MoveUtils::MoveElements(model.Doc(), {ids[0], ids[3], ids[4], ids[6], ids[11]}, way, nullptr);
            });
        host.Undo();
        return ids;
    }

    // A whole number from 0 to limit - 1; the limit must not be zero. The generator has a fixed
    // seed, so a draw added or left out anywhere changes all that is drawn after it.
    double UpTo(unsigned limit) { return static_cast<double>(random() % limit); }

    std::mt19937 random{1};
    bool isPickEnded = false;
};

TEST_F(Picking, WhatIsSeenComesFirstExceptInPlan)
{
    // Drawn from the back to the front as seen from the south, so that the order of creation
    // cannot pass for the order of depth.
    const ElementId line = model.AddLine({2000, 1500}, {4000, 1500});
    const ElementId back = model.AddWall({0, 1000}, {6000, 1000});
    const ElementId front = model.AddWall({0, 0}, {6000, 0});
    const ElementId slab = model.AddSlab({{2000, -50, 3200}, {4000, -50, 3200}, {4000, 50, 3200}, {2000, 50, 3200}});
    // The slab lies above the wall and would be seen first from above, yet in a plan it comes
    // second.
    EXPECT_THAT(CandidatesAt({3000, 0}), ElementsAre(front, slab));

    host.SwitchView(model, model.Elevation());
    EXPECT_THAT(CandidatesAt({3000, 0, 10}), ElementsAre(front, back, line));

    // The line's end lies straight behind this point.
    host.SwitchView(model, model.ThreeD());
    // The 3D view looks along (1, 1, -1): this point plus 1600 times that is (4000, 1500, 0), the
    // end of the line. The snap must stay on the face of the wall and not jump to the hidden end.
    const Vector3d onFront{2400, -100, 1600};
    EXPECT_THAT(CandidatesAt(onFront), ElementsAre(front, back, line));
    EXPECT_THAT(SnapAt(onFront), IsAt(onFront));
    // 10 short of the wall's upper corner in x and in z, which is near enough to snap to it. The
    // corner is that of a wall 200 thick and 3000 high.
    EXPECT_THAT(SnapAt({5990, -100, 2990}), IsAt({6000, -100, 3000}));

    // Seen along its length, the middle of a wall's top lies in front of the far end of its axis.
    model.AddWall({20000, 0}, {26000, 6000});
    // The point plus 3000 times (1, 1, -1) is (26000, 6000, 0), the far end of the axis, so both
    // fall on the same spot of the view.
    EXPECT_THAT(SnapAt({23000, 3000, 3000}), IsAt({23000, 3000, 3000}));
}

TEST_F(Picking, OfLinesThatCoverEachOtherTheOneInFrontComesFirst)
{
    // The one behind is drawn first, so sorting by creation would give the wrong order.
    const ElementId back = model.AddLine({0, 1000, 500}, {6000, 1000, 500});
    const ElementId front = model.AddLine({0, 0, 500}, {6000, 0, 500});
    host.SwitchView(model, model.Elevation());
    EXPECT_THAT(CandidatesAt({2000, 0, 500}), ElementsAre(front, back));

    // Seen end-on, a line shows its near end, wherever it was drawn from.
    host.SwitchView(model, model.ThreeD());
    const Vector3d nearEnd{4000, -2000, 500};
    // The line runs along the view direction and shrinks to a point on the screen. It is drawn
    // from its far end, so taking the start point would fail. The cursor is off by (10, -10, 0),
    // which is square to the line of sight.
    model.AddLine(nearEnd + Vector3d{1000, 1000, -1000}, nearEnd);
    EXPECT_THAT(SnapAt(nearEnd + Vector3d{10, -10, 0}), IsAt(nearEnd));
}

TEST_F(Picking, FindsEveryElementWhoseLinesAreUnderTheCursorAfterMovesAndUndo)
{
    const ElementIds ids = AddScatteredModel();

    for (const ElementId viewId : {model.Plan(), model.Elevation(), model.ThreeD()})
    {
        host.SwitchView(model, viewId);
        for (const ElementId id : ids)
        {
            const auto leaves = headless::LeavesOf(*model.Doc()->Find(id)->Shape());
            // Takes one of the first twelve leaves at random. An element must have at least one
            // leaf, or the remainder would divide by zero.
            const Curve* pCurve = headless::CurveOf(*leaves[random() % std::min<std::size_t>(leaves.size(), 12)]);
            // UpTo(5) / 4 gives the start, the quarters or the end of the curve: a draw of 3 aims
            // at 0.75 of its length. A leaf without a curve is taken for the grip, which sits at
            // the end of the wall that owns it.
            const Vector3d point =
                pCurve ? pCurve->PointAt(pCurve->Length() * UpTo(5) / 4) : CurveOf(model.Data(id).ownerId).End();
            // The cursor misses the aimed point by 49 in a random direction and must still find
            // the element, though others may come before it.
            EXPECT_THAT(CandidatesAt(point + Polar(49, UpTo(360))), Contains(id)) << PrintToString(point);
        }
    }
}

/// Whether the ray passes through the box, grown by the margin on every side.
bool Pierces(const headless::Ray& ray, const kort::Box3d& box, double margin)
{
    // The range starts at minus infinity, so the whole straight line counts, including what lies
    // behind the ray's origin.
    double enter = -std::numeric_limits<double>::infinity();
    double leave = std::numeric_limits<double>::infinity();
    for (const auto axis : {&Vector3d::x, &Vector3d::y, &Vector3d::z})
    {
        const double low = box.GetMin().*axis - margin - ray.origin.*axis;
        const double high = box.GetMax().*axis + margin - ray.origin.*axis;
        const double slope = ray.direction.*axis;
        // A ray parallel to this pair of faces never crosses them: it misses when its origin lies
        // outside them, and otherwise this axis sets no limit. This also keeps a zero slope out of
        // the divisions below.
        if (slope == 0 && (low > 0 || high < 0))
            return false;
        if (slope != 0)
        {
            enter = std::max(enter, std::min(low, high) / slope);
            leave = std::min(leave, std::max(low, high) / slope);
        }
    }
    return enter <= leave;
}

// A pick looks only at what the index offers. It finds what a look at every element would find, in the same order,
// when the index offers every element whose graphics the ray passes near, in the order of creation.
TEST_F(Picking, TheIndexOffersAllThatAScanOfEveryElementWouldFind)
{
    AddScatteredModel();
    const headless::Document& document = *model.Doc();
    // Holds bare pointers and boxes taken once, so the document must not change during the loops
    // below.
    std::vector<std::pair<const headless::Element*, kort::Box3d>> scanned;
    for (const headless::Element* pElement : document.All())
        if (const kort::IGraphicsElementShape* pShape = pElement->Shape())
            scanned.emplace_back(pElement, pShape->GetBox());

    for (const ElementId viewId : {model.Plan(), model.Elevation(), model.ThreeD()})
    {
        host.SwitchView(model, viewId);
        // The tolerance belongs to the view, so it is read again after each switch.
        const double tolerance = kort::UiViewUtility::GetPickTolerance(*host.CurrentView());
        for (const auto& [pAimed, aimedBox] : scanned)
        {
            const Vector3d size = aimedBox.GetMax() - aimedBox.GetMin();
            // A point inside the element's box, placed in steps of a hundredth from one corner to
            // the other, both included.
            const Vector3d point =
                aimedBox.GetMin() + Vector3d{size.x * UpTo(101), size.y * UpTo(101), size.z * UpTo(101)} / 100;
            const auto opLine = kort::UiViewUtility::WorldPositionToWorldRay(*host.CurrentView(), point);
            const headless::Ray ray{opLine->GetStartPoint(), opLine->GetDirection()};

            std::vector<const headless::Element*> expected;
            for (const auto& [pElement, box] : scanned)
                if (Pierces(ray, box, tolerance))
                    expected.push_back(pElement);
            const std::vector<headless::Element*> offered = document.Along(ray, tolerance);
            EXPECT_TRUE(std::ranges::is_sorted(offered, {}, &headless::Element::Id));
            // The index may offer more than the scan expects; only an element it leaves out fails
            // the test.
            for (const headless::Element* pElement : expected)
                EXPECT_THAT(offered, Contains(pElement))
                    << PrintToString(pElement->Id()) << " at " << PrintToString(point);
        }
    }
}

TEST_F(Picking, ASnapTakesOnlyWhatItsFilterWouldLetAPickTake)
{
    model.AddLine({0, 10}, {6000, 10});
    model.AddWall({0, 140}, {6000, 140});
    // The line lies at y 10, and the near face of the wall at 140 - 100 = 40. Whole elements give
    // the line, edges give the face, and a filter that refuses all nodes leaves the cursor where
    // it was, at 0.
    for (const auto& [takesEdges, allowsNodes, y] :
         {std::tuple(false, true, 10.0), {true, true, 40}, {false, false, 0}, {true, false, 0}})
    {
        Filter filter(takesEdges, allowsNodes);
        EXPECT_THAT(SnapAt({1000, 0}, &filter), IsAt({1000, y}));
    }
}

// Outside plans, what the running command refuses is never taken, and hides what lies behind it from every pick.
TEST_F(Picking, WhatACommandRefusesHidesWhatLiesBehindIt)
{
    struct Case
    {
        const char* name;
        ElementId viewId;
        std::function<void(const Vector3d&)> add;
        std::function<OwnerPtr<kort::IAction>()> start;
        std::vector<Vector3d> clicks;
    };
    // The south one in front of the other, seen from the south and from the south-west above.
    const auto addTwoWalls = [&](const Vector3d& at) {
        // The clicks of the cases that use these walls fall on the south one, and the other lies
        // straight behind it. Both clicks hit the same point, so the second meets a wall that the
        // command has already taken.
        model.AddWall(at + Vector3d{0, -1000}, at + Vector3d{6000, -1000});
        model.AddWall(at, at + Vector3d{6000, 0});
    };
    const Case cases[] = {
        {"trim to the slab over a room",
         model.ThreeD(),
         [&](const Vector3d& at) {
             model.AddRoom({at, at + Vector3d{6000, 0}, at + Vector3d{6000, 4000}, at + Vector3d{0, 4000}});
             model.AddSlab({at + Vector3d{-100, -100, 3200}, at + Vector3d{6100, -100, 3200},
                            at + Vector3d{6100, 4100, 3200}, at + Vector3d{-100, 4100, 3200}});
             model.AddLine(at + Vector3d{3000, -3000}, at + Vector3d{3000, 7000});
         },
         [] { return MakeOwner<vy::ActionTrimMultiElement>(); },
         {{3000, -2000, 0}, {3000, 2000, 3200}}},
        {"chamfer lines behind a wall",
         model.Elevation(),
         [&](const Vector3d& at) {
             model.AddWall(at + Vector3d{-5000, -1000}, at + Vector3d{9000, -1000});
             model.AddLine(at + Vector3d{0, 0, 1000}, at + Vector3d{4000, 0, 1000});
             model.AddLine(at + Vector3d{0, 0, 1000}, at + Vector3d{0, 0, 3000});
         },
         [] { return vy::ActionChamferCreator::Create(MakeOwner<vy::ActionChamferInput>(vy::ChamferType::Chamfer)); },
         {{2000, -1000, 1000}, {0, -1000, 2000}}},
        {"trim to a corner behind a column",
         model.Elevation(),
         [&](const Vector3d& at) {
             model.AddWall(at, at + Vector3d{6000, 0});
             model.AddColumn(at + Vector3d{3000, -1000});
             model.AddLine(at + Vector3d{7000, -2000, 0}, at + Vector3d{7000, -2000, 3000});
         },
         [] { return MakeOwner<vy::ActionTrimToAngle>(); },
         {{3000, -1000, 1500}, {7000, -2000, 1500}}},
        {"cut what lies behind the cutter",
         model.Elevation(),
         addTwoWalls,
         [] { return MakeOwner<ActionCut>(); },
         {{3000, -1000, 1500}, {3000, -1000, 1500}}},
        {"align what lies behind the target",
         model.ThreeD(),
         addTwoWalls,
         [] {
             auto opInput = MakeOwner<vy::ActionAlignmentInput>();
             opInput->SetAlignmentActionBehavior(MakeOwner<example::AlignBehavior>());
             return vy::ActionAlignmentCreator::Create(std::move(opInput));
         },
         {{3000, -1100, 1500}, {3000, -1100, 1500}}},
    };
    Vector3d at;
    for (const Case& each : cases)
    {
        // Each case is built 100000 further east and south. That shift is square to the 3D line of
        // sight and sideways in the elevation, so no case stands in front of another.
        at += Vector3d{100000, -100000};
        each.add(at);
        const auto before = model.TakeSnapshot();
        host.SwitchView(model, each.viewId);
        host.Start(each.start());
        for (const Vector3d& click : each.clicks)
            host.Click(at + click);
        host.Press(Keys::Escape);
        host.Press(Keys::Escape);
        ExpectUnchanged(before);
        EXPECT_THAT(host.TakeMessages(), IsEmpty()) << each.name;
        // A command that shows what it would make says that there is nothing under the cursor.
        EXPECT_THAT(TakeWarnings(), Each(L"IPickCandidates::Get()->GetCurrentPick()为空")) << each.name;
    }

    // So does what the filter admits and none of whose nodes it takes: the slab's level top cannot bound.
    host.SwitchView(model, model.ThreeD());
    host.Start<vy::ActionTrimMultiElement>();
    // Aims at the slab of the first case, which was built at (100000, -100000). The prompt still
    // asks for a boundary afterwards, since the click gave none.
    host.Click(Vector3d{100000, -100000} + Vector3d{3000, 2000, 3200});
    EXPECT_EQ(host.Prompt(), L"选择修剪/延伸的边界");
    host.Press(Keys::Escape);

    // An offset in a sketch, of a line drawn in it behind a wall drawn before.
    at += Vector3d{100000, -100000};
    model.AddWall(at + Vector3d{-5000, -1000}, at + Vector3d{9000, -1000});
    // The edit mode opens after the wall is drawn and before the line is, so the line belongs to
    // the sketch and the wall does not.
    model.Doc()->EditModes().push_back(MakeOwner<headless::EditMode>(*model.Doc(), L"草图", L"楼板", ElementId()));
    model.AddLine(at + Vector3d{0, 0, 1000}, at + Vector3d{4000, 0, 1000});
    const auto before = model.TakeSnapshot();
    host.SwitchView(model, model.Elevation());
    host.Start(vy::ActionOffsetCreator::Create(MakeOwner<vy::ActionOffsetInput>(nullptr)));
    // The cursor is on the wall, 1000 in front of the line. An empty preview shows that the line
    // was not reached through it.
    host.Move(at + Vector3d{2000, -1000, 1000});
    EXPECT_THAT(host.Preview(), IsEmpty());
    host.Click(at + Vector3d{2000, -1000, 1000});
    ExpectUnchanged(before);
    EXPECT_THAT(TakeWarnings(), Each(L"IPickCandidates::Get()->GetCurrentPick()为空"));
}

} // namespace

TEST_F(Picking, NeitherTabNorTheHighlightsReachWhatAnUndoHasTakenAway)
{
    model.AddLine({0, 0}, {4000, 0});
    ElementId gone;
    Edit([&] { gone = model.AddLine({0, 20}, {4000, 20}); });
    host.Start<vy::ActionTrimToAngle>();
    host.Move({2000, 19});
    // Cloned because the highlights change with the undo, while the test needs the old reference
    // afterwards. The cursor is 1 from the line that will go and 19 from the one that stays.
    const auto opBefore = kort::IPreHighlights::Get()->GetNodeReferences().front()->Clone();
    ASSERT_EQ(opBefore->GetElementId(), gone);

    ASSERT_TRUE(host.Undo());
    // Read with no mouse move since the undo: the candidates must have dropped the line by
    // themselves and gone on to the one that is left.
    const kort::IPick* pCurrent = kort::IPickCandidates::Get()->GetCurrentPick();
    EXPECT_TRUE(pCurrent && pCurrent->GetNodeReferences().front()->GetElementId() != gone);
    host.Press(Keys::Tab);
    // A reference to an element that no longer exists must be ignored when it is added, not kept.
    kort::IHighlights::Get()->Add(*opBefore);
    EXPECT_THAT(host.Highlighted(), IsEmpty());
    for (const auto& opReference : kort::IPreHighlights::Get()->GetNodeReferences())
        EXPECT_NE(opReference->GetElementId(), gone);
}
