/*
 * Keeps the ties between elements in agreement: joins where curves meet, openings in hosts, and
 * the host and owner links without which an element goes. A join or opening is an element of its
 * own with a Relation that names two ends, and both ends list its id as well, so the three have to
 * change together. JoinEnds and PutInHost write all of them, and Erase removes elements with what
 * hangs on them, then clears the ids left behind. Settle goes through what a transaction touched
 * and deletes the relations that no longer hold.
 */
#include "headless/Model/Relations.h"

#include "headless/Model/Attachment.h"
#include "headless/Model/Components.h"
#include "kort/Categories.h"
#include "kort/ValueContainerUtil.h"

using namespace kort;

namespace headless
{
namespace
{

using Categories = BuiltInCategoryUniIdentities;

// Guards IndexOf: a position outside this range would index past the end of the joinIds lists.
bool IsPosition(JoinPosition position)
{
    return position >= JoinPosition::Start && position <= JoinPosition::Middle;
}

std::size_t IndexOf(JoinPosition position)
{
    return static_cast<std::size_t>(position);
}

// Hands itself out as the behavior too, or null where the element does not qualify. That is
// decided at each request from the current data, so a wall whose width becomes 0 stops offering
// joins.
class GeometryRelationship final : public Component<IGeometryRelationshipComponent>,
                                   IJoinBehavior,
                                   IOpeningRelationshipBehavior
{
public:
    using Component::Component;

    IJoinBehavior* GetJoinBehavior() override { return HasJoinableShape(Data()) ? this : nullptr; }
    IOpeningRelationshipBehavior* GetOpeningRelationshipBehavior() override
    {
        return m_element.Is(Kind::Instance) ? this : nullptr;
    }

private:
    // Works on its own copy of the ids. An id that finds no element is dropped like one of the
    // wrong kind.
    ElementIds OnlyOfKind(ElementIds ids, Kind kind) const
    {
        std::erase_if(ids, [&](ElementId id) {
            const Element* pElement = m_element.Doc().Find(id);
            return !pElement || !pElement->Is(kind);
        });
        return ids;
    }

    ElementIds GetJoinIds(JoinPosition position) const override
    {
        return IsPosition(position) ? Data().relationIds->joinIds[IndexOf(position)] : ElementIds();
    }

    // Replaces the whole list at that position, and ignores an unknown position. Only this
    // element's side changes: the relations and the lists of their other ends stay as they are.
    void SetJoinIds(JoinPosition position, const ElementIds& ids) override
    {
        if (IsPosition(position))
            m_element.Edit([&](ElementData& data) {
                data.relationIds.Edit().joinIds[IndexOf(position)] = OnlyOfKind(ids, Kind::Join);
            });
    }

    // Unlike SetJoinIds, takes an unknown position as Middle instead of ignoring it, and does not
    // check the kind of the id. An id that is listed already is not added twice.
    void AddJoin(ElementId joinId, JoinPosition position) override
    {
        m_element.Edit([&](ElementData& data) {
            ElementIds& ids =
                data.relationIds.Edit().joinIds[IndexOf(IsPosition(position) ? position : JoinPosition::Middle)];
            if (std::ranges::find(ids, joinId) == ids.end())
                ids.push_back(joinId);
        });
    }

    ElementIds GetOpeningIds() const override { return Data().relationIds->openingIds; }

    void SetOpeningIds(const ElementIds& ids) override
    {
        m_element.Edit([&](ElementData& data) { data.relationIds.Edit().openingIds = OnlyOfKind(ids, Kind::Opening); });
    }

    void AddOpening(ElementId openingId) override
    {
        // Checked before the document is asked, so that a repeated id causes no edit.
        if (std::ranges::find(Data().relationIds->openingIds, openingId) == Data().relationIds->openingIds.end())
            m_element.Doc().ListOpening(m_element, openingId);
    }
};

// The ends are tried before the curve as a whole, or a point at an end could pass for Middle. On a
// line from (0,0) to (10,0), the point (10,0) gives End, (4,0) gives Middle and (4,1) nothing. On
// a closed curve Start wins.
std::optional<JoinPosition> PositionOn(const Curve& curve, const Vector3d& point)
{
    if (Coincide(curve.Start(), point))
        return JoinPosition::Start;
    if (Coincide(curve.End(), point))
        return JoinPosition::End;
    if (curve.Contains(point))
        return JoinPosition::Middle;
    return std::nullopt;
}

/// The join that an end of `attaching` makes with `attached`, if it lies on that.
std::optional<Relation> JoinAt(const Element& attaching, JoinPosition end, const Element& attached)
{
    // Both elements must have a curve; neither is checked here.
    const Curve& curve = *attaching.Data().AsCurve();
    const std::optional<JoinPosition> position =
        PositionOn(*attached.Data().AsCurve(), end == JoinPosition::Start ? curve.Start() : curve.End());
    if (!position)
        return std::nullopt;
    return Relation{attaching.Id(), attached.Id(), end, *position};
}

// The same tie can be met from either side. Where the End of A touches the Start of B, A finds {A,
// B, End, Start} and B finds {B, A, Start, End}; comparing with the reverse too keeps that to one
// join. Looking through one list is enough, because JoinEnds enters a join at both elements.
bool HasJoin(const Element& attaching, const Relation& join)
{
    const Relation reverse{join.second, join.first, join.secondPosition, join.firstPosition};
    return std::ranges::any_of(attaching.Data().relationIds->joinIds[IndexOf(join.firstPosition)], [&](ElementId id) {
        const Relation& existing = *attaching.Doc().Find(id)->Data().Get<Relation>();
        return existing == join || existing == reverse;
    });
}

// Looks only at the ends of `attaching`, so a caller that wants every join between two elements
// has to call it both ways round. Makes at most one join for each end.
void JoinEnds(Element& attaching, Element& attached)
{
    for (const JoinPosition end : {JoinPosition::Start, JoinPosition::End})
    {
        const std::optional<Relation> join = JoinAt(attaching, end, attached);
        if (!join || HasJoin(attaching, *join))
            continue;
        const Element* pJoin = attaching.Doc().Add(
            {.kind = Kind::Join, .pCategory = Intern(Categories::BICU_INSTANCE_JOIN), .detail = *join});
        // Leaves before either list is written, so no list names a join that was not added.
        if (!pJoin)
            return;
        attaching.Edit(
            [&](ElementData& data) { data.relationIds.Edit().joinIds[IndexOf(end)].push_back(pJoin->Id()); });
        // Each side files the join under its own position. When the End of A meets B halfway, A
        // lists it under End and B under Middle.
        attached.Edit([&](ElementData& data) {
            data.relationIds.Edit().joinIds[IndexOf(join->secondPosition)].push_back(pJoin->Id());
        });
    }
}

/// True also of an element that is no relation.
bool StillHolds(const Element& element)
{
    const Relation* pRelation = element.Data().Get<Relation>();
    if (!pRelation)
        return true;
    // Any relation, an opening's included, needs both its ends in the document.
    const Element* pFirst = element.Doc().Find(pRelation->first);
    const Element* pSecond = element.Doc().Find(pRelation->second);
    if (!pFirst || !pSecond)
        return false;
    // A join must also come out of the present curves exactly as it was recorded. If the end of A
    // slides from the middle of B to the start of B, the two still touch, but Start is not the
    // recorded Middle and the join no longer holds. An end that has left the curve gives no join
    // at all, which is unequal too.
    return !element.Is(Kind::Join) || JoinAt(*pFirst, pRelation->firstPosition, *pSecond) == *pRelation;
}

// Goes down through parts of parts, so an assembly without a solid of its own still contributes
// those of its items.
void CollectSolids(const Element& element, std::vector<Prism>& solids)
{
    if (std::optional<Prism> solid = element.Data().Solid())
        solids.push_back(std::move(*solid));
    for (const Element* pPart : PartsOf(element))
        CollectSolids(*pPart, solids);
}

} // namespace

OwnerPtr<IGeometryRelationshipComponent> MakeGeometryRelationship(Element& element)
{
    return element.Is(Kind::Instance) || quick_cast<IGenericElement>(&element)
               ? MakeOwner<GeometryRelationship>(element)
               : nullptr;
}

// A relation depends on its two ends alone; its host and owner are not asked. Anything else
// depends on its host and its owner, which is how a door goes with its wall.
bool CannotExistWithout(const Element& element, ElementId otherId)
{
    const ElementData& data = element.Data();
    const Relation* pRelation = data.Get<Relation>();
    return pRelation ? pRelation->first == otherId || pRelation->second == otherId
                     : data.hostId == otherId || data.ownerId == otherId;
}

// The list of ids doubles as the work list and grows during the walk. Erasing wall 5 that hosts
// door 7 through relation 9 appends 7 and 9; when the door goes it may append 9 again, and the
// second time Find returns null and it is skipped.
bool Erase(Document& document, ElementIds ids)
{
    ElementIds bereavedIds;
    // By index, since appending to the list can move its storage, which would invalidate an
    // iterator. The id is copied out for the same reason.
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        const ElementId id = ids[i];
        Element* pElement = document.Find(id);
        if (!pElement)
            continue;
        // The owner and the referrers are collected before the removal, while the element is still
        // there to be asked.
        const ElementId ownerId = pElement->Data().ownerId;
        // A relation's ends name it only in their lists, and what names it, such as a grip, among its dependents.
        std::vector<Element*> referrers = document.Dependents(id);
        if (const Relation* pRelation = pElement->Data().Get<Relation>())
            referrers.insert(referrers.end(), {document.Find(pRelation->first), document.Find(pRelation->second)});
        if (!document.Remove(*pElement))
            return false;

        // A null stands for an end of the relation that went earlier in this walk. The others
        // either go as well or stay and have their references cleared below.
        for (const Element* pReferrer : referrers)
            if (pReferrer)
                (CannotExistWithout(*pReferrer, id) ? ids : bereavedIds).push_back(pReferrer->Id());
        // A mother is nothing without her child.
        if (const Element* pOwner = document.Find(ownerId);
            pOwner && pOwner->Is(Kind::StripMother) && PartsOf(*pOwner).empty())
            ids.push_back(ownerId);
    }

