#include "Support/Guards.h"

namespace vy
{

void DebugWarn(const char* file, int line, const char* function, const std::wstring& message)
{
    kort::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(file, line, function, message, "VyCommonEdit",
                                                               "2026-12-26");
}

} // namespace vy
