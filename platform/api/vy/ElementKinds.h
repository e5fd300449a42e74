#pragma once

#include "kort/Element.h"

// The product family's own kinds of element. Every `Get` answers null for an element of another kind.
namespace vy
{

class KORT_API IGridNew : public kort::IExternalObject
{
public:
    static IGridNew* GetGrid(const kort::IElement* pElement) { return kort::ExternalObjectOf<IGridNew>(pElement); }
};

/// A post-poured strip is picked through its mother, and has its geometry in the mother's child.
class KORT_API IVyPostPouredStripMother : public kort::IExternalObject
{
public:
    static IVyPostPouredStripMother* Get(const kort::IElement* pElement)
    {
        return kort::ExternalObjectOf<IVyPostPouredStripMother>(pElement);
    }

    virtual kort::IInstance* GetChildInstance() const = 0;
    /// The level that the strip lies on.
    virtual kort::ElementId GetAssociatedElementId() const = 0;
};

/// The child of a strip mother.
class KORT_API VyPostPouredStrip
{
public:
    static kort::OwnerPtr<VyPostPouredStrip> Get(const kort::IInstance* pInstance);
    explicit VyPostPouredStrip(kort::ElementId motherId) : m_motherId(motherId) {}

    kort::ElementId GetMotherId() const { return m_motherId; }

private:
    kort::ElementId m_motherId;
};

/// Owns its items, which go with it when it is moved, copied or deleted.
class KORT_API VyAssemblyElement : public kort::IExternalObject
{
public:
    virtual kort::ElementIds GetAssemblyItemElementIdArray() const = 0;
};

class KORT_API ISurfaceDivisionSystem : public kort::IExternalObject
{
public:
    static ISurfaceDivisionSystem* Get(const kort::IElement* pElement)
    {
        return kort::ExternalObjectOf<ISurfaceDivisionSystem>(pElement);
    }

    virtual void SetReferenceLevelId(kort::ElementId levelId) = 0;
    virtual void SetStoreyLevelId(kort::ElementId levelId) = 0;
    /// From the reference level.
    virtual void SetOffset(double offset) = 0;
};

/// An external object that decides for itself whether its element takes part in cuts.
class KORT_API IVyElementCutComponent : public kort::IExternalObject
{
public:
    virtual bool CanTakePartInCut() const = 0;
};

struct VyStructureEditModeTypes
{
    static constexpr const wchar_t* CombindStairEditModeType = L"CombindStairEditMode";
};

} // namespace vy
