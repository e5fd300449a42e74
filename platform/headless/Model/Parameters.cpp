/*
 * Gives elements their parameters and a document its library of parameter definitions. Callers may
 * name a parameter by its UniIdentity; the library turns that into the id of a definition element,
 * and the value is stored in the owning element's data under that id. A definition must therefore
 * be in the library before a value can be stored under its uid. Parameters handed out are copies,
 * so changing one reaches the element only through SetParameter or SetParameterMap.
 */
#include "headless/Model/Components.h"
#include "headless/Model/Services.h"

using namespace kort;

namespace headless
{
namespace
{

class Definition final : public IParameterDefinition
{
public:
    Definition(UniIdentity uid, std::wstring name) : m_uid(std::move(uid)), m_name(std::move(name)) {}

    const UniIdentity& GetUid() const override { return m_uid; }
    const std::wstring& GetName() const override { return m_name; }

private:
    UniIdentity m_uid;
    std::wstring m_name;
};

/// Definitions are elements, so that adding one is rolled back and undone like everything else.
class DefinitionLibrary final : public IParameterDefinitionLibrary
{
public:
    explicit DefinitionLibrary(Document& document) : m_document(document) {}

    ParameterDefinitionId FindId(const UniIdentity& uid) const override
    {
        // Relies on definition elements holding a UniIdentity as their detail, which is how
        // AddDefinition makes them.
        for (const Element* pDefinition : m_document.OfKind(Kind::ParameterDefinition))
            if (*pDefinition->Data().Get<UniIdentity>() == uid)
                return pDefinition->Id();
        return ElementId::InvalidID;
    }

    OwnerPtr<IParameterDefinition> FindDefinition(ParameterDefinitionId id) const override
    {
        const Element* pDefinition = m_document.Find(id);
        const UniIdentity* pUid = pDefinition ? pDefinition->Data().Get<UniIdentity>() : nullptr;
        // The id of an element that holds no UniIdentity gives null, just like an id that is not
        // found.
        return pUid ? MakeOwner<Definition>(*pUid, pDefinition->Data().name) : nullptr;
    }

    ParameterDefinitionId AddDefinition(OwnerPtr<IParameterDefinition> opDefinition) override
    {
        if (!opDefinition)
            return ElementId::InvalidID;
        // A uid that is present already keeps its element and its first name; adding it again
        // under another name just returns the existing id.
        if (!FindId(opDefinition->GetUid()).IsValid())
            m_document.Add(
                {.kind = Kind::ParameterDefinition, .name = opDefinition->GetName(), .detail = opDefinition->GetUid()});
        return FindId(opDefinition->GetUid());
    }

private:
    Document& m_document;
};

// Carries the location points of an instance, which are computed when asked for and not kept in
// the element's data.
struct Points final : IParameterValueCurveByPoints
{
    const std::vector<Coordinate3d>& GetCoordinates() const override { return coordinates; }

    std::vector<Coordinate3d> coordinates;
};

class Parameter final : public IParameter
{
public:
    explicit Parameter(ParameterValue value) : m_value(std::move(value)) {}
    // Leaves m_value empty, and that is what marks the parameter as holding points.
    explicit Parameter(std::vector<Coordinate3d> coordinates) { m_points.coordinates = std::move(coordinates); }

    /// Empty for location points, which are not stored.
    const std::optional<ParameterValue>& Value() const { return m_value; }

    OwnerPtr<IParameter> Clone() const override { return MakeOwner<Parameter>(*this); }
    // Chosen at each call instead of being kept as a pointer, so that a clone answers with its own
    // members. The storage belongs to the parameter and must not be used after it is gone.
    const IParameterValueStorage* GetValueStorage() const override { return m_value ? &m_plainStorage : &m_points; }
    // On a parameter that held points this makes it a plain value, and the points are no longer
    // reported.
    void SetValue(ElementId id) override { m_value = id; }

    ElementId GetValueAsElementId() const override
    {
        // Points and values of other types give a default id, so callers need not test the type
        // first.
        const ElementId* pId = m_value ? std::get_if<ElementId>(&*m_value) : nullptr;
        return pId ? *pId : ElementId();
    }

    void SetDocument(const IDocument* pDoc) override
    {
        // Drops a reference that would dangle in the new document. If the value is the id 5 and
        // the document has no element 5, it becomes InvalidID; a null document clears any valid
        // id. Values that are not ids stay as they are.
        if (const ElementId id = GetValueAsElementId(); id.IsValid() && !(pDoc && pDoc->GetElement(id)))
            SetValue(ElementId::InvalidID);
    }

private:
    std::optional<ParameterValue> m_value;
    IParameterValueStorage m_plainStorage;
    Points m_points;
};

class Parameters final : public Component<IElementParameters>
{
public:
    using Component::Component;

