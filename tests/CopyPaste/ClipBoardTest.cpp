/*
 * Copies elements from one document, pastes them into the same or another, and reads the places,
 * levels, hosts, families and views of the copies. An insertion point is measured from the
 * clipboard's reference point, GetMinPt, which a paste moves, so several tests copy anew before
 * each target. example::Paste brings its own transaction, while direct calls of the clipboard are
 * made inside one. A refusal is checked by its message and by an unchanged snapshot. The clipboard
 * is one object for all the tests, so its state outlives each of them.
 */
#include "VyCommonEdit/ClipBoard.h"

#include "Setup/Commands.h"
#include "Support/Fixture.h"
#include "headless/Foundation/Identities.h"
#include "headless/Foundation/Text.h"
#include "kort/Parameters.h"
#include "kort/TransformUtils.h"

namespace
{

using headless::FamilyDefinition;
using headless::Top;

// Wall i of a room runs from corner i to the next one, and the last wall runs back to the first
// corner. The checks by index below rely on that order.
const std::vector<Vector3d> ROOM{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
/// The way from the room's first corner to the lowest corner of its box.
constexpr Vector3d TO_BOX{-Model::WALL_THICKNESS / 2, -Model::WALL_THICKNESS / 2, 0};

class Clip : public EditTest
{
protected:
    // The last message would otherwise still be there from the test before.
    Clip() { clipBoard.SetErrorMessage({}); }

    // A failed assertion leaves only this helper, and the test goes on with whatever the clipboard
    // holds.
    void Copy(const ElementIds& ids) { ASSERT_TRUE(clipBoard.Copy(model.Doc(), model.Plan(), ids)); }

    /// With a door in its south wall and a window in its north wall.
    ElementIds AddRoom()
    {
        // The first four ids are the walls in the order of the corners; the door is hosted by wall
        // 0 and the window by wall 2, opposite.
        ElementIds ids = model.AddRoom(ROOM);
        ids.push_back(model.AddDoor(ids[0], 1500));
        ids.push_back(model.AddWindow(ids[2], 4000));
        return ids;
    }

    // Holds a refusal to three things: no new ids, the expected message, and a document that is
    // the same as before in every element.
    void ExpectRefusal(const Model& target, const Matcher<std::wstring>& text)
    {
        const Model::Snapshot before = target.TakeSnapshot();
        EXPECT_THAT(example::Paste(target, {target.Ground()}, {20000, 0}), IsEmpty());
        EXPECT_THAT(clipBoard.GetLastErrorMessage(), text);
        EXPECT_TRUE(target.TakeSnapshot() == before);
    }

    vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    Model other;
};

ElementIds IdsOnLevel(const Model& model, const kort::UniIdentity& category, ElementId levelId)
{
    ElementIds ids = model.Ids(category);
    std::erase_if(ids, [&](ElementId id) {
        // A door or a window is counted on the level of its host, whatever storey it names itself.
        const ElementId hostId = model.Data(id).hostId;
        return model.Data(hostId.IsValid() ? hostId : id).storeyId != levelId;
    });
    return ids;
}

/// The level has the room of `AddRoom` and nothing else, with its first corner at the place.
void ExpectRoom(const Model& model, ElementId levelId, const Vector3d& place)
{
    const ElementIds wallIds = IdsOnLevel(model, BuiltIn::BICU_STRUCTURE_WALL, levelId);
    // Has to stop the helper when it fails, since the loop reads one wall for each corner.
    ASSERT_THAT(wallIds, SizeIs(ROOM.size()));
    for (std::size_t i = 0; i < ROOM.size(); ++i)
    {
        const ElementData& wall = model.Data(wallIds[i]);
        EXPECT_THAT(*wall.AsCurve(), Runs(ROOM[i] + place, ROOM[(i + 1) % ROOM.size()] + place));
        EXPECT_EQ(wall.base.id, levelId);
        EXPECT_NEAR(wall.SolidHeight(), Model::STOREY_HEIGHT, EXACT);
        // The first two lists are the joins at the wall's start and end, one each in a closed
        // room.
        EXPECT_THAT(wall.relationIds->joinIds, ElementsAre(SizeIs(1), SizeIs(1), IsEmpty()));
        // The join at a wall's end is the very one at the start of the next wall; after wall 3
        // comes wall 0. Copies still joined to the source's walls, or joined twice, would fail
        // here.
        EXPECT_EQ(wall.relationIds->joinIds[1], model.Data(wallIds[(i + 1) % ROOM.size()]).relationIds->joinIds[0]);
    }
    const ElementIds doorIds = IdsOnLevel(model, BuiltIn::BICU_NEW_DOOR, levelId);
    const ElementIds windowIds = IdsOnLevel(model, BuiltIn::BICU_NEW_WINDOW, levelId);
    ASSERT_THAT(doorIds, SizeIs(1));
    ASSERT_THAT(windowIds, SizeIs(1));
    const ElementData& door = model.Data(doorIds[0]);
    EXPECT_THAT(door.Anchor(), IsAt(place + Vector3d{1500, 0}));
    EXPECT_EQ(door.hostId, wallIds[0]);
    // The door and its wall name the same single opening, so the copy has cut its own wall and has
    // not kept the source's opening.
    EXPECT_THAT(door.relationIds->openingIds, AllOf(SizeIs(1), Eq(model.Data(wallIds[0]).relationIds->openingIds)));
    EXPECT_EQ(model.Data(windowIds[0]).hostId, wallIds[2]);
}

// In the order of the document's ids, on which the tests that compare with ElementsAre depend.
std::vector<std::wstring> FamilyNames(const Model& model)
{
    std::vector<std::wstring> names;
    for (const ElementId id : model.Ids(Kind::Family))
        names.push_back(model.Data(id).name);
    return names;
}

void AddFamily(const Model& model, const FamilyDefinition& family)
{
    // Not undoable, so loading the family leaves no step in the history between those that a test
    // takes back.
    const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"载入", false);
    headless::LoadFamily(*model.Doc(), family);
    opTransaction->Commit();
}

TEST_F(Clip, PastesARoomOntoThreeLevelsAsOneUndoStep)
{
    // The level at 12000 takes no copy, but the tops of the walls pasted at 9000 are tied to it.
    const ElementIds levelIds{model.AddLevel(3000), model.AddLevel(6000), model.AddLevel(9000), model.AddLevel(12000)};
    Copy(AddRoom());
    EXPECT_THAT(clipBoard.GetMinPt(), IsAt(TO_BOX));
    const Model::Snapshot before = model.TakeSnapshot();

    // A level that is listed twice takes one copy.
    example::Paste(model, {levelIds[0], levelIds[1], levelIds[2], levelIds[1]}, Vector3d{10000, 500, 777} + TO_BOX);

    for (std::size_t i = 0; i < 3; ++i)
    {
        // The copies stand exactly on 3000, 6000 and 9000: the 777 in the insertion point's height
        // has no effect when a paste goes onto levels.
        ExpectRoom(model, levelIds[i], {10000, 500, 3000.0 * static_cast<double>(i + 1)});
        for (const ElementId id : IdsOnLevel(model, BuiltIn::BICU_STRUCTURE_WALL, levelIds[i]))
            EXPECT_EQ(model.Data(id).Get<Top>()->plane.id, levelIds[i + 1]);
    }
    // The source's walls, door and window are as before, so no copy has joined them or taken over
    // their relations.
    for (const auto& [id, data] : before)
        EXPECT_TRUE(model.Data(id) == data);
    EXPECT_TRUE(clipBoard.HasContent());
    ExpectOneUndoStep(L"粘贴", before);
}

TEST_F(Clip, KeepsTheHeightOfAWallThatLandsBetweenLevels)
{
    model.AddLevel(3000);
    const ElementId upperId = model.AddLevel(7000);
    Copy({model.AddWall({0, 0}, {6000, 0})});

    const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"粘贴", true);
    ElementIds newIds;
    // Moves the content by the difference to the reference point, 500 to the right and 3400 up. In
    // an elevation the height counts, unlike in a paste onto levels.
    ASSERT_TRUE(clipBoard.PasteElevationView(model.Doc(), model.Elevation(),
                                             clipBoard.GetMinPt() + Vector3d{500, 0, 3400}, newIds));
    opTransaction->Commit();

