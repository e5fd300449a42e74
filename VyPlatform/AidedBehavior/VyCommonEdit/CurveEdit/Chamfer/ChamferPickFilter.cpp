/*
 * Decides which elements a chamfer pick may take: model lines that the edit mode allows and that
 * are not among the lines already picked. The document and the picked lines have to be set before
 * the pick starts, as each call to `AllowElement` reads them.
 */
#include "CurveEdit/Chamfer/ChamferPickFilter.h"

#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/PickedIds.h"
#include "Support/Picks.h"

namespace vy
{

bool ChamferPickFilter::AllowElement(kort::ElementId id) const
{
    // Keeps one line from being picked twice, which would leave no second line to form a corner
    // with.
    if (PickedIds(m_pickedNodeReferences).contains(id))
        return false;
    VY_CHECK(m_pDocument, L"m_pDocument为空", false);
    if (!EditModeAllows(m_pDocument, id))
        return false;
    const kort::IElement* pElement = m_pDocument->GetElement(id);
    VY_CHECK(pElement, L"pElement为空", false);
    VY_CHECK(pElement->GetBasicInformation(), L"pElementBasicInfo为空", false);
    return CategoryOf(*pElement) == BuiltIn::BICU_MODEL_LINE;
}

bool ChamferPickFilter::SetPickTargetOption(kort::IPickTarget* pTarget)
{
    return TargetLinesAndElements(pTarget);
}

kort::OwnerPtr<kort::IPickFilter> ChamferPickFilter::Clone() const
{
    auto opClone = kort::MakeOwner<ChamferPickFilter>(m_pDocument);
    VY_CHECK(opClone, L"opClonePickFilter为空", nullptr);
    // The constructor does not take the picked lines; without this the clone would admit them
    // again.
    opClone->SetPickedNodeReferences(m_pickedNodeReferences);
    return opClone;
}

bool ChamferPickFilter::SetDocument(kort::IDocument* pDocument)
{
    m_pDocument = pDocument;
    return true;
}

bool ChamferPickFilter::SetPickedNodeReferences(const kort::NodeReferences& picked)
{
    m_pickedNodeReferences = kort::CloneAll(picked);
    return true;
}

} // namespace vy
