#include "Support/Shapes.h"
#include "VyCommonEdit/ActionAttachToPlate.h"
#include "VyCommonEdit/ActionModifyInput.h"

namespace
{

struct MoveAndModify : EditTest
{
    /// What the host's command does when the user lets go.
    bool Drop(ElementId id, const Vector3d& displacement)
    {
        const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"拖动", true);
        const bool isMoved = model.Data(id).kind == Kind::Grip ? behavior.ModifyGripPoint(pView, id, GRAB, displacement)
                                                               : behavior.ModifyElement(pView, id, GRAB, displacement);
        if (isMoved)
            behavior.ProcessPostModify(pView, {id}, nullptr);
        opTransaction->Commit();
        return isMoved;
    }

    const kort::IGraphicsElementShape* ShapeOf(ElementId id) const { return model.Doc()->Find(id)->Shape(); }

    static constexpr Vector3d GRAB{123, 456};
    vy::ActionModifyDefaultBehavior behavior;
    kort::IUiView* pView = host.CurrentView();
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId grip = model.AddGrip(wall, 1);
};

TEST_F(MoveAndModify, MovesAnElementWithItsDoorAndJoinsIt)
{
    const ElementId door = model.AddDoor(wall, 1000);
    model.AddWall({6000, 2000}, {6000, 5000});
    const auto before = model.TakeSnapshot();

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
        const bool isCarrierFirst = order.front() == room[0];
        const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"拖动", true);
        for (const ElementId id : order)
            EXPECT_EQ(behavior.ModifyElement(pView, id, GRAB, {2000, 0}), isCarrierFirst || id != window)
                << "a window that cannot move across its wall by itself";
        behavior.ProcessPostModify(pView, order, nullptr);
        opTransaction->Commit();

        EXPECT_THAT(PlaceOf(door), IsAt({13000, 0}));
        EXPECT_THAT(PlaceOf(window), IsAt({18000, 2000, 900}));
        EXPECT_THAT(CurveOf(room[0]), Runs({12000, 0}, {18000, 0}));
        EXPECT_EQ(model.Data(column).SolidHeight(), 2800);
        host.Undo();
    }
}

TEST_F(MoveAndModify, AnswersFalseForARefusedMove)
{
    const ElementId pinned = model.AddLine({0, 3000}, {6000, 3000});
    const ElementId pinnedGrip = model.AddGrip(pinned, 0);
    model.Set(pinned, Trait::Pinned);
    const auto before = model.TakeSnapshot();

    EXPECT_FALSE(Drop(pinned, {0, 500}));
    EXPECT_FALSE(Drop(pinnedGrip, {0, 500}));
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
    EXPECT_TRUE(behavior.UpdatePreviewElement(model.Doc(), pView, grip, preview, GRAB, {500, 0}));

    for (const ElementId noGrip : {wall, model.Doc()->NextId()})
    {
        EXPECT_FALSE(behavior.CreatePreviewElement(model.Doc(), pView, noGrip, GRAB, {0, 1000}).IsValid());
        EXPECT_FALSE(behavior.UpdatePreviewElement(model.Doc(), pView, noGrip, preview, GRAB, {0, 1000}));
    }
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
    const auto itemsOver = [&](const ElementIds& ids) {
        auto opPick = kort::IPick::Create();
        for (const ElementId id : ids)
            opPick->AddNodeReference(kort::IGraphicsNodeReference::CreateGraphicsElementShapeReference(id));
        kort::IPickCandidates::Get()->Clear();
        kort::IPickCandidates::Get()->Add(std::move(opPick));
        return behavior.PrepareContextMenu(pView)->GetItems();
    };

    EXPECT_FALSE(behavior.PrepareContextMenu(pView));
    EXPECT_THAT(TakeWarnings(), SizeIs(1));
    EXPECT_EQ(itemsOver({wall, grip}), forNothing);
    host.Select({wall});
    EXPECT_EQ(itemsOver({wall, grip}), forSelection);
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
    input.AddPickPostProcessEventHandler(nullptr);
    EXPECT_TRUE(input.GetActionModifyBehavior());
    EXPECT_FALSE(input.GetActionModifyBehavior());
    EXPECT_THAT(input.GetPickPostProcessEventHandler(), SizeIs(1));
    EXPECT_THAT(input.GetPickPostProcessEventHandler(), IsEmpty());
}

} // namespace
