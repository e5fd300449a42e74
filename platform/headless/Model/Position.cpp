#include "headless/Model/Position.h"

#include "headless/Geometry/CurveObjects.h"
#include "headless/Model/Attachment.h"
#include "headless/Model/Components.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Relations.h"

#include <optional>

using namespace kort;

namespace headless
{
namespace
{

Coordinate3d DrawingPlaneOf(const ElementData& data)
{
    return PlaneWithNormal(data.Anchor(), data.normal);
}

/// Where the element's solid ends above. For a wall or column, this does not depend on where its base is.
double TopOf(const ElementData& data)
{
    return data.Anchor().z + data.SolidHeight();
}

/// Whether a wall or column may take what `changed` gives it, with its base `rise` higher and its openings going along:
/// whether the top that regeneration then gives it leaves it a solid with its openings inside. A change may always
/// leave more room, so that one made in steps can pass through a state that is too tight already.
bool KeepsItsSolid(const Element& element, const ElementData& changed, double rise)
{
    if (!changed.Get<Top>())
        return true;
    const double top = RegeneratedTop(element, changed, rise);
    return AllowsTop(element, top, rise) ||
           top - LowestTop(element, rise) >= TopOf(element.Data()) - LowestTop(element);
}

/// A top that is tied to no plane stands on the base plane, and goes along with it.
void TieBase(ElementData& data, const PlaneTie& tie)
{
    data.base = tie;
    if (Top* pTop = data.Get<Top>(); pTop && !pTop->plane.id.IsValid())
        pTop->plane.height = tie.height;
}

class CurveGeometry final : public Component<IPositionCurve2d>
{
public:
    using Component::Component;

    OwnerPtr<ICurve2d> GetCurve() const override { return ToObject2d(*Data().AsCurve(), DrawingPlaneOf(Data())); }
};

template <class Interface>
class OnePlane : public Component<Interface>
{
public:
    using Component<Interface>::Component;

    Coordinate3d GetCoordinate() const override { return DrawingPlaneOf(this->Data()); }
    ElementId GetBasePlaneId() const override { return this->Data().base.id; }
    double GetBasePlaneHeight() const override { return this->Data().base.height; }
    double GetBaseOffset() const override { return this->Data().Anchor().z - GetBasePlaneHeight(); }
    void SetBasePlaneId(ElementId id) override { SetBasePlane(this->m_element, id); }
    void SetBaseOffset(double offset) override { headless::SetBaseOffset(this->m_element, offset); }
};

class BeamPlane final : public OnePlane<IPositionSingleAssociatedPlaneWithTwoOffsets>
{
public:
    using OnePlane::OnePlane;

    bool IsKeptLevel() const override { return Data().SolidHeight() > 0; }
};

class TwoPlanes final : public OnePlane<IPositionTwoAssociatedPlanes>
{
public:
    using OnePlane::OnePlane;

    ElementId GetTopPlaneId() const override { return Data().Get<Top>()->plane.id; }
    double GetTopPlaneHeight() const override { return Data().Get<Top>()->plane.height; }
    double GetTopOffset() const override { return Data().Get<Top>()->offset; }

    void SetTopPlaneId(ElementId id) override
    {
        const PlaneTie tie = TieTo(m_element.Doc(), id);
        ChangeTop([&](ElementData& data) {
            data.Get<Top>()->plane = {tie.id, tie.id.IsValid() ? tie.height : data.base.height};
        });
    }