    ASSERT_THAT(newIds, SizeIs(1));
    const ElementData& wall = model.Data(newIds[0]);
    EXPECT_THAT(*wall.AsCurve(), Runs({500, 0, 3400}, {6500, 0, 3400}));
    EXPECT_EQ(wall.Get<Top>()->plane.id, upperId);
    // The wall is 3000 high, so from 3400 it reaches 6400. That is 600 below the level at 7000 and
    // 3400 above the one at 3000, so the nearer, upper one takes the top.
    EXPECT_NEAR(wall.Get<Top>()->offset, -600, EXACT);
}

TEST_F(Clip, KeepsTheHeightOfAWallWithADoorThatIsPastedOntoALowerStorey)
{
    // The wall stands on the level at 3000 and ends 100 above the one at 5000, so it is 2100 high, as its door is.
    // Pasted onto the ground, its top plane would be at 2000, which is nearest to the level at 1800: the copy ends 300
    // above that.
    const ElementId lowId = model.AddLevel(1800);
    const ElementId upperId = model.AddLevel(3000);
    const ElementId topId = model.AddLevel(5000);
    const ElementId wallId = model.AddWall({0, 0, 3000}, {6000, 0, 3000});
    // The base is at 3000 and the top at 5000 + 100, which makes the height of 2100.
    model.Change(wallId, [&](ElementData& wall) { *wall.Get<Top>() = {.plane = {topId, 5000}, .offset = 100}; });
    const ElementId doorId = model.AddDoor(wallId, 3000);
    ASSERT_TRUE(clipBoard.Copy(model.Doc(), model.AddView(kort::ModelViewType::Plan, upperId), {wallId, doorId}));

    // Pasted at the reference point itself, so that the copy comes straight down by 3000 without
    // moving sideways.
    ASSERT_THAT(example::Paste(model, {model.Ground()}, clipBoard.GetMinPt()), Not(IsEmpty()));

    // Ids come in ascending order, so the last wall is the one made last, the copy.
    const ElementId copyId = model.Ids(BuiltIn::BICU_STRUCTURE_WALL).back();
    const ElementData& copy = model.Data(copyId);
    EXPECT_NEAR(copy.Anchor().z, 0, EXACT);
    EXPECT_EQ(copy.Get<Top>()->plane.id, lowId);
    // The top ends at 0 + 2100, which is 300 above the level at 1800. Keeping the offset of 100
    // instead would make the copy 1900 high, lower than its door.
    EXPECT_NEAR(copy.Get<Top>()->offset, 300, EXACT);
    EXPECT_NEAR(copy.SolidHeight(), 2100, EXACT);
    EXPECT_EQ(model.Data(model.Ids(BuiltIn::BICU_NEW_DOOR).back()).hostId, copyId);
}