    // Each is changed once, however many of its openings or joins have gone.
    ValueContainerUtil::RemoveRepeatItem(bereavedIds);
    // Runs after all removals, so one pass over an element clears every id that has gone. An
    // element that was noted here and erased later is no longer found.
    for (const ElementId id : bereavedIds)
        if (Element* pBereaved = document.Find(id))
            pBereaved->Edit([&](ElementData& data) {
                data.MapReferences([&](ElementId named) { return document.Find(named) ? named : ElementId(); });
            });
    return true;
}

void Settle(Document& document)
{
    // Each element once, though a join is a dependent of both its ends and a door is both touched and its wall's
    // dependent: a join holds or not by the curves of its ends, which settling a top leaves as they are.
    const std::uint64_t walk = document.NewWalk();
    const auto settle = [&](Element& element) {
        // Passes over elements met before in this walk, and those that have left the document,
        // perhaps through a deletion a few steps earlier.
        if (!element.Meet(walk) || !document.Find(element.Id()))
            return;
        if (!StillHolds(element))
            document.DeleteElement(element.Id());
        else
            SettleAttachment(element);
    };
    // In a long transaction the touched elements lie far apart: the memory is asked for the element some places on,
    // and for the detail of the one half as far, where the first request has brought the address of it.
    const std::vector<Element*> touched = document.Touched();
    // The list is a copy, so what settling itself touches does not lengthen this loop.
    for (std::size_t i = 0; i < touched.size(); ++i)
    {
        if (i + Document::AHEAD < touched.size())
            touched[i + Document::AHEAD]->PrefetchKind();
        if (i + Document::AHEAD / 2 < touched.size())
            touched[i + Document::AHEAD / 2]->PrefetchDetail();
        Element* pTouched = touched[i];
        settle(*pTouched);
        // A join is not touched when only the curve of its end was edited, so it is reached
        // through that end.
        for (Element* pDependent : document.Dependents(pTouched->Id()))
            settle(*pDependent);
    }
}