    void SetTopOffset(double offset) override
    {
        ChangeTop([&](ElementData& data) { data.Get<Top>()->offset = offset; });
    }

private:
    /// A top may always go up. It may not come down past the head of an opening, which would then stand out of the
    /// wall, nor to its base.
    template <class Change>
    void ChangeTop(const Change& change)
    {
        ElementData data = Data();
        change(data);
        if (KeepsItsSolid(m_element, data, 0))
            m_element.Replace(std::move(data));
    }
};

class Position final : public Component<IElementPosition>
{
public:
    // Its parts live in it: every copy that is pasted asks for its position.
    explicit Position(Element& element) : Component(element)
    {
        if (Data().AsCurve())
            m_pGeometry = &m_curveGeometry.emplace(element);
        if (Data().Get<Top>())
            m_pPlane = &m_twoPlanes.emplace(element);
        else if (element.Is(Kind::Instance) && Data().AsCurve())
            m_pPlane = &m_beamPlane.emplace(element);
        else
            m_pPlane = &m_onePlane.emplace(element);
    }

    PositionKind GetPositionKind() const override
    {
        if (Data().AsCurve())
            return PositionKind::Curve;
        return Data().AsOutline() ? PositionKind::Outline : PositionKind::Point;
    }

    std::vector<Coordinate3d> GetLocationPoints() const override
    {
        std::vector<Coordinate3d> systems;
        for (const Vector3d& point : Data().Points())
            systems.emplace_back(point);
        return systems;
    }

    const IPositionGeometry* GetPositionGeometry() const override { return m_pGeometry; }
    IPositionAssociatedPlane* GetAssociatedPlane() const override
    {
        return Data().hostId.IsValid() ? nullptr : m_pPlane;
    }

    ElementId GetReferencePlaneId() const override
    {
        const Element* pPlane = m_element.Doc().Find(Data().base.id);
        return pPlane && pPlane->Is(Kind::ReferencePlane) ? pPlane->Id() : ElementId();
    }

    bool Translate(const Vector3d& vector) override
    {
        return TransformElements(m_element.Doc(), {m_element.Id()}, Translation(vector), nullptr);
    }

private:
    IPositionGeometry m_plainGeometry;
    std::optional<CurveGeometry> m_curveGeometry;
    const IPositionGeometry* m_pGeometry = &m_plainGeometry;
    std::optional<OnePlane<IPositionAssociatedPlane>> m_onePlane;
    std::optional<BeamPlane> m_beamPlane;
    std::optional<TwoPlanes> m_twoPlanes;
    IPositionAssociatedPlane* m_pPlane = nullptr;
};

} // namespace

OwnerPtr<IElementPosition> MakePosition(Element& element)
{
    Element& body = BodyOf(element);
    return body.Data().HasLocation() ? MakeOwner<Position>(body) : nullptr;
}

PlaneTie TieTo(const Document& document, ElementId planeId)
{
    const Element* pPlane = document.Find(planeId);
    if (pPlane && pPlane->Is(Kind::Level))
        return {planeId, pPlane->Data().base.height};
    if (pPlane && pPlane->Is(Kind::ReferencePlane))
        return {planeId, pPlane->Data().Anchor().z};
    return {};
}

void SetBasePlane(Element& element, ElementId planeId)
{
    const PlaneTie tie = TieTo(element.Doc(), planeId);
    const double rise = tie.height - element.Data().base.height;
    // Only a top can come too low; no other element is copied for the question.
    if (element.Data().Get<Top>())
    {
        ElementData tied = element.Data();
        TieBase(tied, tie);
        if (!KeepsItsSolid(element, tied, rise))
            return;
    }
    ShiftBase(element, rise);
    element.Edit([&](ElementData& data) { TieBase(data, tie); });
}

void SetBaseOffset(Element& element, double offset)
{
    const double rise = element.Data().base.height + offset - element.Data().Anchor().z;
    if (KeepsItsSolid(element, element.Data(), rise))
        ShiftBase(element, rise);
}

} // namespace headless

ElementId IElementPosition::GetAssociatedPlaneId(const IElement* pElement)
{
    if (!pElement)
        return ElementId::InvalidID;
    const IElement* pHost = pElement->GetDocument()->GetElement(pElement->GetHostElementId());
    return headless::Element::From(pHost ? pHost : pElement)->Data().base.id;
}
