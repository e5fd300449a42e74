#pragma once

#include "kort/Element.h"
#include "kort/Matrix.h"

namespace kort
{

/// Numbers a parameter definition within one document. Across documents only its identity means the same.
using ParameterDefinitionId = ElementId;

class KORT_API IParameterDefinition
{
public:
    static OwnerPtr<IParameterDefinition> CreateParameterDefinition(const UniIdentity& uid, const std::wstring& name);
    virtual ~IParameterDefinition() = default;

    virtual const UniIdentity& GetUid() const = 0;
    virtual const std::wstring& GetName() const = 0;
};

/// The location points of an instance; read-only.
KORT_API const IParameterDefinition& GetParamDef_CoordinateSystemBuiltInParameter();
KORT_API const IParameterDefinition& GetParamDef_BuildingStoreyBuiltInParameter();

class KORT_API IParameterDefinitionLibrary
{
public:
    static IParameterDefinitionLibrary* Get(const IDocument* pDoc);
    virtual ~IParameterDefinitionLibrary() = default;

    /// The invalid id when the library has no such definition.
    virtual ParameterDefinitionId FindId(const UniIdentity& uid) const = 0;
    virtual OwnerPtr<IParameterDefinition> FindDefinition(ParameterDefinitionId id) const = 0;
    /// Part of the open transaction. A definition that is already there keeps its id.
    virtual ParameterDefinitionId AddDefinition(OwnerPtr<IParameterDefinition> opDefinition) = 0;
};

class KORT_API IParameterValueStorage : public IObject
{
    KORT_OBJECT(IParameterValueStorage, IObject)
};

class KORT_API IParameterValueCurveByPoints : public IParameterValueStorage
{
    KORT_OBJECT(IParameterValueCurveByPoints, IParameterValueStorage)

    virtual const std::vector<Coordinate3d>& GetCoordinates() const = 0;
};

/// A copy of one of an element's values. Changing it changes the element only when it is written back.
class KORT_API IParameter
{
public:
    /// Whether there is a parameter and it has a value.
    static bool IsValidParameter(const IParameter* pParameter);
    virtual ~IParameter() = default;

    virtual OwnerPtr<IParameter> Clone() const = 0;
    virtual const IParameterValueStorage* GetValueStorage() const = 0;
    /// The invalid id for a value of another kind.
    virtual ElementId GetValueAsElementId() const = 0;
    virtual void SetValue(ElementId id) = 0;
    /// Drops a value that names an element which that document does not have.
    virtual void SetDocument(const IDocument* pDoc) = 0;
};

using ParameterMap = std::map<ParameterDefinitionId, OwnerPtr<IParameter>>;

class KORT_API IElementParameters
{
public:
    virtual ~IElementParameters() = default;

    /// Empty when the element has no such parameter.
    virtual OwnerPtr<IParameter> GetParameter(ParameterDefinitionId id) const = 0;
    virtual OwnerPtr<IParameter> GetParameter(const UniIdentity& definitionUid) const = 0;
    virtual void SetParameter(const UniIdentity& definitionUid, const IParameter& parameter) = 0;

    /// The stored parameters, without those that follow from the element's geometry.
    virtual ParameterMap GetParameterMap() const = 0;
    virtual void SetParameterMap(const ParameterMap& parameters) = 0;
};

} // namespace kort
