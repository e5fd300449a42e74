#include "CurveEdit/Break/BreakSnapping.h"

#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "kort/ElementPosition.h"
#include "vy/ElementUtils.h"

namespace vy
{

bool IsCurveClosed(const kort::IElement* pElement)
{
    VY_CHECK(pElement, L"pBreakElement为空", false);
    VY_CHECK(pElement->GetPosition(), L"posBehavior为空", false);
    const auto* pGeometry = kort::quick_cast<kort::IPositionCurve2d>(pElement->GetPosition()->GetPositionGeometry());
    VY_CHECK(pGeometry, L"pPositionCurve2d为空", false);
    const kort::OwnerPtr<kort::ICurve2d> opCurve = pGeometry->GetCurve();
    VY_CHECK(opCurve, L"pCurve为空", false);
    const auto* pArc = kort::quick_cast<kort::IArc2d>(opCurve.get());
    return pArc && pArc->IsClosed();
}

bool IsAnnotationCategory(const kort::UniIdentity& category)
{
    return IsOneOf(category, BuiltIn::BICU_DRAWING_LINE, BuiltIn::BICU_LEVEL_DIMENSION, BuiltIn::BICU_ANGULAR_DIMENSION,
                   BuiltIn::BICU_COORDINATE_DIMENSION);
}

bool BreakPickFilterForLocalSnap::AllowElement(kort::ElementId id) const
{
    if (!m_pDoc)
        return false;
    const kort::IElement* pElement = m_pDoc->GetElement(id);
    VY_CHECK(pElement, L"element为空", false);
    if (!EditModeAllows(m_pDoc, id))
        return false;
    if (VyPostPouredStripUtils::IsPostPouredStripMother(pElement))
        return true;
    if (LumoColumnUtils::IsSlantedColumn(pElement))
        return false;

    VY_CHECK(pElement->GetBasicInformation(), L"pElementBasicInformation为空", false);
    const kort::UniIdentity& category = CategoryOf(*pElement);
    if (IsAnnotationCategory(category) || (category == BuiltIn::BICU_MODEL_LINE && IsCurveClosed(pElement)))
        return false;
    if (VyAssemblyElementUtils::IsAssebmlyChildElement(pElement) || !pElement->GetPosition())
        return false;
    if (TopCategoryOf(*pElement) == BuiltIn::BICU_STRUCTURE_BEAM &&
        VyParameterUtils::GetStructureBeamType(pElement) == StructureBeamType::Coupling)
        return false;
    return kort::quick_cast<kort::IPositionCurve2d>(pElement->GetPosition()->GetPositionGeometry()) != nullptr;
}

bool BreakPickFilterForLocalSnap::AllowGraphicsNode(const kort::IGraphicsNodeReference& reference) const
{
    const kort::IGraphicsNode* pNode = reference.GetGraphicsNode();
    VY_CHECK(pNode, L"gnode指针无效", false);
    return pNode->GetType() == kort::GraphicsNodeType::ElementShape;
}

bool BreakPickFilterForLocalSnap::SetPickTargetOption(kort::IPickTarget* pTarget)
{
    return TargetElements(pTarget);
}

void VyBreakActionPreprocessor::Process(kort::ISnapCandidates& candidates)
{
    // "Curves before edges" says nothing of the other types, so it is no order that a sort could use. The two types
    // trade among the places that they hold, and the others stay where they are.
    std::vector<std::size_t> places;
    kort::ISnapCandidates rivals;
    for (std::size_t i = 0; i < candidates.size(); ++i)
    {
        VY_CHECK_ITEM(candidates[i], i == 0 ? L"snap0为空" : L"snap1为空");
        if (const kort::SnapType type = candidates[i]->GetSnapType();
            type == kort::SnapType::OnCurve || type == kort::SnapType::OnEdge)
        {
            places.push_back(i);
            rivals.push_back(std::move(candidates[i]));
        }
    }
    std::stable_partition(rivals.begin(), rivals.end(),
                          [](const auto& opSnap) { return opSnap->GetSnapType() == kort::SnapType::OnCurve; });
    for (std::size_t i = 0; i < places.size(); ++i)
        candidates[places[i]] = std::move(rivals[i]);
}

} // namespace vy
