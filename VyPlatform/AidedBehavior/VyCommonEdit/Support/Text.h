#pragma once

#include "kort/Document.h"
#include "kort/UserMessages.h"

// What the user reads and types. Every function here that takes a source text translates it.
namespace vy
{

std::wstring Tr(const std::wstring& source);

void Notify(kort::NotificationType type, const std::wstring& source);
/// For a text that is ready to be shown, such as a reason from the platform.
void NotifyAsIs(kort::NotificationType type, const std::wstring& text);
void ShowBox(const std::wstring& captionSource, const std::wstring& source);
void ShowMiniBox(const std::wstring& source, kort::MiniMessageStyle style);

/// An undoable transaction; empty when the document cannot open one.
kort::OwnerPtr<kort::IUserTransaction> BeginTransaction(kort::IDocument* pDoc, const std::wstring& nameSource);

/// The number that the text begins with, so that a unit may follow it. Without one, or with one too large for the type,
/// it reads as 0.
double ReadNumber(const std::wstring& text);
int ReadInteger(const std::wstring& text);

} // namespace vy
