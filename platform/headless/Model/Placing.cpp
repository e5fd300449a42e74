/*
 * Changes where elements are, either by a rigid matrix or by giving a host a new curve that its
 * hosted elements follow. Both ways work out and check all results first and edit only afterwards,
 * so a refusal leaves the document untouched. TransformElements collects with WithCarried,
 * computes with Images and writes with Apply; ChangeCurves asks CanTakeCurve and Following
 * instead. ShiftBase checks nothing, so its callers have to ask about the top beforehand.
 */
#include "headless/Model/Placing.h"

#include "headless/Foundation/Text.h"
#include "headless/Model/Components.h"
#include "headless/Model/Relations.h"

#include <algorithm>
#include <unordered_set>

using namespace kort;

namespace headless
{
namespace
{

constexpr const wchar_t* OFF_HOST_REASON = L"门窗洞口超出了所在墙的范围";
constexpr const wchar_t* OUT_OF_MODEL_REASON = L"图元超出了模型的范围";
/// How far a top must stand above its base for the element to keep a solid, with some room for rounding.
constexpr double SHORTEST_RISE = 2 * LENGTH_EPS;

bool IsUpright(const ElementData& data)
{
    // An element placed at a point counts as upright even without a solid, while one along a curve
    // or outline does so only when it has a solid height.
    return data.AsPlacement() || data.SolidHeight() > 0;
}

// Empty when a curve has no image or a placed origin would leave the model. A location that is no
// curve, placement or outline comes back unchanged. The length of a placement is kept, which suits
// rigid matrices only.
std::optional<Location> Transformed(const ElementData& data, const Matrix4d& matrix)
{
    if (const Curve* pCurve = data.AsCurve())
        return pCurve->Transformed(matrix);
    if (const Placement* pPlacement = data.AsPlacement())
    {
        const Placement image{matrix.MapPoint(pPlacement->origin), matrix.MapVector(pPlacement->direction),
                              pPlacement->length};
        return image.origin.IsInModel() ? std::optional(image) : std::nullopt;
    }
    Location image = data.location;
    if (Outline* pOutline = std::get_if<Outline>(&image))
    {
        for (Curve& side : *pOutline)
        {
            const std::optional<Curve> moved = side.Transformed(matrix);
            if (!moved)
                return std::nullopt;
            side = *moved;
        }
    }
    return image;
}

/// Whether an opening that is transformed without its host still sits in it.
bool StaysIn(const Placement& opening, double openingHeight, const ElementData& host)
{
    const Curve* pCurve = host.AsCurve();
    // A host without a curve sets no limits that could be tested here.
    if (!pCurve)
        return true;
    // The origin is lowered to the height of the host's line, so that Contains judges the plan
    // position alone and the sill carries the height. With a host 3000 high, an opening 2100 high
    // fits at a sill of 900, since 900 + 2100 = 3000; at 1000 it would reach 3100 and be refused.
    const Vector3d foot{opening.origin.x, opening.origin.y, pCurve->Start().z};
    const double sill = opening.origin.z - foot.z;
    return pCurve->Contains(foot) && FitsOn(opening, *pCurve) &&
           AreParallel(opening.direction, pCurve->TangentAt(pCurve->NearestParameter(foot))) && sill >= -LENGTH_EPS &&
           sill + openingHeight <= host.SolidHeight() + LENGTH_EPS;
}

bool IsOpeningIn(const ElementData& hosted, const ElementData& host)
{
    // What is placed at a point on a reference plane merely stands on it and is not bound by its
    // length or height.
    return hosted.AsPlacement() && host.kind != Kind::ReferencePlane;
}

/// Of the openings in the element. What else it hosts, such as a tag in a plan, holds no top up.
double HighestHead(const Element& element)
{
    // Without openings this stays at negative infinity, so the maximum in LowestTop falls back to
    // the height above the base.
    double height = Constants::MATH_NEGINFINITY;
    for (const Element* pHosted : HostedBy(element))
        if (IsOpeningIn(pHosted->Data(), element.Data()))
            height = std::max(height, pHosted->Data().Anchor().z + pHosted->Data().height);
    return height;
}

/// The normal of the element's plane once it has taken that curve.
Vector3d NormalWith(const ElementData& data, const Curve& curve)
{
    // A reference plane is more than the line that it is drawn by, and turns no further than it must.
    const Vector3d along = curve.TangentAt(0);
    // The part of the normal along the curve is taken out. For the normal (0, 0, 1) and the
    // direction (0.6, 0, 0.8) that leaves (-0.48, 0, 0.36), normalized to (-0.8, 0, 0.6). A curve
    // parallel to the normal is excluded because nothing would be left to normalize.
    const bool isTurned =
        data.kind == Kind::ReferencePlane && !curve.IsFlat(data.normal) && !AreParallel(along, data.normal);
    return curve.PlaneNormal(isTurned ? (data.normal - along * data.normal.Dot(along)).Normalized() : data.normal);
}

/// Where a hosted element goes when its host takes another curve; empty when it cannot follow.
std::optional<Location> Following(const ElementData& hosted, const ElementData& host, const Curve& curve)
{
    const Vector3d shift = curve.Start() - host.Anchor();
    if (IsOpeningIn(hosted, host))
    {
        const Placement& opening = *hosted.AsPlacement();
        if (!FitsOn(opening, curve))
            return std::nullopt;
        // The opening keeps its height above the base: when the host's start rises from 0 to 500,
        // an origin at 900 goes to 1400. Its plan position is taken from the new curve.
        const double t = curve.CarrierParameter(opening.origin);
        const Vector3d origin{curve.PointAt(t).x, curve.PointAt(t).y, opening.origin.z + shift.z};
        const Vector3d tangent = curve.TangentAt(t);
        // An opening that the new curve still runs through is not touched at all.
        if (Coincide(origin, opening.origin) && AreParallel(tangent, opening.direction))
            return opening;
        // The tangent is flipped where needed, so that a host whose curve now runs the other way
        // does not turn its openings round.
        return Placement{origin, tangent.Dot(opening.direction) < 0 ? -tangent : tangent, opening.length};
    }

    // Anything else goes along with a host that moves as a whole, and otherwise keeps to its plane.
    if (!curve.IsFlat(host.normal))
        return std::nullopt;
    // If the end has shifted just as the start has, the whole shift is taken over. Otherwise only
    // its part along the normal counts: with the normal (0, 0, 1), a shift of (100, 0, 50) carries
    // the hosted element by (0, 0, 50).
    const bool isMovedWhole = Coincide(host.AsCurve()->End() + shift, curve.End());
    const Vector3d way = isMovedWhole ? shift : host.normal * shift.Dot(host.normal);
    // A negligible shift returns the very same location, which ChangeCurves recognizes and leaves
    // alone.
    return way.Length() > LENGTH_EPS ? Transformed(hosted, Translation(way)) : hosted.location;
}

/// Gives the element the image of its location under the matrix.
void Apply(Element& element, Location image, const Matrix4d& matrix, bool movesTop)
{
    element.Edit([&](ElementData& data) {
        // Must be read before the location is replaced. With movesTop, an anchor rising from 0 to
        // 300 turns a top offset of 100 into 400, so the top rises with the base.
        const double heightBefore = data.Anchor().z;
        data.location = std::move(image);
        data.normal = matrix.MapVector(data.normal);
        if (Top* pTop = data.Get<Top>(); pTop && movesTop)
            pTop->offset += data.Anchor().z - heightBefore;
    });
}

void Apply(Element& element, const Matrix4d& matrix, bool movesTop)
{
    // Does not refuse: an element whose image cannot be made keeps its location.
    Apply(element, Transformed(element.Data(), matrix).value_or(element.Data().location), matrix, movesTop);
}

class MoveContext final : public IElementMoveContext
{
public:
    MoveContext(const ElementIds& ids, const Vector3d& vector) : m_ids(ids), m_vector(vector)
    {
        // Contains does a binary search, so the ids have to be in order.
        std::ranges::sort(m_ids);
    }

