/*
 * Declares how a module speaks to the user: by a posted notification with a list of details, by a
 * message box, or by a mini message box whose size the caller gives.
 */
#pragma once

#include "kort/Export.h"

#include <string>
#include <vector>

namespace kort
{

enum class NotificationType
{
    Hint = 1,
    Error = 2
};

enum class MessageButtons
{
    Ok = 1
};

// Shares no value with NotificationType, which uses 1 and 2.
enum class MiniMessageStyle
{
    Warning = 3,
    Information = 4
};

struct KORT_API NotificationUtils
{
    static void PostNotification(NotificationType type, const std::wstring& text,
                                 const std::vector<std::wstring>& details);
};

struct KORT_API UiCommonDialog
{
    static void ShowMessageBox(const std::wstring& caption, const std::wstring& text, MessageButtons buttons);
    static void ShowMiniMessageBox(const std::wstring& caption, const std::wstring& text, MessageButtons buttons,
                                   MiniMessageStyle style, int width, int height);
};

} // namespace kort
