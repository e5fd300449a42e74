/*
 * Checks what happens to an element placed on a reference plane when that plane is edited. One
 * edit offsets the whole plane, the other drags one end of its line; each is run in a transaction,
 * compared with the expected curves, and undone so that the next starts from the same model.
 */
#include "Support/Fixture.h"
#include "kort/Curves.h"
#include "kort/ElementPosition.h"
#include "kort/ModelView.h"
#include "kort/OffsetUtils.h"
#include "kort/UiView.h"

namespace
{

using Placing = EditTest;

TEST_F(Placing, WhatAPlaneCarriesGoesAlongWhenThePlaneMovesWholeAndElseKeepsItsPlace)
{
    // A level reference plane 1000 high, drawn along the X axis, and a trench on it 2000 north of that line.
    const ElementId plane = model.AddReferencePlane({0, 0, 1000}, {6000, 0, 1000}, Vector3d::UnitZ);
    const ElementId trench = model.AddTrench(plane, {0, 2000, 1000}, {2000, 2000, 1000});
    const ElementId startGrip = model.AddGrip(plane, 0);
    const auto before = model.TakeSnapshot();

    const auto offsetNorth = [&] {
        kort::Curves3d parallels;
        // The parallel is handed over ready made, 500 north of the plane's line; the offset puts
        // the plane there.
        parallels.push_back(kort::ILine3d::Create({0, 500, 1000}, {6000, 500, 1000}));
        kort::OffsetCurves curves;
        curves.emplace_back(plane, std::move(parallels));
        ElementIds changedIds;
        ASSERT_TRUE(kort::OffsetUtils::OffsetElements(model.Doc(), *host.CurrentView()->GetModelView()->GetWorkPlane(),
                                                      false, curves, changedIds));
    };
    const auto dragStartNorth = [&] {
        // Grip 0 is the start of the line, so the end at (6000, 0) stays and the line turns.
        const auto opContext = kort::IElementMoveContext::CreateElementMoveContext(model.Doc(), startGrip, {0, 500});
        ASSERT_TRUE(model.Doc()->GetElement(startGrip)->GetTransformationComponent()->Move(*opContext));
    };
    const struct
    {
        const char* what;
        std::function<void()> edit;
        Vector3d planeStart, planeEnd, trenchShift;
    } cases[] = {
        {"an offset, which moves the plane whole", offsetNorth, {0, 500, 1000}, {6000, 500, 1000}, {0, 500}},
        {"a drag of its start, which turns the line that draws it",
         dragStartNorth,
         {0, 500, 1000},
         {6000, 0, 1000},
         {}},
    };
    for (const auto& [what, edit, planeStart, planeEnd, trenchShift] : cases)
    {
        Edit(edit);
        EXPECT_THAT(CurveOf(plane), Runs(planeStart, planeEnd)) << what;
        // The trench starts at y 2000. The offset carries it to 2500; the drag leaves it at 2000,
        // because the plane did not move as a whole.
        EXPECT_THAT(CurveOf(trench),
                    Runs(Vector3d{0, 2000, 1000} + trenchShift, Vector3d{2000, 2000, 1000} + trenchShift))
            << what;
        EXPECT_TRUE(host.Undo());
        ExpectUnchanged(before);
    }
}

} // namespace
