#pragma once

#include "kort/Translator.h"

#include <map>

namespace headless
{

class KORT_API Translator final : public kort::TranslatorManager
{
public:
    static Translator& Instance();

    void Add(const std::wstring& module, const std::wstring& source, const std::wstring& text);
    void Clear() { m_texts.clear(); }

    std::wstring Translate(const std::wstring& module, const std::wstring& source) const override;

private:
    std::map<std::pair<std::wstring, std::wstring>, std::wstring> m_texts;
};

KORT_API std::string ToUtf8(const std::wstring& text);

/// Writes the reason of a refusal where the caller asked for one, and answers false.
inline bool Refuse(std::wstring* pReason, const wchar_t* text)
{
    if (pReason)
        *pReason = text;
    return false;
}

} // namespace headless
