#include "Support/Fixture.h"
#include "kort/ElementPosition.h"

namespace
{

using Position = EditTest;

TEST_F(Position, TheTopOfAWallComesDownNoFurtherThanItsOpenings)
{
    // The wall stands on the ground, 3000 high and tied to no level above. The door is 2100 high.
    const ElementId below = model.AddLevel(-1000);
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId door = model.AddDoor(wall, 3000);
    const auto planes = [&] {
        return kort::quick_cast<kort::IPositionTwoAssociatedPlanes>(
            model.Doc()->GetElement(wall)->GetPosition()->GetAssociatedPlane());
    };
    const struct
    {
        const char* what;
        std::function<void()> change;
        double height;
    } cases[] = {
        {"an offset below the door", [&] { planes()->SetTopOffset(1000); }, 3000},
        // From the level at -1000, the offset of 3000 ends at 2000.
        {"a plane below the door", [&] { planes()->SetTopPlaneId(below); }, 3000},
        {"an offset at the door's top", [&] { planes()->SetTopOffset(2100); }, 2100},
        {"an offset above the door", [&] { planes()->SetTopOffset(2500); }, 2500},
    };
    const ElementData doorBefore = model.Data(door);
    for (const auto& [what, change, height] : cases)
    {
        Edit(change);
        EXPECT_NEAR(model.Data(wall).SolidHeight(), height, EXACT) << what;
        EXPECT_TRUE(model.Data(door) == doorBefore) << what;
        host.Undo();
    }
}

} // namespace