TEST_F(Clip, LandsAWallWithADoorAsHighAsItselfWholeOnAHigherOrALowerLevel)
{
    // Each wall is 2100 high, as its door is, so that neither its base nor its top may pass the door on the way. A top
    // that is tied to no level stands on the base plane. The levels at 2600 and 3400 have nothing 3000 above or below
    // them, so a wall on either lands 400 off the nearest level. The other document has levels at 0 and 4000 alone.
    const ElementId low = model.AddLevel(2600);
    const ElementId middle = model.AddLevel(3000);
    const ElementId high = model.AddLevel(3400);
    const ElementId roof = model.AddLevel(6000);
    other.AddLevel(4000);
    // Each case copies in the plan of fromId and pastes onto ontoId, so the wall moves by the
    // difference of the two heights, not by that from its own base. The last member is the height
    // at which the copy has to stand.
    const struct
    {
        const char* what;
        ElementId baseId;
        Top top;
        ElementId fromId;
        const Model* pTarget;
        ElementId ontoId;
        double base;
    } cases[] = {
        {"rises with its top tied", model.Ground(), {{middle, 3000}, -900}, model.Ground(), &model, middle, 3000},
        {"comes down with its top tied", middle, {{roof, 6000}, -900}, middle, &model, model.Ground(), 0},
        // The copy has lost the levels of its base and top.
        {"comes down into another document", middle, {{roof, 6000}, -900}, middle, &other, other.Ground(), 0},
        // From 3400 down by 3000 to 400, which is nearest to the ground.
        {"comes down above a level", high, {{{}, 3400}, 2100}, middle, &model, model.Ground(), 400},
        // From 2600 up by 3000 to 5600, which is nearest to the level at 6000.
        {"rises below a level", low, {{{}, 2600}, 2100}, middle, &model, roof, 5600},
    };
    // Each case has its strip of the plan, 2000 further on, so that neither its wall nor its copy
    // meets those of the cases before.
    double y = 0;
    for (const auto& [what, baseId, top, fromId, pTarget, ontoId, base] : cases)
    {
        const double height = model.Data(baseId).base.height;
        const ElementId wallId = model.AddWall({0, y, height}, {6000, y, height});
        model.Change(wallId, [&top = top](ElementData& wall) { *wall.Get<Top>() = top; });
        const ElementId doorId = model.AddDoor(wallId, 3000);
        ASSERT_TRUE(clipBoard.Copy(model.Doc(), model.AddView(kort::ModelViewType::Plan, fromId), {wallId, doorId}));

        // The shift of 10000 takes the wall to 10000 to 16000 and the door from 3000 to 13000,
        // beside the source when both are in one document.
        const ElementIds newIds = example::Paste(*pTarget, {ontoId}, clipBoard.GetMinPt() + Vector3d{10000, 0, 0});

        ASSERT_THAT(newIds, Not(IsEmpty())) << what;
        const ElementId copyId = pTarget->Ids(BuiltIn::BICU_STRUCTURE_WALL).back();
        const ElementData& wall = pTarget->Data(copyId);
        const ElementData& door = pTarget->Data(pTarget->Ids(BuiltIn::BICU_NEW_DOOR).back());
        EXPECT_THAT(*wall.AsCurve(), Runs({10000, y, base}, {16000, y, base})) << what;
        EXPECT_NEAR(wall.SolidHeight(), 2100, EXACT) << what;
        // The host has to be the new wall: the door has found its copy although both have changed
        // height on the way.
        EXPECT_EQ(door.hostId, copyId) << what;
        EXPECT_THAT(door.Anchor(), IsAt({13000, y, base})) << what;
        y += 2000;
    }
}

TEST_F(Clip, MovesItsReferencePointToWhatWasPasted)
{
    Copy({model.AddLine({1000, 1000}, {3000, 2000})});
    const ElementIds firstIds = example::Paste(model, {model.Ground()}, {5000, 5000});
    ASSERT_THAT(firstIds, SizeIs(1));
    EXPECT_THAT(CurveOf(firstIds[0]), Runs({5000, 5000}, {7000, 6000}));
    // The reference point and the box corners now belong to the copy, not to the line that was
    // copied.
    EXPECT_THAT(clipBoard.GetMinPt(), IsAt({5000, 5000}));
    EXPECT_THAT(clipBoard.GetCorners(),
                ElementsAre(IsAt({5000, 5000}), IsAt({5000, 6000}), IsAt({7000, 5000}), IsAt({7000, 6000})));

    ElementIds secondIds;
    Edit([&] { clipBoard.Paste(model.Doc(), model.Plan(), {5000, 5500}, secondIds); });
    ASSERT_THAT(secondIds, SizeIs(1));
    // The move is measured from the point that the first paste left, (5000, 5000), to (5000,
    // 5500), which is 500 up. It is applied to the line as it was copied, so the result lies at
    // 1500 and not at 5500.
    EXPECT_THAT(CurveOf(secondIds[0]), Runs({1000, 1500}, {3000, 2500}));
}

TEST_F(Clip, TheExamplePastesWhereItIsAskedEveryTimeAndNotWithinAnotherEdit)
{
    Copy({model.AddLine({1000, 1000}, {3000, 2000})});
    // Three pastes from one copy, each landing where it was asked for: the example makes up for
    // the reference point that moves in between.
    for (const double x : {10000, 20000, 30000})
        EXPECT_THAT(PlaceOf(example::Paste(model, {model.Ground()}, {x, 0}).at(0)), IsAt({x, 0}));
    // Edit holds a transaction open, and a second one cannot begin within it.
    Edit([&] { ExpectRefusal(model, Eq(L"另一项编辑尚未结束")); });
}

TEST_F(Clip, AnswersFalseForACopyThatCannotGoWhereItIsSent)
{
    const ElementId wallId = model.AddWall({0, 0}, {6000, 0});
    // Decides the fourth case: raised by MODEL_EXTENT - 4000, the wall at 0 with its 3000 stays
    // 1000 inside, while this one at 6000 would begin 2000 outside. In the last case the text
    // begins 500 inside and, being 1000 long, ends 500 outside.
    const ElementId highId = model.AddWall({0, 0, 6000}, {6000, 0, 6000});
    const ElementId textId =
        model.Add({.kind = Kind::AnnotationText, .location = Line({0, 0}, {1000, 0}), .viewId = model.Plan()});
    // In the last two, only a part of the content would leave the model.
    const std::pair<ElementIds, Vector3d> cases[] = {
        {{wallId}, {0, 0, 1e15}},
        {{wallId}, {0, 0, std::nan("")}},
        {{textId}, {1e15, 0, 0}},
        {{wallId, highId}, {0, 0, headless::MODEL_EXTENT - 4000}},
        {{textId}, {headless::MODEL_EXTENT - 500, 0, 0}},
    };
    for (const auto& [ids, point] : cases)
    {
        for (const Model* pTarget : {&model, &other})
        {
            Copy(ids);
            // Not committed, so whatever a round has begun is rolled back when the handle goes at
            // its end.
            const auto opTransaction = kort::IUserTransaction::Create(pTarget->Doc(), L"粘贴", true);
            ElementIds newIds;
            EXPECT_FALSE(clipBoard.PasteElevationView(pTarget->Doc(), pTarget->Plan(), point, newIds))
                << PrintToString(point);
        }
    }
}

