/*
 * Records check data while no entries are expected, and otherwise compares each new entry with the
 * front of the expected queue.
 */
#include "headless/Foundation/Journal.h"

#include "kort/Diagnostics.h"

using headless::Journal;

namespace
{

struct CheckData final : kort::IJournalCheckData
{
    void SetName(const std::wstring& name) override { entry.name = name; }
    void SetValue(const std::wstring& value, kort::JournalDataType) override { entry.value = value; }

    Journal::Entry entry;
};

} // namespace

Journal& Journal::Get()
{
    static auto& s_journal = *new Journal;
    return s_journal;
}

kort::OwnerPtr<kort::IJournalCheckData> kort::IJournalCheckData::Create()
{
    return MakeOwner<CheckData>();
}

void kort::JournalUtils::LogOrCompareCheckData(const IJournalCheckData& data)
{
    // The cast is unchecked, so the data must come from Create, which makes a CheckData.
    const Journal::Entry& entry = static_cast<const CheckData&>(data).entry;
    Journal& journal = Journal::Get();
    // Once the last expected entry has been popped, further check data is logged again.
    if (journal.expected.empty())
    {
        journal.logged.push_back(entry);
        return;
    }
    KORT_ASSERT(entry == journal.expected.front(), L"the replay differs from the journal: " + entry.name);
    journal.expected.pop_front();
}
