#pragma once

#include "kort/Parameters.h"

namespace kort
{

class KORT_API IFamilyParameter
{
public:
    virtual ~IFamilyParameter() = default;

    virtual const UniIdentity& GetDefinitionUid() const = 0;
};

/// A named set of values for a family's parameters; a copy, not a part of any document.
class KORT_API IFamilyType
{
public:
    /// With the values of `pSource`; empty without one.
    static OwnerPtr<IFamilyType> Create(const std::wstring& name, const IFamilyType* pSource);
    virtual ~IFamilyType() = default;

    virtual const std::wstring& GetName() const = 0;
    virtual std::vector<const IFamilyParameter*> GetParameters() const = 0;
};

class KORT_API IType : public virtual IElement
{
    KORT_OBJECT(IType, IElement)
};

/// A system type, which belongs to no family.
class KORT_API IGenericType : public IType
{
    KORT_OBJECT(IGenericType, IType)
};

/// The element through which instances use a family type.
class KORT_API IInstanceType : public IType
{
    KORT_OBJECT(IInstanceType, IType)

    virtual IFamily* GetFamily() const = 0;
};

class KORT_API IFamily : public virtual IElement
{
    KORT_OBJECT(IFamily, IElement)

    /// In the order in which they were loaded.
    static std::vector<IFamily*> GetAllFamilies(const IDocument* pDoc);

    virtual std::vector<OwnerPtr<IFamilyType>> GetFamilyTypes() const = 0;
    virtual OwnerPtr<IFamilyType> FindFamilyType(const std::wstring& name) const = 0;
    virtual void AddFamilyType(OwnerPtr<IFamilyType> opType) = 0;

    /// A family type gets its element when it is first used. Both answer null for a name that the family lacks.
    virtual IInstanceType* FindInstanceType(const std::wstring& name) const = 0;
    virtual IInstanceType* CreateInstanceType(const std::wstring& name) = 0;
};

/// Says where a family was loaded from. It bears the family's name.
class KORT_API IFamilyConfigElement : public virtual IElement
{
    KORT_OBJECT(IFamilyConfigElement, IElement)

    static IFamilyConfigElement* GetFamilyConfigElementByName(const IDocument* pDoc, const std::wstring& name);

    /// What the host needs to load the family again; empty when asked for another document than its own.
    virtual std::wstring GetLoadText(const IDocument* pDoc) const = 0;
};

struct KORT_API FamilyUtils
{
    /// Of several families with the old name, renames the one that was loaded last. Refuses a new name that is taken.
    static bool RenameFamily(IDocument* pDoc, const std::wstring& oldName, const std::wstring& newName);
};

} // namespace kort
