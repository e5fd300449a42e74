#pragma once

#include <map>
#include <string>

namespace kort
{

/// Named texts that travel with a command or an event.
using CommandParameters = std::map<std::wstring, std::wstring>;

} // namespace kort
