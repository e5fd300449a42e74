#pragma once

#include "kort/Element.h"

namespace vy
{

enum class AttachedSurface : std::int32_t
{
    Top = 0,
    Bottom = 1
};

/// How the top of a wall or column is attached to a slab or roof. The shape follows when the element is regenerated,
/// and at the commit, which gives up an attachment that does not hold. Of a pinned element, the regenerator refuses
/// settings that would attach it anew, and the commit puts back those that it had: see `kort::IElement::IsPinned`.
class KORT_API IStructureAttachment
{
public:
    virtual ~IStructureAttachment() = default;

    virtual kort::ElementId GetAttachTargetId() const = 0;
    virtual void SetAttachTargetId(kort::ElementId plateId) = 0;
    /// Whole millimetres above the surface.
    virtual int GetAttachOffset() const = 0;
    virtual void SetAttachOffset(int offset) = 0;
    virtual AttachedSurface GetAttachedSurface() const = 0;
    virtual void SetAttachedSurface(AttachedSurface surface) = 0;
    /// False when there is no target, or it does not cover the element in plan, or would put the top less than the
    /// shortest length above the base or below the head of one of its openings, or the element is pinned and the target
    /// or its settings are new.
    virtual bool GetAttachResult() const = 0;
};

// Each `Get` answers empty for an instance of another kind.

class KORT_API IStructureBasicWall : public IStructureAttachment
{
public:
    static kort::OwnerPtr<IStructureBasicWall> Get(const kort::IInstance* pInstance);
};

class KORT_API IStructureVariableSectionWall : public IStructureAttachment
{
public:
    static kort::OwnerPtr<IStructureVariableSectionWall> Get(const kort::IInstance* pInstance);
};

class KORT_API IStructureVerticalColumn : public IStructureAttachment
{
public:
    static kort::OwnerPtr<IStructureVerticalColumn> Get(const kort::IInstance* pInstance);
};

} // namespace vy