    bool Contains(ElementId id) const override { return std::ranges::binary_search(m_ids, id); }
    const Vector3d& GetVector() const override { return m_vector; }
    void SetVector(const Vector3d& vector) override { m_vector = vector; }

private:
    ElementIds m_ids;
    Vector3d m_vector;
};

class Transformation final : public Component<IElementTransformationComponent>
{
public:
    using Component::Component;

    bool CanBeRotated(std::wstring* pReason) const override
    {
        return !IsCarriedPart() || Refuse(pReason, L"部件中的图元不能单独旋转");
    }
    bool CanBeArrayed(std::wstring* pReason) const override
    {
        return !IsCarriedPart() || Refuse(pReason, L"部件中的图元不能单独阵列");
    }

    bool Move(const IElementMoveContext& context) override
    {
        // A grip has no move of its own; dragging it reshapes or moves its owner.
        if (m_element.Is(Kind::Grip))
            return DragMaster(context.GetVector());
        const auto isMoved = [&](ElementId id) { return id.IsValid() && context.Contains(id); };
        // The move of the host or owner already carries this element. With a wall and its door
        // both in a move by 100, a second move here would take the door 200 along.
        if (isMoved(Data().hostId) || isMoved(Data().ownerId))
            return true;
        // The items of an assembly get their heights from their own levels.
        Vector3d vector = context.GetVector();
        if (m_element.Is(Kind::Assembly))
            vector.z = 0;
        return TransformElements(m_element.Doc(), {m_element.Id()}, Translation(vector), nullptr);
    }

private:
    bool IsCarriedPart() const { return Data().ownerId.IsValid(); }

