/*
 * Drives the cut command through a test host and checks which cutter and cuttee relations end up
 * in the model. The first click picks the cutter, which stays picked while each later click offers
 * a cuttee, so one start can yield several relations. The tests build their elements first, then
 * start and click in plan, and read the relations back in the order in which the model lists them.
 */
#include "Support/Fixture.h"
#include "VyCommonEdit/ActionCut.h"

namespace
{

struct Cut : EditTest
{
    // The command is still running with this cutter after the second click, so a test can go on
    // with host.Click alone.
    void CutWith(const Vector3d& cutter, const Vector3d& cuttee)
    {
        host.Start<ActionCut>();
        host.Click(cutter);
        host.Click(cuttee);
    }

    /// Each as cutter and cuttee.
    std::vector<std::pair<ElementId, ElementId>> Cuts() const
    {
        std::vector<std::pair<ElementId, ElementId>> cuts;
        for (const ElementId id : model.Ids(Kind::Cut))
            cuts.emplace_back(RelationOf(id).first, RelationOf(id).second);
        return cuts;
    }

    // Dereferences without a check, so the id must be that of an element with relation data.
    const headless::Relation& RelationOf(ElementId id) const { return *model.Data(id).Get<headless::Relation>(); }
};

TEST_F(Cut, OneCutterCutsSeveralElementsAndEachOnlyOnce)
{
    const ElementId beam = model.AddBeam({0, 0, 1000}, {9000, 0, 1000});
    const ElementId first = model.AddWall({2000, -2000}, {2000, 2000});
    const ElementId second = model.AddWall(Arc({5000, -2000}, {6000, 0}, {5000, 2000}));
    CutWith({500, 0}, {2000, 1500});
    // This point is on the beam itself, and the last click below repeats the first wall. Neither
    // adds a relation or an undo step.
    host.Click({8000, 0});
    host.Click({5000, 2000});
    host.Click({2000, 1500});

    EXPECT_THAT(Cuts(), ElementsAre(Pair(beam, first), Pair(beam, second)));
    EXPECT_THAT(model.UndoNames(), ElementsAre(L"扣减", L"扣减"));
    EXPECT_THAT(TakeNotices(), IsEmpty());
    EXPECT_THAT(host.Highlighted(), ElementsAre(beam));
    EXPECT_EQ(host.Prompt(), L"选择被扣减的对象");

    host.Press(Keys::Escape);
    EXPECT_FALSE(host.IsRunning());
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    EXPECT_THAT(host.Highlighted(), IsEmpty());

    // With the roles swapped, the new relation replaces the beam's cut of this wall, so the two do
    // not cut each other both ways.
    CutWith({2000, 1500}, {500, 0});
    EXPECT_THAT(Cuts(), ElementsAre(Pair(beam, second), Pair(first, beam)));
}

TEST_F(Cut, RefusesWhatTheCutterDoesNotReachIntoAndKeepsTheCutter)
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    model.AddColumn({1000, 2000});
    model.AddColumn({3000, 300}); // Touches the wall's side.
    // A column at 300 just touches the wall, so one at 250 reaches 50 into it.
    const ElementId inside = model.AddColumn({5000, 250});
    const auto before = model.TakeSnapshot();
    CutWith({200, 0}, {1000, 2000});
    host.Click({3000, 450});

    const UserMessage apart = Error(L"两个构件不相交，无法建立扣减关系。");
    EXPECT_THAT(host.TakeMessages(), ElementsAre(apart, apart));
    ExpectUnchanged(before);

    // Enter does not drop the cutter: the next click pairs its column with the wall without the
    // wall being picked again.
    host.Press(Keys::Enter);
    host.Click({5000, 400});
    EXPECT_THAT(Cuts(), ElementsAre(Pair(wall, inside)));
    ExpectOneUndoStep(L"扣减", before);
}

TEST_F(Cut, ACutterThatAnUndoHasTakenAwayIsNoLongerHighlighted)
{
    model.AddWall({2000, -2000}, {2000, 2000});
    ElementId beam;
    // Edit makes the beam an undo step of its own, which host.Undo takes back while the command
    // still holds the beam as cutter.
    Edit([&] { beam = model.AddBeam({0, 0, 1000}, {9000, 0, 1000}); });
    host.Start<ActionCut>();
    host.Click({500, 0});
    ASSERT_THAT(host.Highlighted(), ElementsAre(beam));
    host.Undo();
    host.Click({2000, 1500});

    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pCutter为空"));
    EXPECT_THAT(model.Ids(Kind::Cut), IsEmpty());
    EXPECT_THAT(host.Highlighted(), IsEmpty());
}

