/*
 * Judges a document by reading it and answers the text of the first rule found broken, or null.
 * The check of a whole model goes from each element's geometry and ties to duplicate relations,
 * and then rebuilds the document's tie lists from the elements' data to compare them. Two checks
 * depend on an earlier state: HeldJoins must be called before an edit for its result to be
 * compared after it, and BrokenPaste reads the clipboard and its source as they were when the
 * content was copied. The check of the host looks at what is marked and at elements that a command
 * should have taken with it.
 */
#include "Invariants.h"
#include "VyCommonEdit/ClipBoard.h"
#include "kort/Selection.h"

using namespace headless;

namespace
{

/// The shortest length, with room for rounding at survey coordinates.
constexpr double SLACK = 2 * LENGTH_EPS;

bool Lists(const ElementIds& ids, ElementId id)
{
    return std::ranges::find(ids, id) != ids.end();
}

const char* BrokenGeometry(const ElementData& data)
{
    // Comes first because a NaN would slip through the plane check below, where its comparison
    // with SLACK is false.
    if (!std::ranges::all_of(data.Points(), &Vector3d::IsValid) || !std::isfinite(data.SolidHeight()))
        return "every coordinate is finite";
    // Negated, rather than written as `<=`, so that a length of NaN is caught too.
    if (data.AsCurve() && !(data.AsCurve()->Length() > LENGTH_EPS))
        return "every curve has a length";
    if (data.kind == Kind::Instance && !data.Solid())
        return "every building element has a solid";
    // The offset from the start along the normal must vanish. The end alone would not do: an arc
    // tilted about its chord has both ends in the plane and only its inner points outside.
    if (const Curve* pCurve = data.AsCurve())
        for (const double part : {0.3, 0.6, 1.0})
            if (std::abs((pCurve->PointAt(pCurve->Length() * part) - pCurve->Start()).Dot(data.normal)) > SLACK)
                return "a curve lies in its own plane";
    return nullptr;
}

// The opening needs a placement and the wall a curve, as both are dereferenced unasked.
bool LiesIn(const ElementData& opening, const ElementData& wall)
{
    const Curve& axis = *wall.AsCurve();
    const Placement& place = *opening.AsPlacement();
    // The origin brought to the height of the axis, so that the distance to the axis is measured
    // in plan and the height is judged apart, as the sill.
    const Vector3d foot{place.origin.x, place.origin.y, axis.Start().z};
    const double along = axis.NearestParameter(foot);
    const double sill = place.origin.z - foot.z;
    // How far the ends of the opening stray from the wall's direction at its middle.
    const double skew = place.direction.Cross(axis.TangentAt(along).Normalized()).Length() * place.length / 2;
    // The placement's origin is the middle of the opening, so half its length must fit on either
    // side. With a length of 1000 in a wall of 5000, a middle at 400 fails, since min(400, 4600)
    // is less than 500. In height, a sill of 900 and an opening of 1200 need a solid of at least
    // 2100.
    return axis.PointAt(along).DistanceTo(foot) <= SLACK && skew <= SLACK &&
           std::min(along, axis.Length() - along) >= place.length / 2 - SLACK && sill >= -SLACK &&
           sill + opening.height <= wall.SolidHeight() + SLACK;
}

bool Meet(const Relation& join, const Curve& first, const Curve& second)
{
    // The first element meets with one of its ends. The second may also be met along its length,
    // and then its nearest point to the joint counts.
    const Vector3d joint = join.firstPosition == kort::JoinPosition::Start ? first.Start() : first.End();
    const Vector3d other = join.secondPosition == kort::JoinPosition::Start ? second.Start()
                           : join.secondPosition == kort::JoinPosition::End ? second.End()
                                                                            : second.Nearest(joint);
    return joint.DistanceTo(other) <= SLACK;
}

const char* BrokenTie(const Model& model, ElementId id, const ElementData& data)
{
    if (!std::ranges::all_of(data.References(), [&](ElementId named) { return model.Has(named); }))
        return "nothing names a missing element";
    // Something hosted that has no placement passes, as there is no position to compare with the
    // wall.
    if (data.hostId.IsValid() && data.AsPlacement() && !LiesIn(data, model.Data(data.hostId)))
        return "an opening lies wholly in its wall";
    const Relation* pRelation = data.Get<Relation>();
    if (!pRelation)
        return nullptr;
    // Must precede the two lookups below, which take both ends as present.
    if (!model.Has(pRelation->first) || !model.Has(pRelation->second))
        return "a relation has both of its elements";

    const ElementData& first = model.Data(pRelation->first);
    const ElementData& second = model.Data(pRelation->second);
    // The relation runs from the opening to its wall. If relation 9 has 7 as first and 3 as
    // second, then 7 must have 3 as its host, and both must list 9 among their openings.
    if (data.kind == Kind::Opening && !(first.hostId == pRelation->second && Lists(first.relationIds->openingIds, id) &&
                                        Lists(second.relationIds->openingIds, id)))
        return "an opening and its wall know each other";
    if (data.kind == Kind::Opening && second.kind != Kind::Instance)
        return "only building elements have openings";
    if (data.kind == Kind::Join && !Meet(*pRelation, *first.AsCurve(), *second.AsCurve()))
        return "joined elements meet";
    // An element keeps a list of joins for each position, so being listed is not enough: a join at
    // the first element's start must be in that element's list for the start.
    if (data.kind == Kind::Join &&
        !(Lists(first.relationIds->joinIds[static_cast<int>(pRelation->firstPosition)], id) &&
          Lists(second.relationIds->joinIds[static_cast<int>(pRelation->secondPosition)], id)))
        return "joined elements know their join";
    return nullptr;
}

using JoinKey = std::pair<std::pair<ElementId, kort::JoinPosition>, std::pair<ElementId, kort::JoinPosition>>;

/// The same for a join either way round.
JoinKey KeyOf(const Relation& join)
{
    const std::pair first{join.first, join.firstPosition};
    const std::pair second{join.second, join.secondPosition};
    // The lesser side goes first, so 7 at its end with 3 at its start has the same key as 3 at its
    // start with 7 at its end.
    return second < first ? JoinKey(second, first) : JoinKey(first, second);
}

bool HasRelationTwice(const Model& model, Kind kind)
{
    using Side = std::pair<ElementId, kort::JoinPosition>;
    // The positions belong to the key, so two elements may be joined at both ends without counting
    // as twice joined. A failed insertion reveals the repeat and ends the search.
    std::set<std::pair<Side, Side>> seen;
    return std::ranges::any_of(model.Ids(kind), [&](ElementId id) {
        const Relation& relation = *model.Data(id).Get<Relation>();
        const Side first{relation.first, relation.firstPosition};
        const Side second{relation.second, relation.secondPosition};
        // Of the three kinds, only a join is the same both ways round.
        return !(kind == Kind::Join && second < first ? seen.emplace(second, first) : seen.emplace(first, second))
                    .second;
    });
}

/// The document keeps what depends on an element, and of that what it carries and what is attached to it, in lists of
/// its own. Each is held against lists made from every element's data.
const char* BrokenTieList(const Model& model)
{
    // What the data of all elements says about one of them: the ids of those that name it, sorted
    // by the way they do.
    struct Ties
    {
        // Those whose Dependencies() name it.
        ElementIds dependents;
        // Those that have it as host or owner.
        ElementIds held;
        // Those whose top names it as the plate.
        ElementIds attached;
        /// What cannot exist without it.
        ElementIds needing;
    };
    const Document& document = *model.Doc();
    const std::vector<Element*> elements = document.All();
    std::unordered_map<ElementId, Ties> ties(elements.size());
    // In the order of creation, which is that of the ids, as the document keeps them.
    for (const Element* pElement : elements)
    {
        const ElementData& data = pElement->Data();
        const auto note = [&](ElementIds Ties::*list, ElementId id) {
            if (!id.IsValid())
                return;
            // One element's notes come one after another, so a look at the last entry is enough to
            // keep it from being listed twice, as when its host and its owner are the same.
            ElementIds& ids = ties[id].*list;
            if (ids.empty() || ids.back() != pElement->Id())
                ids.push_back(pElement->Id());
        };
        for (const ElementId id : data.Dependencies())
            note(&Ties::dependents, id);
        // A relation needs both of its ends but is held by neither, while any other element is
        // held by its host and its owner and needs them both.
        if (const Relation* pRelation = data.Get<Relation>())
            for (const ElementId id : {pRelation->first, pRelation->second})
                note(&Ties::needing, id);
        else
            for (const ElementId id : {data.hostId, data.ownerId})
            {
                note(&Ties::held, id);
                note(&Ties::needing, id);
            }
        if (const Top* pTop = data.Get<Top>())
            note(&Ties::attached, pTop->plateId);
    }

    // Compares the order as well as the content.
    const auto agree = [](const std::vector<Element*>& listed, const ElementIds& ids) {
        return std::ranges::equal(listed, ids, {}, &Element::Id);
    };
    for (const Element* pElement : elements)
    {
        const ElementId id = pElement->Id();
        // An element that nothing names gets empty lists here, so the document's lists for it must
        // be empty too.
        const Ties& rebuilt = ties[id];
        if (!agree(document.Dependents(id), rebuilt.dependents) || !agree(document.Held(id), rebuilt.held) ||
            !agree(document.AttachedTo(id), rebuilt.attached) || document.NeededBy(id) != rebuilt.needing)
            return "the document's lists of ties agree with the elements' data";
    }
    return nullptr;
}

} // namespace

