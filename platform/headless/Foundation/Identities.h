#pragma once

#include "kort/UniIdentity.h"

#include <map>

namespace headless
{

/// An identity whose GUID follows from a key, so that it is the same in every run.
KORT_API kort::UniIdentity MakeUid(std::wstring_view key, std::wstring name);

/// The process's one copy of an identity. Elements hold these by address.
KORT_API const kort::UniIdentity* Intern(const kort::UniIdentity& uid);

class KORT_API UidTree final : public kort::IUidTree
{
public:
    explicit UidTree(kort::UniIdentity root) : m_root(std::move(root)) {}

    void Add(const kort::UniIdentity& uid, const kort::UniIdentity& parent) { m_parents[uid] = parent; }
    /// The tree's own copy of an identity below the root, with its name; null when it holds none.
    const kort::UniIdentity* Find(const kort::UniIdentity& uid) const;

    bool Contains(const kort::UniIdentity& uid) const override { return uid == m_root || m_parents.contains(uid); }
    const kort::UniIdentity& GetRoot() const override { return m_root; }
    const kort::UniIdentity& GetParent(const kort::UniIdentity& uid) const override;

private:
    kort::UniIdentity m_root;
    std::map<kort::UniIdentity, kort::UniIdentity> m_parents;
};

} // namespace headless
