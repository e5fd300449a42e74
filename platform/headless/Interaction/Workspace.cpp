/*
 * Keeps the windows of the open documents and decides which one is current. SwitchTo creates a
 * window on first use and makes it current if the running actions agree; Leave ends the command
 * and clears what belonged to the current window. The current document is derived from the current
 * view, so the two cannot disagree. When a document closes, its windows go with it. The free
 * functions at the end answer for the single Workspace instance.
 */
#include "headless/Interaction/Workspace.h"

#include "headless/Interaction/Selection.h"
#include "headless/Model/Document.h"
#include "kort/Pick.h"
#include "vy/AppClosedCallback.h"

using namespace kort;

namespace headless
{

struct Workspace::UiDocument final : IUiDocument
{
    explicit UiDocument(IDocument& shown) : document(shown)
    {
        // The callback captures `this`, so the object must stay where it is; m_uiDocuments holds
        // it by pointer for that reason.
        Document::From(&document)->SetOnElementsGone([this] {
            ForgetMissingElements();
            // The candidates under the cursor are those of the document that is shown. A click or Tab must not reach
            // one that an undo or a rollback has taken away.
            if (Workspace::Instance().GetCurrentUiDocument() == this)
                IPickCandidates::Get()->Update(&document);
        });
    }

    IDocument* GetDbDocument() const override { return &document; }

    IDocument& document;
    // A std::map does not move its entries when others are added, so m_pCurrentView can point into
    // it.
    std::map<ElementId, View> views;
};

Workspace& Workspace::Instance()
{
    // Never destroyed, so it can still be used while other static objects are torn down at exit.
    static auto& s_workspace = *new Workspace;
    return s_workspace;
}

Workspace::Workspace()
{
    IDocumentManager::Get()->GetDocumentEvent()->Add(this);
}

Workspace::~Workspace() = default;

bool Workspace::SwitchTo(IDocument& document, ElementId modelViewId)
{
    // Checked before anything changes: an id that is no model view leaves the command and the
    // current window alone.
    if (!quick_cast<IModelView>(document.GetElement(modelViewId)))
        return false;
    OwnerPtr<UiDocument>& opUiDocument = m_uiDocuments[&document];
    if (!opUiDocument)
        opUiDocument = MakeOwner<UiDocument>(document);
    // Leaves an existing window untouched, so going back to it finds its cursor image and refresh
    // count as they were.
    View& view = opUiDocument->views.try_emplace(modelViewId, *opUiDocument, modelViewId).first->second;
    if (GetCurrentUiDocument() != opUiDocument.get())
        Leave();

    actions.Call([&] {
        const std::vector<ActionBase*> chain = actions.Chain();
        // Every action in the chain has to agree, and one refusal keeps the old view. With no
        // action running, all_of is true and the switch goes ahead.
        if (&view == m_pCurrentView || !std::ranges::all_of(chain, &ActionBase::PreviewViewSwitched))
            return;
        // Set before the actions are told, so that they already find the new view current.
        m_pCurrentView = &view;
        for (ActionBase* pAction : chain)
            pAction->OnViewSwitched(&view);
    });
    // Also true when the view was current already.
    return m_pCurrentView == &view;
}

void Workspace::Leave()
{
    // The command is cancelled first, while its view and document are still current; the pointer
    // is cleared last.
    actions.Cancel();
    ForgetAllElements();
    locators.clear();
    m_pCurrentView = nullptr;
}

void Workspace::On(IDocumentEventArgs* pArgs)
{
    if (pArgs->GetEventType() != DocumentEventType::Closing)
        return;
    // Has to come before the erase, which destroys the view that m_pCurrentView points to.
    if (m_pCurrentView && GetCurrentUiDocument()->GetDbDocument() == pArgs->GetDocument())
        Leave();
    m_uiDocuments.erase(pArgs->GetDocument());
}

namespace
{

class ShortcutMenuManager final : public ICustomizeShortcutMenuManager
{
    void SetConfiguration(const std::wstring& name) override { m_name = name; }
    MenuItems GetItemsForSelection() const override { return Menus().forSelection; }
    MenuItems GetItemsForNoSelection() const override { return Menus().forNoSelection; }

    MenuItems GetItemsForElement(const IDocument* pDoc, ElementId id) const override
    {
        const IElement* pElement = pDoc ? pDoc->GetElement(id) : nullptr;
        return pElement ? Menus().byCategory[pElement->GetBasicInformation()->GetCategoryUid()] : MenuItems();
    }

    // A configuration that is not in the settings yet is added with empty menus. The reference
    // leads into the settings, so later changes there show at once.
    ShortcutMenus& Menus() const { return Workspace::Instance().settings.menuConfigurations[m_name]; }

    std::wstring m_name;
};

} // namespace
} // namespace headless

namespace kort
{

using headless::Workspace;

IUiDocumentViewManager* IUiDocumentViewManager::Get()
{
    return &Workspace::Instance();
}

IUiDocument* UiDocumentViewUtils::GetCurrentUiDocument()
{
    return Workspace::Instance().GetCurrentUiDocument();
}

IUiView* UiDocumentViewUtils::GetCurrentUiView()
{
    return Workspace::Instance().GetCurrentUiView();
}

IModelView* UiDocumentViewUtils::GetCurrentModelView()
{
    return GetCurrentUiView() ? GetCurrentUiView()->GetModelView() : nullptr;
}

bool ElementLocatorUtils::GetElementLocatorDisplayStatus()
{
    return Workspace::Instance().settings.showLocators;
}

// Replaces the earlier locators instead of adding to them. Without a document or a view it just
// clears them.
void ElementLocatorUtils::DisplayElementLocator(const IDocument* pDoc, const IModelView* pView, const ElementIdSet& ids)
{
    std::vector<Vector3d>& locators = Workspace::Instance().locators;
    locators.clear();
    for (const ElementId id : ids)
    {
        const IElement* pElement = pDoc ? pDoc->GetElement(id) : nullptr;
        if (pElement && pView && pView->IsElementVisible(*pElement, false))
            std::ranges::copy(headless::Element::From(pElement)->Data().Points(), std::back_inserter(locators));
    }
}

ICustomizeShortcutMenuManager* ICustomizeShortcutMenuManager::Get()
{
    static auto& s_manager = *new headless::ShortcutMenuManager;
    return &s_manager;
}

} // namespace kort

bool vy::VyAppClosedCallbackManager::ShouldCleanUp(const Guid& module) const
{
    // Modules clean up by default; only those listed in the settings are excused.
    return !headless::Workspace::Instance().settings.modulesKeptUntilExit.contains(module);
}
