#pragma once

#include "headless/Geometry/Prism.h"
#include "kort/ElementKinds.h"
#include "kort/ElementRelations.h"
#include "kort/ModelView.h"
#include "vy/Structure.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>
#include <variant>

namespace headless
{

using kort::ElementId;
using kort::ElementIds;
using kort::UniIdentity;

/// Decides which interfaces an element has. Finer kinds are categories and traits.
enum class Kind : std::uint8_t
{
    Instance,
    // Generic elements.
    Generic,
    ModelLine,
    Level,
    Grid,
    StripMother,
    Assembly,
    SurfaceDivision,
    Dimension,
    Viewport,
    CutComponent,
    // Other elements with a shape.
    ReferencePlane,
    DrawingLine,
    AnnotationText,
    ImportedCad,
    Link,
    LinkProxy,
    SectionBox,
    Grip,
    // Relations.
    Join,
    Opening,
    Cut,
    // Definitions.
    View,
    Family,
    FamilyConfig,
    InstanceType,
    SystemType,
    ParameterDefinition,
    // Transient elements.
    PureGraphics,
    GraphicsStyle,
};

enum class Trait : std::uint8_t
{
    Pinned,
    Hidden,
    /// Shown as an underlay: only picks that ask for such elements find it.
    HighlightOnly,
    CompositeChild,
    Slanted,
    VariableSection,
    SlopeProfile,
    Cushion,
    ExternalHanger,
    CouplingBeam,
    SectionShapeLine,
    RefusesCuts,
    OnTopography,
    /// Of a level.
    NotAStorey,
    /// Of a reference plane.
    Drafting,
    Active,
};

class Traits
{
public:
    Traits() = default;
    Traits(std::initializer_list<Trait> traits)
    {
        for (const Trait trait : traits)
            Set(trait, true);
    }

    bool Has(Trait trait) const { return m_bits & Bit(trait); }
    void Set(Trait trait, bool isSet) { m_bits = isSet ? m_bits | Bit(trait) : m_bits & ~Bit(trait); }

    friend bool operator==(const Traits&, const Traits&) = default;

private:
    static std::uint32_t Bit(Trait trait) { return 1U << static_cast<int>(trait); }

    std::uint32_t m_bits = 0;
};

/// An upright block: the centre of its base, and the horizontal unit vector along its length.
struct Placement
{
    Vector3d origin;
    Vector3d direction = Vector3d::UnitX;
    double length = 0;

    friend bool operator==(const Placement&, const Placement&) = default;
};

/// In model coordinates, at the underside of the element.
using Location = std::variant<std::monostate, Curve, Placement, Outline>;

/// A level or reference plane that an element is tied to. The height outlives the id, so that an element keeps its
/// place when it loses the plane.
struct PlaneTie
{
    ElementId id;
    double height = 0;

    friend bool operator==(const PlaneTie&, const PlaneTie&) = default;
};

/// What the top of a wall or column is attached to, and how.
struct AttachmentSettings
{
    ElementId plateId;
    int plateOffset = 0;
    vy::AttachedSurface surface = vy::AttachedSurface::Top;

    friend bool operator==(const AttachmentSettings&, const AttachmentSettings&) = default;
};

/// The top of a wall or column.
struct Top
{
    /// Without an id, the height is that of the base plane.
    PlaneTie plane;
    double offset = 0;

    ElementId plateId;
    int plateOffset = 0;
    vy::AttachedSurface surface = vy::AttachedSurface::Top;
    /// Where the attachment has brought the top; set by regeneration.
    std::optional<double> attachedHeight;
    /// Of a copy that was made without its plate, until the commit: the height of base at which it stays attached.
    std::optional<double> inheritedAt;
    /// Of an element whose attachment settings the open transaction has changed, until the commit: those it had.
    std::optional<AttachmentSettings> committedSettings;

    /// Where the top is without an attachment.
    double OwnHeight() const { return plane.height + offset; }

    friend bool operator==(const Top&, const Top&) = default;
};

/// A join (attaching, attached), an opening (opening instance, host) or a cut (cutter, cuttee).
struct Relation
{
    ElementId first;
    ElementId second;
    kort::JoinPosition firstPosition = kort::JoinPosition::Start;
    kort::JoinPosition secondPosition = kort::JoinPosition::Start;
    bool cutsByOpening = false;

