#include "headless/Foundation/Text.h"
#include "headless/Model/Placing.h"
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

/// Whether something that stays stands on the level or reference plane. Planes are deleted rarely and carry much, so
/// they are searched for here and not indexed.
bool IsInUse(const Element& plane, const ElementIdSet& deletedIds)
{
    return std::ranges::any_of(plane.Doc().All(), [&](const Element* pElement) {
        const ElementData& data = pElement->Data();
        const Top* pTop = data.Get<Top>();
        return (data.base.id == plane.Id() || data.storeyId == plane.Id() || (pTop && pTop->plane.id == plane.Id())) &&
               !deletedIds.contains(pElement->Id());
    });
}

bool CanDelete(const Element& element, const ElementIdSet& deletedIds, std::wstring* pReason)
{
    const bool isPlane = element.Is(Kind::Level) || element.Is(Kind::ReferencePlane);
    if (!isPlane && !IsMovable(element) && !element.Is(Kind::Grip))
        return Refuse(pReason, L"该图元不能删除");
    if (isPlane && IsInUse(element, deletedIds))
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
    const auto elements = pDocument ? WithCarried(*pDocument, ids) : std::nullopt;
    if (!elements)
    {
        failures.emplace_back(ElementId::InvalidID, MISSING_REASON);
        return false;
    }
    for (const Element* pElement : *elements)
        if (std::wstring reason; pDocument->IsReadOnly() || !CanDelete(*pElement, context.GetElementIds(), &reason))
            failures.emplace_back(pElement->Id(), reason);
    if (!failures.empty())
        return false;
    for (const ElementId id : ids)
        pDocument->DeleteElement(id);
    return true;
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
    const IVyElementCreatedProcessor::Notice notice{ids};
    m_processors.Dispatch(&notice);
}

void IVyElementCreatedProcessorManager::NotifyElevationsChanged()
{
    NotifyElementsDeleting({});
}

} // namespace vy