TEST_F(Clip, PastesARoomIntoAnotherDocumentWithNothingOfTheSourceLeftInIt)
{
    model.AddLevel(3000);
    const ElementIds ids = AddRoom();
    const kort::UniIdentity& mark = kort::GetParamDef_BuildingStoreyBuiltInParameter().GetUid();
    model.SetParameter(ids[0], mark, std::wstring(L"Q1"));
    const ElementId upperId = other.AddLevel(4000);
    // Makes the other document use the same parameter before the paste, so that the check below
    // can compare the key of the copied value with the key that this document already has.
    const ElementId markedId = other.AddLine({-9000, 0}, {-8000, 0});
    other.SetParameter(markedId, mark, std::wstring(L"L1"));
    const Model::Snapshot source = model.TakeSnapshot();
    const Model::Snapshot target = other.TakeSnapshot();

    Copy(ids);
    example::Paste(other, {upperId}, Vector3d{500, 700} + TO_BOX);
    // Copied again, so that the second paste is measured from the source's box and not from where
    // the first copy landed.
    Copy(ids);
    example::Paste(other, {other.Ground()}, Vector3d{20000, 0} + TO_BOX);

    ExpectRoom(other, upperId, {500, 700, 4000});
    ExpectRoom(other, other.Ground(), {20000, 0});
    // Each family is there once although two pastes needed it, and so is the type of each.
    EXPECT_THAT(FamilyNames(other), UnorderedElementsAre(L"单扇门", L"平开窗"));
    EXPECT_THAT(other.Ids(Kind::InstanceType), SizeIs(2));
    // The value comes from the source and the key from the target: Q1 under the parameter that the
    // marked line already has.
    EXPECT_THAT(
        other.Data(IdsOnLevel(other, BuiltIn::BICU_STRUCTURE_WALL, upperId).front()).parameters,
        ElementsAre(Pair(other.Data(markedId).parameters.begin()->first, VariantWith<std::wstring>(Eq(L"Q1")))));
    // Whatever an element of the target names has to be found in the target; an id left over from
    // the source would point to nothing, or to an unrelated element.
    for (const auto& [id, data] : other.TakeSnapshot())
        for (const ElementId namedId : data.References())
            EXPECT_TRUE(other.Has(namedId)) << id.AsInt64() << " names " << namedId.AsInt64();
    ExpectUnchanged(source);

    // Two pastes are two steps. Taking them back also removes the families and types that came
    // along, as the snapshot is equal again.
    other.Doc()->Undo();
    other.Doc()->Undo();
    EXPECT_TRUE(other.TakeSnapshot() == target);
}

TEST_F(Clip, LoadsAFamilyOfOtherParametersUnderTheNextFreeName)
{
    // Static, so that the callback below, which captures nothing, can use it.
    static const FamilyDefinition s_doubleDoor = [] {
        FamilyDefinition family = headless::DoorFamily();
        family.name = L"门（双扇）";
        return family;
    }();
    FamilyDefinition plainer = s_doubleDoor;
    // One value fewer under the same name: the family is taken, but does not match the one that is
    // pasted.
    plainer.types.front().values.pop_back();
    AddFamily(other, plainer);
    // The first is a copy's name with the number 1. In the second the text between the marks is no
    // plain number, and the third holds the greatest 32-bit signed integer, to which one cannot be
    // added. The next free name still has to be number 2.
    for (const wchar_t* name : {L"门（双扇）（副本1）", L"门（双扇）（副本1e3）", L"门（双扇）（副本2147483647）"})
    {
        plainer.name = name;
        AddFamily(other, plainer);
    }
    const ElementId wallId = model.AddWall({0, 0}, {6000, 0});
    Copy({wallId, model.AddOpening(wallId, 1500, s_doubleDoor)});
    // Set by hand, since the clipboard is called directly here and not through the example.
    clipBoard.SetPasteToLevelIds({other.Ground()});
    clipBoard.SetModelViewId(other.Plan());
    const auto paste = [&] {
        const auto opTransaction = kort::IUserTransaction::Create(other.Doc(), L"粘贴", true);
        ElementIds newIds;
        // The commit comes only after a successful paste; otherwise the transaction is rolled back
        // as the lambda returns.
        return clipBoard.Paste(other.Doc(), other.Plan(), {0, 9000}, newIds) && opTransaction->Commit();
    };

    // With nobody to load the missing family the paste fails, with a warning.
    clipBoard.SetLoadFamilyCallBack(nullptr);
    EXPECT_FALSE(paste());
    EXPECT_THAT(TakeWarnings(), Contains(L"获取Family异常!"));

    clipBoard.SetLoadFamilyCallBack(
        [](kort::IDocument* pDoc, const std::wstring&) { return headless::LoadFamily(*pDoc, s_doubleDoor); });
    EXPECT_TRUE(paste());
    // The second paste has to find the family that the first one loaded: the list below has number
    // 2 and no number 3.
    EXPECT_TRUE(paste());
    EXPECT_THAT(FamilyNames(other), ElementsAre(L"门（双扇）", L"门（双扇）（副本1）", _, _, L"门（双扇）（副本2）"));
    for (const ElementId id : other.Ids(BuiltIn::BICU_NEW_DOOR))
        EXPECT_EQ(other.Data(other.Data(id).typeId).ownerId, other.Ids(Kind::Family).back());
}

TEST_F(Clip, SaysWhyItRefusesAPaste)
{
    const ElementId wallId = model.AddWall({0, 0}, {6000, 0});
    const ElementId doorId = model.AddDoor(wallId, 1500);
    // A door without its wall: the copy succeeds, and it is the paste that refuses. The message
    // begins with the door's family and type and ends with the id of the wall that was left out.
    Copy({doorId});
    ExpectRefusal(model, ResultOf(
                             [&](const std::wstring& text) {
                                 return text.starts_with(L"构件【单扇门,M0921,") &&
                                        text.ends_with(L"-ID" + std::to_wstring(wallId.AsInt64()) + L"】未被拷贝！");
                             },
                             true));

    Copy({wallId, doorId});
    // A window family under the door family's name: the same name in another category is a
    // conflict and does not lead to a numbered copy.
    FamilyDefinition namesake = headless::WindowFamily();
    namesake.name = L"单扇门";
    AddFamily(other, namesake);
    ExpectRefusal(other, Eq(L"【族复制异常】：族名字相同，但是类别CategoryUid不同("
                            L"这可能会导致未来不可预料的错误，请先修改)! 族名称 =单扇门"));

    // The content is still the wall and door from above; the target is a document of another kind,
    // which lives until the call returns.
    ExpectRefusal(Model(kort::DocumentKind::Family), Eq(L"目前仅支持同类型文档间的复制！"));
}

