#include "CopyPaste/CopyElementsBatchDataChangeRequest.h"

#include "CopyPaste/Content.h"
#include "CopyPaste/CopyElements.h"
#include "CopyPaste/CopyElementsImpl.h"
#include "CopyPaste/CopyingEditMode.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Text.h"
#include "kort/ElementPosition.h"
#include "vy/CopyAndMove.h"
#include "vy/ElementKinds.h"
#include "vy/Levels.h"

#include <optional>

namespace kort
{
namespace
{

/// Empty for an element that stands on no plane of its own.
std::optional<double> BaseHeightOf(const IElement* pElement)
{
    const IElementPosition* pPosition = pElement ? pElement->GetPosition() : nullptr;
    const IPositionAssociatedPlane* pPlane = pPosition ? pPosition->GetAssociatedPlane() : nullptr;
    return pPlane ? std::optional(pPlane->GetBasePlaneHeight() + pPlane->GetBaseOffset()) : std::nullopt;
}

/// Empty for an element that has no top of its own.
std::optional<double> TopHeightOf(const IElement* pElement)
{
    const IElementPosition* pPosition = pElement ? pElement->GetPosition() : nullptr;
    const auto* pPlanes =
        pPosition ? quick_cast<IPositionTwoAssociatedPlanes>(pPosition->GetAssociatedPlane()) : nullptr;
    return pPlanes ? std::optional(pPlanes->GetTopPlaneHeight() + pPlanes->GetTopOffset()) : std::nullopt;
}

bool HasRisen(const std::optional<double>& before, const std::optional<double>& after, double height)
{
    return !before || !after || MathUtils::IsEqual(*after, *before + height, Constants::LENGTH_EPS);
}

/// False when the element was to rise, and its base or its top has not got to its height: neither may go where an
/// opening would stand out of its wall.
bool Fit(const IElement& element, const vy::Rise& rise)
{
    const std::optional<double> base = BaseHeightOf(rise.SourceOf(element));
    const std::optional<double> top = TopHeightOf(rise.SourceOf(element));
    if (!vy::CopyElementsByPositionBehavior(element, rise))
        return true;
    vy::CopyElementsByBuildingStorey(element, rise);
    return HasRisen(base, BaseHeightOf(&element), rise.height) && HasRisen(top, TopHeightOf(&element), rise.height);
}

bool CopyElementToOtherDocument(const IElement& element, const vy::Rise& rise)
{
    const IElement* pSource = rise.SourceOf(element);
    if (!pSource)
        return true;
    VY_CHECK(pSource->GetBasicInformation(), L"pElementBasic为空！", true);
    return vy::CategoryOf(*pSource) == vy::Tarvik::BICU_SURFACE_DIVISION || Fit(element, rise);
}

/// A post-poured strip is listed by its mother, while its storey is kept by the body that was copied along.
void FitStripBodies(const ElementIdSet& carriedIds, const vy::Rise& rise)
{
    for (const ElementId id : carriedIds)
        if (const auto* pBody = quick_cast<IInstance>(rise.to.GetElement(id)); vy::VyPostPouredStrip::Get(pBody))
            vy::CopyElementsByBuildingStorey(*pBody, rise);
}

} // namespace

CopyElementsBatchDataChangeRequest::CopyElementsBatchDataChangeRequest(
    IDocument* pDocTo, IDocument* pDocFrom, const ElementIds* pEditModeElementIds, const ElementIds* pElementIds,
    const ElementId* pViewId, bool isViewOfLevel, const Vector3d* pToPt, const Vector3d* pFromPt,
    ElementIdHashMap* pNewToSourceIds, ElementIds* pNewElementIds, ElementIdHashMap* pMatchedIds)
    : m_pDocTo(pDocTo), m_pDocFrom(pDocFrom), m_pEditModeElementIds(pEditModeElementIds), m_pElementIds(pElementIds),
      m_pViewId(pViewId), m_isViewOfLevel(isViewOfLevel), m_pToPt(pToPt), m_pFromPt(pFromPt),
      m_pNewToSourceIds(pNewToSourceIds), m_pNewElementIds(pNewElementIds), m_pMatchedIds(pMatchedIds)
{
}

bool CopyElementsBatchDataChangeRequest::Execute()
{
    m_hasRun = true;
    m_pNewElementIds->clear();
    m_pNewToSourceIds->clear();
    VY_CHECK(m_pDocFrom && m_pDocTo, L"pDocFrom或pDocTo为空", false);
    ElementIdSet allNewIds;
    if (!MakeCopies(allNewIds))
        return false;
    // On a level that has no plan, what is drawn in one view only, listed or gone along, has nowhere to go.
    const auto isInView = [&](ElementId id) {
        const IElement* pElement = m_pDocTo->GetElement(id);
        return pElement && vy::InViewOf(*pElement) != vy::InView::No;
    };
    if (!m_isViewOfLevel && std::ranges::any_of(allNewIds, isInView))
        return vy::RefusePaste(vy::Tr(L"粘贴的目标楼层没有平面视图，视图中的图元无法粘贴到该楼层！"));

    const vy::Rise rise{*m_pDocFrom, *m_pDocTo, *m_pNewToSourceIds, m_pToPt->z - m_pFromPt->z,
                        vy::ClipBoardUtils::GetAllNonStoreyLevel(m_pDocTo)};
    if (rise.IsWithinDocument() && MathUtils::IsZero(rise.height, Constants::DOUBLE_EPS))
        return true;
    // What went along unlisted. Between documents every copy is listed, what went along too.
    ElementIdSet carriedIds;
    if (rise.IsWithinDocument())
    {
        carriedIds = std::move(allNewIds);
        for (const ElementId id : *m_pNewElementIds)
            carriedIds.erase(id);
        FitStripBodies(carriedIds, rise);
    }
    const auto fitWorkLevel = [&](ElementId id) {
        return vy::FitWorkLevel(quick_cast<IModelView>(m_pDocTo->GetElement(id)), rise);
    };
    return FitCopies(rise, carriedIds) && std::ranges::all_of(*m_pNewElementIds, fitWorkLevel) &&
           std::ranges::all_of(carriedIds, fitWorkLevel);
}

bool CopyElementsBatchDataChangeRequest::MakeCopies(ElementIdSet& allNewIds)
{
    ElementIdMap presetIds;
    if (const IEditModeCopyPasteComponent* pEditMode = vy::CopyingEditModeOf(m_pDocTo))
        pEditMode->FillPresetIds(m_pDocFrom, m_pDocTo, *m_pEditModeElementIds, presetIds);

    if (m_pDocFrom == m_pDocTo)
    {
        *m_pNewElementIds = vy::VyCopyUtils::CopyElements(m_pDocTo, *m_pElementIds, presetIds, &allNewIds, *m_pViewId);
        return !m_pNewElementIds->empty() || vy::RefusePaste(vy::Tr(L"该图元不能复制"));
    }
    if (m_pDocFrom->GetKind() != m_pDocTo->GetKind())
        return vy::RefusePaste(vy::Tr(L"目前仅支持同类型文档间的复制！"));
    // That tells why it makes nothing.
    *m_pNewElementIds = CopyElementsImpl().CopyElements(m_pDocFrom, m_pDocTo, *m_pViewId, *m_pElementIds,
                                                        *m_pNewToSourceIds, presetIds, *m_pMatchedIds);
    allNewIds.insert(m_pNewElementIds->begin(), m_pNewElementIds->end());
    return !m_pNewElementIds->empty();
}

bool CopyElementsBatchDataChangeRequest::FitCopies(const vy::Rise& rise, const ElementIdSet& carriedIds)
{
    const auto opCopyContext = ICopyContext::Create(*m_pNewElementIds, ElementId::InvalidID);
    const auto opPasteContext =
        IPasteContext::Create(*opCopyContext, m_pDocFrom, *m_pFromPt, *m_pToPt, *m_pNewToSourceIds);
    const auto fit = [&](const IElement& element) {
        VY_CHECK(element.GetCopyPasteComponent(), L"pICopyPasteComponent为空", true);
        if (const auto opStrategy = element.GetCopyPasteComponent()->CreatePasteStrategy())
        {
            opStrategy->OnPasteInRequest(*opPasteContext);
            return true;
        }
        return rise.IsWithinDocument() ? CopyElementToSameDocument(&element, rise)
                                       : CopyElementToOtherDocument(element, rise);
    };

    // What a new host carries comes after it, so that the rise of the host does not take it further.
    const vy::AssemblyItemsLookup newIds(*m_pDocTo, *m_pNewElementIds);
    ElementIds hostedIds;
    for (const ElementId id : *m_pNewElementIds)
    {
        const IElement* pElement = m_pDocTo->GetElement(id);
        VY_CHECK(pElement, L"复制的对象有空值！", false);
        if (vy::IsCarriedByNewHost(*pElement, newIds))
            hostedIds.push_back(id);
        else if (!fit(*pElement))
            return vy::RefusePaste(vy::Tr(L"粘贴的图元无法放到目标位置"));
    }
    if (!std::ranges::all_of(hostedIds, [&](ElementId id) { return fit(*m_pDocTo->GetElement(id)); }))
        return vy::RefusePaste(vy::Tr(L"粘贴的图元无法放到目标位置"));
    // What went along unlisted has risen with what carries it. Only what has a way of its own to be pasted is told, as
    // it would be if it were listed: an annotation goes into the plan of its level.
    for (const ElementId id : carriedIds)
    {
        const IElement* pElement = m_pDocTo->GetElement(id);
        ICopyPasteComponent* pComponent = pElement ? pElement->GetCopyPasteComponent() : nullptr;
        if (const auto opStrategy = pComponent ? pComponent->CreatePasteStrategy() : nullptr)
            opStrategy->OnPasteInRequest(*opPasteContext);
    }
    return true;
}

bool CopyElementsBatchDataChangeRequest::CopyElementToSameDocument(const IElement* pCopiedElement, const vy::Rise& rise)
{
    VY_CHECK(pCopiedElement, L"pCopiedElement为空", false);
    // An assembly stands where its items do, those of the assemblies that it holds too.
    return vy::ForEachWithAssemblyItems(rise.from, {pCopiedElement->GetId()}, [&](ElementId id) {
        const IElement* pElement = rise.from.GetElement(id);
        VY_CHECK(pElement, L"pElement为空", true);
        return !pElement->GetPosition() || Fit(*pElement, rise);
    });
}

} // namespace kort
