#pragma once

#include "kort/Export.h"

#include <string>

namespace kort
{

/// Takes the reports that are meant for developers, not for users.
class KORT_API DebugMessageMgr
{
public:
    static DebugMessageMgr* GetDebugMessageMgr();

    void ShowDebugWarn(const char* file, int line, const char* function, const std::wstring& message,
                       const char* developer, const char* date);
};

/// A failed assertion is reported, and execution goes on.
class KORT_API AssertHelper
{
public:
    static AssertHelper* GetInstance();

    void Assert(const std::wstring& expression, const char* file, const char* function, int line);
};

KORT_API bool IsAssertEnabled();
KORT_API void DumpAssertToLog(const std::wstring& expression, const char* file, const char* function, int line);

} // namespace kort

/// Reports `text` when the condition does not hold: as an assertion where those are enabled, else to the log.
#define KORT_ASSERT(condition, text)                                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        if (condition)                                                                                                 \
            break;                                                                                                     \
        if (::kort::IsAssertEnabled())                                                                                 \
            ::kort::AssertHelper::GetInstance()->Assert(text, __FILE__, __func__, __LINE__);                           \
        else                                                                                                           \
            ::kort::DumpAssertToLog(text, __FILE__, __func__, __LINE__);                                               \
    } while (false)