// Held answers for owners as well as hosts, hence the check of the host id.
std::vector<Element*> HostedBy(const Element& host)
{
    std::vector<Element*> elements = host.Doc().Held(host.Id());
    std::erase_if(elements, [&](const Element* pElement) { return pElement->Data().hostId != host.Id(); });
    return elements;
}

// Grips have an owner too but do not count as parts. If they did, an assembly would draw them, and
// a strip mother that has lost her child would not look empty to Erase.
std::vector<Element*> PartsOf(const Element& owner)
{
    std::vector<Element*> elements = owner.Doc().Held(owner.Id());
    std::erase_if(elements, [&](const Element* pElement) {
        return pElement->Data().ownerId != owner.Id() || pElement->Is(Kind::Grip);
    });
    return elements;
}

// A strip mother without a child is returned herself, so there is an element to refer to in every
// case.
Element& BodyOf(Element& element)
{
    if (!element.Is(Kind::StripMother))
        return element;
    const std::vector<Element*> parts = PartsOf(element);
    return parts.empty() ? element : *parts.front();
}

Element* FindBody(const IDocument* pDoc, ElementId id)
{
    Element* pElement = pDoc ? Document::From(pDoc)->Find(id) : nullptr;
    return pElement ? &BodyOf(*pElement) : nullptr;
}

