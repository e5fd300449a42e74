#include "OffsetFixture.h"
#include "headless/Edits/OffsetManager.h"
#include "kort/Curves.h"

namespace
{

/// A host's own manager, which answers for one wall with its axis and a second curve, in a given order, and leaves
/// every other element to the platform's.
class TwoCurvesManager final : public kort::ICommonEditOffsetManager, public kort::IElementOffsetHandler
{
public:
    TwoCurvesManager(ElementId wallId, std::vector<Curve> curves) : m_wallId(wallId), m_curves(std::move(curves))
    {
        headless::UseOffsetManager(this);
    }
    TwoCurvesManager(const TwoCurvesManager&) = delete;
    ~TwoCurvesManager() override { headless::UseOffsetManager(nullptr); }

    const kort::IElementOffsetHandler* GetOffsetHandler(const kort::IElement* pElement) const override
    {
        return pElement && pElement->GetId() == m_wallId ? this : m_platforms.GetOffsetHandler(pElement);
    }

    bool CanBeOffset(const kort::IElement* pElement, std::wstring* pMessage) const override
    {
        return Platforms(pElement).CanBeOffset(pElement, pMessage);
    }
    /// Its second curve makes no run with its neighbours.
    bool CanOffsetConnected(const kort::IElement*) const override { return false; }
    kort::Curves3d GetCurves(const kort::IElement*, const kort::IPlane&) const override
    {
        kort::Curves3d curves;
        for (const Curve& curve : m_curves)
            curves.push_back(kort::ILine3d::Create(curve.Start(), curve.End()));
        return curves;
    }
    ElementIds GetCandidateIds(const kort::IElement*) const override { return {}; }

private:
    const kort::IElementOffsetHandler& Platforms(const kort::IElement* pElement) const
    {
        return *m_platforms.GetOffsetHandler(pElement);
    }

    const kort::ICommonEditOffsetManager& m_platforms = *kort::ICommonEditOffsetManager::Get();
    ElementId m_wallId;
    std::vector<Curve> m_curves;
};

using OffsetByHostsManager = OffsetTest;

TEST_F(OffsetByHostsManager, AJoinedWallMovesFromItsCurveNearestTheCursorWhicheverComesFirst)
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId neighbour = model.AddWall({6000, 0}, {6000, 4000});
    const auto before = model.TakeSnapshot();
    const Curve axis = Line({0, 0}, {6000, 0});
    const Curve far = Line({0, 2000}, {6000, 2000});

    // A cursor 60 north of the axis is 1940 south of the far curve: the wall goes 500 north, which only its axis can
    // tell. From 60 south the far curve is 2060 away, and the wall goes 500 south.
    const struct
    {
        const char* name;
        std::vector<Curve> curves;
        Vector3d cursor;
        double y;
    } cases[] = {
        {"axis first", {axis, far}, {3000, 60}, 500},
        {"axis last", {far, axis}, {3000, 60}, 500},
        {"axis first, south", {axis, far}, {3000, -60}, -500},
        {"axis last, south", {far, axis}, {3000, -60}, -500},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        const TwoCurvesManager manager(wall, test.curves);
        Start(L"500", Mode::Move);
        host.Click(test.cursor);
        EXPECT_THAT(CurveOf(wall), Runs({0, test.y}, {6000, test.y}));
        EXPECT_THAT(CurveOf(neighbour), Runs({6000, test.y}, {6000, 4000}));
        EXPECT_THAT(model.Ids(Kind::Join), SizeIs(1));
        ExpectOneUndoStep(L"偏移", before);
    }
}

} // namespace