TEST_F(Clip, SaysWhyWhenTheTargetLacksASystemType)
{
    // A type that only the source has. The clipboard does not make it in the target but refuses,
    // with the same text as message and as warning.
    const ElementId typeId = model.Add(
        {.kind = Kind::SystemType, .pCategory = headless::Intern(BuiltIn::BICU_STRUCTURE_WALL), .name = L"常规-300"});
    const ElementId wallId = model.AddWall({0, 0}, {6000, 0});
    model.Change(wallId, [&](ElementData& wall) { wall.typeId = typeId; });
    Copy({wallId});

    ExpectRefusal(other, Eq(L"类型复制发生异常！"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"类型复制发生异常！"));
}

TEST_F(Clip, KeepsWhatIsInAnEditModeAndWhatIsOutsideApart)
{
    // Leaves one mode open, whatever was open before. The calls below differ in the mode's name
    // alone.
    const auto enter = [&](const std::wstring& name) {
        model.Doc()->EditModes().clear();
        model.Doc()->EditModes().push_back(MakeOwner<headless::EditMode>(*model.Doc(), name, L"楼板", ElementId()));
    };
    Copy({model.AddLine({0, 0}, {1000, 0})});
    enter(L"草图");
    ExpectRefusal(model, Eq(L"编辑模式外的内容不允许复制到编辑模式内"));

    // Copied while the sketch is open, so this line belongs to that mode and the three refusals
    // around it cover the other ways across the border.
    Copy({model.AddLine({0, 500}, {1000, 500})});
    // No level counts in an edit mode, so the content is pasted once whatever the levels.
    const ElementIds newIds = example::Paste(model, {ElementId(), model.Ground(), model.AddLevel(3000)}, {3000, 3000});
    ASSERT_THAT(newIds, SizeIs(1));
    EXPECT_THAT(CurveOf(newIds[0]), Runs({3000, 3000}, {4000, 3000}));

    // Replaces the mode in which the line was copied by one of another name.
    enter(L"轮廓");
    ExpectRefusal(model, Eq(L"不同编辑模式之间暂不支持复制"));
    model.Doc()->EditModes().clear();
    ExpectRefusal(model, Eq(L"编辑模式内的内容不允许复制到编辑模式外"));
}

TEST_F(Clip, EmptiesWhenWhatItNamesChangesOrGoes)
{
    const ElementId lineId = model.AddLine({0, 0}, {1000, 0});
    const ElementId bystanderId = model.AddLine({0, 500}, {1000, 500});
    Copy({lineId});
    // A change to an element that was not copied leaves the content alone; the next one, to the
    // line itself, empties it.
    model.Set(bystanderId, Trait::Pinned);
    EXPECT_TRUE(clipBoard.HasContent());
    model.Change(lineId, [](ElementData& line) { line.location = Line({0, 0}, {2000, 0}); });
    EXPECT_FALSE(clipBoard.HasContent());

    Copy({lineId});
    const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"删除", true);
    model.Doc()->DeleteElement(lineId);
    opTransaction->Commit();
    EXPECT_FALSE(clipBoard.HasContent());

    {
        // The source goes while its content is on the clipboard. The paste that follows has to
        // find nothing, rather than ids of a document that no longer exists.
        Model closing;
        ASSERT_TRUE(clipBoard.Copy(closing.Doc(), closing.Plan(), {closing.AddLine({0, 0}, {1000, 0})}));
    }
    EXPECT_THAT(example::Paste(model, {model.Ground()}, {}), IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"粘贴的内容为空"));
}

TEST_F(Clip, PutsThePartsOfAnAssemblyAndOfAStripOnTheNewLevel)
{
    const ElementId columnId = model.AddColumn({1000, 1000});
    // Only the wholes are named in the copy; the column comes along as a part of its assembly, and
    // the strip with its own parts.
    const ElementIds ids{model.AddAssembly({columnId}), model.AddPostPouredStrip({0, 3000}, {4000, 3000})};
    for (Model* pTarget : {&other, &model})
    {
        const ElementId upperId = pTarget->AddLevel(3000);
        pTarget->AddLevel(6000);
        Copy(ids);
        example::Paste(*pTarget, {upperId}, clipBoard.GetMinPt() + Vector3d{5000, 0});

        const ElementIds columnIds = IdsOnLevel(*pTarget, *model.Data(columnId).pCategory, upperId);
        ASSERT_THAT(columnIds, SizeIs(1));
        // The column moves by 5000 in x and by 3000 in height, once: a part raised by itself and
        // again with its assembly would be at 6000.
        EXPECT_THAT(pTarget->Data(columnIds[0]).Anchor(), IsAt({6000, 1000, 3000}));
        // The copy is a part of the new assembly, not of the one that was copied.
        EXPECT_EQ(pTarget->Data(columnIds[0]).ownerId, pTarget->Ids(Kind::Assembly).back());
        const ElementIds stripIds = IdsOnLevel(*pTarget, Tarvik::VY_POST_POURED_STRIP, upperId);
        ASSERT_THAT(stripIds, SizeIs(1));
        EXPECT_THAT(*pTarget->Data(stripIds[0]).AsCurve(), Runs({5000, 3000, 3000}, {9000, 3000, 3000}));
    }
}

TEST_F(Clip, PutsAnnotationsInTheTargetsViewAndDrawingLinesOnItsActiveDraftingPlane)
{
    const auto addDraftingPlane = [](Model& owner) {
        const ElementId id = owner.AddReferencePlane({0, 0}, {1000, 0}, Vector3d::UnitZ);
        owner.Set(id, Trait::Drafting);
        return id;
    };
    const ElementId activeId = addDraftingPlane(other);
    // The second drafting plane of this document is not active, so taking just any drafting plane
    // would not be enough.
    other.Set(activeId, Trait::Active);
    addDraftingPlane(other);
    const ElementId planeId = addDraftingPlane(model);
    const Curve line = Line({0, 500}, {1000, 500});
    Copy({model.Add({.kind = Kind::DrawingLine, .location = line, .base = {planeId}}),
          model.Add({.kind = Kind::Dimension, .location = line, .viewId = model.Plan()}),
          model.Add({.kind = Kind::AnnotationText, .location = line, .viewId = model.Plan()})});

    // The new ids follow the order of the copied ones: the drawing line, the dimension, the text.
    const ElementIds newIds = example::Paste(other, {other.Ground()}, {2000, 2000});

    ASSERT_THAT(newIds, SizeIs(3));
    for (const ElementId id : newIds)
        EXPECT_THAT(*other.Data(id).AsCurve(), Runs({2000, 2000}, {3000, 2000}));
    // The line has left the source's plane for the active one here.
    EXPECT_EQ(other.Data(newIds[0]).base.id, activeId);
    EXPECT_EQ(other.Data(newIds[1]).viewId, other.Plan());
    EXPECT_EQ(other.Data(newIds[2]).viewId, other.Plan());
}

