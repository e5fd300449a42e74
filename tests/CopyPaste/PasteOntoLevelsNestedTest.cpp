#include "VyCommonEdit/ClipBoard.h"

#include "Setup/Commands.h"
#include "Support/Fixture.h"
#include "headless/Foundation/Text.h"

#include <map>

namespace
{

using headless::Top;

const std::vector<Vector3d> ROOM{{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
constexpr Vector3d EAST{10000, 0, 0};

/// Levels at 3000, 6000, 9000 and 12000 above the ground, in this model and in another one.
class PasteOntoLevels : public EditTest
{
protected:
    PasteOntoLevels() { clipBoard.SetErrorMessage({}); }

    static std::map<double, ElementId> AddLevels(Model& owner)
    {
        std::map<double, ElementId> levels{{0, owner.Ground()}};
        for (const double elevation : {3000, 6000, 9000, 12000})
            levels[elevation] = owner.AddLevel(elevation);
        return levels;
    }

    /// As one undo step.
    ElementIds PasteInElevation(const Model& target, const Vector3d& insertPoint) const
    {
        const auto opTransaction = kort::IUserTransaction::Create(target.Doc(), L"粘贴", true);
        ElementIds newIds;
        if (!clipBoard.PasteElevationView(target.Doc(), target.Elevation(), insertPoint, newIds))
            return {};
        opTransaction->Commit();
        return newIds;
    }

    vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    Model other;
    const std::map<double, ElementId> levels = AddLevels(model);
    const std::map<double, ElementId> otherLevels = AddLevels(other);
};

/// What of the category stands at the height. Nothing of the sources stands above the ground.
ElementIds StandingAt(const Model& target, const kort::UniIdentity& category, double height)
{
    ElementIds ids = target.Ids(category);
    std::erase_if(ids, [&](ElementId id) { return std::abs(target.Data(id).Anchor().z - height) > EXACT; });
    return ids;
}

/// A wall or a column that stands on the level at the height, one storey high, and reaches the level above.
void ExpectOnLevel(const ElementData& copy, const std::map<double, ElementId>& levels, double height)
{
    EXPECT_NEAR(copy.Anchor().z, height, EXACT);
    EXPECT_EQ(copy.base.id, levels.at(height));
    EXPECT_NEAR(copy.SolidHeight(), Model::STOREY_HEIGHT, EXACT);
    EXPECT_EQ(copy.Get<Top>()->plane.id, levels.at(height + 3000));
}

/// The copy of the room, with its door, and of the column, is whole on the level at the height.
void ExpectRoomWithColumnAt(const Model& target, const std::map<double, ElementId>& levels, double height)
{
    SCOPED_TRACE(height);
    const ElementIds wallIds = StandingAt(target, BuiltIn::BICU_STRUCTURE_WALL, height);
    ASSERT_THAT(wallIds, SizeIs(4));
    for (std::size_t i = 0; i < ROOM.size(); ++i)
    {
        const ElementData& wall = target.Data(wallIds[i]);
        EXPECT_THAT(*wall.AsCurve(),
                    Runs(ROOM[i] + EAST + Vector3d{0, 0, height}, ROOM[(i + 1) % 4] + EAST + Vector3d{0, 0, height}));
        ExpectOnLevel(wall, levels, height);
        // Held by a copy of the inner assembly, which a copy of the next one holds.
        EXPECT_TRUE(target.Data(wall.ownerId).ownerId.IsValid());
    }
    const ElementIds columnIds = StandingAt(target, BuiltIn::BICU_STRUCTURE_COLUMN, height);
    ASSERT_THAT(columnIds, SizeIs(1));
    EXPECT_THAT(target.Data(columnIds[0]).Anchor(), IsAt({13000, 2000, height}));
    ExpectOnLevel(target.Data(columnIds[0]), levels, height);
    const ElementIds doorIds = StandingAt(target, BuiltIn::BICU_NEW_DOOR, height);
    ASSERT_THAT(doorIds, SizeIs(1));
    EXPECT_THAT(target.Data(doorIds[0]).Anchor(), IsAt({11500, 0, height}));
    EXPECT_EQ(target.Data(doorIds[0]).hostId, wallIds[0]);
}

TEST_F(PasteOntoLevels, RaisesEveryItemOfAnAssemblyWithinAnAssemblyAtAnyDepth)
{
    // The walls of a room form the innermost assembly, with a door in the first wall. Each further assembly holds the
    // one within it, the second a column too. The outermost one is copied, with the door or without, which goes along
    // with its wall, in a plan and elsewhere.
    const ElementIds wallIds = model.AddRoom(ROOM);
    const ElementId doorId = model.AddDoor(wallIds[0], 1500);
    ElementId outerId = model.AddAssembly({model.AddAssembly(wallIds), model.AddColumn({3000, 2000})});

    for (const int depth : {2, 3})
    {
        if (depth == 3)
            outerId = model.AddAssembly({outerId});
        for (const auto& [viewId, copiedIds] : {std::pair(model.Plan(), ElementIds{outerId, doorId}),
                                                {model.Elevation(), {outerId}},
                                                {model.ThreeD(), {outerId, doorId}}})
        {
            for (const auto& [pTarget, pLevels] : {std::pair(&model, &levels), {&other, &otherLevels}})
            {
                for (const bool isInElevation : {false, true})
                {
                    SCOPED_TRACE(testing::Message() << "depth " << depth << ", view " << viewId.AsInt64()
                                                    << (pTarget == &model ? ", same document" : ", other document")
                                                    << (isInElevation ? ", in an elevation" : ""));
                    ASSERT_TRUE(clipBoard.Copy(model.Doc(), viewId, copiedIds));
                    // Onto levels listed in any order, or once in an elevation, 6000 up.
                    const ElementIds newIds =
                        isInElevation
                            ? PasteInElevation(*pTarget, clipBoard.GetMinPt() + EAST + Vector3d{0, 0, 6000})
                            : example::Paste(*pTarget, {pLevels->at(9000), pLevels->at(3000), pLevels->at(6000)},
                                             clipBoard.GetMinPt() + EAST);
                    ASSERT_THAT(newIds, Not(IsEmpty())) << headless::ToUtf8(clipBoard.GetLastErrorMessage());

                    for (const double height :
                         isInElevation ? std::vector<double>{6000} : std::vector{3000.0, 6000.0, 9000.0})
                        ExpectRoomWithColumnAt(*pTarget, *pLevels, height);
                    // Nothing of the copies is left on the ground.
                    EXPECT_THAT(StandingAt(*pTarget, BuiltIn::BICU_STRUCTURE_WALL, 0),
                                SizeIs(pTarget == &model ? 4 : 0));

                    // Undone, so that the next paste finds the same levels empty.
                    pTarget->Doc()->Undo();
                }
            }
        }
    }
}

TEST_F(PasteOntoLevels, MeasuresTheRiseFromTheStoreyThatTheContentStandsOnWhateverStoreyItNames)
{
    // The wall was put on the ground's level after it had been drawn on the storey at 3000, which it still names.
    const ElementId wallId = model.AddWall({0, 0}, {6000, 0});
    model.Change(wallId, [&](ElementData& data) { data.storeyId = levels.at(3000); });
    for (const ElementId viewId : {model.Elevation(), model.ThreeD()})
    {
        for (const auto& [pTarget, pLevels] : {std::pair(&model, &levels), {&other, &otherLevels}})
        {
            SCOPED_TRACE(testing::Message() << "view " << viewId.AsInt64()
                                            << (pTarget == &model ? ", same document" : ", other document"));
            ASSERT_TRUE(clipBoard.Copy(model.Doc(), viewId, {wallId}));
            ASSERT_THAT(example::Paste(*pTarget, {pLevels->at(6000)}, clipBoard.GetMinPt() + EAST), Not(IsEmpty()));
            const ElementIds wallIds = StandingAt(*pTarget, BuiltIn::BICU_STRUCTURE_WALL, 6000);
            ASSERT_THAT(wallIds, SizeIs(1));
            ExpectOnLevel(pTarget->Data(wallIds[0]), *pLevels, 6000);
            pTarget->Doc()->Undo();
        }
    }
}

TEST_F(PasteOntoLevels, MeasuresTheRiseFromTheStoreyThatTheContentStandsOnWhereALevelIsNoStorey)
{
    // Beside the storeys, a level that is no storey below the one at 3000, and one below the one at 6000. The room on
    // 3000 has its slab's underside tied to the lower of the two; a beam of the same storey hangs from the upper one.
    const auto addLevels = [](Model& owner) {
        return ElementIds{owner.AddLevel(2800, {Trait::NotAStorey}), owner.AddLevel(5700, {Trait::NotAStorey})};
    };
    const ElementIds noStoreyIds = addLevels(model);
    addLevels(other);
    const std::vector<Vector3d> corners{{0, 0, 3000}, {6000, 0, 3000}, {6000, 4000, 3000}, {0, 4000, 3000}};
    ElementIds roomIds = model.AddRoom(corners);
    const ElementId slabId = model.AddSlab(corners);
    model.Change(slabId, [&](ElementData& data) { data.base = {noStoreyIds[0], 2800}; });
    roomIds.push_back(slabId);
    const ElementId beamId = model.AddBeam({0, 2000, 5700}, {6000, 2000, 5700});
    model.Change(beamId, [&](ElementData& data) { data.base = {noStoreyIds[1], 5700}; });
    const ElementId upperPlan = model.AddView(kort::ModelViewType::Plan, levels.at(3000));
    // A plan of a level that is no storey shows what belongs to a storey.
    const ElementIds noStoreyPlans{model.AddView(kort::ModelViewType::Plan, noStoreyIds[0]),
                                   model.AddView(kort::ModelViewType::Plan, noStoreyIds[1])};

    for (const ElementId viewId : {upperPlan, noStoreyPlans[0], noStoreyPlans[1], model.Elevation(), model.ThreeD()})
    {
        for (const auto& [pTarget, pLevels] : {std::pair(&model, &levels), {&other, &otherLevels}})
        {
            SCOPED_TRACE(testing::Message() << "view " << viewId.AsInt64()
                                            << (pTarget == &model ? ", same document" : ", other document"));
            // Pasted onto 6000, what stood on the storey at 3000 rises by 3000.
            ASSERT_TRUE(clipBoard.Copy(model.Doc(), viewId, roomIds));
            ASSERT_THAT(example::Paste(*pTarget, {pLevels->at(6000)}, clipBoard.GetMinPt() + EAST), Not(IsEmpty()));
            const ElementIds wallIds = StandingAt(*pTarget, BuiltIn::BICU_STRUCTURE_WALL, 6000);
            ASSERT_THAT(wallIds, SizeIs(4));
            for (const ElementId id : wallIds)
                ExpectOnLevel(pTarget->Data(id), *pLevels, 6000);
            const ElementIds slabIds = StandingAt(*pTarget, BuiltIn::BICU_STRUCTURE_FLOOR, 5800);
            ASSERT_THAT(slabIds, SizeIs(1));
            EXPECT_EQ(pTarget->Data(slabIds[0]).storeyId, pLevels->at(6000));
            pTarget->Doc()->Undo();

            // The beam alone belongs to the storey at 3000 too, although the storey at 6000 is nearer.
            ASSERT_TRUE(clipBoard.Copy(model.Doc(), viewId, {beamId}));
            ASSERT_THAT(example::Paste(*pTarget, {pLevels->at(6000)}, clipBoard.GetMinPt() + EAST), Not(IsEmpty()));
            const ElementIds beamIds = StandingAt(*pTarget, BuiltIn::BICU_STRUCTURE_BEAM, 8700);
            ASSERT_THAT(beamIds, SizeIs(1));
            EXPECT_EQ(pTarget->Data(beamIds[0]).storeyId, pLevels->at(6000));
            pTarget->Doc()->Undo();
        }
    }
}

TEST_F(PasteOntoLevels, PutsEachLevelsCopyOfATagThatGoesAlongInAPlanOfThatLevel)
{
    // Texts of the ground's plan, each hosted by an element, go along with what is copied there, and are pasted onto
    // three levels that have a plan each.
    const auto addPlans = [](Model& owner, const std::map<double, ElementId>& levelIds) {
        std::map<ElementId, double> planHeights;
        for (const double elevation : {3000, 6000, 9000})
            planHeights[owner.AddView(kort::ModelViewType::Plan, levelIds.at(elevation))] = elevation;
        return planHeights;
    };
    const std::map<ElementId, double> plans = addPlans(model, levels);
    const std::map<ElementId, double> otherPlans = addPlans(other, otherLevels);
    const auto addTag = [&](ElementId hostId, double y) {
        return model.Add({.kind = Kind::AnnotationText,
                          .location = Line({0, y}, {1000, y}),
                          .viewId = model.Plan(),
                          .hostId = hostId});
    };
    const ElementId wallId = model.AddWall({0, 0}, {6000, 0});
    const ElementId doorId = model.AddDoor(wallId, 1500);
    const ElementId columnId = model.AddColumn({3000, 2000});
    const ElementId wallTagId = addTag(wallId, 500);
    const ElementId secondWallTagId = addTag(wallId, 800);
    const ElementId doorTagId = addTag(doorId, 1100);
    const ElementId columnTagId = addTag(columnId, 1400);
    // Where the content was copied changes nothing: what is pasted goes into the plans of the view given to the paste.
    const struct
    {
        ElementId viewId;
        ElementIds copiedIds;
        ElementIds tagIds;
    } cases[] = {
        {model.Plan(), {wallId}, {wallTagId, secondWallTagId, doorTagId}},
        {model.ThreeD(), {columnId}, {columnTagId}},
        // Listed with its host, before it or after it, a tag still goes where its host takes it, once.
        {model.Plan(), {wallId, wallTagId}, {wallTagId, secondWallTagId, doorTagId}},
        {model.Elevation(), {wallTagId, wallId}, {wallTagId, secondWallTagId, doorTagId}},
    };

    for (const auto& test : cases)
    {
        for (const auto& [pTarget, pPlans, pLevels] :
             {std::tuple(&model, &plans, &levels), {&other, &otherPlans, &otherLevels}})
        {
            SCOPED_TRACE(testing::Message()
                         << test.copiedIds.size() << " listed, first " << test.copiedIds.front().AsInt64()
                         << (pTarget == &model ? ", same document" : ", other document"));
            ASSERT_TRUE(clipBoard.Copy(model.Doc(), test.viewId, test.copiedIds));
            const ElementIds newIds = example::Paste(
                *pTarget, {pLevels->at(3000), pLevels->at(6000), pLevels->at(9000)}, clipBoard.GetMinPt() + EAST);
            ASSERT_THAT(newIds, Not(IsEmpty())) << headless::ToUtf8(clipBoard.GetLastErrorMessage());

            std::map<std::pair<ElementId, ElementId>, int> copiesInPlan;
            for (const ElementId id : pTarget->Ids(Kind::AnnotationText))
            {
                const ElementData& copy = pTarget->Data(id);
                const auto source = std::ranges::find_if(test.tagIds, [&](ElementId tagId) {
                    return std::abs(copy.Anchor().y - model.Data(tagId).Anchor().y) < EXACT;
                });
                if (!pPlans->contains(copy.viewId) || source == test.tagIds.end())
                    continue;
                ++copiesInPlan[{*source, copy.viewId}];
                const double height = pPlans->at(copy.viewId);
                const Vector3d up{0, 0, height};
                EXPECT_THAT(*copy.AsCurve(), Runs(model.Data(*source).Anchor() + EAST + up,
                                                  model.Data(*source).Anchor() + EAST + Vector3d{1000, 0, height}));
                EXPECT_EQ(copy.base.id, pLevels->at(height));
                const ElementData& sourceHost = model.Data(model.Data(*source).hostId);
                ASSERT_TRUE(pTarget->Has(copy.hostId));
                EXPECT_EQ(*pTarget->Data(copy.hostId).pCategory, *sourceHost.pCategory);
                EXPECT_THAT(pTarget->Data(copy.hostId).Anchor(), IsAt(sourceHost.Anchor() + EAST + up));
            }
            // Nothing of the pasted content is left in the ground's plan, and each level's plan has a copy of each.
            EXPECT_THAT(copiesInPlan, AllOf(SizeIs(3 * test.tagIds.size()), Each(Pair(_, 1))));
            EXPECT_THAT(pTarget->Ids(Kind::AnnotationText),
                        SizeIs((pTarget == &model ? 4 : 0) + 3 * test.tagIds.size()));
            pTarget->Doc()->Undo();
        }
    }

    // Where a level has no plan, a tag that goes along has nowhere to go, as a listed one has not.
    ASSERT_TRUE(clipBoard.Copy(model.Doc(), model.Plan(), {columnId}));
    const Model::Snapshot before = model.TakeSnapshot();
    EXPECT_THAT(example::Paste(model, {levels.at(3000), levels.at(12000)}, {20000, 0}), IsEmpty());
    EXPECT_EQ(clipBoard.GetLastErrorMessage(), L"粘贴的目标楼层没有平面视图，视图中的图元无法粘贴到该楼层！");
    EXPECT_TRUE(model.TakeSnapshot() == before);
}

} // namespace