    bool DragMaster(const Vector3d& displacement) const
    {
        // A grip must have its owner in the same document.
        Element& master = *m_element.Doc().Find(Data().ownerId);
        if (!master.Data().AsCurve())
            return TransformElements(master.Doc(), {master.Id()}, Translation(displacement), nullptr);
        const std::optional<Curve> curve = CurveAfterDrag(m_element, displacement);
        return curve && ChangeCurves({{&master, *curve}}, nullptr);
    }
};

} // namespace

OwnerPtr<IElementTransformationComponent> MakeTransformation(Element& element)
{
    // Grips are not movable themselves but get the component all the same, since Move passes their
    // displacement on to the owner.
    return IsMovable(element) || element.Is(Kind::Grip) ? MakeOwner<Transformation>(element) : nullptr;
}

bool IsMovable(const Element& element)
{
    // Assemblies and strip mothers may have no location of their own; they count as movable so
    // that WithCarried and Images let them through with their parts.
    return element.Data().HasLocation() || element.Is(Kind::Assembly) || element.Is(Kind::StripMother);
}

bool IsEditable(const Element& element, std::wstring* pReason)
{
    if (element.Doc().IsReadOnly())
        return Refuse(pReason, READ_ONLY_REASON);
    // The check climbs from owner to owner, so a pinned assembly also holds its parts. It does not
    // climb to the host: a pinned wall does not by itself pin its door.
    const Element* pOwner = element.Doc().Find(element.Data().ownerId);
    return element.Data().Has(Trait::Pinned) ? Refuse(pReason, PINNED_REASON) : !pOwner || IsEditable(*pOwner, pReason);
}

std::optional<std::vector<Element*>> WithCarried(const Document& document, const ElementIds& ids)
{
    const std::uint64_t walk = document.NewWalk();
    std::vector<Element*> elements;
    elements.reserve(ids.size());
    for (const ElementId id : ids)
    {
        Element* pElement = document.Find(id);
        // One missing id empties the whole result, so that no caller acts on a part of the
        // request.
        if (!pElement)
            return std::nullopt;
        if (pElement->Meet(walk))
            elements.push_back(pElement);
    }
    // Goes by index because the vector grows during the loop, which would invalidate iterators.
    // What is appended is visited too: a wall brings its door, and then the door brings whatever
    // it holds.
    for (std::size_t i = 0; i < elements.size(); ++i)
        for (Element* pHeld : document.Held(elements[i]->Id()))
            if (IsMovable(*pHeld) && pHeld->Meet(walk))
                elements.push_back(pHeld);
    return elements;
}

namespace
{

/// Where the elements go under the matrix, in their order; empty, with the reason, when one of them cannot go there.
std::optional<std::vector<Location>> Images(const std::vector<Element*>& elements, const Matrix4d& matrix,
                                            std::wstring* pReason)
{
    // Turning about a vertical axis passes this test, while tilting or turning upside down fails
    // it.
    const bool keepsUpright = Vector3dUtils::IsEqual(matrix.MapVector(Vector3d::UnitZ), Vector3d::UnitZ, ANGLE_EPS);
    // An opening whose host is in this set gets the same matrix as the host and keeps its place in
    // it, so the StaysIn test is left out for it.
    std::unordered_set<ElementId> hostIds;
    for (const Element* pElement : elements)
        if (!pElement->Data().relationIds->openingIds.empty())
            hostIds.insert(pElement->Id());

    const auto refuse = [&](const wchar_t* reason) {
        Refuse(pReason, reason);
        return std::nullopt;
    };
    std::vector<Location> images;
    images.reserve(elements.size());
    for (const Element* pElement : elements)
    {
        const ElementData& data = pElement->Data();
        if (!IsMovable(*pElement))
            return refuse(L"该图元不能移动");
        if (!keepsUpright && IsUpright(data))
            return refuse(L"构件必须保持竖直");
        std::optional<Location> image = Transformed(data, matrix);
        if (!image)
            return refuse(OUT_OF_MODEL_REASON);
        const Element* pHost = pElement->Doc().Find(data.hostId);
        // IsOpeningIn has made sure that the location is a placement, and Transformed keeps the
        // kind of a location, so std::get finds one.
        if (pHost && IsOpeningIn(data, pHost->Data()) && !hostIds.contains(data.hostId) &&
            !StaysIn(std::get<Placement>(*image), data.height, pHost->Data()))
            return refuse(OFF_HOST_REASON);
        // One image for each element, in the same order; TransformElements pairs them by index.
        images.push_back(std::move(*image));
    }
    return images;
}

} // namespace

bool CanTakeTransform(const std::vector<Element*>& elements, const Matrix4d& matrix, std::wstring* pReason)
{
    return Images(elements, matrix, pReason).has_value();
}

bool TransformElements(Document& document, const ElementIds& ids, const Matrix4d& matrix, std::wstring* pReason)
{
    if (document.IsReadOnly())
        return Refuse(pReason, READ_ONLY_REASON);
    const std::optional<std::vector<Element*>> elements = WithCarried(document, ids);
    if (!elements)
        return Refuse(pReason, MISSING_REASON);
    if (!std::ranges::all_of(*elements, [&](const Element* pElement) { return IsEditable(*pElement, pReason); }))
        return false;
    // All images come from the state before the first edit, so the order of the elements in the
    // loop below does not affect the result.
    std::optional<std::vector<Location>> images = Images(*elements, matrix, pReason);
    if (!images)
        return false;
    for (std::size_t i = 0; i < elements->size(); ++i)
        Apply(*(*elements)[i], std::move((*images)[i]), matrix, true);
    return true;
}

void ShiftBase(Element& element, double rise)
{
    // No rise leaves every datum as it is; a pasted copy on its source's plane is told its plane and offset anyway.
    if (rise == 0)
        return;
    // The element's own top stays where it is, so raising its base by 300 makes a wall 300
    // shorter. The tops of carried elements go along, which keeps their heights.
    for (Element* pElement : WithCarried(element.Doc(), {element.Id()}).value_or(std::vector<Element*>()))
        Apply(*pElement, Translation({0, 0, rise}), pElement != &element);
}

double LowestTop(const Element& element, double rise)
{
    // With the base at 0, the highest opening head at 2100 and a rise of 300, the top may come
    // down to 2400, because the openings rise with the base.
    return std::max(element.Data().Anchor().z + SHORTEST_RISE, HighestHead(element)) + rise;
}

bool AllowsTop(const Element& element, double top, double rise)
{
    // The tolerance is a quarter of SHORTEST_RISE, so an accepted top still stands at least 1.5
    // times LENGTH_EPS above the raised base.
    return top >= LowestTop(element, rise) - LENGTH_EPS / 2;
}

bool LeavesASolid(const Element& element, double top, double rise)
{
    return top >= element.Data().Anchor().z + SHORTEST_RISE + rise - LENGTH_EPS / 2;
}

bool FitsOn(const Placement& opening, const Curve& hostCurve)
{
    // The parameter is a length along the curve and marks the middle of the opening. On a host
    // 4000 long, an opening 900 long fits from 450 to 3550; at 300 it would begin at -150.
    const double t = hostCurve.CarrierParameter(opening.origin);
    return t - opening.length / 2 >= -LENGTH_EPS && t + opening.length / 2 <= hostCurve.Length() + LENGTH_EPS;
}

bool CanTakeCurve(const Element& element, const Curve& curve, std::wstring* pReason)
{
    const ElementData& data = element.Data();
    // Only upright elements need a level curve with a sound outline at their width; others may
    // slope.
    if (IsUpright(data) && (!curve.IsFlat(Vector3d::UnitZ) || OutlineAround(curve, data.width).empty()))
        return Refuse(pReason, L"无法沿该线生成构件");
    for (const Element* pHosted : HostedBy(element))
        if (!Following(pHosted->Data(), data, curve))
            return Refuse(pReason,
                          IsOpeningIn(pHosted->Data(), data) ? OFF_HOST_REASON : L"该图元上附有其他图元，无法跟随");
    return true;
}

bool ChangeCurves(const CurveChanges& changes, std::wstring* pReason)
{
    // Collected before any edit, because Following compares the new curve with the host's present
    // location.
    std::vector<std::pair<Element*, Location>> followers;
    for (const auto& [pElement, curve] : changes)
    {
        if (!IsEditable(*pElement, pReason) || !CanTakeCurve(*pElement, curve, pReason))
            return false;
        for (Element* pHosted : HostedBy(*pElement))
        {
            // CanTakeCurve has just found a location for each hosted element, so value() does not
            // throw.
            Location location = Following(pHosted->Data(), pElement->Data(), curve).value();
            // Skipped before the check below, so a pinned opening that need not move does not
            // block the change.
            if (location == pHosted->Data().location)
                continue;
            if (!IsEditable(*pHosted, pReason))
                return false;
            followers.emplace_back(pHosted, std::move(location));
        }
    }

    for (const auto& change : changes)
    {
        // The order matters: the top offset and the normal are derived from the old location and
        // normal, so the new curve is stored last. A start rising from 0 to 200 turns a top offset
        // of 50 into 250.
        change.first->Edit([&curve = change.second](ElementData& data) {
            if (Top* pTop = data.Get<Top>())
                pTop->offset += curve.Start().z - data.Anchor().z;
            data.normal = NormalWith(data, curve);
            data.location = curve;
        });
    }
    for (const auto& follower : followers)
        follower.first->Edit([&](ElementData& data) { data.location = follower.second; });
    return true;
}

std::optional<Curve> CurveAfterDrag(const Element& grip, const Vector3d& displacement)
{
    const ElementData& master = grip.Doc().Find(grip.Data().ownerId)->Data();
    std::vector<Vector3d> points = master.Points();
    const int index = grip.Data().Get<GripIndex>()->value;
    // An owner without a curve, or an index outside its points, gives no curve.
    if (!master.AsCurve() || index < 0 || index >= std::ssize(points))
        return std::nullopt;
    // Only the dragged point moves. On a line from (0, 0, 0) to (1000, 0, 0), dragging point 1 by
    // (0, 500, 0) ends the line at (1000, 500, 0).
    points[index] += displacement;
    return master.AsCurve()->IsArc() ? Curve::ArcThrough(points[0], points[1], points[2])
                                     : Curve::Line(points[0], points[1]);
}

} // namespace headless

OwnerPtr<IElementMoveContext> IElementMoveContext::CreateElementMoveContext(IDocument* pDoc, const ElementIds& ids,
                                                                            const Vector3d& vector)
{
    // The document is only tested for null; the context keeps just the ids and the vector.
    return pDoc ? MakeOwner<headless::MoveContext>(ids, vector) : nullptr;
}

OwnerPtr<IElementMoveContext> IElementMoveContext::CreateElementMoveContext(IDocument* pDoc, ElementId id,
                                                                            const Vector3d& vector)
{
    return CreateElementMoveContext(pDoc, ElementIds{id}, vector);
}