TEST_F(Clip, EmptiesWhenAPartOfWhatItNamesChanges)
{
    for (const ElementId id :
         {model.AddAssembly({model.AddColumn({0, 0})}), model.AddPostPouredStrip({0, 3000}, {4000, 3000})})
    {
        Copy({id});
        // Moves the whole, and its parts with it, after which the content no longer matches what
        // was copied.
        Edit([&] { kort::MoveUtils::MoveElements(model.Doc(), {id}, {500, 0}, nullptr); });
        EXPECT_FALSE(clipBoard.HasContent());
        Copy({id});
        // Taking the move back is a change as well, so the content goes again.
        host.Undo();
        EXPECT_FALSE(clipBoard.HasContent());
    }
}

TEST_F(Clip, ACopyOfACompositeChildIsAnElementOfItsOwn)
{
    const ElementId childId = model.AddLine({0, 0}, {1000, 0});
    model.Set(childId, Trait::CompositeChild);
    for (const Model* pTarget : {&model, &other})
    {
        Copy({childId});
        // The parent was not copied, so the copy must not still count as a child of a composite.
        EXPECT_FALSE(
            pTarget->Data(example::Paste(*pTarget, {pTarget->Ground()}, {0, 500}).at(0)).Has(Trait::CompositeChild));
    }
}

TEST_F(Clip, LaysALineOnThePlaneOfTheSketchThatItIsPastedInto)
{
    const auto enterSketch = [](Model& owner, const Vector3d& origin, const Vector3d& normal) {
        const ElementId planeId = owner.AddReferencePlane(origin, origin + Vector3d{1000, 0}, normal);
        owner.Doc()->EditModes().clear();
        // The name and the second text are the same throughout, as a sketch of another name would
        // be refused as a different edit mode.
        owner.Doc()->EditModes().push_back(MakeOwner<headless::EditMode>(*owner.Doc(), L"草图", L"楼板", planeId));
        return planeId;
    };
    // The line runs 1000 along the plane's first axis and 500 along its second. On the level plane
    // at 3000 the second axis is y, so it goes from 700 to 1200. On the upright plane at y 2000 it
    // is z, so it goes from 0 to 500, and the 700 of the insertion point is lost as the line is
    // laid on the plane.
    const struct
    {
        Vector3d origin;
        Vector3d normal;
        Curve expected;
    } cases[] = {
        {{0, 0, 3000}, Vector3d::UnitZ, Line({5000, 700, 3000}, {6000, 1200, 3000})},
        {{0, 2000, 0}, -Vector3d::UnitY, Line({5000, 2000, 0}, {6000, 2000, 500})},
    };
    for (const auto& test : cases)
    {
        for (Model* pTarget : {&model, &other})
        {
            const ElementId oldPlaneId = enterSketch(model, {}, Vector3d::UnitZ);
            Copy({model.Add({.kind = Kind::ModelLine, .location = Line({0, 0}, {1000, 500}), .base = {oldPlaneId}})});
            const ElementId planeId = enterSketch(*pTarget, test.origin, test.normal);
            // The second paste measures its move from where the first has put the reference point.
            for (const Vector3d& shift : {Vector3d(), Vector3d{10000, 0}})
            {
                // No valid level is given: in an edit mode the plane decides the height.
                const ElementIds newIds = example::Paste(*pTarget, {ElementId()}, Vector3d{5000, 700} + shift);

                ASSERT_THAT(newIds, SizeIs(1));
                const ElementData& line = pTarget->Data(newIds[0]);
                EXPECT_THAT(*line.AsCurve(), Runs(test.expected.Start() + shift, test.expected.End() + shift));
                // The tie names the target's plane and the height of its origin, 3000 or 0, and
                // the normal turns with it.
                EXPECT_EQ(line.base, (headless::PlaneTie{planeId, test.origin.z}));
                EXPECT_THAT(line.normal, IsAt(test.normal));
            }
        }
    }
}

TEST_F(Clip, RaisesALinkWithItsProxyOnceAndKeepsWhatParametersName)
{
    const ElementId linkId = model.Add({.kind = Kind::Link, .location = Line({0, 0}, {1000, 0})});
    model.Add({.kind = Kind::LinkProxy, .location = Line({0, 500}, {1000, 500}), .ownerId = linkId});
    const ElementIds columnIds{model.AddColumn({3000, 1000}), model.AddColumn({5000, 1000})};
    const kort::UniIdentity partner = headless::MakeUid(L"Partner", L"配对");
    model.SetParameter(columnIds[0], partner, columnIds[1]);
    model.SetParameter(columnIds[1], partner, columnIds[0]);
    // The proxy is not named: it has to come along with its link.
    Copy({linkId, columnIds[0], columnIds[1]});
    example::Paste(other, {other.AddLevel(3000)}, {0, 0});

    EXPECT_THAT(other.Data(other.Ids(Kind::Link).at(0)).Anchor(), IsAt({0, 0, 3000}));
    // At 3000, as the link is: a proxy raised on its own and once more with its link would be at
    // 6000.
    EXPECT_THAT(other.Data(other.Ids(Kind::LinkProxy).at(0)).Anchor(), IsAt({0, 500, 3000}));
    const ElementIds copyIds = other.Ids(BuiltIn::BICU_STRUCTURE_COLUMN);
    for (const int i : {0, 1})
        EXPECT_THAT(other.Data(copyIds.at(i)).parameters,
                    ElementsAre(Pair(_, VariantWith<ElementId>(copyIds.at(1 - i)))));
}

