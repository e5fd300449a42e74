#include "headless/Edits/Neighbours.h"

#include "headless/Geometry/Trim.h"
#include "headless/Model/Relations.h"

#include <numeric>
#include <set>
#include <unordered_map>

using kort::JoinPosition;

namespace headless
{
namespace
{

const Curve& AxisOf(const Element& element)
{
    return *element.Data().AsCurve();
}

/// A join as one of its two elements sees it.
struct Joint
{
    Vector3d point;
    JoinPosition here;
    Element* pOther;
    JoinPosition there;
};

std::vector<Joint> JointsOf(const Element& element)
{
    const Document& document = element.Doc();
    std::vector<Joint> joints;
    for (const ElementId id : JoinIdsOf(element))
    {
        const Relation& join = *document.Find(id)->Data().Get<Relation>();
        const Curve& attaching = AxisOf(*document.Find(join.first));
        const Vector3d& point = join.firstPosition == JoinPosition::Start ? attaching.Start() : attaching.End();
        joints.push_back(join.first == element.Id()
                             ? Joint{point, join.firstPosition, document.Find(join.second), join.secondPosition}
                             : Joint{point, join.secondPosition, document.Find(join.first), join.firstPosition});
    }
    return joints;
}

/// A curve with the places that its ends are to slide to.
class Slide
{
public:
    explicit Slide(const Curve& curve) : m_curve(curve), m_ends{{{curve.Start()}, {curve.End()}}} {}

    /// Of several places for one end, a preferred one is taken before another, and then the nearest.
    void Offer(JoinPosition position, const Vector3d& point, bool isPreferred)
    {
        if (position == JoinPosition::Middle)
            return;
        const bool isStart = position == JoinPosition::Start;
        const std::pair rank(!isPreferred, point.DistanceTo(isStart ? m_curve.Start() : m_curve.End()));
        if (End& end = m_ends[isStart ? 0 : 1]; rank < end.rank)
            end = {point, rank};
    }

    void Hold(JoinPosition position)
    {
        Offer(position, position == JoinPosition::Start ? m_curve.Start() : m_curve.End(), true);
    }

    std::optional<Curve> Result() const { return WithEnds(m_curve, m_ends[0].point, m_ends[1].point); }

private:
    struct End
    {
        Vector3d point;
        std::pair<bool, double> rank{true, kort::Constants::MATH_INFINITY};
    };

    Curve m_curve;
    std::array<End, 2> m_ends;
};

/// An end of an element.
using End = std::pair<ElementId, JoinPosition>;

class Rejoining
{
public:
    Rejoining(const CurveChanges& moves, const Vector3d& normal) : m_normal(normal)
    {
        for (const auto& move : moves)
            m_movedIds.insert(move.first->Id());
        for (const auto& [pElement, curve] : moves)
            Move(*pElement, curve);
        for (const End& cutOff : m_cutOffs)
            result.isRefused |= !m_metEnds.contains(cutOff);
        Settle();

        std::map<ElementId, Slide> neighbours;
        for (const Following& following : m_followings)
            if (following.isLive)
                neighbours.try_emplace(following.pNeighbour->Id(), AxisOf(*following.pNeighbour))
                    .first->second.Offer(following.end, following.target, true);
        for (const auto& [id, slide] : neighbours)
        {
            Element* pNeighbour = moves.front().first->Doc().Find(id);
            if (const std::optional<Curve> curve = slide.Result(); curve && *curve != AxisOf(*pNeighbour))
                result.changes.emplace_back(pNeighbour, *curve);
        }
    }

    Rejoined result;

private:
    /// An end of a neighbour that slides to the target, as long as each of its fellows does too: those are the
    /// elements joined end to end with it there that would hold it if they stayed.
    struct Following
    {
        const Element* pNeighbour;
        JoinPosition end;
        Vector3d target;
        /// Whether the moved element would run through the neighbour if it were held.
        bool isCrossedShort;
        std::vector<End> fellows;
        bool isLive = true;
    };

    void Move(Element& element, const Curve& moved)
    {
        Slide slide(moved);
        // The ends that stay joined to another moved element.
        std::array<bool, 2> isHeld{};
        std::vector<Joint> meetings;
        for (Joint joint : JointsOf(element))
        {
            const Curve& other = AxisOf(*joint.pOther);
            if (m_movedIds.contains(joint.pOther->Id()))
            {
                slide.Hold(joint.here);
                if (joint.here != JoinPosition::Middle)
                    isHeld[joint.here == JoinPosition::Start ? 0 : 1] = true;
            }
            else if (const auto meeting =
                         other.IsFlat(m_normal) ? NearestMeeting(moved, other, m_normal, joint.point) : std::nullopt)
            {
                joint.point = *meeting;
                slide.Offer(joint.here, joint.point, other.Contains(joint.point));
                meetings.push_back(joint);
            }
        }

        const std::optional<Curve> slid = slide.Result();
        result.isTooShort |= !slid;
        const Curve curve = slid.value_or(moved);
        result.changes.emplace_back(&element, curve);
        for (const Joint& meeting : meetings)
        {
            if (meeting.there == JoinPosition::Middle)
                continue;
            if (curve.Contains(meeting.point))
                Follow(*meeting.pOther, meeting.there, meeting.point,
                       !Coincide(meeting.point, curve.Start()) && !Coincide(meeting.point, curve.End()));
            // Where the moved elements keep their corner, one that it would meet beyond that corner is cut off,
            // unless another moved element meets it.
            else if (meeting.here != JoinPosition::Middle && isHeld[meeting.here == JoinPosition::Start ? 0 : 1])
                m_cutOffs.emplace(meeting.pOther->Id(), meeting.there);
        }
    }