const char* BrokenInvariant(const Model& model)
{
    if (model.Doc()->IsInTransaction())
        return "no transaction stays open";
    // Both checks are evaluated before either answer is looked at, so BrokenTie also runs on an
    // element with broken geometry, although the geometry is what gets reported.
    for (const Element* pElement : model.Doc()->All())
        for (const char* pBroken :
             {BrokenGeometry(pElement->Data()), BrokenTie(model, pElement->Id(), pElement->Data())})
            if (pBroken)
                return pBroken;
    for (const Kind kind : {Kind::Join, Kind::Opening, Kind::Cut})
        if (HasRelationTwice(model, kind))
            return "no relation is there twice";
    return BrokenTieList(model);
}

std::vector<HeldJoin> HeldJoins(const Model& model)
{
    // Holds copies of the curves, since the edit to come may change or delete the elements.
    std::vector<HeldJoin> joins;
    for (const ElementId id : model.Ids(Kind::Join))
    {
        const Relation& join = *model.Data(id).Get<Relation>();
        joins.push_back({join, *model.Data(join.first).AsCurve(), *model.Data(join.second).AsCurve()});
    }
    return joins;
}

const char* BrokenInvariant(const Model& model, const std::vector<HeldJoin>& joins)
{
    // Compared by key and not by the join's id, so a join that the edit replaced by an equal one,
    // even the other way round, still counts.
    std::set<JoinKey> keys;
    for (const ElementId id : model.Ids(Kind::Join))
        keys.insert(KeyOf(*model.Data(id).Get<Relation>()));
    for (const auto& [join, firstBefore, secondBefore] : joins)
    {
        const Curve* pFirst = model.Has(join.first) ? model.Data(join.first).AsCurve() : nullptr;
        const Curve* pSecond = model.Has(join.second) ? model.Data(join.second).AsCurve() : nullptr;
        // A join may go with an element that was deleted or has no curve any more.
        if (!pFirst || !pSecond)
            continue;
        // The first element's shift is asked of both. If its start went from (0, 0) to (100, 0),
        // the second must also lie 100 further, or the join is free to go. Elements left alone
        // have a shift of zero. The middle is compared as well because an arc can change its bend
        // and keep its ends.
        const Vector3d way = pFirst->Start() - firstBefore.Start();
        const auto isMoved = [&](const Curve& before, const Curve& after) {
            return std::ranges::all_of(
                std::array{std::pair(before.Start(), after.Start()), std::pair(before.Mid(), after.Mid()),
                           std::pair(before.End(), after.End())},
                [&](const auto& points) { return (points.first + way).DistanceTo(points.second) <= SLACK; });
        };
        // Whatever else the edit did, the two still meet as they did.
        if (isMoved(firstBefore, *pFirst) && isMoved(secondBefore, *pSecond) && !keys.contains(KeyOf(join)))
            return "what moves together stays joined";
    }
    return nullptr;
}

