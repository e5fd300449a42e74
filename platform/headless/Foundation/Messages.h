#pragma once

#include "kort/UserMessages.h"

#include <optional>

namespace headless
{

/// Something that the user was told.
struct UserMessage
{
    enum class Kind
    {
        Hint,
        Error,
        Box,
        MiniBox
    };

    Kind kind;
    std::wstring caption;
    std::wstring text;

    friend bool operator==(const UserMessage&, const UserMessage&) = default;
};

/// A warning or a failed assertion.
struct DebugMessage
{
    std::wstring text;
    /// File, line and function.
    std::string origin;
    bool isAssertion = false;
};

/// All that the process has said, kept until the host takes it.
struct KORT_API Messages
{
    static Messages& Get();

    std::vector<UserMessage> user;
    std::vector<DebugMessage> debug;
    /// While this is off, failed assertions go to `log`.
    bool areAssertionsEnabled = true;
    std::vector<DebugMessage> log;
};

} // namespace headless
