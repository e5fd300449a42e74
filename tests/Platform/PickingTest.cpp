#include "Support/Fixture.h"
#include "kort/PickActions.h"

namespace
{

/// Takes edges or whole elements, of all nodes or of none.
struct Filter : kort::IPickFilter
{
    Filter(bool edges, bool allows) : takesEdges(edges), allowsNodes(allows) {}

    bool AllowElement(ElementId) const override { return true; }
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference&) const override { return allowsNodes; }
    bool SetPickTargetOption(kort::IPickTarget* pTarget) override
    {
        takesEdges ? pTarget->EnableEdge() : pTarget->EnableElement();
        return true;
    }

    bool takesEdges;
    bool allowsNodes;
};

struct Picking : EditTest
{
    /// In the order in which Tab reaches them.
    ElementIds CandidatesAt(const Vector3d& point)
    {
        host.Start(kort::IPickNodeReferenceAction::Create({.pIsPickEnded = &isPickEnded}, nullptr, {}));
        host.Move(point);
        ElementIds ids;
        for (const kort::IPickCandidates* pAll = kort::IPickCandidates::Get(); std::ssize(ids) < pAll->GetCount();
             host.Press(Keys::Tab))
            ids.push_back(pAll->GetCurrentPick()->GetNodeReferences().front()->GetElementId());
        return ids;
    }

    Vector3d SnapAt(const Vector3d& cursor, kort::IPickFilter* pFilter = nullptr)
    {
        Vector3d point;
        auto opPick = kort::IPickPointAction::Create(
            {.pPoint = &point, .pIsPickEnded = &isPickEnded, .snapPlaneType = kort::SnapPlaneType::Free}, {},
            kort::PickFinishedMode::OnButtonDown);
        opPick->SetSnapContext({.wpFilter = pFilter});
        host.Start(std::move(opPick));
        host.Click(cursor);
        return point;
    }

    bool isPickEnded = false;
};

TEST_F(Picking, WhatIsSeenComesFirstExceptInPlan)
{
    const ElementId line = model.AddLine({2000, 1500}, {4000, 1500});
    const ElementId back = model.AddWall({0, 1000}, {6000, 1000});
    const ElementId front = model.AddWall({0, 0}, {6000, 0});
    const ElementId slab = model.AddSlab({{2000, -50, 3200}, {4000, -50, 3200}, {4000, 50, 3200}, {2000, 50, 3200}});
    EXPECT_THAT(CandidatesAt({3000, 0}), ElementsAre(front, slab));

    host.SwitchView(model, model.Elevation());
    EXPECT_THAT(CandidatesAt({3000, 0, 10}), ElementsAre(front, back, line));

    // The line's end lies straight behind this point.
    host.SwitchView(model, model.ThreeD());
    const Vector3d onFront{2400, -100, 1600};
    EXPECT_THAT(CandidatesAt(onFront), ElementsAre(front, back, line));
    EXPECT_THAT(SnapAt(onFront), IsAt(onFront));
    EXPECT_THAT(SnapAt({5990, -100, 2990}), IsAt({6000, -100, 3000}));
}

TEST_F(Picking, ASnapTakesOnlyWhatItsFilterWouldLetAPickTake)
{
    model.AddLine({0, 10}, {6000, 10});
    model.AddWall({0, 140}, {6000, 140});
    for (const auto& [takesEdges, allowsNodes, y] :
         {std::tuple(false, true, 10.0), {true, true, 40}, {false, false, 0}, {true, false, 0}})
    {
        Filter filter(takesEdges, allowsNodes);
        EXPECT_THAT(SnapAt({1000, 0}, &filter), IsAt({1000, y}));
    }
}

} // namespace