// The hidden document may never have transient elements, the shown one only while a command runs.
// Marks are looked up in the shown document alone.
const char* BrokenInvariant(const Host& host, const Model& shown, const Model& hidden)
{
    for (const kort::NodeReferences* pMarked :
         {&kort::ISelection::Get()->GetNodeReferences(), &kort::IHighlights::Get()->GetNodeReferences(),
          &kort::IPreHighlights::Get()->GetNodeReferences()})
        for (const auto& opReference : *pMarked)
            if (!shown.Has(opReference->GetElementId()))
                return "the selection and the highlights name only elements that exist";
    // A command runs in the document that is shown.
    for (const Model* pModel : {&shown, &hidden})
        if ((pModel == &hidden || !host.IsRunning()) &&
            std::ranges::any_of(pModel->Doc()->All(), &Element::IsTransient))
            return "no transient element outlives its command";
    return nullptr;
}

namespace
{

/// The elements and what they carry, and what that carries.
std::vector<const Element*> WithHeld(const Document& document, ElementIds ids)
{
    std::vector<const Element*> elements;
    // `ids` serves as the list of work still to do. An element that is both given and held by
    // another given one comes out twice, which does not alter what the callers ask: whether any
    // stands on a level, and which level is lowest.
    while (!ids.empty())
    {
        const Element* pElement = document.Find(ids.back());
        ids.pop_back();
        if (!pElement)
            continue;
        elements.push_back(pElement);
        for (const Element* pHeld : document.Held(pElement->Id()))
            ids.push_back(pHeld->Id());
    }
    return elements;
}

/// The level that an element stands on of its own; the invalid id for an opening or one on no level.
ElementId LevelOf(const Element& element)
{
    const ElementData& data = element.Data();
    const Element* pPlane = element.Doc().Find(data.base.id);
    // A base that is not a level counts as none.
    return data.HasLocation() && !data.hostId.IsValid() && pPlane && pPlane->Is(Kind::Level) ? pPlane->Id()
                                                                                             : ElementId();
}

} // namespace

