/*
 * Decides whether elements can be deleted, erases them only when none is refused, and passes
 * deletion notices to processors. DeleteElements widens the ids with WithCarried, collects a
 * failure for each element that CanDelete turns down, and calls Erase if the list stays empty. The
 * context says which ids count as going away when a level or reference plane is tested for use.
 */
#include "headless/Foundation/Text.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Relations.h"
#include "kort/DeleteUtils.h"
#include "vy/ElementCreatedProcessor.h"

using namespace kort;

namespace headless
{
namespace
{

class DeletionContext final : public IElementDeletionContext
{
public:
    explicit DeletionContext(ElementIdSet ids) : m_ids(std::move(ids)) {}

    const ElementIdSet& GetElementIds() const override { return m_ids; }

private:
    ElementIdSet m_ids;
};

bool IsPlane(const Element* pElement)
{
    return pElement->Is(Kind::Level) || pElement->Is(Kind::ReferencePlane);
}

/// The levels and reference planes that something which stays stands on. Planes are deleted rarely and carry much, so
/// they are searched for here and not indexed.
ElementIdSet PlanesInUse(const Document& document, const ElementIdSet& deletedIds)
{
    ElementIdSet ids;
    for (const Element* pElement : document.All())
    {
        const ElementData& data = pElement->Data();
        const Top* pTop = data.Get<Top>();
        // An element that stays keeps its base, its storey and, if it has a Top, the plane of
        // that. A default id stands in where there is no Top.
        if (!deletedIds.contains(pElement->Id()))
            ids.insert({data.base.id, data.storeyId, pTop ? pTop->plane.id : ElementId()});
    }
    return ids;
}

bool CanDelete(const Element& element, const ElementIdSet& usedPlaneIds, std::wstring* pReason)
{
    if (!IsPlane(&element) && !IsMovable(element) && !element.Is(Kind::Grip))
        return Refuse(pReason, L"该图元不能删除");
    if (usedPlaneIds.contains(element.Id()))
        return Refuse(pReason, L"仍有图元位于该标高或平面上");
    return IsEditable(element, pReason);
}

} // namespace
} // namespace headless

namespace kort
{

using namespace headless;

OwnerPtr<IElementDeletionContext> IElementDeletionContext::CreateElementDeletionContext(IDocument* pDoc,
                                                                                        ElementIdSet ids)
{
    return pDoc ? MakeOwner<DeletionContext>(std::move(ids)) : nullptr;
}

bool DeleteUtils::DeleteElements(IDocument* pDoc, const IElementDeletionContext& context, const ElementIds& ids,
                                 DeletionFailures& failures)
{
    failures.clear();
    Document* pDocument = Document::From(pDoc);
    // Without a document or a full set of elements there is nothing to test one by one, so a
    // single failure under the invalid id reports it.
    const auto elements = pDocument ? WithCarried(*pDocument, ids) : std::nullopt;
    if (!elements)
    {
        failures.emplace_back(ElementId::InvalidID, MISSING_REASON);
        return false;
    }
    // The search walks the whole document, so it runs only if a plane is among the elements. What
    // stays is judged by the context's ids, not by `ids`: an element missing from the context
    // still holds its planes.
    const ElementIdSet usedPlaneIds =
        std::ranges::any_of(*elements, IsPlane) ? PlanesInUse(*pDocument, context.GetElementIds()) : ElementIdSet();
    // The loop does not stop at the first refusal, so the caller gets every element that stands in
    // the way.
    for (const Element* pElement : *elements)
        if (std::wstring reason; pDocument->IsReadOnly() || !CanDelete(*pElement, usedPlaneIds, &reason))
            failures.emplace_back(pElement->Id(), reason);
    return failures.empty() && Erase(*pDocument, ids);
}

} // namespace kort

namespace vy
{

IVyElementCreatedProcessorManager* IVyElementCreatedProcessorManager::Get()
{
    static auto& s_manager = *new IVyElementCreatedProcessorManager;
    return &s_manager;
}

void IVyElementCreatedProcessorManager::NotifyElementsDeleting(const ElementIds& ids)
{
    // The notice lives on this call's stack, so a processor must not keep the pointer after
    // Dispatch returns.
    const IVyElementCreatedProcessor::Notice notice{ids};
    m_processors.Dispatch(&notice);
}

void IVyElementCreatedProcessorManager::NotifyElevationsChanged()
{
    // A change of elevations travels as a deletion notice with no ids, so processors have to
    // accept an empty list.
    NotifyElementsDeleting({});
}

} // namespace vy
