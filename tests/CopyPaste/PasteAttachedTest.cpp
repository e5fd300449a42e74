#include "VyCommonEdit/ActionAttachToPlate.h"
#include "VyCommonEdit/ClipBoard.h"
#include "VyCommonEdit/VyRecordLastAttachInputValue.h"

#include "Setup/Commands.h"
#include "Support/Fixture.h"
#include "kort/ElementPosition.h"

namespace
{

using headless::Top;

constexpr ruvo::ControlId SURFACE_INPUT = 0;

/// From `left` to `right`, and from -1000 to 1000 northwards, with its top at 4000.
std::vector<Vector3d> Plate(double left, double right)
{
    return {{left, -1000, 4000}, {right, -1000, 4000}, {right, 1000, 4000}, {left, 1000, 4000}};
}

/// Levels at 3000, 6000 and 9000. Over the ground a slab whose top is at 4000, and a wall of 3000 attached to its
/// underside at 3800, with a window whose head is at 3500, higher than the wall would be by itself. The user works in
/// the plan of the level at 3000.
class PasteAttached : public EditTest
{
protected:
    PasteAttached()
    {
        clipBoard.SetErrorMessage({});
        host.SwitchView(model, model.AddView(kort::ModelViewType::Plan, first));
        Attach({wall}, {3000, 500, 3800});
    }

    ~PasteAttached() override { vy::VyRecordLastAttachInputValue::Get()->RecordLastCommand(L"lastAttachedSurface", 0); }

    void Attach(const ElementIds& ids, const Vector3d& click, vy::AttachedSurface surface = vy::AttachedSurface::Bottom)
    {
        host.Select(ids);
        host.Start<vy::ActionAttachToPlate>();
        host.ChooseInPanel(SURFACE_INPUT, surface == vy::AttachedSurface::Top ? 1 : 0);
        host.Click(click);
    }

    void Copy(const ElementIds& ids) { ASSERT_TRUE(clipBoard.Copy(model.Doc(), model.Plan(), ids)); }

    static ElementId PlateOf(const Model& owner, ElementId id) { return owner.Data(id).Get<Top>()->plateId; }

    /// The last of the walls or columns that the model has, where it is expected.
    static void ExpectCopy(const Model& owner, const kort::UniIdentity& category, const Vector3d& base, double height,
                           const std::string& what)
    {
        const ElementId copy = owner.Ids(category).back();
        const ElementData& copied = owner.Data(copy);
        EXPECT_THAT(copied.Anchor(), IsAt(base)) << what;
        EXPECT_EQ(PlateOf(owner, copy), ElementId()) << what;
        EXPECT_NEAR(copied.SolidHeight(), height, EXACT) << what;
        EXPECT_FALSE(copied.Has(Trait::Pinned)) << what;
    }

    vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    ElementId first = model.AddLevel(3000);
    ElementId second = model.AddLevel(6000);
    ElementId third = model.AddLevel(9000);
    ElementId slab = model.AddSlab(Plate(0, 6000));
    ElementId wall = model.AddWall({1000, 0}, {5000, 0});
    ElementId window = model.AddOpening(wall, 2000, headless::WindowFamily(), 2000);
};

TEST_F(PasteAttached, AWallWithAHighWindowLeavesItsPlateAndIsAsHighAsTheWindowOnEveryLevelAbove)
{
    ASSERT_EQ(PlateOf(model, wall), slab);
    ASSERT_NEAR(model.Data(wall).SolidHeight(), 3800, EXACT);
    Copy({wall, window});
    Model other;
    const ElementId otherFirst = other.AddLevel(3000);
    other.AddLevel(6000);
    const Vector3d insertPoint = clipBoard.GetMinPt() + Vector3d{10000, 0, 0};

    // Each copy's own top is a storey above its base, but its window's head is 3500 above it, and holds it up.
    const struct
    {
        const char* what;
        const Model* pTarget;
        ElementIds levelIds;
    } cases[] = {
        {"onto the level above", &model, {first}},
        {"onto the level above in another document", &other, {otherFirst}},
        {"onto two levels at once", &model, {first, second}},
    };
    for (const auto& [what, pTarget, levelIds] : cases)
    {
        const std::size_t wallCount = pTarget->Ids(BuiltIn::BICU_STRUCTURE_WALL).size();
        ASSERT_THAT(example::Paste(*pTarget, levelIds, insertPoint), Not(IsEmpty())) << what;

        const ElementIds wallIds = pTarget->Ids(BuiltIn::BICU_STRUCTURE_WALL);
        const ElementIds windowIds = pTarget->Ids(BuiltIn::BICU_NEW_WINDOW);
        ASSERT_EQ(wallIds.size(), wallCount + levelIds.size()) << what;
        for (std::size_t i = 0; i < levelIds.size(); ++i)
        {
            const ElementId copy = wallIds[wallCount + i];
            const ElementData& copied = pTarget->Data(copy);
            const double base = 3000.0 * static_cast<double>(i + 1);
            EXPECT_THAT(*copied.AsCurve(), Runs({11000, 0, base}, {15000, 0, base})) << what;
            EXPECT_EQ(copied.base.id, levelIds[i]) << what;
            EXPECT_EQ(PlateOf(*pTarget, copy), ElementId()) << what;
            EXPECT_NEAR(copied.SolidHeight(), 3500, EXACT) << what;
            const ElementData& copiedWindow = pTarget->Data(windowIds[windowIds.size() - levelIds.size() + i]);
            EXPECT_EQ(copiedWindow.hostId, copy) << what;
            EXPECT_THAT(copiedWindow.Anchor(), IsAt({13000, 0, base + 2000})) << what;
        }
        EXPECT_THAT(clipBoard.GetLastErrorMessage(), IsEmpty()) << what;
    }

    // In an elevation, the insert point gives the height.
    const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"粘贴", true);
    ElementIds newIds;
    ASSERT_TRUE(clipBoard.PasteElevationView(model.Doc(), model.Elevation(),
                                             clipBoard.GetMinPt() + Vector3d{20000, 0, 3000}, newIds));
    opTransaction->Commit();
    ExpectCopy(model, BuiltIn::BICU_STRUCTURE_WALL, {21000, 0, 3000}, 3500, "in an elevation");

    EXPECT_EQ(PlateOf(model, wall), slab);
    EXPECT_NEAR(model.Data(wall).SolidHeight(), 3800, EXACT);
}

TEST_F(PasteAttached, ASetterThatEndsTheAttachmentLetsTheOpeningsHoldTheTopUpUnlessNoSolidWouldBeLeft)
{
    const auto planes = [&] { return model.Doc()->GetElement(wall)->GetPosition()->GetAssociatedPlane(); };
    const struct
    {
        const char* what;
        std::function<void()> change;
        double base;
        double top;
        bool isAttached;
    } cases[] = {
        // The window's head goes up to 4000, above the underside of the slab.
        {"a base raised by 500", [&] { planes()->SetBaseOffset(500); }, 500, 4000, false},
        {"a base lowered by 200", [&] { planes()->SetBaseOffset(-200); }, -200, 3800, true},
        // The wall's own top is on that level, and the top that it has would be below the window's head.
        {"a base put on the level at 3000", [&] { planes()->SetBasePlaneId(first); }, 0, 3800, true},
    };
    for (const auto& [what, change, base, top, isAttached] : cases)
    {
        const auto before = model.TakeSnapshot();
        Edit(change);
        const ElementData& changed = model.Data(wall);
        EXPECT_NEAR(changed.Anchor().z, base, EXACT) << what;
        EXPECT_NEAR(changed.Anchor().z + changed.SolidHeight(), top, EXACT) << what;
        EXPECT_EQ(PlateOf(model, wall), isAttached ? slab : ElementId()) << what;
        EXPECT_NEAR(model.Data(window).Anchor().z - changed.Anchor().z, 2000, EXACT) << what;
        if (!(model.TakeSnapshot() == before))
            host.Undo();
    }
}

