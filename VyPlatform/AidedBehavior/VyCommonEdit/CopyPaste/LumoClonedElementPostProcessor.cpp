#include "CopyPaste/LumoClonedElementPostProcessor.h"

#include "Support/Guards.h"
#include "kort/Document.h"
#include "kort/ElementRelations.h"

namespace vy
{
namespace
{

using kort::ElementId;
using kort::JoinPosition;

bool NamesAJoin(const kort::IDocument& doc, const kort::IJoinBehavior& joins)
{
    kort::ElementIds ids = joins.GetJoinIds(JoinPosition::Middle);
    for (const JoinPosition end : {JoinPosition::Start, JoinPosition::End})
        if (const kort::ElementIds atEnd = joins.GetJoinIds(end); !atEnd.empty())
            ids.push_back(atEnd.front());
    return std::ranges::any_of(ids,
                               [&](ElementId id) { return kort::quick_cast<kort::IElementJoin>(doc.GetElement(id)); });
}

bool RegisterJoin(const kort::IElementJoin& join, ElementId id, JoinPosition position, const wchar_t* missingWarning)
{
    if (!id.IsValid())
        return true;
    const kort::IElement* pJoined = join.GetDocument()->GetElement(id);
    VY_CHECK(pJoined, missingWarning, false);
    VY_CHECK(pJoined->GetGeometryRelationshipComponent(), L"pGeometryRelationComponent为空", false);
    kort::IJoinBehavior* pJoins = pJoined->GetGeometryRelationshipComponent()->GetJoinBehavior();
    VY_CHECK(pJoins, L"joinBehavior为空", false);
    // Setting a list again drops from it what the target does not have.
    if (VY_EXPECT(position >= JoinPosition::Start && position <= JoinPosition::Middle, L"不支持的JoinPosition"))
        pJoins->SetJoinIds(position, pJoins->GetJoinIds(position));
    pJoins->AddJoin(join.GetId(), position);
    return true;
}

bool RegisterOpening(const kort::IElementOpening& opening, ElementId id, const wchar_t* missingWarning)
{
    const auto* pInstance = kort::quick_cast<kort::IInstance>(opening.GetDocument()->GetElement(id));
    VY_CHECK(pInstance, missingWarning, false);
    VY_CHECK(pInstance->GetGeometryRelationshipComponent(), L"没有连接?", false);
    kort::IOpeningRelationshipBehavior* pOpenings =
        pInstance->GetGeometryRelationshipComponent()->GetOpeningRelationshipBehavior();
    VY_CHECK(pOpenings, L"openingRelationshipBehavior为空", false);
    pOpenings->AddOpening(opening.GetId());
    return true;
}

} // namespace

bool LumoClonedElementPostProcessor::Do(kort::IElement* pElement)
{
    VY_CHECK(pElement, L"后处理对象为空", false);
    ProcessJoinableElement(pElement);
    ProcessJoinElement(pElement);
    ProcessOpenedOrOpeningElement(pElement);
    ProcessOpenElement(pElement);
    return true;
}

void LumoClonedElementPostProcessor::ProcessJoinableElement(const kort::IElement* pElement)
{
    const kort::IDocument* pDoc = pElement->GetDocument();
    VY_CHECK(pDoc, L"pDoc为空");
    if (kort::IGeometryRelationshipComponent* pRelations = pElement->GetGeometryRelationshipComponent())
    {
        VY_CHECK(!pRelations->GetJoinBehavior() || !NamesAJoin(*pDoc, *pRelations->GetJoinBehavior()),
                 L"连接对象必需最后复制");
    }
    else if (const auto* pOpening = kort::quick_cast<kort::IElementOpening>(pElement))
    {
        auto* pInstance = kort::quick_cast<kort::IInstance>(pDoc->GetElement(pOpening->GetOpeningInstanceId()));
        VY_CHECK(pInstance, L"pInstance为空");
        pInstance->SetHostElementId(pOpening->GetOpenedInstanceId());
    }
}

void LumoClonedElementPostProcessor::ProcessJoinElement(const kort::IElement* pElement)
{
    VY_CHECK(pElement->GetDocument(), L"pDoc为空");
    const auto* pJoin = kort::quick_cast<kort::IElementJoin>(pElement);
    if (pJoin && RegisterJoin(*pJoin, pJoin->GetAttachingElementId(), pJoin->GetAttachingPosition(), L"pAttaching为空"))
        RegisterJoin(*pJoin, pJoin->GetAttachedElementId(), pJoin->GetAttachedPosition(), L"pAttached为空");
}

void LumoClonedElementPostProcessor::ProcessOpenedOrOpeningElement(const kort::IElement* pElement)
{
    if (!kort::quick_cast<kort::IInstance>(pElement))
        return;
    VY_CHECK(pElement->GetGeometryRelationshipComponent(), L"没有连接?");
    if (kort::IOpeningRelationshipBehavior* pOpenings =
            pElement->GetGeometryRelationshipComponent()->GetOpeningRelationshipBehavior())
        pOpenings->SetOpeningIds(pOpenings->GetOpeningIds());
}

void LumoClonedElementPostProcessor::ProcessOpenElement(const kort::IElement* pElement)
{
    const auto* pOpening = kort::quick_cast<kort::IElementOpening>(pElement);
    if (!pOpening)
        return;
    VY_CHECK(pOpening->GetDocument(), L"pDoc为空！");
    if (RegisterOpening(*pOpening, pOpening->GetOpeningInstanceId(), L"openingInstance为空"))
        RegisterOpening(*pOpening, pOpening->GetOpenedInstanceId(), L"openedInstance为空");
}

} // namespace vy
