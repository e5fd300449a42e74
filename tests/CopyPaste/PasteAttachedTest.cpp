#include "VyCommonEdit/ActionAttachToPlate.h"
#include "VyCommonEdit/ClipBoard.h"

#include "Setup/Commands.h"
#include "Support/Fixture.h"

namespace
{

using headless::Top;

/// Levels at 3000, 6000 and 9000. Over the ground a slab whose top is at 4000, and a wall of 3000 attached to its
/// underside at 3800, with a window whose head is at 3500, higher than the wall would be by itself.
class PasteAttached : public EditTest
{
protected:
    PasteAttached()
    {
        clipBoard.SetErrorMessage({});
        host.SwitchView(model, model.AddView(kort::ModelViewType::Plan, first));
        Attach({wall}, {3000, 500, 3800});
    }

    void Attach(const ElementIds& ids, const Vector3d& click)
    {
        host.Select(ids);
        host.Start<vy::ActionAttachToPlate>();
        host.Click(click);
    }

    void Copy(const ElementIds& ids) { ASSERT_TRUE(clipBoard.Copy(model.Doc(), model.Plan(), ids)); }

    ElementId PlateOf(const Model& owner, ElementId id) const { return owner.Data(id).Get<Top>()->plateId; }

    vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    ElementId first = model.AddLevel(3000);
    ElementId second = model.AddLevel(6000);
    ElementId third = model.AddLevel(9000);
    ElementId slab = model.AddSlab({{0, -1000, 4000}, {6000, -1000, 4000}, {6000, 1000, 4000}, {0, 1000, 4000}});
    ElementId wall = model.AddWall({1000, 0}, {5000, 0});
    ElementId window = model.AddOpening(wall, 2000, headless::WindowFamily(), 2000);
};

TEST_F(PasteAttached, AWallWithAHighWindowLeavesItsPlateAndIsAsHighAsTheWindowOnTheLevelAbove)
{
    ASSERT_EQ(PlateOf(model, wall), slab);
    ASSERT_NEAR(model.Data(wall).SolidHeight(), 3800, EXACT);
    Copy({wall, window});
    Model other;
    const ElementId otherFirst = other.AddLevel(3000);
    other.AddLevel(6000);
    const Vector3d insertPoint = clipBoard.GetMinPt() + Vector3d{10000, 0, 0};

    for (const auto& [pTarget, levelId] : {std::pair{&model, first}, std::pair{&other, otherFirst}})
    {
        const ElementIds newIds = example::Paste(*pTarget, {levelId}, insertPoint);

        ASSERT_THAT(newIds, Not(IsEmpty()));
        const ElementId copy = pTarget->Ids(BuiltIn::BICU_STRUCTURE_WALL).back();
        const ElementData& copied = pTarget->Data(copy);
        // Its own top is at 6000, but the window's head at 6500 holds it up.
        EXPECT_THAT(*copied.AsCurve(), Runs({11000, 0, 3000}, {15000, 0, 3000}));
        EXPECT_EQ(copied.base.id, levelId);
        EXPECT_EQ(PlateOf(*pTarget, copy), ElementId());
        EXPECT_NEAR(copied.SolidHeight(), 3500, EXACT);
        const ElementData& copiedWindow = pTarget->Data(pTarget->Ids(BuiltIn::BICU_NEW_WINDOW).back());
        EXPECT_EQ(copiedWindow.hostId, copy);
        EXPECT_THAT(copiedWindow.Anchor(), IsAt({13000, 0, 5000}));
        EXPECT_THAT(clipBoard.GetLastErrorMessage(), IsEmpty());
    }
    EXPECT_EQ(PlateOf(model, wall), slab);
    EXPECT_NEAR(model.Data(wall).SolidHeight(), 3800, EXACT);
}

} // namespace