    friend bool operator==(const Relation&, const Relation&) = default;
};

struct ViewData
{
    kort::ModelViewType type = kort::ModelViewType::Plan;
    Vector3d direction = Vector3d::NegaUnitZ;
    /// How far above its level a plan shows things.
    double range = 0;
    kort::ElementIdSet hiddenIds;

    friend bool operator==(const ViewData&, const ViewData&) = default;
};

struct FamilyTypeData
{
    std::wstring name;
    std::vector<std::pair<UniIdentity, double>> values;

    friend bool operator==(const FamilyTypeData&, const FamilyTypeData&) = default;
};

using FamilyTypes = std::vector<FamilyTypeData>;

struct GripIndex
{
    int value = 0;

    friend bool operator==(const GripIndex&, const GripIndex&) = default;
};

/// What only some kinds have. The text is a family configuration's load text; the identity is a parameter definition's.
using Detail = std::variant<std::monostate, Top, Relation, ViewData, FamilyTypes, GripIndex, std::wstring, UniIdentity>;

/// The relations that an element lists: its joins, by `kort::JoinPosition`, and the openings in it.
struct RelationIds
{
    std::array<ElementIds, 3> joinIds;
    ElementIds openingIds;

    friend bool operator==(const RelationIds&, const RelationIds&) = default;
};

/// A part of a state that most elements leave as it is made, kept apart from the rest: until it is set, it costs the
/// state a pointer. A copy of the state shares it with the original until one of them changes it, so that copying,
/// comparing or swapping a state reads it only where it differs. The count of sharers is not atomic: a document and
/// its states belong to one thread.
template <class T>
class Apart
{
public:
    Apart() = default;
    /// From what the value can be made of, such as one kind of detail.
    template <class U, std::enable_if_t<
                           !std::is_same_v<std::remove_cvref_t<U>, Apart> && std::is_constructible_v<T, U&&>, int> = 0>
    Apart(U&& value) : m_pBox(new Box{.value = T(std::forward<U>(value))})
    {
    }
    Apart(const Apart& other) noexcept : m_pBox(other.m_pBox)
    {
        if (m_pBox)
            ++m_pBox->sharers;
    }
    Apart(Apart&& other) noexcept : m_pBox(std::exchange(other.m_pBox, nullptr)) {}
    Apart& operator=(Apart other) noexcept
    {
        swap(*this, other);
        return *this;
    }
    ~Apart() { Leave(); }

    const T& operator*() const { return m_pBox ? m_pBox->value : Unset(); }
    const T* operator->() const { return &**this; }
    bool IsSet() const { return m_pBox != nullptr; }
    /// A copy that shares the value with no other state.
    Apart Unshared() const { return m_pBox ? Apart(m_pBox->value) : Apart(); }
    /// The value to change, this state's own: set to the one that it stands for if it was not set, and parted from the
    /// states that shared it.
    T& Edit()
    {
        if (!m_pBox || m_pBox->sharers > 1)
        {
            Box* pOwn = new Box{.value = **this};
            Leave();
            m_pBox = pOwn;
        }
        return m_pBox->value;
    }

    friend bool operator==(const Apart& a, const Apart& b) { return a.m_pBox == b.m_pBox || *a == *b; }
    friend void swap(Apart& a, Apart& b) noexcept { std::swap(a.m_pBox, b.m_pBox); }

private:
    struct Box
    {
        std::size_t sharers = 1;
        T value;
    };

    static const T& Unset()
    {
        static const T value;
        return value;
    }

    void Leave() noexcept
    {
        if (m_pBox && --m_pBox->sharers == 0)
            delete m_pBox;
        m_pBox = nullptr;
    }

    Box* m_pBox = nullptr;
};

using ParameterValue = std::variant<double, std::wstring, ElementId>;
/// By definition.
using ParameterValues = std::map<ElementId, ParameterValue>;

/// The whole lasting state of an element, as a plain value: a copy of it is a before-image, and shares with the
/// original only what is kept apart, until either changes it.
struct KORT_API ElementData
{
    Kind kind = Kind::Instance;
    Traits traits;
    /// Interned; never null.
    const UniIdentity* pCategory = &UniIdentity::InvalidUid;
    std::wstring name;

