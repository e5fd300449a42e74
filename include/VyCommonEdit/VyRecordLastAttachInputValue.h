#pragma once

#include "VyCommonEdit/Export.h"

#include <map>
#include <string>

namespace vy
{

/// What the user last chose in the attach command, kept for as long as the add-in is loaded.
class VY_API VyRecordLastAttachInputValue
{
public:
    static VyRecordLastAttachInputValue* Get();

    /// Replaces an earlier value of the key. Always true.
    bool RecordLastCommand(const std::wstring& key, int value);
    bool IsExistRecordKey(const std::wstring& key) const;
    int GetLastCommandIfNotFindUsedDefault(const std::wstring& key, int defaultValue) const;

private:
    VyRecordLastAttachInputValue() = default;

    std::map<std::wstring, int> m_values;
};

} // namespace vy