    /// Slides an end of a neighbour as far towards the target as its other joins let it. A neighbour that the moved
    /// element runs `isThrough` at the target, and that cannot be drawn back as far, would be crossed.
    void Follow(const Element& neighbour, JoinPosition end, Vector3d target, bool isThrough)
    {
        m_metEnds.emplace(neighbour.Id(), end);
        const Curve& curve = AxisOf(neighbour);
        const bool isStart = end == JoinPosition::Start;
        // Negative for drawing it out.
        double drawnBack = isStart ? curve.CarrierParameter(target, 0)
                                   : curve.Length() - curve.CarrierParameter(target, curve.Length());
        if (drawnBack >= curve.Length() - LENGTH_EPS)
            return;

        const bool isCrossedShort = isThrough && drawnBack > LENGTH_EPS;
        std::vector<End> fellows;
        for (const Joint& joint : JointsOf(neighbour))
        {
            if (m_movedIds.contains(joint.pOther->Id()))
                continue;
            if (joint.here == end && (drawnBack > 0 || AxisOf(*joint.pOther).Contains(target)))
            {
                // One that ends there may follow the moved element to the same place, and then holds nothing.
                if (joint.there != JoinPosition::Middle)
                {
                    fellows.emplace_back(joint.pOther->Id(), joint.there);
                    continue;
                }
                result.isRefused |= isCrossedShort;
                return;
            }
            const double t = curve.NearestParameter(joint.point);
            if (const double toJoint = isStart ? t : curve.Length() - t;
                joint.here == JoinPosition::Middle && toJoint < drawnBack)
            {
                result.isRefused |= isCrossedShort;
                drawnBack = toJoint;
                target = joint.point;
            }
        }
        m_followings.push_back({&neighbour, end, target, isCrossedShort, std::move(fellows)});
    }

    /// Holds each following whose fellows do not all slide to the same place, until every one left is followed.
    void Settle()
    {
        std::map<End, std::vector<std::size_t>> ofEnd;
        std::map<End, std::vector<std::size_t>> needing;
        for (std::size_t i = 0; i < m_followings.size(); ++i)
        {
            const Following& following = m_followings[i];
            ofEnd[{following.pNeighbour->Id(), following.end}].push_back(i);
            for (const End& fellow : following.fellows)
                needing[fellow].push_back(i);
        }
        std::vector<std::size_t> toCheck(m_followings.size());
        std::iota(toCheck.begin(), toCheck.end(), 0);
        while (!toCheck.empty())
        {
            Following& following = m_followings[toCheck.back()];
            toCheck.pop_back();
            const auto isAlong = [&](const End& fellow) {
                const auto found = ofEnd.find(fellow);
                return found != ofEnd.end() && std::ranges::any_of(found->second, [&](std::size_t k) {
                           return m_followings[k].isLive && Coincide(m_followings[k].target, following.target);
                       });
            };
            if (!following.isLive || std::ranges::all_of(following.fellows, isAlong))
                continue;
            following.isLive = false;
            result.isRefused |= following.isCrossedShort;
            if (const auto found = needing.find({following.pNeighbour->Id(), following.end}); found != needing.end())
                toCheck.insert(toCheck.end(), found->second.begin(), found->second.end());
        }
    }

    Vector3d m_normal;
    kort::ElementIdSet m_movedIds;
    std::vector<Following> m_followings;
    /// Ends of neighbours that a moved element met, and of those that one would meet only beyond its corner.
    std::set<End> m_metEnds;
    std::set<End> m_cutOffs;
};

/// Whether the two curves share a stretch: then two of their ends lie on both, and so does a point between those.
bool ShareAStretch(const Curve& a, const Curve& b)
{
    std::vector<Vector3d> shared;
    for (const Vector3d& point : {a.Start(), a.End(), b.Start(), b.End()})
        if (a.Contains(point) && b.Contains(point))
            shared.push_back(point);
    for (std::size_t i = 0; i < shared.size(); ++i)
        for (std::size_t j = i + 1; j < shared.size(); ++j)
            if (!Coincide(shared[i], shared[j]) &&
                b.Contains(a.PointAt((a.NearestParameter(shared[i]) + a.NearestParameter(shared[j])) / 2)))
                return true;
    return false;
}

} // namespace

Rejoined Rejoin(const CurveChanges& moves, const Vector3d& normal)
{
    return Rejoining(moves, normal).result;
}

bool LiesOnAnother(const CurveChanges& changes)
{
    std::unordered_map<ElementId, const Curve*> changed;
    for (const auto& [pElement, curve] : changes)
        changed.emplace(pElement->Id(), &curve);
    for (const auto& [pElement, curve] : changes)
    {
        if (!HasJoinableShape(pElement->Data()))
            continue;
        Document& document = pElement->Doc();
        const UniIdentity& category = document.Categories().TopOf(*pElement->Data().pCategory);
        for (const Element* pOther : document.JoinablesNear(curve.Box()))
        {
            const auto found = changed.find(pOther->Id());
            if (pOther != pElement && pOther->IsUnder(category) &&
                ShareAStretch(curve, found == changed.end() ? AxisOf(*pOther) : *found->second))
                return true;
        }
    }
    return false;
}

} // namespace headless