TEST_F(Cut, PicksNeitherLinesNorAssembliesNorComponentsThatDecline)
{
    model.AddLine({0, 0}, {3000, 0});
    model.Add(Kind::Instance, Tarvik::BICU_STAIR_STEP, Line({0, 1000}, {3000, 1000}));
    model.AddAssembly({model.AddWall({0, 2000}, {3000, 2000})});
    model.Add(Kind::CutComponent, BuiltIn::BICU_TRENCH, Line({0, 3000}, {3000, 3000}), {Trait::RefusesCuts});
    const ElementId willing = model.Add(Kind::CutComponent, BuiltIn::BICU_TRENCH, Line({0, 4000}, {3000, 4000}));
    host.Start<ActionCut>();
    host.Press(Keys::Enter);
    // One click on each of the first four rows. The prompt still asks for a cutter after each, so
    // nothing was picked.
    for (const double y : {0, 1000, 2000, 3000})
    {
        host.Click({1500, y});
        EXPECT_EQ(host.Prompt(), L"选择扣减参考对象") << y;
    }
    // This row differs from the one at 3000 only by lacking Trait::RefusesCuts.
    host.Click({1500, 4000});
    EXPECT_THAT(host.Highlighted(), ElementsAre(willing));
}

TEST_F(Cut, AStripCutsBeamsWithItsChildAndColumnsWithItsMother)
{
    const ElementId mother = model.AddPostPouredStrip({0, 0}, {9000, 0});
    const ElementId beam = model.AddBeam({2000, -3000}, {2000, 3000});
    const ElementId column = model.AddColumn({6000, 0});
    CutWith({500, 0}, {2000, 2500});
    host.Click({6000, 200});

    // The child's id is not known beforehand, hence the wildcard; its owner identifies it below.
    // The assertion must stop the test here, since front() needs a relation.
    ASSERT_THAT(Cuts(), ElementsAre(Pair(_, beam), Pair(mother, column)));
    EXPECT_EQ(model.Data(Cuts().front().first).ownerId, mother);
}

TEST_F(Cut, ADoorCutsWithItsVoid)
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId door = model.AddDoor(wall, 3000);
    const ElementId beam = model.AddBeam({3300, -2000, 500}, {3300, 2000, 500});
    CutWith({500, 0}, {3300, 1500});
    // A fresh start is needed because the running command still has the wall as its cutter.
    host.Start<ActionCut>();
    host.Click({2550, 40});
    ASSERT_THAT(host.Highlighted(), ElementsAre(door));
    host.Click({3300, 1500});

    ASSERT_THAT(Cuts(), ElementsAre(Pair(wall, beam), Pair(door, beam)));
    EXPECT_FALSE(RelationOf(model.Ids(Kind::Cut)[0]).cutsByOpening);
    EXPECT_TRUE(RelationOf(model.Ids(Kind::Cut)[1]).cutsByOpening);
}

TEST_F(Cut, ArcWallsThatOnlyTouchDoNotCutEachOther)
{
    const auto addArc = [&](double r, double from, double to) {
        return model.AddWall(Arc(Polar(r, from), Polar(r, (from + to) / 2), Polar(r, to)));
    };
    const ElementId cutter = addArc(10000, 0, 90);
    // The radii lie 200 apart, where the walls just touch. The next arc is 199.9 from the cutter
    // and so overlaps it by 0.1.
    addArc(10200, 17, 120);
    const ElementId overlapping = addArc(9800.1, 33, 150);
    // Each click is at an angle that just one of the arcs covers near that radius: 5 is before the
    // others begin, and 110 is past the cutter's end at 90.
    CutWith(Polar(10000, 5), Polar(10200, 110));
    EXPECT_THAT(Cuts(), IsEmpty());
    EXPECT_THAT(host.TakeMessages(), SizeIs(1));
    CutWith(Polar(10000, 5), Polar(9800, 140));
    EXPECT_THAT(Cuts(), ElementsAre(Pair(cutter, overlapping)));
}

} // namespace
