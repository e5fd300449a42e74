#include "VyCommonEdit/VyRecordLastAttachInputValue.h"
#include "Support/Unloading.h"

namespace vy
{

VyRecordLastAttachInputValue* VyRecordLastAttachInputValue::Get()
{
    static auto* const s_pRecord = KeepUntilUnload(new VyRecordLastAttachInputValue);
    return s_pRecord;
}

bool VyRecordLastAttachInputValue::RecordLastCommand(const std::wstring& key, int value)
{
    m_values[key] = value;
    return true;
}

bool VyRecordLastAttachInputValue::IsExistRecordKey(const std::wstring& key) const
{
    return m_values.contains(key);
}

int VyRecordLastAttachInputValue::GetLastCommandIfNotFindUsedDefault(const std::wstring& key, int defaultValue) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? defaultValue : found->second;
}

} // namespace vy
