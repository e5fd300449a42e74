#pragma once

#include "VyCommonEdit/Export.h"

#include <cstdint>
#include <map>
#include <string>

namespace vy
{

enum class ChamferType : std::int32_t
{
    /// A straight piece, by two cut lengths.
    Chamfer = 0,
    /// An arc, by its radius.
    Fillet = 1
};

enum class ChamferOptionType : std::int32_t
{
    FirstLineCutLength = 0,
    SecondLineCutLength = 1,
    ArcRadius = 2
};

/// The values of one chamfer command, each a number written as text. With a value that is missing or no number, the
/// command changes nothing.
class VY_API ChamferOption
{
public:
    /// Always true.
    bool UpdateOrAddOption(ChamferOptionType type, const std::wstring& value);
    /// False, leaving `value` as it is, for an option that is not set.
    bool GetOptionValue(ChamferOptionType type, std::wstring& value) const;
    /// Whether the option was set.
    bool DeleteOption(ChamferOptionType type);

    ChamferType GetChamferType() const { return m_chamferType; }
    /// Always true.
    bool SetChamferType(ChamferType type);

private:
    std::map<ChamferOptionType, std::wstring> m_options;
    ChamferType m_chamferType = ChamferType::Chamfer;
};

} // namespace vy
