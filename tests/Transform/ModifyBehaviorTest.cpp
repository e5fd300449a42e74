/*
 * Drives the default drag behaviour as a host's command would: ModifyElement or ModifyGripPoint
 * for the dragged elements inside a transaction, then ProcessPostModify, which makes the joins.
 * One behaviour object serves a whole test, so what it remembers of one drag must not reach into
 * the next. Much of this checks that an element moves once, whether it is listed, carried by its
 * wall or assembly, or both. The rest covers the preview of a grip, the shadow, the context menu
 * and the handing over of the input's members.
 */
#include "Support/Shapes.h"
#include "VyCommonEdit/ActionAttachToPlate.h"
#include "VyCommonEdit/ActionModifyInput.h"

namespace
{

struct Dragging : EditTest
{
    // The expected places follow from the displacement alone, wherever the element is grabbed.
    static constexpr Vector3d GRAB{123, 456};
    vy::ActionModifyDefaultBehavior behavior;
    kort::IUiView* pView = host.CurrentView();
};

struct MoveAndModify : Dragging
{
    /// What the host's command does when the user lets go.
    bool Drop(ElementId id, const Vector3d& displacement)
    {
        const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"拖动", true);
        const bool isMoved = model.Data(id).kind == Kind::Grip ? behavior.ModifyGripPoint(pView, id, GRAB, displacement)
                                                               : behavior.ModifyElement(pView, id, GRAB, displacement);
        if (isMoved)
            behavior.ProcessPostModify(pView, {id}, nullptr);
        // Commits after a refused move too, so that a test can see that nothing of it stayed in
        // the model or the history.
        opTransaction->Commit();
        return isMoved;
    }

    const kort::IGraphicsElementShape* ShapeOf(ElementId id) const { return model.Doc()->Find(id)->Shape(); }

    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    // The wall's end at (6000, 0).
    const ElementId grip = model.AddGrip(wall, 1);
};

/// A room with a door in its south wall, dragged 500 east.
struct DragOfARoom : Dragging
{
    /// The host's command lets the user drop what is listed, and answers whether every call moved its element.
    bool Drop(const ElementIds& ids)
    {
        const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"拖动", true);
        bool isMoved = true;
        // The call stands before isMoved, so that && cannot skip the remaining elements after one
        // refusal.
        for (const ElementId id : ids)
            isMoved = behavior.ModifyElement(pView, id, GRAB, EAST) && isMoved;
        behavior.ProcessPostModify(pView, ids, nullptr);
        opTransaction->Commit();
        return isMoved;
    }

    static constexpr Vector3d EAST{500, 0, 0};
    const ElementIds room = model.AddRoom({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    const ElementId south = room[0];
    const ElementId door = model.AddDoor(south, 1000);
};

TEST_F(MoveAndModify, MovesAnElementWithItsDoorAndJoinsIt)
{
    const ElementId door = model.AddDoor(wall, 1000);
    model.AddWall({6000, 2000}, {6000, 5000});
    const auto before = model.TakeSnapshot();

    // The wall's end goes to (6000, 2000), where the other wall starts, and that contact makes the
    // join.
    EXPECT_TRUE(Drop(wall, {0, 2000}));
    EXPECT_THAT(CurveOf(wall), Runs({0, 2000}, {6000, 2000}));
    EXPECT_THAT(PlaceOf(door), IsAt({1000, 2000}));
    EXPECT_THAT(model.Ids(Kind::Join), SizeIs(1));
    EXPECT_THAT(TakeNotices(), IsEmpty());
    ExpectOneUndoStep(L"拖动", before);
}

TEST_F(MoveAndModify, MovesAGripJoinsItsMasterAndKeepsTheLocatorsOnIt)
{
    model.AddWall({8000, 0}, {8000, 5000});
    host.Select({wall});
    const auto before = model.TakeSnapshot();
    host.Settings().showLocators = true;

    // The grip takes the wall's end from x = 6000 to 8000, onto the start of the other wall.
    EXPECT_TRUE(Drop(grip, {2000, 0}));
    EXPECT_THAT(CurveOf(wall), Runs({0, 0}, {8000, 0}));
    EXPECT_THAT(model.Ids(Kind::Join), SizeIs(1));
    EXPECT_THAT(host.Locators(), ElementsAre(IsAt({0, 0}), IsAt({8000, 0})));
    ExpectOneUndoStep(L"拖动", before);
}

TEST_F(MoveAndModify, LeavesTheJoinsAloneAfterADragOfSeveral)
{
    const ElementId other = model.AddWall({6000, 2000}, {6000, 5000});
    const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"拖动", true);
    behavior.ModifyElement(pView, wall, GRAB, {0, 2000});

    // The walls meet at (6000, 2000) as they do after a single drag, but with two ids listed no
    // join is made. The transaction is not committed and ends with the scope.
    EXPECT_TRUE(behavior.ProcessPostModify(pView, {wall, other}, nullptr));
    EXPECT_THAT(model.Ids(Kind::Join), IsEmpty());
}