    Location location;
    /// Of the plane that a curve is drawn on, or that a reference plane is.
    Vector3d normal = Vector3d::UnitZ;
    /// The section of a solid. A wall or column takes its height from its `Top`.
    double width = 0;
    double height = 0;
    PlaneTie base;

    ElementId typeId;
    ElementId storeyId;
    /// The only view in which the element shows.
    ElementId viewId;
    ElementId hostId;
    /// What the element is a part of: an assembly, a strip mother, a link, a family, the master of a grip.
    ElementId ownerId;
    /// What a reference plane was made from.
    ElementId sourceId;
    /// After the ids, with which an element's ties are read from it.
    Apart<Detail> detail;
    Apart<RelationIds> relationIds;
    /// By the id of the definition.
    ParameterValues parameters;

    bool Has(Trait trait) const { return traits.Has(trait); }
    const Curve* AsCurve() const { return std::get_if<Curve>(&location); }
    const Placement* AsPlacement() const { return std::get_if<Placement>(&location); }
    const Outline* AsOutline() const { return std::get_if<Outline>(&location); }
    bool HasLocation() const { return !std::holds_alternative<std::monostate>(location); }
    template <class T>
    const T* Get() const
    {
        return std::get_if<T>(&*detail);
    }
    template <class T>
    T* Get()
    {
        return std::holds_alternative<T>(*detail) ? std::get_if<T>(&detail.Edit()) : nullptr;
    }

    /// The location points: see `kort::IElementPosition`.
    std::vector<Vector3d> Points() const;
    /// The first of them, or the origin without a location.
    Vector3d Anchor() const;
    /// 0 for an element that is no solid.
    double SolidHeight() const;
    std::optional<Prism> Solid() const;
    /// A box about the location and the solid, exact in height and generous in plan. Empty without a location.
    Box3d Extent() const;

    /// A copy that shares no part with this state or any other, so that nothing done to them, in place or not, reaches
    /// it. It costs what the parts cost to copy: for what only a host or a test keeps.
    ElementData Unshared() const;

    /// The ids whose elements must know that this one names them. Unused places hold the invalid id.
    std::array<ElementId, 4> Dependencies() const;
    /// Replaces every id that the element names, the keys of its parameters aside. Lists drop what becomes invalid.
    void MapReferences(const std::function<ElementId(ElementId)>& map);
    ElementIds References() const;
    /// Calls `visit` with each valid id that `References` lists, in the same order, without making the list.
    template <class Visit>
    void ForEachReference(const Visit& visit) const
    {
        ForEachReferenceOf(*this, visit);
    }

    friend bool operator==(const ElementData&, const ElementData&) = default;
    /// Member by member: a change and its undo swap an element's state with another, and three moves of the whole
    /// cost several times as much.
    friend KORT_API void swap(ElementData& a, ElementData& b) noexcept;

private:
    /// Hands each valid id to `visit`: in place, where the data may change. The hidden ids of a view are a set, whose
    /// members cannot change in place, and are handed over only where the data is read.
    template <class Data, class Visit>
    static void ForEachReferenceOf(Data& data, const Visit& visit)
    {
        const auto one = [&](auto& id) {
            if (id.IsValid())
                visit(id);
        };
        for (auto* pId :
             {&data.base.id, &data.typeId, &data.storeyId, &data.viewId, &data.hostId, &data.ownerId, &data.sourceId})
            one(*pId);
        if (data.relationIds.IsSet())
        {
            auto& lists = [&]() -> auto&
            {
                if constexpr (std::is_const_v<Data>)
                    return *data.relationIds;
                else
                    return data.relationIds.Edit();
            }
            ();
            for (auto& ids : lists.joinIds)
                std::ranges::for_each(ids, one);
            std::ranges::for_each(lists.openingIds, one);
        }
        for (auto& [definitionId, value] : data.parameters)
            if (auto* pId = std::get_if<ElementId>(&value))
                one(*pId);

        if (auto* pTop = data.template Get<Top>())
        {
            one(pTop->plane.id);
            one(pTop->plateId);
        }
        else if (auto* pRelation = data.template Get<Relation>())
        {
            one(pRelation->first);
            one(pRelation->second);
        }
        else if constexpr (std::is_const_v<Data>)
        {
            if (const ViewData* pView = data.template Get<ViewData>())
                std::ranges::for_each(pView->hiddenIds, one);
        }
    }
};

} // namespace headless
