/*
 * Fills a document with levels, views, walls, openings, plates and the like, and reads them back
 * as ids, curves or a snapshot. The helpers mostly just fill in an ElementData and pass it to Add,
 * which ties it to a level, stores it inside a Setup transaction and rebuilds its joins. Later
 * edits go through Change, which opens a Setup too but rebuilds no joins. Lengths, heights and
 * places are all in the model's own coordinates, and an element's level is found from its height
 * unless the caller names one.
 */
#include "headless/Host/Model.h"

#include "headless/Model/Position.h"
#include "headless/Model/Relations.h"
#include "vy/Categories.h"
#include "vy/Levels.h"

using namespace kort;

namespace headless
{
namespace
{

using Categories = BuiltInCategoryUniIdentities;

/// A transaction that cannot be undone, for as long as no other one is open.
class Setup
{
public:
    explicit Setup(Document* pDocument) : m_opTransaction(IUserTransaction::Create(pDocument, {}, false)) {}
    Setup(const Setup&) = delete;
    // Commits on leaving the scope, early returns included. Where Create gave no transaction,
    // there is nothing to commit.
    ~Setup()
    {
        if (m_opTransaction)
            m_opTransaction->Commit();
    }

private:
    OwnerPtr<IUserTransaction> m_opTransaction;
};

/// The first value of an opening's type is its width, and the second its height.
FamilyDefinition OpeningFamily(const std::wstring& name, const UniIdentity& category, const std::wstring& typeName,
                               double width, double height)
{
    // AddOpening reads these two values by position and not by name, so their order must not
    // change.
    return {name,
            category,
            {{typeName, {{MakeUid(L"Width", L"宽度"), width}, {MakeUid(L"Height", L"高度"), height}}}},
            L"catalogue/" + name};
}

} // namespace

const FamilyDefinition& DoorFamily()
{
    // Made at the first call and never destroyed, so the reference stays valid to the end of the
    // program.
    static const auto& s_family =
        *new FamilyDefinition(OpeningFamily(L"单扇门", Categories::BICU_NEW_DOOR, L"M0921", 900, 2100));
    return s_family;
}

const FamilyDefinition& WindowFamily()
{
    static const auto& s_family =
        *new FamilyDefinition(OpeningFamily(L"平开窗", Categories::BICU_NEW_WINDOW, L"C1215", 1200, 1500));
    return s_family;
}

// Adds two elements, the configuration and then the family, and returns the family. It opens no
// transaction of its own; AddOpening already has one open around the call.
IFamily* LoadFamily(IDocument& document, const FamilyDefinition& definition)
{
    Document& target = *Document::From(&document);
    target.Add({.kind = Kind::FamilyConfig, .name = definition.name, .detail = definition.loadText});
    return quick_cast<IFamily>(target.Add({.kind = Kind::Family,
                                           .pCategory = Intern(definition.category),
                                           .name = definition.name,
                                           .detail = definition.types}));
}

// Members are initialised in the order of their declaration, which has to put the document first
// and the ground level before the views, as each view is tied to that level. The ground level can
// be added while m_groundId is still unset, because a level has no location and so Add looks for
// no level below it.
Model::Model(DocumentKind kind)
    : m_opDocument(MakeOwner<Document>(kind)), m_groundId(AddLevel(0)),
      m_planId(AddView(ModelViewType::Plan, m_groundId)),
      m_elevationId(AddView(ModelViewType::Elevation, m_groundId, Vector3d::UnitY)),
      m_threeDId(AddView(ModelViewType::ThreeD, m_groundId, {1, 1, -1})),
      m_wallTypeId(
          Add({.kind = Kind::SystemType, .pCategory = Intern(Categories::BICU_STRUCTURE_WALL), .name = L"常规-200"}))
{
}

// Below the lowest level there is nothing to find, and the ground level is the answer.
ElementId Model::LevelBelow(double height) const
{
    const vy::ILevel* pLevel = vy::LevelUtils::GetLowerStoreyLevel(Doc(), height);
    return pLevel ? pLevel->GetLevelId() : m_groundId;
}

ElementId Model::Add(ElementData data)
{
    // The base is worked out only where the caller left it open. A hosted element follows its
    // host, and a reference plane is tied to no level.
    if (data.HasLocation() && !data.hostId.IsValid() && !data.base.id.IsValid() && data.kind != Kind::ReferencePlane)
        data.base = TieTo(*Doc(), LevelBelow(data.Anchor().z));
    // Has to come after the base is set, since the storey is found from the height of the base.
    if (data.kind == Kind::Instance && !data.hostId.IsValid() && !data.storeyId.IsValid())
        data.storeyId = LevelBelow(data.base.height);
    // Stays open until the return, so the new element and the joins it changes are committed
    // together.
    const Setup setup(Doc());
    Element* pElement = Doc()->Add(std::move(data));
    // The document may refuse the element; the caller then gets an invalid id, and no joins are
    // touched.
    if (!pElement)
        return ElementId::InvalidID;
    RebuildJoins(*pElement);
    return pElement->Id();
}

ElementId Model::Add(Kind kind, const UniIdentity& category, const Curve& curve, Traits traits)
{
    return Add({.kind = kind,
                .traits = traits,
                .pCategory = Intern(category),
                .location = curve,
                .normal = curve.PlaneNormal(Vector3d::UnitZ)});
}

// The id must belong to an element of the document, as the result of Find is used without a test.
void Model::Change(ElementId id, const std::function<void(ElementData&)>& change)
{
    const Setup setup(Doc());
    Doc()->Find(id)->Edit(change);
}

void Model::Set(ElementId id, Trait trait, bool isSet)
{
    Change(id, [&](ElementData& data) { data.traits.Set(trait, isSet); });
}

// The base has no plane, only a height: a level is what other elements are tied to.
ElementId Model::AddLevel(double elevation, Traits traits)
{
    return Add({.kind = Kind::Level,
                .traits = traits,
                .pCategory = Intern(Categories::BICU_NEW_ELEVATION),
                .base = {{}, elevation}});
}

// The direction may have any length; it is normalised here, as with the (1, 1, -1) of the 3D view.
ElementId Model::AddView(ModelViewType type, ElementId levelId, const Vector3d& direction)
{
    return Add({.kind = Kind::View,
                .base = TieTo(*Doc(), levelId),
                .detail = ViewData{type, direction.Normalized(), STOREY_HEIGHT, {}}});
}

ElementId Model::AddLine(const Vector3d& start, const Vector3d& end)
{
    // Two points that make no line leave the optional empty, and value() then throws
    // std::bad_optional_access. The other helpers that take a start and an end do the same.
    return AddLine(Curve::Line(start, end).value());
}

ElementId Model::AddLine(const Curve& curve)
{
    return Add(Kind::ModelLine, Categories::BICU_MODEL_LINE, curve);
}

// Without a normal, the plane stands upright and faces left of its direction: from (0,0,0) to
// (1000,0,0), Z cross (1000,0,0) is (0,1000,0), which becomes (0,1,0). For a vertical line that
// product is zero, so the caller has to give the normal.
ElementId Model::AddReferencePlane(const Vector3d& start, const Vector3d& end, std::optional<Vector3d> normal)
{
    return Add({.kind = Kind::ReferencePlane,
                .pCategory = Intern(Categories::BICU_REFERENCE_PLANE),
                .location = Curve::Line(start, end).value(),
                .normal = normal.value_or(Vector3d::UnitZ.Cross(end - start)).Normalized()});
}

// Walls and columns stand on the level below their foot and reach one STOREY_HEIGHT up. Their top
// is tied to a level of its own where there is one.
ElementId Model::AddUpright(const UniIdentity& category, Location location, double width, ElementId typeId)
{
    ElementData data{.pCategory = Intern(category),
                     .name = category.GetName(),
                     .location = std::move(location),
                     .width = width,
                     .typeId = typeId};
    // The anchor is read from the data, because the location has been moved into it.
    const double height = data.Anchor().z + STOREY_HEIGHT;
    data.base = TieTo(*Doc(), LevelBelow(data.Anchor().z));
    PlaneTie top = TieTo(*Doc(), LevelBelow(height));
    // When no level lies between foot and top, both searches find the same one, and the top loses
    // its plane. With just a ground level at 0 and a foot at 0, the top keeps height 0 without an
    // id, and the offset is the whole STOREY_HEIGHT.
    if (top.id == data.base.id)
        top.id = ElementId::InvalidID;
    // The tie's height and the offset add up to the wanted height, whether or not the top has a
    // plane.
    data.detail = Top{.plane = top, .offset = height - top.height};
    return Add(std::move(data));
}

ElementId Model::AddWall(const Vector3d& start, const Vector3d& end)
{
    return AddWall(Curve::Line(start, end).value());
}

ElementId Model::AddWall(const Curve& axis)
{
    return AddUpright(Categories::BICU_STRUCTURE_WALL, axis, WALL_THICKNESS, m_wallTypeId);
}

// One wall for each side, with the ids in the order of the sides. Every wall passes through Add by
// itself, so joins are rebuilt after each.
ElementIds Model::AddRoom(const std::vector<Vector3d>& corners)
{
    ElementIds ids;
    for (const Curve& side : OutlineThrough(corners))
        ids.push_back(AddWall(side));
    return ids;
}

ElementId Model::AddBeam(const Vector3d& start, const Vector3d& end)
{
    return Add({.pCategory = Intern(Categories::BICU_STRUCTURE_BEAM),
                .name = L"梁",
                .location = Curve::Line(start, end).value(),
                .width = 300,
                .height = 500});
}

ElementId Model::AddColumn(const Vector3d& base)
{
    // Length and width are both 400, which makes the column square in plan. It has no type.
    return AddUpright(Categories::BICU_STRUCTURE_COLUMN, Placement{.origin = base, .length = 400}, 400,
                      ElementId::InvalidID);
}

// The corners give the top surface, while the element is stored by its underside and a height. The
// base is set here from the top, because Add would search from the underside, which lies below the
// level that a floor rests at. The first corner alone decides the level, so there must be at least
// one.
ElementId Model::AddPlate(const UniIdentity& category, const std::vector<Vector3d>& corners)
{
    std::vector<Vector3d> underside = corners;
    for (Vector3d& corner : underside)
        corner.z -= PLATE_THICKNESS;
    return Add({.pCategory = Intern(category),
                .name = category.GetName(),
                .location = OutlineThrough(underside),
                .height = PLATE_THICKNESS,
                .base = TieTo(*Doc(), LevelBelow(corners.front().z))});
}

ElementId Model::AddSlab(const std::vector<Vector3d>& corners)
{
    return AddPlate(Categories::BICU_STRUCTURE_FLOOR, corners);
}

ElementId Model::AddRoof(const std::vector<Vector3d>& corners)
{
    return AddPlate(Categories::BICU_NEW_ROOF, corners);
}

ElementId Model::AddTerrain(const std::vector<Vector3d>& corners)
{
    return AddPlate(vy::TarvikCategoryUniIdentities::VY_TOPOGRAPHY, corners);
}

ElementId Model::AddDoor(ElementId wallId, double distance)
{
    return AddOpening(wallId, distance, DoorFamily());
}

ElementId Model::AddWindow(ElementId wallId, double distance)
{
    // The sill lifts the window 900 above the wall's axis.
    return AddOpening(wallId, distance, WindowFamily(), 900);
}

ElementId Model::AddOpening(ElementId wallId, double distance, const FamilyDefinition& family, double sill)
{
    // Covers everything below, from loading the family to cutting the opening into the wall; the
    // calls of Add inside open their own Setup within it.
    const Setup setup(Doc());
    const std::vector<IFamily*> families = IFamily::GetAllFamilies(Doc());
    // Families are matched by name, so the second door reuses the family that the first one
    // loaded.
    const auto found = std::ranges::find(
        families, family.name, [](const IFamily* pFamily) { return pFamily->GetBasicInformation()->GetName(); });
    IFamily* pFamily = found == families.end() ? LoadFamily(*Doc(), family) : *found;
    const FamilyTypeData& type = family.types.front();
    // A family found in the document may lack this type, which is then created by name.
    const IInstanceType* pType = pFamily->FindInstanceType(type.name);
    if (!pType)
        pType = pFamily->CreateInstanceType(type.name);

    const Curve& axis = *Data(wallId).AsCurve();
    // The distance runs along the wall's axis from its start. A window of 1200 by 1500 at 2000 on
    // a wall from the origin along X gets origin (2000,0,900), direction (1,0,0) and length 1200.
    const Placement placement{axis.PointAt(distance) + Vector3d::UnitZ * sill, axis.TangentAt(distance),
                              type.values.at(0).second};
    // The element's width is the thickness of the wall, so that the opening goes right through;
    // the opening's own width is the length of the placement. As a host is given, Add looks for
    // neither a base nor a storey.
    const ElementId id = Add({.pCategory = Intern(family.category),
                              .name = family.category.GetName(),
                              .location = placement,
                              .width = Data(wallId).width,
                              .height = type.values.at(1).second,
                              .typeId = pType->GetId(),
                              .hostId = wallId});
    // Both elements have to be in the document by now, so this follows Add.
    PutInHost(*Doc()->Find(id), *Doc()->Find(wallId));
    return id;
}

ElementId Model::AddPostPouredStrip(const Vector3d& start, const Vector3d& end)
{
    const UniIdentity* pCategory = Intern(vy::TarvikCategoryUniIdentities::VY_POST_POURED_STRIP);
    // The mother comes first, because the strip names her as its owner. Her id is the one
    // returned, though she has no location, and so Ids for this category lists the strip and not
    // her.
    const ElementId motherId = Add({.kind = Kind::StripMother, .pCategory = pCategory});
    Add({.pCategory = pCategory,
         .location = Curve::Line(start, end).value(),
         .width = 800,
         .height = STOREY_HEIGHT,
         .ownerId = motherId});
    return motherId;
}

ElementId Model::AddAssembly(const ElementIds& itemIds)
{
    const ElementId id =
        Add({.kind = Kind::Assembly, .pCategory = Intern(vy::TarvikCategoryUniIdentities::VY_ASSEMBLY)});
    // An item that already had an owner loses it to the assembly.
    for (const ElementId itemId : itemIds)
        Change(itemId, [&](ElementData& data) { data.ownerId = id; });
    return id;
}

ElementId Model::AddGrip(ElementId masterId, int index)
{
    return Add({.kind = Kind::Grip, .ownerId = masterId, .detail = GripIndex{index}});
}

// The plane is the host, so Add ties the trench to no level.
ElementId Model::AddTrench(ElementId planeId, const Vector3d& start, const Vector3d& end)
{
    return Add({.pCategory = Intern(Categories::BICU_TRENCH),
                .location = Curve::Line(start, end).value(),
                .width = 400,
                .height = 300,
                .hostId = planeId});
}

void Model::SetParameter(ElementId id, const UniIdentity& definition, const ParameterValue& value)
{
    const Setup setup(Doc());
    // The definition is registered first, since an element keeps its values under the definition's
    // id. Setting the same parameter again replaces the value.
    const ElementId definitionId = IParameterDefinitionLibrary::Get(Doc())->AddDefinition(
        IParameterDefinition::CreateParameterDefinition(definition, definition.GetName()));
    Change(id, [&](ElementData& data) { data.parameters[definitionId] = value; });
}

ElementIds Model::Ids(Kind kind) const
{
    ElementIds ids;
    for (const Element* pElement : Doc()->OfKind(kind))
        ids.push_back(pElement->Id());
    return ids;
}

ElementIds Model::Ids(const UniIdentity& category) const
{
    ElementIds ids;
    // Elements without a location are left out, since they take up no place in the model.
    for (const Element* pElement : Doc()->OfCategory(category))
        if (pElement->Data().HasLocation())
            ids.push_back(pElement->Id());
    return ids;
}

std::vector<Curve> Model::Curves(const UniIdentity& category) const
{
    std::vector<Curve> curves;
    // Elements located by a placement or an outline, such as columns and slabs, have no single
    // curve and are skipped.
    for (const ElementId id : Ids(category))
        if (const Curve* pCurve = Data(id).AsCurve())
            curves.push_back(*pCurve);
    return curves;
}

std::vector<Curve> Model::Walls() const
{
    return Curves(Categories::BICU_STRUCTURE_WALL);
}

std::vector<Curve> Model::Lines() const
{
    return Curves(Categories::BICU_MODEL_LINE);
}

Model::Snapshot Model::TakeSnapshot() const
{
    Snapshot snapshot;
    for (const Element* pElement : Doc()->All())
        if (!pElement->IsTransient())
            snapshot.emplace_hint(snapshot.end(), pElement->Id(), pElement->Data().Unshared());
    return snapshot;
}

} // namespace headless
