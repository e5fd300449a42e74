#pragma once

#include "kort/Export.h"

#include <optional>
#include <string>

namespace kort
{

struct KORT_API StringUtil
{
    /// The value with a fixed number of decimals.
    static std::wstring ToWString(double value, int decimals);
    static std::wstring TrimSpace(const std::wstring& text);
    /// The decimal number that is the whole text, spaces around it aside. One that overflows is no number.
    static std::optional<double> ToDouble(const std::wstring& text);
};

} // namespace kort
