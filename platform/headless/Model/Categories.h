#pragma once

#include "headless/Foundation/Identities.h"
#include "kort/Categories.h"

namespace headless
{

/// Starts with the built-in categories, all at the top.
class KORT_API CategoryLibrary final : public kort::ICategoryLibrary
{
public:
    CategoryLibrary();

    UidTree& Tree() { return m_tree; }
    const kort::UniIdentity& TopOf(const kort::UniIdentity& category) const;

    const kort::UniIdentity* FindCategory(const kort::UniIdentity& uid) const override { return m_tree.Find(uid); }

private:
    UidTree m_tree;
};

} // namespace headless
