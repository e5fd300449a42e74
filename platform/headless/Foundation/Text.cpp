/*
 * Looks up translations and converts between text, numbers and UTF-8. Numbers use the classic
 * locale in both directions, so the result does not depend on the user's settings.
 */
#include "headless/Foundation/Text.h"

#include "kort/StringUtil.h"

#include <iomanip>
#include <sstream>

namespace headless
{

Translator& Translator::Instance()
{
    static auto& s_translator = *new Translator;
    return s_translator;
}

void Translator::Add(const std::wstring& module, const std::wstring& source, const std::wstring& text)
{
    m_texts[{module, source}] = text;
}

std::wstring Translator::Translate(const std::wstring& module, const std::wstring& source) const
{
    const auto found = m_texts.find({module, source});
    // A text without a translation is shown as its source.
    return found == m_texts.end() ? source : found->second;
}

std::string ToUtf8(const std::wstring& text)
{
    constexpr unsigned LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const wchar_t c : text)
    {
        const auto code = static_cast<unsigned>(c);
        // Counts the bytes after the lead byte. For 0xE9 that is one: the lead is 0xC0 | 3 = 0xC3,
        // and the low six bits give 0x80 | 0x29 = 0xA9.
        int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(LEADS[following] | code >> 6 * following);
        while (following-- > 0)
            bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
    }
    return bytes;
}

} // namespace headless

namespace kort
{

TranslatorManager* TranslatorManager::Get()
{
    return &headless::Translator::Instance();
}

std::wstring StringUtil::ToWString(double value, int decimals)
{
    std::wostringstream stream;
    stream.imbue(std::locale::classic());
    stream << std::fixed << std::setprecision(decimals) << value;
    return stream.str();
}

std::wstring StringUtil::TrimSpace(const std::wstring& text)
{
    constexpr const wchar_t* SPACES = L" \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACES);
    // Text of blanks alone gives an empty string; " a b " has first 1 and last 3, which leaves "a
    // b".
    return first == std::wstring::npos ? std::wstring() : text.substr(first, text.find_last_not_of(SPACES) - first + 1);
}

std::optional<double> StringUtil::ToDouble(const std::wstring& text)
{
    std::wistringstream stream(TrimSpace(text));
    stream.imbue(std::locale::classic());
    double value = 0;
    // The whole text must be a number: "12 mm" stops before the end and is refused. Trimming comes
    // first, as trailing blanks would fail in the same way.
    if (stream >> value && stream.eof())
        return value;
    return std::nullopt;
}

} // namespace kort
