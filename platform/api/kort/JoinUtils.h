#pragma once

#include "kort/Element.h"

namespace kort
{

struct KORT_API ElementJoinUtils
{
    static void DeleteAllElementJoins(IDocument* pDoc, ElementId id);
};

struct KORT_API CutUtils
{
    /// Whether the solids of the two share some volume.
    static bool IsGraphicsShapeIntersect(const IDocument* pDoc, const IElement* pFirst, const IElement* pSecond);
};

/// Drops the joins that no longer hold after an edit, and makes those that it calls for.
class KORT_API IModifyJoinRelationship
{
public:
    virtual ~IModifyJoinRelationship() = default;

    virtual void RebuildJoins(IDocument* pDoc, ElementId id) = 0;
    virtual void RebuildJoinsOfMaster(IDocument* pDoc, ElementId gripId) = 0;
};

class KORT_API Platform
{
public:
    static Platform* GetPlatform();

    IModifyJoinRelationship* GetModifyJoinRelationship() const;
};

} // namespace kort
