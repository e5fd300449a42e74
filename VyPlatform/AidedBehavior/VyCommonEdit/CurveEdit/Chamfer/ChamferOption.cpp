/*
 * Stores chamfer settings as text, one value for each option type, so that setting a type again
 * replaces its value.
 */
#include "VyCommonEdit/ChamferOption.h"

namespace vy
{

bool ChamferOption::UpdateOrAddOption(ChamferOptionType type, const std::wstring& value)
{
    m_options[type] = value;
    return true;
}

// When the type is not stored, `value` keeps what it held before.
bool ChamferOption::GetOptionValue(ChamferOptionType type, std::wstring& value) const
{
    const auto found = m_options.find(type);
    if (found == m_options.end())
        return false;
    value = found->second;
    return true;
}

bool ChamferOption::DeleteOption(ChamferOptionType type)
{
    return m_options.erase(type) > 0;
}

bool ChamferOption::SetChamferType(ChamferType type)
{
    m_chamferType = type;
    return true;
}

} // namespace vy
