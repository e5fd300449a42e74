/*
 * Answers what an element is, and reads a few values of it, by looking at the element data of the
 * headless model. Callers pass interface pointers, and small helpers turn them into `Element` and
 * test a trait, a kind, or a location together with a category. A null element is accepted
 * throughout: the helpers answer false or null for it, and the queries build on that instead of
 * checking again. Nothing is cached or changed here, so an answer holds only until the element's
 * data changes.
 */
#include "headless/Model/Document.h"
#include "vy/Categories.h"
#include "vy/ElementKinds.h"
#include "vy/ElementUtils.h"

using namespace headless;
using kort::IElement;

namespace vy
{
namespace
{

using BuiltIn = kort::BuiltInCategoryUniIdentities;
using Product = TarvikCategoryUniIdentities;

bool Has(const IElement* pElement, Trait trait)
{
    return pElement && Element::From(pElement)->Data().Has(trait);
}

bool Is(const IElement* pElement, Kind kind)
{
    return pElement && Element::From(pElement)->Is(kind);
}

/// Types and families share the category of their instances, but are not walls or beams themselves.
bool IsPlaced(const IElement* pElement, const UniIdentity& topCategory)
{
    // The location is what sets an instance apart from its type. `IsUnder` takes the top category,
    // so that an element of a subcategory counts too.
    return pElement && Element::From(pElement)->Data().HasLocation() && Element::From(pElement)->IsUnder(topCategory);
}

// The owner is looked up by id among all open documents, so no document has to be passed in. Null
// when the element is null or its owner does not exist.
const IElement* OwnerOf(const IElement* pElement)
{
    return pElement ? Document::FindAnywhere(Element::From(pElement)->Data().ownerId) : nullptr;
}

} // namespace

bool ElementUtils::IsCompositeComponentsChildElement(const IElement* pElement)
{
    return Has(pElement, Trait::CompositeChild);
}

bool LumoWallUtils::IsWall(const IElement* pElement)
{
    return IsPlaced(pElement, BuiltIn::BICU_STRUCTURE_WALL);
}

bool LumoWallUtils::IsBasicWallJudgeByExternalData(const IElement* pElement)
{
    // Together with the variable-section test this splits the walls in two: for a wall exactly one
    // of them holds, for anything else neither.
    return IsWall(pElement) && !Has(pElement, Trait::VariableSection);
}

bool LumoWallUtils::IsVariableSectionWallJudgeByExternalData(const IElement* pElement)
{
    return IsWall(pElement) && Has(pElement, Trait::VariableSection);
}

bool LumoWallUtils::IsCuttableByPostPouredWall(const IElement* pElement)
{
    // A wall of variable section is thus not cuttable.
    return IsBasicWallJudgeByExternalData(pElement);
}

bool LumoColumnUtils::IsColumn(const IElement* pElement)
{
    return IsPlaced(pElement, BuiltIn::BICU_STRUCTURE_COLUMN);
}

bool LumoColumnUtils::IsSlantedColumn(const IElement* pElement)
{
    return IsColumn(pElement) && Has(pElement, Trait::Slanted);
}

bool LumoBeamUtils::IsBeam(const IElement* pElement)
{
    // Beams lie under either of two top categories, and both have to be asked.
    return IsPlaced(pElement, BuiltIn::BICU_STRUCTURE_BEAM) || IsPlaced(pElement, BuiltIn::BICU_BASIC_BEAM);
}

bool VyFloorUtils::IsFloor(const IElement* pElement)
{
    return IsPlaced(pElement, BuiltIn::BICU_STRUCTURE_FLOOR);
}

bool VyRoofUtils::IsRoof(const IElement* pElement)
{
    return IsPlaced(pElement, BuiltIn::BICU_NEW_ROOF);
}

bool VyRoofUtils::IsSlopeProfileRoof(const IElement* pElement)
{
    return IsRoof(pElement) && Has(pElement, Trait::SlopeProfile);
}

bool LumoStripFoundationUtils::IsStripFoundation(const IElement* pElement)
{
    return IsPlaced(pElement, Product::VY_STRIP_FOUNDATION);
}

bool IVyProfileInstance::IsCushionInstance(const IElement* pElement)
{
    return Has(pElement, Trait::Cushion);
}

bool RampUtils::IsRampSegmentType(const IElement* pElement)
{
    return IsPlaced(pElement, Product::VY_DRAWING_RAMP_SEGMENT);
}

bool RampUtils::IsStraightLineSegment(const IElement* pElement)
{
    // A null curve stands for two cases, an element that is no ramp segment and a segment without
    // a curve. Both answer true below, null elements included, so a caller who needs a ramp
    // segment has to ask `IsRampSegmentType` as well.
    const Curve* pCurve = IsRampSegmentType(pElement) ? Element::From(pElement)->Data().AsCurve() : nullptr;
    return !pCurve || !pCurve->IsArc();
}

bool VyPostPouredStripUtils::IsPostPouredStripMother(const IElement* pElement)
{
    return Is(pElement, Kind::StripMother);
}

kort::OwnerPtr<VyPostPouredStrip> VyPostPouredStrip::Get(const kort::IInstance* pInstance)
{
    // The strip is made from the id of the mother, which is the owner, and not from that of the
    // instance passed in. An instance without a mother, or a null one, gives null.
    const IElement* pMother = OwnerOf(pInstance);
    return Is(pMother, Kind::StripMother) ? kort::MakeOwner<VyPostPouredStrip>(pMother->GetId()) : nullptr;
}

bool VyAssemblyElementUtils::IsAssebmlyElement(const IElement* pElement)
{
    return Is(pElement, Kind::Assembly);
}

bool VyAssemblyElementUtils::IsAssebmlyChildElement(const IElement* pElement, ElementId hostId)
{
    // Either the element's own owner is an assembly, or the owner of the given host is. A host id
    // that leads nowhere gives a null element, which counts as no.
    return IsAssebmlyElement(OwnerOf(pElement)) || IsAssebmlyElement(OwnerOf(Document::FindAnywhere(hostId)));
}

bool VyAssemblyExternalHangerUtils::IsAssemblyExternalHanger(const IElement* pElement)
{
    return Has(pElement, Trait::ExternalHanger);
}

bool SurfaceCurveDivisionUtil::IsSurfaceDivisionSystem(const IElement* pElement)
{
    return Is(pElement, Kind::SurfaceDivision);
}

ElementId VyHostElementUtils::GetHostElementId(const IElement* pElement)
{
    return pElement ? pElement->GetHostElementId() : ElementId();
}

StructureBeamType VyParameterUtils::GetStructureBeamType(const IElement* pElement)
{
    return Has(pElement, Trait::CouplingBeam) ? StructureBeamType::Coupling : StructureBeamType::Plain;
}

LineFamilySectionType VyParameterUtils::GetLineFamilySectionTypeParamValue(const IElement* pElement)
{
    return Has(pElement, Trait::SectionShapeLine) ? LineFamilySectionType::SectionShape : LineFamilySectionType::Plain;
}

std::vector<IElement*> LumoDocUtils::GetElementsByCategory(const kort::IDocument* pDoc, const UniIdentity& category)
{
    if (!pDoc)
        return {};
    // This matches the category itself, not those under it, and does not ask for a location: types
    // and families of the category are in the list, unlike in the `IsPlaced` tests.
    const std::vector<Element*> elements = Document::From(pDoc)->OfCategory(category);
    // The range is copied because a vector of `Element*` does not convert to one of `IElement*`,
    // though each pointer does.
    return {elements.begin(), elements.end()};
}

} // namespace vy