TEST_F(MoveAndModify, WhatIsDraggedTogetherWithWhatCarriesItMovesOnce)
{
    // A room with a door in its south wall and a window in its east wall, a column, and a slab over all of it, to which
    // the walls and the column are attached.
    const ElementIds room = model.AddRoom({{10000, 0}, {16000, 0}, {16000, 4000}, {10000, 4000}});
    const ElementId door = model.AddDoor(room[0], 1000);
    const ElementId window = model.AddWindow(room[1], 2000);
    const ElementId column = model.AddColumn({13000, 2000});
    const ElementId slab =
        model.AddSlab({{9900, -100, 3000}, {16100, -100, 3000}, {16100, 4100, 3000}, {9900, 4100, 3000}});
    ElementIds attached = room;
    attached.push_back(column);
    host.Select(attached);
    host.Start<vy::ActionAttachToPlate>();
    host.Click({13000, 2000, 3000});
    ASSERT_EQ(model.Data(column).Get<headless::Top>()->plateId, slab);

    ElementIds dragged = attached;
    dragged.insert(dragged.end(), {door, window, slab});
    const ElementIds orders[] = {dragged, {dragged.rbegin(), dragged.rend()}};
    for (const ElementIds& order : orders)
    {
        // The window's wall runs along Y, so a move along X is refused unless that wall has moved
        // before it. In the reversed order the call answers false, and the window still arrives
        // with its wall.
        const bool isCarrierFirst = order.front() == room[0];
        const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"拖动", true);
        for (const ElementId id : order)
            EXPECT_EQ(behavior.ModifyElement(pView, id, GRAB, {2000, 0}), isCarrierFirst || id != window)
                << "a window that cannot move across its wall by itself";
        behavior.ProcessPostModify(pView, order, nullptr);
        opTransaction->Commit();

        // The door starts at x = 11000. It is both listed and carried, and would reach 15000 if
        // both moves counted.
        EXPECT_THAT(PlaceOf(door), IsAt({13000, 0}));
        EXPECT_THAT(PlaceOf(window), IsAt({18000, 2000, 900}));
        EXPECT_THAT(CurveOf(room[0]), Runs({12000, 0}, {18000, 0}));
        EXPECT_EQ(model.Data(column).SolidHeight(), 2800);
        host.Undo();
    }
}

TEST_F(DragOfARoom, ADragEndsWithTheTransactionThatItWasMadeIn)
{
    // The user gives up with Escape, or the host shows the drag at each move of the mouse and takes it back; or the
    // host commits without telling the behaviour that the drag is over.
    const ElementId column = model.AddColumn({3000, 2000});
    // kept is how far east the first drag leaves the wall and the column: 0 when it is taken back,
    // 500 when it is committed. end gets the pointer by reference, since dropping the transaction
    // means resetting it.
    const struct
    {
        const char* what;
        std::function<void(OwnerPtr<kort::IUserTransaction>&)> end;
        double kept;
    } endings[] = {
        {"rolled back", [](auto& opTransaction) { opTransaction->Rollback(); }, 0},
        {"dropped", [](auto& opTransaction) { opTransaction.reset(); }, 0},
        {"committed", [](auto& opTransaction) { opTransaction->Commit(); }, 500},
    };
    const auto before = model.TakeSnapshot();
    for (const auto& [what, end, kept] : endings)
    {
        // What the next drag lists, and where the wall's start, the door and the column are after it.
        const struct
        {
            ElementIds dragged;
            double wallAt, doorAt, columnAt;
        } nexts[] = {
            {{south}, kept + 500, kept + 1500, kept + 3000},
            {{door}, kept, kept + 1500, kept + 3000},
            {{column}, kept, kept + 1000, kept + 3500},
        };
        // The second drag has to move its element afresh, even by the same displacement as the
        // first. After a commit, dragging the south wall again brings it to 500 + 500 = 1000 and
        // its door to 2000, while the column stays at 3500.
        for (const auto& [dragged, wallAt, doorAt, columnAt] : nexts)
        {
            auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"拖动", true);
            // No ProcessPostModify follows, so the end of the transaction is the one sign that
            // this drag is over.
            for (const ElementId id : {south, column})
                ASSERT_TRUE(behavior.ModifyElement(pView, id, GRAB, EAST));
            end(opTransaction);

            EXPECT_TRUE(Drop(dragged)) << what;
            EXPECT_THAT(CurveOf(south), Runs({wallAt, 0}, {wallAt + 6000, 0})) << what;
            EXPECT_THAT(PlaceOf(door), IsAt({doorAt, 0})) << what;
            EXPECT_THAT(PlaceOf(column), IsAt({columnAt, 2000})) << what;
            // The committed ending leaves two steps to undo, the others one.
            while (host.Undo())
                ;
            ExpectUnchanged(before);
        }
    }
}

