#include "Support/Text.h"

#include "kort/StringUtil.h"
#include "kort/Translator.h"

#include <cmath>
#include <limits>
#include <sstream>

namespace vy
{

std::wstring Tr(const std::wstring& source)
{
    return kort::TranslatorManager::Get()->Translate(L"VyCommonEdit", source);
}

void Notify(kort::NotificationType type, const std::wstring& source)
{
    NotifyAsIs(type, Tr(source));
}

void NotifyAsIs(kort::NotificationType type, const std::wstring& text)
{
    kort::NotificationUtils::PostNotification(type, text, {});
}

void ShowBox(const std::wstring& captionSource, const std::wstring& source)
{
    kort::UiCommonDialog::ShowMessageBox(Tr(captionSource), Tr(source), kort::MessageButtons::Ok);
}

void ShowMiniBox(const std::wstring& source, kort::MiniMessageStyle style)
{
    constexpr int WIDTH = 350;
    constexpr int HEIGHT = 150;
    kort::UiCommonDialog::ShowMiniMessageBox(Tr(L"提示"), Tr(source), kort::MessageButtons::Ok, style, WIDTH, HEIGHT);
}

kort::OwnerPtr<kort::IUserTransaction> BeginTransaction(kort::IDocument* pDoc, const std::wstring& nameSource)
{
    return kort::IUserTransaction::Create(pDoc, Tr(nameSource), true);
}

double ReadNumber(const std::wstring& text)
{
    std::wistringstream stream(kort::StringUtil::TrimSpace(text));
    stream.imbue(std::locale::classic());
    double value = 0;
    return stream >> value ? value : 0;
}

int ReadInteger(const std::wstring& text)
{
    const double value = ReadNumber(text);
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : 0;
}

} // namespace vy
