/*
 * Decides which elements the cut command may pick. `AllowElement` compares the id with the element
 * already picked, then asks the edit mode, the list of refused categories and the assembly test,
 * and leaves the last word to the element's own cut component if it has one. A new category that
 * must not take part in cuts belongs in the list of `IsRefusedCategory`.
 */
#include "CurveEdit/Cut/CutToolPickFilter.h"

#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "vy/ElementKinds.h"
#include "vy/ElementUtils.h"

#include <set>

namespace vy
{
namespace
{

bool IsRefusedCategory(const kort::UniIdentity& category)
{
    // Static because the filter is asked for one candidate after another; the set is built on the
    // first call and reused.
    static const std::set<kort::UniIdentity> s_refused{
        // Lines, datums and the symbols of views.
        BuiltIn::BICU_MODEL_LINE, BuiltIn::BICU_REFERENCE_PLANE, BuiltIn::BICU_NEW_GRID, BuiltIn::BICU_NEW_ELEVATION,
        BuiltIn::BICU_DEFAULT_VIEW_PORT, BuiltIn::BICU_ELEVATION_VIEW_SYMBOL, BuiltIn::BICU_SECTION_VIEW_SYMBOL_BORDER,
        BuiltIn::BICU_SECTION_VIEW_SYMBOL, BuiltIn::BICU_SECTION_VIEW_SYMBOL_LINE,
        // The site.
        Tarvik::VY_TOPOGRAPHY, Tarvik::VY_EXCAVATION, Tarvik::VY_BACKFILLING, Tarvik::VY_LEVELSITE,
        Tarvik::VY_REGIONELEMENT_PLANT_LAWN, Tarvik::VY_REGIONELEMENT_DRY_FARM, Tarvik::VY_REGIONELEMENT_WATER_STONE,
        Tarvik::VY_REGIONELEMENT_FLOOR_TILE, Tarvik::VY_REGIONELEMENT_FLOOR_TILE_1, Tarvik::VY_REGIONELEMENT_ASPHALT,
        Tarvik::VY_REGIONELEMENT_ASPHALT_1, Tarvik::VY_REGIONELEMENT_CEMENT, Tarvik::VY_REGIONELEMENT_CONCRETE,
        Tarvik::VY_REGIONELEMENT_GRAVEL, Tarvik::VY_REGIONELEMENT, Tarvik::VY_WATERS, Tarvik::VY_FLOWSECTION,
        // Stairs and ramps.
        Tarvik::BICU_STAIR_STEP, Tarvik::BICU_STAIR_PLATFORM, BuiltIn::BICU_NEW_COMBINED_STAIR,
        BuiltIn::BICU_PARAMETRIC_STAIR, Tarvik::VY_DRAWING_RAMP_LANDING, Tarvik::VY_DRAWING_RAMP_SEGMENT};
    return s_refused.contains(category);
}

} // namespace

bool CutToolPickFilter::AllowElement(kort::ElementId id) const
{
    if (!m_pDoc)
        return false;
    VY_CHECK(m_pickedNodeReference, L"m_pickedNodeReference为空", false);
    // An element cannot cut itself: with element 42 as the cutter, 42 is refused as the cuttee.
    if (id == m_pickedNodeReference->GetElementId())
        return false;
    const kort::IElement* pElement = m_pDoc->GetElement(id);
    if (!pElement)
        return true;
    if (!EditModeAllows(m_pDoc, id))
        return false;
    VY_CHECK(pElement->GetBasicInformation(), L"pElementBasicInfo为空", false);
    // Assemblies are refused as a whole and in their parts.
    if (IsRefusedCategory(CategoryOf(*pElement)) || VyAssemblyElementUtils::IsAssebmlyChildElement(pElement) ||
        VyAssemblyElementUtils::IsAssebmlyElement(pElement))
        return false;
    const auto* pComponent = kort::ExternalObjectOf<IVyElementCutComponent>(pElement);
    // The component is optional. An element without one may take part, while one that has it can
    // still refuse.
    return !pComponent || pComponent->CanTakePartInCut();
}

bool CutToolPickFilter::SetPickTargetOption(kort::IPickTarget* pTarget)
{
    if (!TargetElements(pTarget))
        return false;
    // Adds curves to what `TargetElements` has set up, so it comes after that call has succeeded.
    pTarget->EnableCurve();
    return true;
}

} // namespace vy
