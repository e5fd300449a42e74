/*
 * Builds GUIDs from text or from a key, writes them out, and keeps identities at fixed addresses.
 * UidTree answers from a map of child to parent, so its lookups return pointers and references
 * into that map.
 */
#include "headless/Foundation/Identities.h"

#include <algorithm>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <set>

namespace kort
{

const UniIdentity UniIdentity::InvalidUid;

// Braces and hyphens are skipped wherever they stand. Any other character, or a count of digits
// other than 32, gives a default Guid instead of an error.
Guid Guid::Parse(std::wstring_view text)
{
    constexpr std::size_t HALF = 16;
    constexpr std::wstring_view HEX_DIGITS = L"0123456789abcdefABCDEF";
    std::string digits;
    for (const wchar_t c : text)
    {
        if (HEX_DIGITS.find(c) != std::wstring_view::npos)
            digits += static_cast<char>(c);
        else if (c != L'{' && c != L'}' && c != L'-')
            return {};
    }
    Guid guid;
    if (digits.size() == 2 * HALF)
    {
        std::from_chars(digits.data(), digits.data() + HALF, guid.high, 16);
        std::from_chars(digits.data() + HALF, digits.data() + 2 * HALF, guid.low, 16);
    }
    return guid;
}

std::wstring UniIdentity::GetGuidString() const
{
    char digits[33];
    std::snprintf(digits, sizeof digits, "%016" PRIX64 "%016" PRIX64, m_guid.high, m_guid.low);
    // The pattern has 32 marks for the 32 digits printed above, so pDigit stops right at the
    // terminator; the hyphens stay as they are.
    std::wstring text = L"########-####-####-####-############";
    const char* pDigit = digits;
    for (wchar_t& c : text)
        if (c == L'#')
            c = static_cast<unsigned char>(*pDigit++);
    return text;
}

} // namespace kort

namespace headless
{

// Only the key enters the GUID: two calls with one key and different names give the same GUID.
kort::UniIdentity MakeUid(std::wstring_view key, std::wstring name)
{
    // Two FNV-1a hashes, the second seeded by the first.
    const auto hash = [key](std::uint64_t value) {
        for (const wchar_t c : key)
            value = (value ^ static_cast<std::uint64_t>(c)) * 0x100000001b3;
        return value;
    };
    const std::uint64_t high = hash(0xcbf29ce484222325);
    return {{high, hash(high)}, std::move(name)};
}

const kort::UniIdentity* Intern(const kort::UniIdentity& uid)
{
    static auto& s_identities = *new std::set<kort::UniIdentity>;
    // Nodes of a set do not move and nothing is erased here, so the address holds for the whole
    // run. An equal identity yields the copy that came first.
    return &*s_identities.insert(uid).first;
}

const kort::UniIdentity* UidTree::Find(const kort::UniIdentity& uid) const
{
    const auto found = m_parents.find(uid);
    return found == m_parents.end() ? nullptr : &found->first;
}

const kort::UniIdentity& UidTree::GetParent(const kort::UniIdentity& uid) const
{
    const auto found = m_parents.find(uid);
    // An identity without an entry, such as a root that was never added as a child, gets the
    // static InvalidUid, so the reference is valid in either case.
    return found == m_parents.end() ? kort::UniIdentity::InvalidUid : found->second;
}

} // namespace headless
