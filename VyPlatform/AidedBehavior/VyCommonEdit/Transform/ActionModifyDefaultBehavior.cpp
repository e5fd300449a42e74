/*
 * Carries out drags on elements and grips: transient preview shapes, the real move of an element
 * or a grip, and the join rebuild that follows, plus the context menu. CreatePreviewElement and
 * UpdatePreviewElement both take their shape from the same grip shape builder. ModifyElement
 * handles one element per call, and m_moved, m_dragTransaction and m_dragDisplacement let the
 * calls of one drag see what earlier ones have already moved. ProcessPostModify ends that shared
 * state before it turns to the joins. A failed check or lookup ends a call early with null, an
 * invalid id or false.
 */
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "VyCommonEdit/ActionModifyInput.h"
#include "kort/Document.h"
#include "kort/ElementKinds.h"
#include "kort/ElementPosition.h"
#include "kort/ElementShapes.h"
#include "kort/JoinUtils.h"
#include "kort/TransformUtils.h"
#include "kort/UiView.h"
#include "vy/Preview.h"

namespace vy
{
namespace
{

// The caller's text is used only for a missing document. A null view and a missing UI document
// keep their own texts.
kort::IDocument* DocumentOrWarn(const kort::IUiView* pView, const wchar_t* noDocumentWarning = L"Document指针无效")
{
    VY_CHECK(pView, L"pCurrentView指针无效", nullptr);
    VY_CHECK(pView->GetUiDocument(), L"pUiDocument为空", nullptr);
    kort::IDocument* pDoc = pView->GetUiDocument()->GetDbDocument();
    VY_CHECK(pDoc, noDocumentWarning, nullptr);
    return pDoc;
}

kort::IElement* CreateShadow(const kort::IElement* pElement)
{
    VY_CHECK(pElement, L"pElement为空", nullptr);
    const auto* pSectionBox = kort::quick_cast<kort::ISectionBox>(pElement);
    // An element that is also an instance gets no shadow, even if it casts to a section box. This
    // case is an ordinary null, without the text that the checks around it give.
    if (!pSectionBox || kort::quick_cast<kort::IInstance>(pElement))
        return nullptr;
    kort::IDocument* pDoc = pElement->GetDocument();
    VY_CHECK(pDoc, L"pDoc为空", nullptr);
    VY_CHECK(pSectionBox->GetModelViewId().IsValid(), L"modelViewId无效", nullptr);
    const auto* pModelView = kort::quick_cast<kort::IModelView>(pDoc->GetElement(pSectionBox->GetModelViewId()));
    VY_CHECK(pModelView, L"pModelView为空", nullptr);

    // A section box is drawn by the view that it cuts.
    const kort::IViewSpecificShapeComponent* pComponent = pModelView->GetViewSpecificShapeComponent();
    VY_CHECK(pComponent, L"pViewSpecificShapeComponent为空", nullptr);
    auto opShape = pComponent->CreateShape(pModelView);
    VY_CHECK(opShape, L"pShadowGRep为空", nullptr);
    opShape->SetRenderLayer(kort::RenderLayer::Temporary);
    // The new element takes over the shape and is created as transient in the document of the
    // section box. The caller gets a plain pointer.
    return kort::IPureGraphicsElement::Create(pDoc, std::move(opShape), kort::CreationOption::Transient);
}

/// Empty for an id that names no grip.
kort::OwnerPtr<kort::IGraphicsElementShape> CreateGripShape(const kort::IDocument* pDoc, const kort::IUiView* pView,
                                                            kort::ElementId id, const kort::Vector3d& start,
                                                            const kort::Vector3d& displacement)
{
    VY_CHECK(pDoc, L"pDoc为空", nullptr);
    VY_CHECK(pView, L"pCurrentView指针无效", nullptr);
    const auto* pGrip = kort::quick_cast<kort::IElementShapeHandle>(pDoc->GetElement(id));
    // A grip for which the manager has no behavior ends like an id that names no grip: an empty
    // shape and no message. Both callers test for empty before they touch a preview element.
    const auto* pBehavior = pGrip ? IVyPreviewElementBehaviorManager::Get()->GetBehavior(*pGrip) : nullptr;
    return pBehavior ? pBehavior->CreatePreviewShape(pView->GetModelView(), *pGrip, start, displacement) : nullptr;
}

// The shape is taken by value, so it is used up whatever the result. On false the preview still
// has the shape it had before.
bool GiveShape(kort::IPureGraphicsElement& preview, kort::OwnerPtr<kort::IGraphicsElementShape> opShape)
{
    VY_CHECK(preview.GetGraphicsElementShapeBehavior(), L"pGraphicsElementShapeBehavior为空", false);
    preview.GetGraphicsElementShapeBehavior()->SetShape(std::move(opShape));
    return true;
}

// True says that the document has a regenerator and that it was called, not how the regeneration
// went.
bool Regenerate(const kort::IDocument& doc, kort::ElementId id)
{
    VY_CHECK(doc.GetRegenerator(), L"pRegenerator为空", false);
    doc.GetRegenerator()->Regenerate(id);
    return true;
}

/// Moves the element with what it carries, and then takes back the move of what had moved before in this drag. Each of
/// those moved with all that it carries, so taking them back together takes back each of them once.
bool DynamicDragElement(kort::IElement* pElement, const kort::Vector3d& displacement,
                        const kort::ElementIds& movedBefore)
{
    VY_CHECK(pElement, L"pEle为空", false);
    kort::IDocument* pDoc = pElement->GetDocument();
    VY_CHECK(pDoc, L"pDoc为空", false);
    // If the move fails, nothing is taken back and nothing is regenerated, so the earlier moves of
    // this drag stay as they are.
    if (!kort::MoveUtils::MoveElement(pElement, displacement, nullptr))
        return false;
    // With a displacement of 5, a carried element that was dragged before stands at 5. The move
    // above takes it to 10 together with its carrier, and the opposite move brings it back to 5,
    // where it belongs.
    if (!movedBefore.empty())
        kort::MoveUtils::MoveElements(pDoc, movedBefore, -displacement, nullptr);
    VY_CHECK(pDoc->GetRegenerator(), L"pRegenerator为空", false);
    // Comes after both moves, so that the model is regenerated from the final positions and not
    // from the overshoot between them.
    pDoc->GetRegenerator()->RegenerateAll();
    return true;
}

void RefreshLocators(const kort::IDocument& doc, const kort::IUiView& view)
{
    if (!kort::ElementLocatorUtils::GetElementLocatorDisplayStatus())
        return;
    // A set, because several selected references can belong to the same element, which then needs
    // one locator.
    kort::ElementIdSet ids;
    for (const auto& opReference : Selection())
    {
        VY_CHECK_ITEM(opReference, L"gnodeRef为空");
        ids.insert(opReference->GetElementId());
    }
    kort::ElementLocatorUtils::DisplayElementLocator(&doc, view.GetModelView(), ids);
}

void HandleInstanceJoinAndCut(const kort::IUiView* pView, const kort::ElementIds& ids)
{
    // Joins are rebuilt after a drag of exactly one element. An empty list or several ids leave
    // them as they are.
    if (ids.size() != 1)
        return;
    kort::IDocument* pDoc = DocumentOrWarn(pView, L"pDoc为空");
    kort::IModifyJoinRelationship* pJoins = kort::Platform::GetPlatform()->GetModifyJoinRelationship();
    if (!pDoc || !pJoins)
        return;
    pJoins->RebuildJoins(pDoc, ids.front());
    // For a shape handle the joins of its master are rebuilt as well, after those of the handle's
    // own id.
    if (kort::quick_cast<kort::IElementShapeHandle>(pDoc->GetElement(ids.front())))
        pJoins->RebuildJoinsOfMaster(pDoc, ids.front());
}

kort::MenuItems MenuItemsFor(const kort::IDocument& doc, const kort::NodeReferences& pick)
{
    kort::ICustomizeShortcutMenuManager& menus = *kort::ICustomizeShortcutMenuManager::Get();
    menus.SetConfiguration(L"vy_shortcutMenu_config");
    // A pick of exactly one reference decides the menu, whatever is selected. With none or several
    // the selection counts, and then only whether it is empty.
    if (pick.size() != 1)
        return Selection().empty() ? menus.GetItemsForNoSelection() : menus.GetItemsForSelection();
    VY_CHECK(pick.front(), L"pickCandidate.at(0)为空", {});
    return menus.GetItemsForElement(&doc, pick.front()->GetElementId());
}

} // namespace

kort::IElement* ActionModifyDefaultBehavior::CreateElementShadow(const kort::IUiView* pCurrentView,
                                                                 const kort::ElementId& id)
{
    const kort::IDocument* pDoc = DocumentOrWarn(pCurrentView);
    const kort::IElement* pElement = pDoc ? pDoc->GetElement(id) : nullptr;
    // An id without an element gives null quietly, unlike a missing view or document.
    return pElement ? CreateShadow(pElement) : nullptr;
}

kort::ElementId ActionModifyDefaultBehavior::CreatePreviewElement(kort::IDocument* pDoc,
                                                                  const kort::IUiView* pCurrentView,
                                                                  const kort::ElementId& id,
                                                                  const kort::Vector3d& start,
                                                                  const kort::Vector3d& displacement)
{
    // The shape is built before the element, so that an id without a preview shape leaves no empty
    // element behind in the document.
    auto opShape = CreateGripShape(pDoc, pCurrentView, id, start, displacement);
    if (!opShape)
        return kort::ElementId::InvalidID;
    auto* pPreview = kort::IPureGraphicsElement::Create(pDoc, kort::CreationOption::Transient);
    VY_CHECK(pPreview, L"pPreviewElement为空", kort::ElementId::InvalidID);
    // An element that took no shape is still answered, so that the caller can delete it.
    if (GiveShape(*pPreview, std::move(opShape)) && !Regenerate(*pDoc, pPreview->GetId()))
        return kort::ElementId::InvalidID;
    return pPreview->GetId();
}

// The id names the grip from which the shape is computed, previewId the element that shows it.
// Each call builds the shape anew from start and displacement and replaces the old one. If no
// shape can be built, the preview keeps the one it has.
bool ActionModifyDefaultBehavior::UpdatePreviewElement(kort::IDocument* pDoc, const kort::IUiView* pCurrentView,
                                                       const kort::ElementId& id, const kort::ElementId& previewId,
                                                       const kort::Vector3d& start, const kort::Vector3d& displacement)
{
    auto opShape = CreateGripShape(pDoc, pCurrentView, id, start, displacement);
    if (!opShape)
        return false;
    auto* pPreview = kort::quick_cast<kort::IPureGraphicsElement>(pDoc->GetElement(previewId));
    VY_CHECK(pPreview, L"pPreviewElement为空", false);
    return GiveShape(*pPreview, std::move(opShape)) && Regenerate(*pDoc, previewId);
}

// Moves the element by the whole displacement, at most once per drag step, whether it is dragged
// itself or carried along by another. The start point plays no part.
bool ActionModifyDefaultBehavior::ModifyElement(const kort::IUiView* pCurrentView, const kort::ElementId& id,
                                                const kort::Vector3d&, const kort::Vector3d& displacement)
{
    const kort::IDocument* pDoc = DocumentOrWarn(pCurrentView);
    if (!pDoc)
        return false;
    kort::IElement* pElement = pDoc->GetElement(id);
    VY_CHECK(pElement, L"Element指针无效", false);
    VY_CHECK(pElement->GetBasicInformation(), L"pElementBasicInformation为空", false);
    // A pinned element is refused before Follow runs, so it leaves the record of the current drag
    // untouched.
    if (pElement->GetBasicInformation()->IsPinned())
        return false;
    // Has to run before m_moved is read. Entries from an earlier step would otherwise make this
    // element count as moved, and it would stay behind.
    Follow(pDoc, displacement);
    // Moved already, by its own call or with its carrier, so a second move would double the
    // displacement. This is reported as success.
    if (m_moved.contains(id))
        return true;

    // The order of the calls must not matter. If a host comes first, m_moved then holds the hosted
    // element too, and that one's call returns above. If the hosted element comes first, it turns
    // up here in movedBefore, and its earlier move is taken back once the host has carried it
    // along.
    const kort::ElementIds carriedIds = CarriedBy(*pDoc, {id});
    kort::ElementIds movedBefore;
    for (const kort::ElementId carriedId : carriedIds)
        if (m_moved.contains(carriedId))
            movedBefore.push_back(carriedId);
    if (!DynamicDragElement(pElement, displacement, movedBefore))
        return false;
    // Recorded only after a successful move, so that a later call for a failed element tries
    // again.
    m_moved.insert(id);
    m_moved.insert(carriedIds.begin(), carriedIds.end());
    return true;
}

// Decides whether a call continues the current drag step. It does if the same transaction is open
// and the displacement is unchanged: three elements moved by 100 in transaction 7 share m_moved,
// and a following call with 120 starts with an empty one.
void ActionModifyDefaultBehavior::Follow(const kort::IDocument* pDoc, const kort::Vector3d& displacement)
{
    // Outside a transaction every call is a drag of its own.
    const std::uint64_t transaction = kort::IUserTransaction::GetOpenTransactionNumber(pDoc);
    if (transaction == 0 || transaction != m_dragTransaction || displacement != m_dragDisplacement)
        m_moved.clear();
    // Stored on each call, so that the next one is compared with this one.
    m_dragTransaction = transaction;
    m_dragDisplacement = displacement;
}

bool ActionModifyDefaultBehavior::ModifyGripPoint(const kort::IUiView* pCurrentView, const kort::ElementId& id,
                                                  const kort::Vector3d&, const kort::Vector3d& displacement)
{
    kort::IDocument* pDoc = DocumentOrWarn(pCurrentView);
    if (!pDoc)
        return false;
    const kort::IElement* pElement = pDoc->GetElement(id);
    VY_CHECK(pElement, L"pElement为空", false);
    // The grip is moved through its own transformation component with a context made for this id
    // and displacement. It bypasses MoveUtils and m_moved, so the record of moved elements doesn't
    // apply to grips.
    const auto opContext = kort::IElementMoveContext::CreateElementMoveContext(pDoc, id, displacement);
    VY_CHECK(opContext, L"opContext为空", false);
    VY_CHECK(pElement->GetTransformationComponent(), L"pElementTransformationComponent为空", false);
    if (!pElement->GetTransformationComponent()->Move(*opContext))
        return false;
    RefreshLocators(*pDoc, *pCurrentView);
    return true;
}

bool ActionModifyDefaultBehavior::ProcessPostModify(const kort::IUiView* pCurrentView, const kort::ElementIds& ids,
                                                    const kort::ISnapCandidates*)
{
    VY_CHECK(pCurrentView, L"pCurrentView指针无效", false);
    m_moved.clear();
    // Zero matches no open transaction, so the next ModifyElement starts afresh even with the same
    // displacement. That is why m_dragDisplacement can keep its value.
    m_dragTransaction = 0;
    HandleInstanceJoinAndCut(pCurrentView, ids);
    return true;
}

bool ActionModifyDefaultBehavior::OnKeyDown(kort::IUiView*, int)
{
    return false;
}

bool ActionModifyDefaultBehavior::OnKeyUp(kort::IUiView*, int)
{
    return false;
}

kort::OwnerPtr<kort::IMenuItemContainerDefinition> ActionModifyDefaultBehavior::PrepareContextMenu(
    kort::IUiView* pCurrentView)
{
    const kort::IDocument* pDoc = DocumentOrWarn(pCurrentView, L"pDoc为空");
    const kort::NodeReferences* pPick = pDoc ? CurrentPick() : nullptr;
    if (!pPick)
        return nullptr;
    auto opMenu = kort::IMenuItemContainerDefinition::Create(L"_ModifyActionMenu", L"");
    VY_CHECK(opMenu, L"pMenuItemContainer为空", nullptr);
    // The list is returned by value and lives until the loop ends, so its items can be moved into
    // the menu.
    for (kort::MenuItem& item : MenuItemsFor(*pDoc, *pPick))
        opMenu->AddItem(std::move(item));
    return opMenu;
}

bool ActionModifyDefaultBehavior::OnLButtonDoubleClick(kort::IUiView*, const kort::Vector3d&, const kort::ElementId&)
{
    VY_WARN(L"左键双击暂不支持，请添加实现！");
    return false;
}

void ActionModifyDefaultBehavior::OnSelectionChanged(kort::IDocument*) {}

} // namespace vy