TEST_F(PasteAttached, OtherAttachedWallsAndAColumnLeaveTheirPlatesOnTheLevelAbove)
{
    // Each stands on the ground by a plate of its own, 20000 east of the one before, and is attached to it. A wall's
    // top is tied to the level at 3000, so that on that level its own top is at 6000.
    const struct
    {
        const char* what;
        std::function<ElementIds(double x)> build;
        kort::UniIdentity category;
        double height;
    } cases[] = {
        // The door's head is at 2100, above the wall's own top, 1000 below the level.
        {"a wall with a door",
         [&](double x) {
             model.AddSlab(Plate(x, x + 6000));
             const ElementId id = model.AddWall({x + 1000, 0}, {x + 5000, 0});
             model.Change(id, [](ElementData& data) { data.Get<Top>()->offset = -1000; });
             const ElementId door = model.AddDoor(id, 2000);
             Attach({id}, {x + 3000, 500, 3800});
             return ElementIds{id, door};
         },
         BuiltIn::BICU_STRUCTURE_WALL, 2100},
        {"a column",
         [&](double x) {
             model.AddSlab(Plate(x, x + 6000));
             const ElementId id = model.AddColumn({x + 3000, 0});
             Attach({id}, {x + 3000, 500, 3800});
             return ElementIds{id};
         },
         BuiltIn::BICU_STRUCTURE_COLUMN, 3000},
        {"a wall under a roof",
         [&](double x) {
             const ElementId roof = model.AddRoof(Plate(x, x + 6000));
             const ElementId id = model.AddWall({x + 1000, 0}, {x + 5000, 0});
             const ElementId opening = model.AddOpening(id, 2000, headless::WindowFamily(), 2000);
             Attach({id}, {x + 3000, 500, 3800});
             EXPECT_EQ(PlateOf(model, id), roof);
             return ElementIds{id, opening};
         },
         BuiltIn::BICU_STRUCTURE_WALL, 3500},
        {"a wall up to the top of a slab",
         [&](double x) {
             model.AddSlab(Plate(x, x + 6000));
             const ElementId id = model.AddWall({x + 1000, 0}, {x + 5000, 0});
             const ElementId opening = model.AddOpening(id, 2000, headless::WindowFamily(), 2000);
             Attach({id}, {x + 3000, 500, 4000}, vy::AttachedSurface::Top);
             EXPECT_NEAR(model.Data(id).SolidHeight(), 4000, EXACT);
             return ElementIds{id, opening};
         },
         BuiltIn::BICU_STRUCTURE_WALL, 3500},
        {"a pinned wall",
         [&](double x) {
             model.AddSlab(Plate(x, x + 6000));
             const ElementId id = model.AddWall({x + 1000, 0}, {x + 5000, 0});
             const ElementId opening = model.AddOpening(id, 2000, headless::WindowFamily(), 2000);
             Attach({id}, {x + 3000, 500, 3800});
             model.Set(id, Trait::Pinned);
             return ElementIds{id, opening};
         },
         BuiltIn::BICU_STRUCTURE_WALL, 3500},
    };
    double x = 20000;
    for (const auto& [what, build, category, height] : cases)
    {
        const ElementIds ids = build(x);
        ASSERT_NE(PlateOf(model, ids[0]), ElementId()) << what;
        Copy(ids);

        ASSERT_THAT(example::Paste(model, {first}, clipBoard.GetMinPt() + Vector3d{0, 10000, 0}), Not(IsEmpty()))
            << what;

        const double along = category == BuiltIn::BICU_STRUCTURE_WALL ? 1000 : 3000;
        ExpectCopy(model, category, {x + along, 10000, 3000}, height, what);
        EXPECT_THAT(clipBoard.GetLastErrorMessage(), IsEmpty()) << what;
        x += 20000;
    }
}

} // namespace
