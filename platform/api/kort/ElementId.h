/*
 * Wraps a 64-bit integer so that ids compare, sort and hash by that number alone, and can be keys
 * of the ordered and hashed containers below.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <vector>

namespace kort
{

/// Names an element. Ids are never reused; negative values name nothing.
class ElementId
{
public:
    static const ElementId InvalidID;

    constexpr ElementId() = default;
    constexpr explicit ElementId(std::int64_t value) : m_value(value) {}

    constexpr std::int64_t AsInt64() const { return m_value; }
    constexpr bool IsValid() const { return m_value >= 0; }

    // Also supplies the `==` that hashed containers need; invalid ids sort before valid ones.
    friend constexpr auto operator<=>(const ElementId&, const ElementId&) = default;

private:
    std::int64_t m_value = -1;
};

// Defined here because the class is still incomplete inside its own body; `inline` lets several
// sources include it.
inline constexpr ElementId ElementId::InvalidID{};

} // namespace kort

template <>
struct std::hash<kort::ElementId>
{
    std::size_t operator()(kort::ElementId id) const noexcept { return std::hash<std::int64_t>()(id.AsInt64()); }
};

namespace kort
{

using ElementIds = std::vector<ElementId>;
using ElementIdSet = std::set<ElementId>;
using ElementIdMap = std::map<ElementId, ElementId>;
using ElementIdHashMap = std::unordered_map<ElementId, ElementId>;

} // namespace kort
