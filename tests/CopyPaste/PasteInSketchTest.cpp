#include "VyCommonEdit/ClipBoard.h"

#include "Setup/Commands.h"
#include "Support/Fixture.h"

namespace
{

using PasteInSketch = EditTest;

/// Opens a sketch on a new reference plane through the origin, with that normal.
ElementId EnterSketch(Model& owner, const Vector3d& origin, const Vector3d& normal)
{
    const ElementId planeId = owner.AddReferencePlane(origin, origin + Vector3d{1000, 0}, normal);
    owner.Doc()->EditModes().clear();
    owner.Doc()->EditModes().push_back(MakeOwner<headless::EditMode>(*owner.Doc(), L"草图", L"楼板", planeId));
    return planeId;
}

TEST_F(PasteInSketch, MeasuresWhatItPastedInThePlaneOfTheSketch)
{
    // The sketch's own axes: X along the world's X, and Y along the world's Y or, in an upright sketch facing south,
    // along the world's Z. The line from (0, 0) to (1000, 500) in the plan's sketch lands at the insert point with
    // its start, and spans 1000 by 500 in the target sketch.
    const struct
    {
        const char* name;
        Vector3d origin;
        Vector3d normal;
        Vector3d localY;
        Vector3d minPoint;
        std::vector<Vector3d> corners;
    } cases[] = {
        {"level",
         {0, 0, 3000},
         Vector3d::UnitZ,
         Vector3d::UnitY,
         {5000, 700, 3000},
         {{5000, 700}, {5000, 1200}, {6000, 700}, {6000, 1200}}},
        {"upright",
         {0, 2000, 0},
         -Vector3d::UnitY,
         Vector3d::UnitZ,
         {5000, 2000, 0},
         {{5000, 0}, {5000, 500}, {6000, 0}, {6000, 500}}},
    };
    Model other;
    vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        for (Model* pTarget : {&model, &other})
        {
            const ElementId oldPlaneId = EnterSketch(model, {}, Vector3d::UnitZ);
            ASSERT_TRUE(clipBoard.Copy(
                model.Doc(), model.Plan(),
                {model.Add({.kind = Kind::ModelLine, .location = Line({0, 0}, {1000, 500}), .base = {oldPlaneId}})}));
            EnterSketch(*pTarget, test.origin, test.normal);
            ASSERT_THAT(example::Paste(*pTarget, {ElementId()}, {5000, 700}), SizeIs(1));

            const kort::Coordinate3d& local = clipBoard.GetLocalCoordinate();
            EXPECT_THAT(local.GetOrigin(), IsAt(test.origin));
            EXPECT_THAT(local.GetDirX(), IsAt(Vector3d::UnitX));
            EXPECT_THAT(local.GetDirY(), IsAt(test.localY));
            const std::vector<Vector3d>& corners = clipBoard.GetCorners();
            ASSERT_THAT(corners, SizeIs(test.corners.size()));
            for (std::size_t i = 0; i < corners.size(); ++i)
                EXPECT_THAT(corners[i], IsAt(test.corners[i])) << i;
            EXPECT_THAT(clipBoard.GetMinPt(), IsAt(test.minPoint));
            EXPECT_THAT(clipBoard.GetInsertPt(), IsAt(test.minPoint));
        }
    }
}

} // namespace
