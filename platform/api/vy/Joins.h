#pragma once

#include "kort/JoinUtils.h"

namespace vy
{

struct KORT_API LumoJoinUtils
{
    /// Rebuilds the element's joins.
    static bool CreateJoinsAndCuts(kort::IDocument* pDoc, kort::ElementId id);
};

struct KORT_API VyJoinUtils
{
    /// Rebuilds the element's joins, and drops its cuts with elements that it no longer touches.
    static bool CreateJoinsAndCuts(kort::IDocument* pDoc, kort::ElementId id);
};

struct KORT_API VyJoinGeometryAlgorithm
{
    /// The ids of the element's joins.
    static kort::ElementIds GetJoinDatas(const kort::IElement* pElement);
};

enum class JoinTrigger
{
    Edit = 0
};

class KORT_API VyModifyJoinRelationship : public kort::IModifyJoinRelationship
{
public:
    static VyModifyJoinRelationship* Get();

    void RebuildJoins(kort::IDocument* pDoc, kort::ElementId id) override;
    void RebuildJoinsOfMaster(kort::IDocument* pDoc, kort::ElementId gripId) override;
    bool BuildJoins(kort::IDocument* pDoc, const kort::ElementIds& ids);
    /// Joins that still hold keep their ids.
    bool KeepAndBuildJoins(kort::IDocument* pDoc, const kort::ElementIds& ids, JoinTrigger trigger);
};

enum class ProfileLineLengthType
{
    Normal = 0,
    /// The moved element, its ends slid to meet its neighbours, would have been left without length.
    TooShort = 1,
};

/// Remembers how the last move with joining went.
class KORT_API VyProfileLineLengthTypeManager
{
public:
    static VyProfileLineLengthTypeManager* Get();

    ProfileLineLengthType GetProfileLineLengthType() const { return m_type; }
    void SetProfileLineLengthType(ProfileLineLengthType type) { m_type = type; }

private:
    ProfileLineLengthType m_type = ProfileLineLengthType::Normal;
};

} // namespace vy
