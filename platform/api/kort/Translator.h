#pragma once

#include "kort/Export.h"

#include <string>

namespace kort
{

class KORT_API TranslatorManager
{
public:
    static TranslatorManager* Get();
    virtual ~TranslatorManager() = default;

    /// The host's text for a module's source text, or the source text where the host gave none.
    virtual std::wstring Translate(const std::wstring& module, const std::wstring& source) const = 0;
};

} // namespace kort
