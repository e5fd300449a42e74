#pragma once

#include "kort/Export.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace kort
{

struct KORT_API Guid
{
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    /// Reads 32 hexadecimal digits, with or without braces and hyphens. Anything else gives the null GUID.
    static Guid Parse(std::wstring_view text);

    friend auto operator<=>(const Guid&, const Guid&) = default;
};

/// The identity of a category, an implementation type or a plug-in. Only the GUID is compared: the name is for people.
class KORT_API UniIdentity
{
public:
    static const UniIdentity InvalidUid;

    UniIdentity() = default;
    UniIdentity(const Guid& guid, std::wstring name) : m_guid(guid), m_name(std::move(name)) {}

    const Guid& GetGuid() const { return m_guid; }
    const std::wstring& GetName() const { return m_name; }
    std::wstring GetGuidString() const;
    bool IsValid() const { return m_guid != Guid(); }

    friend bool operator==(const UniIdentity& a, const UniIdentity& b) { return a.m_guid == b.m_guid; }
    friend auto operator<=>(const UniIdentity& a, const UniIdentity& b) { return a.m_guid <=> b.m_guid; }

private:
    Guid m_guid;
    std::wstring m_name;
};

/// Identities arranged under one root.
class KORT_API IUidTree
{
public:
    virtual ~IUidTree() = default;

    virtual bool Contains(const UniIdentity& uid) const = 0;
    virtual const UniIdentity& GetRoot() const = 0;
    /// The invalid identity for the root and for one that the tree does not hold.
    virtual const UniIdentity& GetParent(const UniIdentity& uid) const = 0;
};

/// Knows which element implementation type refines which.
class KORT_API IImplementationUidTreeManager
{
public:
    static IImplementationUidTreeManager* Get();
    virtual ~IImplementationUidTreeManager() = default;

    virtual const IUidTree* GetTree() const = 0;
};

} // namespace kort
