#include "headless/Model/Families.h"

#include "headless/Model/Relations.h"

using namespace kort;

namespace headless
{
namespace
{

class FamilyType final : public IFamilyType
{
public:
    explicit FamilyType(FamilyTypeData data) : m_data(std::move(data))
    {
        for (const auto& [uid, value] : m_data.values)
            m_parameters.emplace_back().uid = uid;
    }

    const FamilyTypeData& Data() const { return m_data; }
    const std::wstring& GetName() const override { return m_data.name; }

    std::vector<const IFamilyParameter*> GetParameters() const override
    {
        std::vector<const IFamilyParameter*> parameters;
        parameters.reserve(m_parameters.size());
        for (const Parameter& parameter : m_parameters)
            parameters.push_back(&parameter);
        return parameters;
    }

private:
    struct Parameter final : IFamilyParameter
    {
        const UniIdentity& GetDefinitionUid() const override { return uid; }

        UniIdentity uid;
    };

    FamilyTypeData m_data;
    std::vector<Parameter> m_parameters;
};

Element* LastNamed(const std::vector<Element*>& elements, const std::wstring& name)
{
    const auto found = std::find_if(elements.rbegin(), elements.rend(),
                                    [&](const Element* pElement) { return pElement->Data().name == name; });
    return found == elements.rend() ? nullptr : *found;
}

struct Family final : Element, IFamily
{
    using Element::Element;

    std::vector<OwnerPtr<IFamilyType>> GetFamilyTypes() const override
    {
        std::vector<OwnerPtr<IFamilyType>> types;
        for (const FamilyTypeData& type : *Data().Get<FamilyTypes>())
            types.push_back(MakeOwner<FamilyType>(type));
        return types;
    }

    OwnerPtr<IFamilyType> FindFamilyType(const std::wstring& name) const override
    {
        const FamilyTypes& types = *Data().Get<FamilyTypes>();
        const auto found = std::ranges::find(types, name, &FamilyTypeData::name);
        return found == types.end() ? nullptr : MakeOwner<FamilyType>(*found);
    }

    void AddFamilyType(OwnerPtr<IFamilyType> opType) override
    {
        if (opType && !FindFamilyType(opType->GetName()))
            Edit([&](ElementData& data) {
                data.Get<FamilyTypes>()->push_back(static_cast<FamilyType&>(*opType).Data());
            });
    }

    IInstanceType* FindInstanceType(const std::wstring& name) const override
    {
        return quick_cast<IInstanceType>(LastNamed(PartsOf(*this), name));
    }

    IInstanceType* CreateInstanceType(const std::wstring& name) override
    {
        if (!FindFamilyType(name))
            return nullptr;
        return quick_cast<IInstanceType>(
            Doc().Add({.kind = Kind::InstanceType, .pCategory = Data().pCategory, .name = name, .ownerId = Id()}));
    }
};

struct FamilyConfig final : Element, IFamilyConfigElement
{
    using Element::Element;

    std::wstring GetLoadText(const IDocument* pDoc) const override
    {
        return pDoc == &Doc() ? *Data().Get<std::wstring>() : std::wstring();
    }
};

struct InstanceType final : Element, IInstanceType
{
    using Element::Element;

    IFamily* GetFamily() const override { return quick_cast<IFamily>(Doc().GetElement(Data().ownerId)); }
};

struct SystemType final : Element, IGenericType
{
    using Element::Element;
};

} // namespace

OwnerPtr<Element> MakeDefinition(Document& document, ElementId id, ElementData data)
{
    switch (data.kind)
    {
    case Kind::Family:
        return MakeOwner<Family>(document, id, std::move(data));
    case Kind::FamilyConfig:
        return MakeOwner<FamilyConfig>(document, id, std::move(data));
    case Kind::InstanceType:
        return MakeOwner<InstanceType>(document, id, std::move(data));
    case Kind::SystemType:
        return MakeOwner<SystemType>(document, id, std::move(data));
    default:
        return MakeOwner<Element>(document, id, std::move(data));
    }
}

} // namespace headless

namespace kort
{

using namespace headless;

OwnerPtr<IFamilyType> IFamilyType::Create(const std::wstring& name, const IFamilyType* pSource)
{
    return pSource ? MakeOwner<FamilyType>(FamilyTypeData{name, static_cast<const FamilyType*>(pSource)->Data().values})
                   : nullptr;
}

std::vector<IFamily*> IFamily::GetAllFamilies(const IDocument* pDoc)
{
    return AllOfKind<IFamily>(pDoc, Kind::Family);
}

IFamilyConfigElement* IFamilyConfigElement::GetFamilyConfigElementByName(const IDocument* pDoc,
                                                                         const std::wstring& name)
{
    return pDoc ? quick_cast<IFamilyConfigElement>(LastNamed(Document::From(pDoc)->OfKind(Kind::FamilyConfig), name))
                : nullptr;
}

bool FamilyUtils::RenameFamily(IDocument* pDoc, const std::wstring& oldName, const std::wstring& newName)
{
    const Document* pDocument = Document::From(pDoc);
    if (!pDocument || pDocument->IsReadOnly())
        return false;
    const std::vector<Element*> families = pDocument->OfKind(Kind::Family);
    if (!LastNamed(families, oldName) || LastNamed(families, newName))
        return false;
    for (Element* pElement : {LastNamed(families, oldName), LastNamed(pDocument->OfKind(Kind::FamilyConfig), oldName)})
        if (pElement)
            pElement->GetBasicInformation()->SetName(newName);
    return true;
}

} // namespace kort
