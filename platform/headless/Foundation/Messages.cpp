/*
 * Puts warnings, assertions, notifications and message boxes into the lists of one Messages object
 * instead of displaying them. The functions of kort only translate their arguments into entries,
 * so nothing here waits for a user, and the host reads the lists later.
 */
#include "headless/Foundation/Messages.h"

#include "kort/Diagnostics.h"

using headless::Messages;
using Kind = headless::UserMessage::Kind;

namespace
{

std::string Origin(const char* file, int line, const char* function)
{
    return std::string(file) + ':' + std::to_string(line) + ' ' + function;
}

} // namespace

Messages& Messages::Get()
{
    // Never destroyed, so that destructors of other statics can still report at exit.
    static auto& s_messages = *new Messages;
    return s_messages;
}

namespace kort
{

DebugMessageMgr* DebugMessageMgr::GetDebugMessageMgr()
{
    static DebugMessageMgr s_manager;
    return &s_manager;
}

void DebugMessageMgr::ShowDebugWarn(const char* file, int line, const char* function, const std::wstring& message,
                                    const char* developer, const char* date)
{
    Messages::Get().debug.push_back({message, Origin(file, line, function) + " [" + developer + ' ' + date + ']'});
}

AssertHelper* AssertHelper::GetInstance()
{
    static AssertHelper s_helper;
    return &s_helper;
}

void AssertHelper::Assert(const std::wstring& expression, const char* file, const char* function, int line)
{
    Messages::Get().debug.push_back({expression, Origin(file, line, function), true});
}

bool IsAssertEnabled()
{
    // The host sets this switch in Messages; the two functions around this one do not look at it
    // themselves.
    return Messages::Get().areAssertionsEnabled;
}

void DumpAssertToLog(const std::wstring& expression, const char* file, const char* function, int line)
{
    Messages::Get().log.push_back({expression, Origin(file, line, function), true});
}

void NotificationUtils::PostNotification(NotificationType type, const std::wstring& text,
                                         const std::vector<std::wstring>& details)
{
    // Each detail gets a line of its own: "A" with the details "B" and "C" becomes "A\nB\nC".
    // Every type but Hint is recorded as an error.
    std::wstring whole = text;
    for (const std::wstring& detail : details)
        whole += L'\n' + detail;
    Messages::Get().user.push_back({type == NotificationType::Hint ? Kind::Hint : Kind::Error, {}, whole});
}

void UiCommonDialog::ShowMessageBox(const std::wstring& caption, const std::wstring& text, MessageButtons)
{
    // The choice of buttons is dropped, as no answer is returned.
    Messages::Get().user.push_back({Kind::Box, caption, text});
}

void UiCommonDialog::ShowMiniMessageBox(const std::wstring& caption, const std::wstring& text, MessageButtons,
                                        MiniMessageStyle, int, int)
{
    Messages::Get().user.push_back({Kind::MiniBox, caption, text});
}

} // namespace kort