TEST_F(DragOfARoom, EachElementMovesOnceHoweverTheDragListsIt)
{
    const ElementId assembly = model.AddAssembly({south});
    // The door stands in the south wall and the wall belongs to the assembly, so a drag can reach
    // the door in up to three ways. Whatever the list and its order, the wall has to end at 500
    // and the door at 1500.
    const ElementIds lists[] = {
        {south, south}, {south, assembly},      {assembly, south},       {door, south},
        {south, door},  {door, assembly, door}, {assembly, door, south}, {room[0], room[1], room[2], room[3], door},
    };
    const auto before = model.TakeSnapshot();
    for (const ElementIds& dragged : lists)
    {
        EXPECT_TRUE(Drop(dragged));
        EXPECT_THAT(CurveOf(south), Runs({500, 0}, {6500, 0})) << PrintToString(dragged);
        EXPECT_THAT(PlaceOf(door), IsAt({1500, 0})) << PrintToString(dragged);
        EXPECT_TRUE(host.Undo());
        ExpectUnchanged(before);
    }

    // Another displacement starts another drag, within the same transaction too: the door goes 300 on its own, and
    // then 500 more with its wall.
    const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"拖动", true);
    EXPECT_TRUE(behavior.ModifyElement(pView, door, GRAB, {300, 0}));
    EXPECT_TRUE(behavior.ModifyElement(pView, assembly, GRAB, EAST));
    // The wall has already brought the door along: 1000 + 300 + 500 = 1800. This call answers true
    // and adds nothing.
    EXPECT_TRUE(behavior.ModifyElement(pView, door, GRAB, EAST));
    opTransaction->Commit();
    EXPECT_THAT(CurveOf(south), Runs({500, 0}, {6500, 0}));
    EXPECT_THAT(PlaceOf(door), IsAt({1800, 0}));
}

TEST_F(MoveAndModify, AnswersFalseForARefusedMove)
{
    const ElementId pinned = model.AddLine({0, 3000}, {6000, 3000});
    const ElementId pinnedGrip = model.AddGrip(pinned, 0);
    model.Set(pinned, Trait::Pinned);
    const auto before = model.TakeSnapshot();

    EXPECT_FALSE(Drop(pinned, {0, 500}));
    EXPECT_FALSE(Drop(pinnedGrip, {0, 500}));
    // This would bring the wall's end onto its start and leave it without length.
    EXPECT_FALSE(Drop(grip, {-6000, 0}));
    model.Doc()->SetReadOnly(true);
    EXPECT_FALSE(Drop(wall, {0, 500}));
    ExpectUnchanged(before);
}