    OwnerPtr<IParameter> GetParameter(ParameterDefinitionId id) const override
    {
        // A stored value goes before the computed one below.
        if (const auto found = Data().parameters.find(id); found != Data().parameters.end())
            return MakeOwner<Parameter>(found->second);
        const IElementPosition* pPosition = m_element.Is(Kind::Instance) ? m_element.GetPosition() : nullptr;
        if (pPosition && id == IdOf(GetParamDef_CoordinateSystemBuiltInParameter().GetUid()))
            return MakeOwner<Parameter>(pPosition->GetLocationPoints());
        return nullptr;
    }

    OwnerPtr<IParameter> GetParameter(const UniIdentity& definitionUid) const override
    {
        return GetParameter(IdOf(definitionUid));
    }

    void SetParameter(const UniIdentity& definitionUid, const IParameter& parameter) override
    {
        // Store leaves the data as it is when the uid has no definition or the parameter holds
        // points, so an older value then survives.
        m_element.Edit([&](ElementData& data) { Store(data.parameters, IdOf(definitionUid), parameter); });
    }

    ParameterMap GetParameterMap() const override
    {
        // Holds stored values only; the location points that GetParameter can compute are not
        // among them.
        ParameterMap parameters;
        for (const auto& [id, value] : Data().parameters)
            parameters[id] = MakeOwner<Parameter>(value);
        return parameters;
    }

    void SetParameterMap(const ParameterMap& parameters) override
    {
        // Built from nothing, so the map replaces the whole set: a parameter that is missing from
        // it, or null in it, is removed from the element.
        ParameterValues values;
        for (const auto& [id, opParameter] : parameters)
            if (opParameter)
                Store(values, id, *opParameter);
        // A copy often gets the values that it has already; the element's whole state is not copied to learn that.
        if (values != Data().parameters)
            m_element.Edit([&](ElementData& data) { data.parameters = std::move(values); });
    }

private:
    ParameterDefinitionId IdOf(const UniIdentity& uid) const
    {
        return m_element.Doc().GetServices().opDefinitions->FindId(uid);
    }

    static void Store(ParameterValues& values, ParameterDefinitionId id, const IParameter& parameter)
    {
        // The cast is unchecked, so the parameter passed in must be a Parameter of this file.
        // Points have no value and are skipped, as are invalid ids.
        if (const auto& value = static_cast<const Parameter&>(parameter).Value(); value && id.IsValid())
            values[id] = *value;
    }
};

} // namespace

OwnerPtr<IElementParameters> MakeParameters(Element& element)
{
    return MakeOwner<Parameters>(element);
}

OwnerPtr<IParameterDefinitionLibrary> MakeParameterDefinitionLibrary(Document& document)
{
    auto opLibrary = MakeOwner<DefinitionLibrary>(document);
    // The library takes ownership of what it is given, so it gets copies of the shared built-ins.
    // A document that already has these definitions gains no second ones, because AddDefinition
    // looks for the uid first.
    for (const IParameterDefinition* pBuiltIn :
         {&GetParamDef_CoordinateSystemBuiltInParameter(), &GetParamDef_BuildingStoreyBuiltInParameter()})
        opLibrary->AddDefinition(MakeOwner<Definition>(pBuiltIn->GetUid(), pBuiltIn->GetName()));
    return opLibrary;
}

} // namespace headless

namespace kort
{

using headless::Definition;
using headless::MakeUid;

OwnerPtr<IParameterDefinition> IParameterDefinition::CreateParameterDefinition(const UniIdentity& uid,
                                                                               const std::wstring& name)
{
    return uid.IsValid() ? MakeOwner<Definition>(uid, name) : nullptr;
}

const IParameterDefinition& GetParamDef_CoordinateSystemBuiltInParameter()
{
    // Allocated once and never deleted, so the returned reference stays good even while other
    // static objects are being destroyed at exit.
    static const auto& s_definition = *new Definition(MakeUid(L"CoordinateSystem", L"CoordinateSystem"), L"坐标系");
    return s_definition;
}

const IParameterDefinition& GetParamDef_BuildingStoreyBuiltInParameter()
{
    static const auto& s_definition = *new Definition(MakeUid(L"BuildingStorey", L"BuildingStorey"), L"所属楼层");
    return s_definition;
}

bool IParameter::IsValidParameter(const IParameter* pParameter)
{
    return pParameter && pParameter->GetValueStorage();
}

} // namespace kort