TEST_F(Clip, LoadsAFamilyOnceInAPasteOntoManyLevelsEvenIfTheHostsDiffersFromTheSources)
{
    FamilyDefinition richer = headless::DoorFamily();
    // The source's door has one value more than the family that the example's host loads under
    // this name, so the two do not match even after loading.
    richer.types.front().values.emplace_back(headless::MakeUid(L"Frame", L"门框"), 50);
    const ElementId wallId = model.AddWall({0, 0}, {6000, 0});
    Copy({wallId, model.AddOpening(wallId, 1500, richer), model.AddOpening(wallId, 4500, richer)});
    // Four levels with two doors each make the eight doors below. Comparing the host's family with
    // the source's again at each level would find them different and load further ones under
    // numbered names.
    example::Paste(other, {other.Ground(), other.AddLevel(3000), other.AddLevel(6000), other.AddLevel(9000)}, {0, 0});

    ASSERT_THAT(FamilyNames(other), ElementsAre(L"单扇门"));
    EXPECT_THAT(other.Ids(BuiltIn::BICU_NEW_DOOR), SizeIs(8));
    for (const ElementId id : other.Ids(BuiltIn::BICU_NEW_DOOR))
        EXPECT_EQ(other.Data(other.Data(id).typeId).ownerId, other.Ids(Kind::Family).front());
}

TEST_F(Clip, MeasuresTheRiseFromTheLevelThatTheContentStandsOnInEveryView)
{
    // A room on the level at 3000 and a column on the one at 6000: the content stands on the lower of the two, as in a
    // plan of that level. Pasted onto the level at 6000, the room rises to 6000 and the column to 9000.
    const auto addLevels = [](Model& owner) {
        std::map<double, ElementId> levels;
        for (const double elevation : {3000, 6000, 9000, 12000})
            levels[elevation] = owner.AddLevel(elevation);
        return levels;
    };
    // Looked up by height; the same literals are used for storing and finding, so the exact
    // comparison of the keys holds.
    const std::map<double, ElementId> levels = addLevels(model);
    const std::map<double, ElementId> otherLevels = addLevels(other);
    ElementIds ids = model.AddRoom({{0, 0, 3000}, {6000, 0, 3000}, {6000, 4000, 3000}, {0, 4000, 3000}});
    ids.push_back(model.AddColumn({1000, 1000, 6000}));
    const ElementId upperPlan = model.AddView(kort::ModelViewType::Plan, levels.at(3000));

    // The plan names the level at 3000, while the elevation and the 3D view are not tied to it in
    // this way; the result has to be the same in the three.
    for (const ElementId viewId : {upperPlan, model.Elevation(), model.ThreeD()})
    {
        for (const auto& [pTarget, pLevels] : {std::pair(&model, &levels), {&other, &otherLevels}})
        {
            ASSERT_TRUE(clipBoard.Copy(model.Doc(), viewId, ids));
            const ElementIds newIds =
                example::Paste(*pTarget, {pLevels->at(6000)}, clipBoard.GetMinPt() + Vector3d{10000, 0, 0});

            ASSERT_THAT(newIds, Not(IsEmpty())) << viewId.AsInt64();
            std::size_t walls = 0;
            for (const ElementId id : newIds)
            {
                const ElementData& copy = pTarget->Data(id);
                const bool isWall = copy.pCategory && *copy.pCategory == BuiltIn::BICU_STRUCTURE_WALL;
                // A paste also returns other new elements, some perhaps without a category, so the
                // pointer is checked before it is read.
                if (!isWall && !(copy.pCategory && *copy.pCategory == BuiltIn::BICU_STRUCTURE_COLUMN))
                    continue;
                walls += isWall ? 1 : 0;
                // The move is 6000 - 3000 = 3000 for everything: the walls go from 3000 to 6000,
                // the column from 6000 to 9000. The tops are tied 3000 higher, which for the
                // column needs the level at 12000.
                const double base = isWall ? 6000 : 9000;
                EXPECT_NEAR(copy.Anchor().z, base, EXACT) << viewId.AsInt64();
                EXPECT_EQ(copy.base.id, pLevels->at(base)) << viewId.AsInt64();
                EXPECT_EQ(copy.Get<Top>()->plane.id, pLevels->at(base + 3000)) << viewId.AsInt64();
            }
            // Shows that the loop has met the whole room and has not passed for want of walls.
            EXPECT_EQ(walls, 4U);
        }
    }
}

TEST_F(Clip, PutsEachLevelsCopyOfATextOrADimensionInAPlanOfThatLevel)
{
    // A wall, a text and a dimension in the ground's plan, pasted onto three levels that have a plan each.
    const auto addStoreys = [](Model& owner) {
        // From the plan to its level, so that a copy's view leads to the level where it should be.
        std::map<ElementId, ElementId> plans;
        for (const double elevation : {3000, 6000, 9000})
        {
            const ElementId levelId = owner.AddLevel(elevation);
            plans[owner.AddView(kort::ModelViewType::Plan, levelId)] = levelId;
        }
        return plans;
    };
    const std::map<ElementId, ElementId> plans = addStoreys(model);
    const std::map<ElementId, ElementId> otherPlans = addStoreys(other);
    const ElementIds ids{
        model.AddWall({0, 0}, {6000, 0}),
        model.Add({.kind = Kind::AnnotationText, .location = Line({0, 500}, {1000, 500}), .viewId = model.Plan()}),
        model.Add({.kind = Kind::Dimension, .location = Line({0, 1000}, {1000, 1000}), .viewId = model.Plan()})};

    for (const auto& [pTarget, pPlans] : {std::pair(&model, &plans), {&other, &otherPlans}})
    {
        Copy(ids);
        ElementIds levelIds;
        for (const auto& [planId, levelId] : *pPlans)
            levelIds.push_back(levelId);
        const ElementIds newIds = example::Paste(*pTarget, levelIds, clipBoard.GetMinPt() + Vector3d{10000, 0, 0});

        ASSERT_THAT(newIds, Not(IsEmpty()));
        std::map<std::pair<Kind, ElementId>, int> copiesInPlan;
        for (const ElementId id : newIds)
        {
            const ElementData& copy = pTarget->Data(id);
            if (copy.kind != Kind::AnnotationText && copy.kind != Kind::Dimension)
                continue;
            ++copiesInPlan[{copy.kind, copy.viewId}];
            ASSERT_TRUE(pPlans->contains(copy.viewId));
            const double y = copy.kind == Kind::AnnotationText ? 500 : 1000;
            // The copy is also raised to the height of the level whose plan shows it, not left at
            // the ground's.
            const double z = pTarget->Data(pPlans->at(copy.viewId)).base.height;
            EXPECT_THAT(*copy.AsCurve(), Runs({10000, y, z}, {11000, y, z}));
            EXPECT_EQ(copy.base.id, pPlans->at(copy.viewId));
        }
        // Two kinds on three levels are six pairs, each with one copy: none is missing, and none
        // has gone twice into the same plan.
        EXPECT_THAT(copiesInPlan, AllOf(SizeIs(6), Each(Pair(_, 1))));
    }

    // Where a level has no plan, what belongs to a plan has nowhere to go.
    Copy(ids);
    const ElementId bare = model.AddLevel(12000);
    const Model::Snapshot before = model.TakeSnapshot();
    // The first level does have a plan, yet nothing is pasted there either: the paste is made
    // whole or not at all.
    EXPECT_THAT(example::Paste(model, {plans.begin()->second, bare}, {20000, 0}), IsEmpty());
    EXPECT_EQ(clipBoard.GetLastErrorMessage(), L"粘贴的目标楼层没有平面视图，视图中的图元无法粘贴到该楼层！");
    EXPECT_TRUE(model.TakeSnapshot() == before);
}