TEST_F(MoveAndModify, PreviewsADraggedGripAndNothingElse)
{
    const auto before = model.TakeSnapshot();
    const ElementId preview = behavior.CreatePreviewElement(model.Doc(), pView, grip, GRAB, {0, 1000});
    ASSERT_TRUE(preview.IsValid());
    EXPECT_THAT(CurvesIn(ShapeOf(preview)), ElementsAre(Runs({0, 0}, {6000, 1000})));
    // The displacement counts from the grip's real place, not from the last preview: the end is
    // then at (6500, 0) and not at (6500, 1000).
    EXPECT_TRUE(behavior.UpdatePreviewElement(model.Doc(), pView, grip, preview, GRAB, {500, 0}));

    for (const ElementId noGrip : {wall, model.Doc()->NextId()})
    {
        EXPECT_FALSE(behavior.CreatePreviewElement(model.Doc(), pView, noGrip, GRAB, {0, 1000}).IsValid());
        EXPECT_FALSE(behavior.UpdatePreviewElement(model.Doc(), pView, noGrip, preview, GRAB, {0, 1000}));
    }
    // An element that is no preview is refused with a warning, and the existing preview keeps its
    // shape.
    EXPECT_FALSE(behavior.UpdatePreviewElement(model.Doc(), pView, grip, wall, GRAB, {0, 1000}));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pPreviewElement为空"));
    EXPECT_THAT(CurvesIn(ShapeOf(preview)), ElementsAre(Runs({0, 0}, {6500, 0})));
    ExpectUnchanged(before);
}

TEST_F(MoveAndModify, GivesOnlyASectionBoxAShadow)
{
    const ElementId box =
        model.Add({.kind = Kind::SectionBox, .location = Line({0, 0}, {900, 900}), .viewId = model.ThreeD()});
    const kort::IElement* pShadow = behavior.CreateElementShadow(pView, box);

    ASSERT_TRUE(pShadow);
    EXPECT_THAT(CurvesIn(ShapeOf(pShadow->GetId())), ElementsAre(Runs({0, 0}, {900, 900})));
    EXPECT_EQ(ShapeOf(pShadow->GetId())->GetRenderLayer(), kort::RenderLayer::Temporary);
    for (const ElementId id : {wall, grip, ElementId::InvalidID})
        EXPECT_FALSE(behavior.CreateElementShadow(pView, id));
}

TEST_F(MoveAndModify, OffersTheMenuOfOnePickedElementOrElseOfTheSelection)
{
    const kort::MenuItems forWall{{L"flip", L"翻转"}, {L"split", L"拆分"}};
    const kort::MenuItems forSelection{{L"delete", L"删除"}};
    const kort::MenuItems forNothing{{L"zoom", L"缩放"}};
    host.Settings().menuConfigurations[L"vy_shortcutMenu_config"] = {
        {{BuiltIn::BICU_STRUCTURE_WALL, forWall}}, forSelection, forNothing};
    // The candidates are reached through a static Get and outlast a call, so they are cleared
    // before each pick. All the ids go into one pick, and a pick of two elements falls back on the
    // menu of the selection, or on the one for nothing.
    const auto itemsOver = [&](const ElementIds& ids) {
        auto opPick = kort::IPick::Create();
        for (const ElementId id : ids)
            opPick->AddNodeReference(kort::IGraphicsNodeReference::CreateGraphicsElementShapeReference(id));
        kort::IPickCandidates::Get()->Clear();
        kort::IPickCandidates::Get()->Add(std::move(opPick));
        return behavior.PrepareContextMenu(pView)->GetItems();
    };

    // No pick has been added yet, which gives null and a warning.
    EXPECT_FALSE(behavior.PrepareContextMenu(pView));
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
    EXPECT_EQ(itemsOver({wall, grip}), forNothing);
    host.Select({wall});
    EXPECT_EQ(itemsOver({wall, grip}), forSelection);
    // The menu for the category of a single picked element comes before that of the selection.
    EXPECT_EQ(itemsOver({wall}), forWall);
}

TEST(ModifyInput, HandsEachMemberOverOnce)
{
    vy::ActionModifyInput input;
    EXPECT_TRUE(input.IsMoveAllowed());
    EXPECT_FALSE(input.IsPickingHighlightOnlyGraphicsNodeAllowed());
    EXPECT_TRUE(input.IsSelectByFaceInteriorEnabled());
    EXPECT_FALSE(input.GetActionModifyBehavior());

    input.SetActionModifyBehavior(MakeOwner<vy::ActionModifyDefaultBehavior>());
    // A null handler is kept as an entry, hence the size of 1 below.
    input.AddPickPostProcessEventHandler(nullptr);
    // The getter hands over ownership: the temporary destroys the behaviour at the end of this
    // statement, and the next call finds null. The handlers leave their list in the same way.
    EXPECT_TRUE(input.GetActionModifyBehavior());
    EXPECT_FALSE(input.GetActionModifyBehavior());
    EXPECT_THAT(input.GetPickPostProcessEventHandler(), SizeIs(1));
    EXPECT_THAT(input.GetPickPostProcessEventHandler(), IsEmpty());
}

} // namespace
