#include "OffsetFixture.h"

namespace
{

struct OffsetOnPlanes : OffsetTest
{
    /// A beam that stands on a reference plane drawn away from it, or a trench that the plane hosts, along the X axis
    /// 6000 north and 2500 high.
    ElementId AddOnPlane(bool isTrench, const Vector3d& drawnAt, const Vector3d& normal)
    {
        const ElementId plane = model.AddReferencePlane(drawnAt, drawnAt + Vector3d{6000, 0}, normal);
        if (isTrench)
            return model.AddTrench(plane, {0, 6000, 2500}, {6000, 6000, 2500});
        const ElementId beam = model.AddBeam({0, 6000, 2500}, {6000, 6000, 2500});
        model.Change(beam, [&](ElementData& data) { data.base = {plane, 2500}; });
        return beam;
    }

    static Matcher<const Curve&> MovedBy(const Vector3d& shift)
    {
        return Runs(Vector3d{0, 6000, 2500} + shift, Vector3d{6000, 6000, 2500} + shift);
    }
};

TEST_F(OffsetOnPlanes, GoesAcrossTheReferencePlaneOfTheElementToWhereTheUserSeesTheCursor)
{
    // The sloped plane rises northwards at 45° from the ground at y = 3500, through the element. 500 up its slope is
    // 353.55 north and as much higher; a way of 700 north in the plan is 700 north and 700 higher on it.
    const double UP = 500 / std::sqrt(2.0);
    const struct
    {
        const char* name;
        Vector3d drawnAt;
        Vector3d normal;
        Vector3d north;
        Vector3d south;
        Vector3d byTwoPoints;
    } cases[] = {
        {"level", {0, 0, 2500}, Vector3d::UnitZ, {0, 500}, {0, -500}, {0, 700}},
        {"sloped", {0, 3500, 0}, {0, -1, 1}, {0, UP, UP}, {0, -UP, -UP}, {0, 700, 700}},
    };
    for (const auto& test : cases)
        for (const bool isTrench : {false, true})
        {
            SCOPED_TRACE(test.name);
            SCOPED_TRACE(isTrench ? "trench" : "beam");
            const ElementId id = AddOnPlane(isTrench, test.drawnAt, test.normal);
            const auto before = model.TakeSnapshot();
            for (const auto& [cursor, shift] :
                 {std::pair{Vector3d{1000, 6020}, test.north}, {{1000, 5980}, test.south}})
            {
                Start(L"500", Mode::Move);
                EXPECT_THAT(HoverAndClick(cursor), ElementsAre(MovedBy(shift)));
                EXPECT_THAT(CurveOf(id), MovedBy(shift));
                ExpectOneUndoStep(L"偏移", before);
            }

            Start(L"1", Mode::Move);
            host.CheckInPanel(FIXED_VALUE, false);
            host.Click({1000, 6020});
            host.Click({3000, 7000});
            host.Move({2000, 7700});
            EXPECT_THAT(host.Preview(), ElementsAre(MovedBy(test.byTwoPoints)));
            host.Click({2000, 7700});
            EXPECT_THAT(CurveOf(id), MovedBy(test.byTwoPoints));
            ExpectOneUndoStep(L"偏移", before);
            host.Press(Keys::Escape);
            Edit([&] { model.Doc()->DeleteElement(id); });
        }
}

} // namespace
