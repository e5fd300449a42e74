#pragma once

#include "kort/Export.h"
#include "kort/OwnerPtr.h"

#include <string>

namespace kort
{

enum class JournalDataType
{
    Text = 4
};

/// A named value that a recorded run writes down and a replayed run is checked against.
class KORT_API IJournalCheckData
{
public:
    static OwnerPtr<IJournalCheckData> Create();
    virtual ~IJournalCheckData() = default;

    virtual void SetName(const std::wstring& name) = 0;
    virtual void SetValue(const std::wstring& value, JournalDataType type) = 0;
};

struct KORT_API JournalUtils
{
    static void LogOrCompareCheckData(const IJournalCheckData& data);
};

} // namespace kort