const char* BrokenPaste(const Model& target, const ElementIds& levelIds, const ElementIds& newIds, ElementId copyViewId)
{
    const vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    const bool isInEditMode = !target.Doc()->EditModes().empty();
    // In an edit mode the content is expected once, however many levels were given: three levels
    // make one pass, and no level makes none.
    const std::size_t passes = isInEditMode ? std::min<std::size_t>(levelIds.size(), 1) : levelIds.size();
    if (passes == 0)
        return nullptr;
    if (newIds.size() % passes != 0)
        return "each level takes a copy of the same content";
    // The new ids come pass by pass, in the same order each time. Twelve ids on three levels make
    // a size of 4, and the copies of element 1 are at 1, 5 and 9.
    const std::size_t size = newIds.size() / passes;

    // The copies of one element on two levels lie apart.
    for (std::size_t i = 0; i < size; ++i)
    {
        for (std::size_t pass = 1; pass < passes; ++pass)
        {
            const ElementData& first = target.Data(newIds[i]);
            const ElementData& copy = target.Data(newIds[pass * size + i]);
            // Elements without points have no place to compare, and copies in different views may
            // share coordinates.
            const std::vector<Vector3d> points = first.Points();
            if (!points.empty() && copy.viewId == first.viewId && points.size() == copy.Points().size() &&
                std::ranges::equal(points, copy.Points(),
                                   [](const Vector3d& a, const Vector3d& b) { return a.DistanceTo(b) <= SLACK; }))
                return "no two copies lie on one another";
        }
    }
    if (isInEditMode)
        return nullptr;

    // What stood on the level that the content was copied from stands on the level that it is pasted onto. That is the
    // level of a plan, and elsewhere the lowest that the content stands on.
    const Document& source = *Document::From(clipBoard.GetFromDocument());
    const Element& view = *source.Find(copyViewId);
    ElementId fromId;
    bool isAnyOnLevel = false;
    for (const Element* pElement : WithHeld(source, clipBoard.GetElementIds()))
    {
        const ElementId levelId = LevelOf(*pElement);
        if (!levelId.IsValid())
            continue;
        // In a plan, only content on the plan's own level makes a demand on the paste. Elsewhere
        // anything on a level does, and the first one found is taken without comparison because
        // `fromId` names no level until then.
        if (view.Data().Get<ViewData>()->type == kort::ModelViewType::Plan)
            isAnyOnLevel = isAnyOnLevel || levelId == view.Data().base.id;
        else if (!isAnyOnLevel || source.Find(levelId)->Data().base.height < source.Find(fromId)->Data().base.height)
            isAnyOnLevel = true, fromId = levelId;
    }
    for (std::size_t pass = 0; pass < passes && isAnyOnLevel; ++pass)
    {
        const ElementIds passIds(newIds.begin() + static_cast<std::ptrdiff_t>(pass * size),
                                 newIds.begin() + static_cast<std::ptrdiff_t>((pass + 1) * size));
        // One copy on the level is enough, be it pasted itself or held by one that was, since
        // content from other levels may lie elsewhere. An empty paste fails here if the source had
        // something on its level.
        if (std::ranges::none_of(WithHeld(*target.Doc(), passIds),
                                 [&](const Element* pCopy) { return LevelOf(*pCopy) == levelIds[pass]; }))
            return "what stood on the level that it was copied from stands on the level that it is pasted onto";
    }
    return nullptr;
}
