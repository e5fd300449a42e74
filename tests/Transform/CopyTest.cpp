/*
 * Runs the copy command through the headless host: a selection, then two clicks whose difference
 * is the displacement of the copies. The tests compare the copies with their sources in place,
 * host and openings, and look at messages and undo steps. A refused move takes its copies away
 * again, while a displacement that comes to nothing leaves them in place and gives a hint.
 */
#include "Support/Fixture.h"
#include "VyCommonEdit/ActionCopyCreator.h"

namespace
{

struct Copy : EditTest
{
    void Start(const ElementIds& ids,
               OwnerPtr<vy::IActionCopyBehavior> opBehavior = MakeOwner<vy::ActionCopyBehavior>())
    {
        host.Select(ids);
        auto opInput = MakeOwner<vy::ActionCopyInput>();
        opInput->SetCopyActionBehavior(std::move(opBehavior));
        host.Start(vy::ActionCopyCreator::Create(std::move(opInput)));
    }

    void Draw(const Vector3d& start, const Vector3d& end)
    {
        host.Click(start);
        host.Click(end);
    }
};

TEST_F(Copy, CopiesByTheDrawnLineWithEachDoorInItsOwnWall)
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId door = model.AddDoor(wall, 1000);
    model.AddWindow(wall, 4000);
    const ElementId arc = model.AddLine(Arc({0, 1000}, {1000, 2000}, {2000, 1000}));
    const auto before = model.TakeSnapshot();

    Start({door, wall, arc, model.Ground()});
    EXPECT_EQ(host.Prompt(), L"拷贝并移动选择的物体 - 请输入起始点");
    // The click snaps to the wall's end at (6000, 0), as the preview shows, so the displacement is
    // (500, 4000) and not the (480, 3990) between the clicks.
    host.Click({6020, 10});
    EXPECT_EQ(host.Prompt(), L"拷贝并移动选择的物体 - 请输入终止点");
    host.Move({6500, 4000});
    EXPECT_THAT(host.Preview(), ElementsAre(Runs({6000, 0}, {6500, 4000})));
    host.Click({6500, 4000});

    EXPECT_THAT(model.Walls(), ElementsAre(Runs({0, 0}, {6000, 0}), Runs({500, 4000}, {6500, 4000})));
    EXPECT_THAT(model.Lines().back(), Bends({500, 5000}, {1500, 6000}, {2500, 5000}));
    const ElementId newDoor = model.Ids(BuiltIn::BICU_NEW_DOOR).at(1);
    EXPECT_THAT(PlaceOf(newDoor), IsAt({1500, 4000}));
    EXPECT_EQ(model.Data(newDoor).hostId, model.Ids(BuiltIn::BICU_STRUCTURE_WALL).back());
    EXPECT_THAT(PlaceOf(model.Ids(BuiltIn::BICU_NEW_WINDOW).at(1)), IsAt({4500, 4000, 900}));
    // Two openings in each wall: the door is copied once though it was selected along with its
    // wall, and the window comes along unselected.
    EXPECT_THAT(model.Ids(Kind::Opening), SizeIs(4));
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    EXPECT_THAT(host.Preview(), IsEmpty());
    EXPECT_THAT(TakeNotices(), IsEmpty());
    ExpectOneUndoStep(L"复制", before);
}

TEST_F(Copy, ARefusedMoveLeavesNoCopyBehind)
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId door = model.AddDoor(wall, 1000);
    const auto before = model.TakeSnapshot();

    Start({door});
    // A move of 1000 across the wall would take the door out of it.
    Draw({0, 3000}, {0, 4000});
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Error(L"门窗洞口超出了所在墙的范围")));
    model.Doc()->SetReadOnly(true);
    Start({wall});
    Draw({0, 3000}, {0, 4000});
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Error(L"只读模式，不支持编辑")));
    ExpectUnchanged(before);

    model.Doc()->SetReadOnly(false);
    Start({door});
    // Along its wall the door can move, from x = 1000 to 3000, and the copy cuts a second opening
    // in the same wall.
    Draw({0, 3000}, {2000, 3000});
    EXPECT_THAT(PlaceOf(model.Ids(BuiltIn::BICU_NEW_DOOR).at(1)), IsAt({3000, 0}));
    EXPECT_THAT(model.Data(wall).relationIds->openingIds, SizeIs(2));
}

TEST_F(Copy, CoincidingPointsCopyInPlaceAndSayWhy)
{
    const ElementId line = model.AddLine({0, 0}, {1000, 0});
    Start({line});
    Draw({0, 3000}, {0, 3000});
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Hint(L"起始点与终止点重合，对象已在原位复制。")));

    host.SwitchView(model, model.AddView(kort::ModelViewType::ThreeD, model.Ground(), Vector3d::UnitY));
    Start({line});
    // The points differ in height alone, and a move in that direction is not supported in this
    // view, so the copy stays where its source is.
    Draw({3000, 0, 500}, {3000, 0, 2500});
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Hint(L"暂不支持在三维视图中的立面方向移动物体，对象已在原位复制。")));
    EXPECT_THAT(model.Lines(), AllOf(SizeIs(3), Each(Runs({0, 0}, {1000, 0}))));
}

TEST_F(Copy, EscapeAnEmptySelectionOrAMissingBehaviourCopiesNothing)
{
    const ElementId line = model.AddLine({0, 0}, {1000, 0});
    const auto before = model.TakeSnapshot();

    Start({line});
    host.Click({0, 3000});
    host.Move({0, 4000});
    host.Press(Keys::Escape);
    EXPECT_FALSE(host.IsRunning());
    EXPECT_THAT(host.Preview(), IsEmpty());

    Start({});
    Draw({0, 3000}, {0, 4000});
    Start({line}, nullptr);
    Draw({0, 3000}, {0, 4000});
    // Both warnings come from the null behaviour; the match leaves room for others beside them.
    EXPECT_THAT(TakeWarnings(), IsSupersetOf({L"opBehavior为空", L"m_opCopyActionBehavior为空"}));
    ExpectUnchanged(before);
}

} // namespace
