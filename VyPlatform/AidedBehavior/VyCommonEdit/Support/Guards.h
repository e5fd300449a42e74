#pragma once

#include "kort/Diagnostics.h"

namespace vy
{

void DebugWarn(const char* file, int line, const char* function, const std::wstring& message);

}

/// Tells developers of something unexpected. The text is not translated, and the user does not see it.
#define VY_WARN(message) ::vy::DebugWarn(__FILE__, __LINE__, __PRETTY_FUNCTION__, message)

/// The condition's truth, with a warning when it is false.
#define VY_EXPECT(condition, message) ((condition) || (VY_WARN(message), false))

/// Warns and returns, with the value if one is given, unless the condition holds.
#define VY_CHECK(condition, message, ...)                                                                              \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!VY_EXPECT(condition, message))                                                                            \
            return __VA_ARGS__;                                                                                        \
    } while (false)

/// Warns and goes on with the loop's next item, unless the condition holds.
#define VY_CHECK_ITEM(condition, message)                                                                              \
    if (!VY_EXPECT(condition, message))                                                                                \
    continue