void PutInHost(Element& opening, Element& host)
{
    Document& document = opening.Doc();
    // Goes first, so that the opening ends up with one relation only. Erase gets a copy of the ids
    // and can therefore clear the opening's own list meanwhile.
    Erase(document, opening.Data().relationIds->openingIds);
    const Element* pRelation = document.Add({.kind = Kind::Opening,
                                             .pCategory = Intern(Categories::BICU_ELEMENT_OPENING),
                                             .detail = Relation{opening.Id(), host.Id()}});
    if (!pRelation)
        return;
    // The host id and the relation must name the same host: the first decides what the opening
    // goes with, the second is what both sides list.
    opening.Edit([&](ElementData& data) {
        data.hostId = host.Id();
        data.relationIds.Edit().openingIds.push_back(pRelation->Id());
    });
    document.ListOpening(host, pRelation->Id());
}

bool HasJoinableShape(const ElementData& data)
{
    return data.kind == Kind::Instance && data.AsCurve() && data.width > 0;
}

// The result is a copy, which lets RebuildJoins delete joins while it walks through them.
ElementIds JoinIdsOf(const Element& element)
{
    ElementIds all;
    for (const ElementIds& ids : element.Data().relationIds->joinIds)
        all.insert(all.end(), ids.begin(), ids.end());
    return all;
}

void RebuildJoins(Element& element)
{
    if (!HasJoinableShape(element.Data()))
        return;
    Document& document = element.Doc();
    // Stale joins go before new ones are sought. A join whose position has changed is thus deleted
    // here and made again below with the right one.
    for (const ElementId id : JoinIdsOf(element))
        if (!StillHolds(*document.Find(id)))
            document.DeleteElement(id);

    const UniIdentity& category = document.Categories().TopOf(*element.Data().pCategory);
    for (Element* pOther : document.JoinablesNear(element.Data().AsCurve()->Box()))
    {
        // The element is left out itself, since its ends lie on its own curve.
        if (pOther == &element || !pOther->IsUnder(category))
            continue;
        // Both ways round: an end of the other element that meets this one halfway is found only
        // by the second call.
        JoinEnds(element, *pOther);
        JoinEnds(*pOther, element);
    }
}

// Compares each solid of one with each of the other, parts included. Without a solid on either
// side the answer is false.
bool SolidsOverlap(const Element& a, const Element& b)
{
    std::vector<Prism> first;
    std::vector<Prism> second;
    CollectSolids(a, first);
    CollectSolids(b, second);
    return std::ranges::any_of(first, [&](const Prism& one) {
        return std::ranges::any_of(second, [&](const Prism& other) { return one.Overlaps(other); });
    });
}

} // namespace headless
