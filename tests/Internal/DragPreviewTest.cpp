/*
 * Drags grips and whole elements through two preview creators and compares the curves that come
 * back. The number of grips decides what a grip's preview shows: with one a moved copy, with two a
 * line from the fixed end, with three an arc, with more nothing. A drag counts by the offset
 * between its two points, not by where it began.
 */
#include "DragPreview/VyPreivewElementCreator.h"
#include "Support/Shapes.h"

namespace
{

struct DragPreview : EditTest
{
    std::vector<Curve> DragGrip(ElementId masterId, int index, const Vector3d& from, const Vector3d& to)
    {
        const auto* pGrip =
            kort::quick_cast<kort::IElementShapeHandle>(model.Doc()->GetElement(model.AddGrip(masterId, index)));
        const auto opShape = vy::VyDefaultDragPreivewElementCreator().CreatePreviewElement(
            model.Doc(), host.CurrentView(), pGrip, from, to);
        // No preview is a valid answer, so the layer is checked only when there is a shape.
        EXPECT_TRUE(!opShape || opShape->GetRenderLayer() == kort::RenderLayer::Drag);
        return CurvesIn(opShape.get());
    }
};

TEST_F(DragPreview, OfOneGripIsAMovedCopy)
{
    const ElementId column = model.AddColumn({1000, 1000});
    const std::vector<Curve> edges = CurvesIn(model.Doc()->Find(column)->Shape());
    ASSERT_THAT(edges, Not(IsEmpty()));
    std::vector<Matcher<const Curve&>> moved;
    for (const Curve& edge : edges)
        moved.push_back(Runs(edge.Start() + Vector3d{500, -200}, edge.End() + Vector3d{500, -200}));

    EXPECT_THAT(DragGrip(column, 0, {1000, 1000}, {1500, 800}), ElementsAreArray(moved));
    EXPECT_EQ(CurvesIn(model.Doc()->Find(column)->Shape()), edges);

    // Without a position, and with a shape in one view only.
    const ElementId assembly = model.AddAssembly({model.AddLine({0, 0}, {900, 0})});
    model.Change(assembly, [&](ElementData& data) { data.viewId = model.Plan(); });
    EXPECT_THAT(DragGrip(assembly, 0, {0, 0}, {0, 300}), ElementsAre(Runs({0, 300}, {900, 300})));
}

TEST_F(DragPreview, OfTwoGripsRunsFromTheFixedEnd)
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});

    // The offset is (0, 500), so the start goes from (0, 0) to (0, 500) although the drag began
    // beside the grip.
    EXPECT_THAT(DragGrip(wall, 0, {10, 10}, {10, 510}), ElementsAre(Runs({6000, 0}, {0, 500})));
    EXPECT_THAT(DragGrip(wall, 1, {10, 10}, {10, 510}), ElementsAre(Runs({0, 0}, {6000, 500})));
    // The dragged end lands on the fixed one, and a line without length gives a warning instead of
    // a preview.
    EXPECT_THAT(DragGrip(wall, 1, {6000, 0}, {0, 0}), IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"无效的opLine指针"));
}

TEST_F(DragPreview, OfThreeGripsSlidesAnEndOrBendsTheArc)
{
    const ElementId arc = model.AddLine(Arc({1000, 0}, {0, 1000}, {-1000, 0}));

    // The end takes only the direction of the target: at 60 degrees it stays on the radius of
    // 1000, and the middle goes halfway towards the other end at 180, to 120.
    EXPECT_THAT(DragGrip(arc, 0, {1000, 0}, Polar(3000, 60)),
                ElementsAre(Bends(Polar(1000, 60), Polar(1000, 120), {-1000, 0})));
    EXPECT_THAT(DragGrip(arc, 1, {-1000, 0}, Polar(500, 120)),
                ElementsAre(Bends({1000, 0}, Polar(1000, 60), Polar(1000, 120))));
    // The middle grip moves by -600 to (0, 400), and the arc is laid anew through the three
    // points.
    EXPECT_THAT(DragGrip(arc, 2, {0, 1010}, {0, 410}), ElementsAre(Bends({1000, 0}, {0, 400}, {-1000, 0})));
    // At (0, 0) the middle lies on the straight line between the ends, and no arc passes through
    // three such points.
    EXPECT_THAT(DragGrip(arc, 2, {0, 1000}, {0, 0}), IsEmpty());
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"无效的opArc3d指针"));
}

TEST_F(DragPreview, OfMoreGripsIsEmpty)
{
    EXPECT_THAT(DragGrip(model.AddSlab({{0, 0}, {900, 0}, {900, 900}, {0, 900}}), 0, {0, 0}, {50, 50}), IsEmpty());
}

TEST_F(DragPreview, FromTheElementItselfHasTheTemporaryStyle)
{
    const auto drag = [&](ElementId id) {
        return vy::VyPreivewElementCreator().CreatePreviewElement(model.Doc(), host.CurrentView(), id, {10, 10},
                                                                  {10, 510});
    };
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const auto opMoved = drag(wall);

    ASSERT_THAT(CurvesIn(opMoved.get()), Contains(Runs({0, 500}, {6000, 500})));
    EXPECT_EQ(*model.Data(opMoved->GetGraphicsStyleId()).pCategory, BuiltIn::BICU_TEMP_STYLE);
    EXPECT_FALSE(opMoved->IsPickable());
    // Given the id of a grip, this creator shows the line that the grip would give, not a moved
    // wall.
    EXPECT_THAT(CurvesIn(drag(model.AddGrip(wall, 1)).get()), ElementsAre(Runs({0, 0}, {6000, 500})));
    // A line has no preview and causes no warning; the single warning below belongs to the invalid
    // id.
    EXPECT_FALSE(drag(model.AddLine({0, 0}, {0, 900})));
    EXPECT_FALSE(drag(ElementId::InvalidID));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pElement为空"));
}

} // namespace
