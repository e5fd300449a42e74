#pragma once

#include "headless/Model/Document.h"
#include "kort/Family.h"

namespace headless
{

struct FamilyDefinition
{
    std::wstring name;
    UniIdentity category;
    FamilyTypes types;
    /// What the host needs to find this definition again.
    std::wstring loadText;
};

KORT_API const FamilyDefinition& DoorFamily();
KORT_API const FamilyDefinition& WindowFamily();

/// Adds the family to a document, within its open transaction. Null when the document is read-only.
KORT_API kort::IFamily* LoadFamily(kort::IDocument& document, const FamilyDefinition& definition);

/// An open document, and the means to build a model in it. It starts with a level at height 0 and three views.
///
/// What is built here is the starting point of the user's work, and cannot be undone, unless a transaction is open.
/// An element stands on the highest level that is not above it.
class KORT_API Model
{
public:
    static constexpr double STOREY_HEIGHT = 3000;
    static constexpr double WALL_THICKNESS = 200;
    static constexpr double PLATE_THICKNESS = 200;

    /// Every lasting element with its whole state, in copies of its own that no change to the model reaches.
    using Snapshot = std::map<ElementId, ElementData>;

    explicit Model(kort::DocumentKind kind = kort::DocumentKind::Project);

    Document* Doc() const { return m_opDocument.get(); }
    ElementId Ground() const { return m_groundId; }
    ElementId Plan() const { return m_planId; }
    /// Looks north, with the XZ plane as its work plane.
    ElementId Elevation() const { return m_elevationId; }
    ElementId ThreeD() const { return m_threeDId; }

    ElementId Add(ElementData data);
    /// A line of the given kind and category, without a solid.
    ElementId Add(Kind kind, const UniIdentity& category, const Curve& curve, Traits traits = {});
    void Change(ElementId id, const std::function<void(ElementData&)>& change);
    void Set(ElementId id, Trait trait, bool isSet = true);

    ElementId AddLevel(double elevation, Traits traits = {});
    ElementId AddView(kort::ModelViewType type, ElementId levelId, const Vector3d& direction = Vector3d::NegaUnitZ);
    ElementId AddLine(const Vector3d& start, const Vector3d& end);
    ElementId AddLine(const Curve& curve);
    /// Upright, unless another normal is given.
    ElementId AddReferencePlane(const Vector3d& start, const Vector3d& end, std::optional<Vector3d> normal = {});

    /// Walls and columns are one storey high, and tied to the level there if there is one. Walls and beams join.
    ElementId AddWall(const Vector3d& start, const Vector3d& end);
    ElementId AddWall(const Curve& axis);
    ElementIds AddRoom(const std::vector<Vector3d>& corners);
    ElementId AddBeam(const Vector3d& start, const Vector3d& end);
    ElementId AddColumn(const Vector3d& base);
    /// The corners are those of the top surface.
    ElementId AddSlab(const std::vector<Vector3d>& corners);
    ElementId AddRoof(const std::vector<Vector3d>& corners);
    ElementId AddTerrain(const std::vector<Vector3d>& corners);
    /// These three take the distance of the opening's middle from the wall's start. A door is 900 wide.
    ElementId AddDoor(ElementId wallId, double distance);
    ElementId AddWindow(ElementId wallId, double distance);
    /// An instance of the family's first type. The family is loaded unless the document has one of that name.
    ElementId AddOpening(ElementId wallId, double distance, const FamilyDefinition& family, double sill = 0);
    /// Answers the mother.
    ElementId AddPostPouredStrip(const Vector3d& start, const Vector3d& end);
    ElementId AddAssembly(const ElementIds& itemIds);
    ElementId AddGrip(ElementId masterId, int index);
    /// 400 wide and 300 deep, on the reference plane that hosts it.
    ElementId AddTrench(ElementId planeId, const Vector3d& start, const Vector3d& end);
    /// Defines the parameter too, where the document does not have it.
    void SetParameter(ElementId id, const UniIdentity& definition, const ParameterValue& value);

    bool Has(ElementId id) const { return Doc()->Find(id) != nullptr; }
    /// Of an element that exists.
    const ElementData& Data(ElementId id) const { return Doc()->Find(id)->Data(); }
    ElementIds Ids(Kind kind) const;
    /// Those that have a location.
    ElementIds Ids(const UniIdentity& category) const;
    std::vector<Curve> Curves(const UniIdentity& category) const;
    std::vector<Curve> Walls() const;
    std::vector<Curve> Lines() const;
    std::vector<std::wstring> UndoNames() const { return Doc()->UndoNames(); }
    Snapshot TakeSnapshot() const;

private:
    ElementId AddUpright(const UniIdentity& category, Location location, double width, ElementId typeId);
    ElementId AddPlate(const UniIdentity& category, const std::vector<Vector3d>& corners);
    ElementId LevelBelow(double height) const;

    kort::OwnerPtr<Document> m_opDocument;
    ElementId m_groundId;
    ElementId m_planId;
    ElementId m_elevationId;
    ElementId m_threeDId;
    ElementId m_wallTypeId;
};

} // namespace headless
