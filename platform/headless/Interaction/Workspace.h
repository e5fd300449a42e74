#pragma once

#include "headless/Interaction/ActionStack.h"
#include "headless/Interaction/View.h"
#include "kort/Document.h"

namespace headless
{

class InputDialog;

struct ShortcutMenus
{
    std::map<kort::UniIdentity, kort::MenuItems> byCategory;
    kort::MenuItems forSelection;
    kort::MenuItems forNoSelection;
};

/// The application's user interface: its windows, the running command, and what the user holds down.
class KORT_API Workspace final : public kort::IUiDocumentViewManager, private kort::IDocumentEventHandler
{
public:
    struct Settings
    {
        bool returnKeyCancels = false;
        bool showLocators = false;
        std::map<std::wstring, ShortcutMenus> menuConfigurations;
        /// The add-ins that need not clean up before they are unloaded.
        std::set<kort::Guid> modulesKeptUntilExit;
    };

    struct Held
    {
        bool ctrl = false;
        bool shift = false;
        bool middleButton = false;
    };

    static Workspace& Instance();

    /// Opens a window on a model view, or goes back to it. A command does not survive a change of document.
    bool SwitchTo(kort::IDocument& document, kort::ElementId modelViewId);
    /// Ends the command, and leaves no window current.
    void Leave();
    View* CurrentView() const { return m_pCurrentView; }

    kort::IUiDocument* GetCurrentUiDocument() const override
    {
        return m_pCurrentView ? m_pCurrentView->GetUiDocument() : nullptr;
    }
    kort::IUiView* GetCurrentUiView() const override { return m_pCurrentView; }

    Settings settings;
    Held held;
    std::vector<InputDialog*> dialogs;
    std::vector<Vector3d> locators;
    ActionStack actions;

private:
    struct UiDocument;

    Workspace();
    ~Workspace() override;
    void On(kort::IDocumentEventArgs* pArgs) override;

    std::map<const kort::IDocument*, kort::OwnerPtr<UiDocument>> m_uiDocuments;
    View* m_pCurrentView = nullptr;
};

} // namespace headless
