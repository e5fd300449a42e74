#pragma once

#include "kort/ElementId.h"
#include "kort/Export.h"
#include "kort/OwnerPtr.h"

#include <string>

namespace kort
{

class IDocument;

struct MenuItem
{
    std::wstring commandId;
    std::wstring caption;

    friend bool operator==(const MenuItem&, const MenuItem&) = default;
};

using MenuItems = std::vector<MenuItem>;

class KORT_API IMenuItemContainerDefinition
{
public:
    static OwnerPtr<IMenuItemContainerDefinition> Create(const std::wstring& id, const std::wstring& caption)
    {
        return MakeOwner<IMenuItemContainerDefinition>(MenuItem{id, caption});
    }
    explicit IMenuItemContainerDefinition(MenuItem self) : m_self(std::move(self)) {}

    const std::wstring& GetId() const { return m_self.commandId; }
    const MenuItems& GetItems() const { return m_items; }
    void AddItem(MenuItem item) { m_items.push_back(std::move(item)); }

private:
    MenuItem m_self;
    MenuItems m_items;
};

/// Gives the items of the configuration that was last chosen; none when the host has not defined that.
class KORT_API ICustomizeShortcutMenuManager
{
public:
    static ICustomizeShortcutMenuManager* Get();
    virtual ~ICustomizeShortcutMenuManager() = default;

    virtual void SetConfiguration(const std::wstring& name) = 0;
    virtual MenuItems GetItemsForElement(const IDocument* pDoc, ElementId id) const = 0;
    virtual MenuItems GetItemsForSelection() const = 0;
    virtual MenuItems GetItemsForNoSelection() const = 0;
};

} // namespace kort
