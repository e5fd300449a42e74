#include "vy/Joins.h"

#include "headless/Edits/Cuts.h"
#include "headless/Foundation/Text.h"
#include "headless/Geometry/Offset.h"
#include "headless/Geometry/Trim.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Relations.h"
#include "vy/CopyAndMove.h"
#include "vy/ElementUtils.h"

using namespace headless;
using namespace kort;

namespace
{

/// A curve with the places that its ends are to slide to.
struct Slide
{
    explicit Slide(const Curve& from) : curve(from), start(from.Start()), end(from.End()) {}

    void Put(JoinPosition position, const Vector3d& point)
    {
        if (position != JoinPosition::Middle)
            (position == JoinPosition::Start ? start : end) = point;
    }

    Curve curve;
    Vector3d start;
    Vector3d end;
};

/// Makes the element on its new curve meet each neighbour again. One that it can no longer meet is left behind.
void MeetNeighbours(const Element& element, const Curve& moved, std::map<ElementId, Slide>& slides)
{
    const Document& document = element.Doc();
    for (const ElementId joinId : JoinIdsOf(element))
    {
        const Relation& join = *document.Find(joinId)->Data().Get<Relation>();
        const Curve& attaching = *document.Find(join.first)->Data().AsCurve();
        const Vector3d& joint = join.firstPosition == JoinPosition::Start ? attaching.Start() : attaching.End();
        const ElementId neighbourId = join.first == element.Id() ? join.second : join.first;
        const Curve& neighbour = *document.Find(neighbourId)->Data().AsCurve();
        if (const std::optional<Vector3d> meeting = NearestMeeting(moved, neighbour, Vector3d::UnitZ, joint))
        {
            slides.try_emplace(neighbourId, neighbour);
            slides.at(join.first).Put(join.firstPosition, *meeting);
            slides.at(join.second).Put(join.secondPosition, *meeting);
        }
    }
}

} // namespace

namespace kort
{

void ElementJoinUtils::DeleteAllElementJoins(IDocument* pDoc, ElementId id)
{
    if (const Element* pBody = FindBody(pDoc, id))
        for (const ElementId joinId : JoinIdsOf(*pBody))
            pDoc->DeleteElement(joinId);
}

Platform* Platform::GetPlatform()
{
    static Platform s_platform;
    return &s_platform;
}

IModifyJoinRelationship* Platform::GetModifyJoinRelationship() const
{
    return vy::VyModifyJoinRelationship::Get();
}

} // namespace kort

namespace vy
{

bool LumoJoinUtils::CreateJoinsAndCuts(IDocument* pDoc, ElementId id)
{
    Element* pBody = FindBody(pDoc, id);
    if (pBody)
        RebuildJoins(*pBody);
    return pBody != nullptr;
}

bool VyJoinUtils::CreateJoinsAndCuts(IDocument* pDoc, ElementId id)
{
    if (!LumoJoinUtils::CreateJoinsAndCuts(pDoc, id))
        return false;
    DropStaleCuts(*FindBody(pDoc, id));
    return true;
}

ElementIds VyJoinGeometryAlgorithm::GetJoinDatas(const IElement* pElement)
{
    return pElement ? JoinIdsOf(*Element::From(pElement)) : ElementIds();
}

VyModifyJoinRelationship* VyModifyJoinRelationship::Get()
{
    static VyModifyJoinRelationship s_modifier;
    return &s_modifier;
}

void VyModifyJoinRelationship::RebuildJoins(IDocument* pDoc, ElementId id)
{
    LumoJoinUtils::CreateJoinsAndCuts(pDoc, id);
}

void VyModifyJoinRelationship::RebuildJoinsOfMaster(IDocument* pDoc, ElementId gripId)
{
    if (const auto* pGrip = quick_cast<IElementShapeHandle>(FindBody(pDoc, gripId)))
        RebuildJoins(pDoc, pGrip->GetMasterElementId());
}

bool VyModifyJoinRelationship::BuildJoins(IDocument* pDoc, const ElementIds& ids)
{
    const auto elements = pDoc ? WithCarried(*Document::From(pDoc), ids) : std::nullopt;
    if (!elements)
        return false;
    for (Element* pElement : *elements)
        headless::RebuildJoins(*pElement);
    return true;
}

bool VyModifyJoinRelationship::KeepAndBuildJoins(IDocument* pDoc, const ElementIds& ids, JoinTrigger)
{
    return BuildJoins(pDoc, ids);
}

VyProfileLineLengthTypeManager* VyProfileLineLengthTypeManager::Get()
{
    static VyProfileLineLengthTypeManager s_manager;
    return &s_manager;
}

bool LumoMoveUtils::IsNeedKeepConnected(const IElement* pElement)
{
    return LumoWallUtils::IsWall(pElement) || LumoBeamUtils::IsBeam(pElement);
}

bool LumoMoveUtils::MoveElementWithJoining(IElement* pElement, const Vector3d& basePoint, const Vector3d& vector,
                                           bool takeNeighbours, const IModelView*, std::wstring* pError)
{
    VyProfileLineLengthTypeManager::Get()->SetProfileLineLengthType(ProfileLineLengthType::Normal);
    Element* pMoved = Element::From(pElement);
    if (!pMoved || !pMoved->Data().AsCurve())
        return Refuse(pError, MISSING_REASON);
    const Curve& curve = *pMoved->Data().AsCurve();
    const Vector3d left = Vector3d::UnitZ.Cross(curve.TangentAt(curve.CarrierParameter(basePoint)));
    const std::optional<Curve> moved = OffsetCurve(curve, vector.Dot(left), Vector3d::UnitZ);
    if (!moved)
        return Refuse(pError, L"无法移动到该位置");

    std::map<ElementId, Slide> slides{{pMoved->Id(), Slide(*moved)}};
    if (takeNeighbours)
        MeetNeighbours(*pMoved, *moved, slides);

    CurveChanges changes;
    for (const auto& [id, slide] : slides)
    {
        const std::optional<Curve> result = WithEnds(slide.curve, slide.start, slide.end);
        if (!result)
        {
            VyProfileLineLengthTypeManager::Get()->SetProfileLineLengthType(ProfileLineLengthType::TooShort);
            return Refuse(pError, L"相连的构件长度不足");
        }
        if (Element* pChanged = pMoved->Doc().Find(id); *result != *pChanged->Data().AsCurve())
            changes.emplace_back(pChanged, *result);
    }
    if (!ChangeCurves(changes, pError))
        return false;
    for (const auto& change : changes)
        RebuildJoins(*change.first);
    return true;
}

} // namespace vy