TEST_F(Clip, CopiesADoorWithTheAssemblyThatHoldsItsWall)
{
    const ElementIds wallIds = model.AddRoom(ROOM);
    const ElementId doorId = model.AddDoor(wallIds[0], 1500);
    const ElementId assemblyId = model.AddAssembly(wallIds);
    for (Model* pTarget : {&model, &other})
    {
        const ElementId upperId = pTarget->AddLevel(3000);
        // The walls are not named; the door finds its host among the parts of the assembly, where
        // a door whose wall was not copied would be refused.
        Copy({assemblyId, doorId});

        ASSERT_THAT(example::Paste(*pTarget, {upperId}, clipBoard.GetMinPt() + Vector3d{10000, 0, 0}), Not(IsEmpty()))
            << headless::ToUtf8(clipBoard.GetLastErrorMessage());

        const ElementIds copiedWallIds = IdsOnLevel(*pTarget, BuiltIn::BICU_STRUCTURE_WALL, upperId);
        const ElementIds copiedDoorIds = IdsOnLevel(*pTarget, BuiltIn::BICU_NEW_DOOR, upperId);
        ASSERT_THAT(copiedWallIds, SizeIs(4));
        ASSERT_THAT(copiedDoorIds, SizeIs(1));
        const ElementData& door = pTarget->Data(copiedDoorIds[0]);
        EXPECT_THAT(door.Anchor(), IsAt({11500, 0, 3000}));
        // Hosted by the copy of the first wall, at 1500 + 10000 along it, and that wall is a part
        // of the new assembly.
        EXPECT_EQ(door.hostId, copiedWallIds[0]);
        EXPECT_EQ(pTarget->Data(copiedWallIds[0]).ownerId, pTarget->Ids(Kind::Assembly).back());
    }
}

} // namespace

TEST_F(Clip, LetsWhatStandsOnTheTerrainLandOnTheTerrainWhereThereIsOne)
{
    const auto addTerrain = [](Model& target) {
        target.AddTerrain({{0, 0, 300}, {20000, 0, 300}, {20000, 10000, 300}, {0, 10000, 300}});
    };
    addTerrain(model);
    addTerrain(other);
    const ElementId column = model.AddColumn({1000, 1000, 300});
    model.Set(column, Trait::OnTopography);
    const ElementId upperId = model.AddLevel(3000);
    const ElementId otherUpperId = other.AddLevel(3000);

    // The column's box begins half its side before its place.
    const Vector3d toPlace{200, 200};
    // The terrain covers x from 0 to 20000 at height 300. Over it the column stands at 300
    // although the level is at 3000. Beside it, at x 30000 or -5000, the column rises with the
    // level from 300 to 3300.
    const std::tuple<const Model*, ElementId, Vector3d, double> cases[] = {
        {&model, upperId, {10000, 5000}, 300},
        {&model, upperId, {30000, 5000}, 3300},
        {&other, otherUpperId, {10000, 5000}, 300},
        {&other, otherUpperId, {-5000, 0}, 3300},
    };
    for (const auto& [pTarget, levelId, insertPoint, height] : cases)
    {
        Copy({column});
        const ElementIds newIds = example::Paste(*pTarget, {levelId}, insertPoint - toPlace);
        ASSERT_THAT(newIds, SizeIs(1));
        EXPECT_THAT(pTarget->Data(newIds[0]).Anchor(), IsAt(insertPoint + Vector3d{0, 0, height}));
    }
}

TEST_F(Clip, AnswersFalseWhenNoCopyCouldBeMade)
{
    // Copied once for both rounds, since a paste that fails does not empty the clipboard.
    Copy(AddRoom());
    for (const Model* pTarget : {&model, &other})
    {
        pTarget->Doc()->SetReadOnly(true);
        const Model::Snapshot before = pTarget->TakeSnapshot();
        // The levels and the view are valid, so the read-only document is what makes the paste
        // fail.
        clipBoard.SetPasteToLevelIds({pTarget->Ground()});
        clipBoard.SetModelViewId(pTarget->Plan());
        ElementIds newIds;
        const auto opTransaction = kort::IUserTransaction::Create(pTarget->Doc(), L"粘贴", true);
        EXPECT_FALSE(clipBoard.Paste(pTarget->Doc(), pTarget->Plan(), {20000, 0}, newIds));
        EXPECT_THAT(newIds, IsEmpty());
        opTransaction->Rollback();
        EXPECT_TRUE(pTarget->TakeSnapshot() == before);
        // Lifted again, so that the source can be written to while the other document has its
        // turn.
        pTarget->Doc()->SetReadOnly(false);
    }
}
