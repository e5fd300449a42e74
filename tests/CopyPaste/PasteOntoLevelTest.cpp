#include "VyCommonEdit/ClipBoard.h"

#include "Setup/Commands.h"
#include "Support/Fixture.h"
#include "headless/Foundation/Identities.h"
#include "kort/Parameters.h"

namespace
{

/// A view, a surface division and an imported drawing, copied from the plan of the ground level.
class PasteOntoLevel : public EditTest
{
protected:
    PasteOntoLevel()
    {
        vy::ClipBoard::Get()->SetErrorMessage({});
        model.AddLevel(6000);
        model.Change(division, [](ElementData& data) { data.base = {}; });
        model.SetParameter(drawing, STOREY, model.Ground());
        EXPECT_TRUE(vy::ClipBoard::Get()->Copy(model.Doc(), model.Plan(), {view, division, drawing}));
    }

    static ElementId StoreyOf(const Model& owner, ElementId id)
    {
        const auto opStorey = owner.Doc()->GetElement(id)->GetParameters()->GetParameter(STOREY);
        return opStorey ? opStorey->GetValueAsElementId() : ElementId();
    }

    inline static const kort::UniIdentity& STOREY = kort::GetParamDef_BuildingStoreyBuiltInParameter().GetUid();

    ElementId upper = model.AddLevel(3000);
    ElementId view = model.AddView(kort::ModelViewType::Plan, model.Ground());
    /// On no level, 500 above the ground.
    ElementId division = model.Add({.kind = Kind::SurfaceDivision,
                                    .pCategory = headless::Intern(Tarvik::BICU_SURFACE_DIVISION),
                                    .location = Line({0, 0, 500}, {2000, 0, 500})});
    ElementId drawing =
        model.Add({.kind = Kind::ImportedCad, .location = Line({0, 1000}, {2000, 1000}), .base = {model.Ground(), 0}});
};

TEST_F(PasteOntoLevel, TakesAViewASurfaceDivisionAndADrawingUpToTheLevel)
{
    // The box of what was copied starts at the ground, so each copy rises by 3000 and goes 10000 east.
    const ElementIds newIds = example::Paste(model, {upper}, vy::ClipBoard::Get()->GetMinPt() + Vector3d{10000, 0, 0});

    ASSERT_THAT(newIds, SizeIs(3));
    EXPECT_EQ(model.Data(newIds[0]).base.id, upper);
    const ElementData& copiedDivision = model.Data(newIds[1]);
    EXPECT_THAT(*copiedDivision.AsCurve(), Runs({10000, 0, 3500}, {12000, 0, 3500}));
    EXPECT_EQ(copiedDivision.base.id, upper);
    EXPECT_EQ(copiedDivision.storeyId, upper);
    EXPECT_THAT(*model.Data(newIds[2]).AsCurve(), Runs({10000, 1000, 3000}, {12000, 1000, 3000}));
    EXPECT_EQ(StoreyOf(model, newIds[2]), upper);
    EXPECT_EQ(StoreyOf(model, drawing), model.Ground());
    EXPECT_EQ(model.Data(view).base.id, model.Ground());
}

TEST_F(PasteOntoLevel, TakesADrawingUpToTheLevelOfAnotherDocumentAndASurfaceDivisionAsItWas)
{
    Model other;
    const ElementId otherUpper = other.AddLevel(3000);
    const ElementIds newIds =
        example::Paste(other, {otherUpper}, vy::ClipBoard::Get()->GetMinPt() + Vector3d{10000, 0, 0});

    ASSERT_THAT(newIds, SizeIs(3));
    // Between documents a surface division is not fitted to the levels, and is only moved in plan.
    EXPECT_THAT(*other.Data(newIds[1]).AsCurve(), Runs({10000, 0, 500}, {12000, 0, 500}));
    EXPECT_THAT(*other.Data(newIds[2]).AsCurve(), Runs({10000, 1000, 3000}, {12000, 1000, 3000}));
    EXPECT_EQ(StoreyOf(other, newIds[2]), otherUpper);
}

} // namespace
