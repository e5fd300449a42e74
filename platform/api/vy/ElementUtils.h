#pragma once

#include "kort/Element.h"

// What kind of thing an element is. A null element is of no kind.
namespace vy
{

struct KORT_API ElementUtils
{
    static bool IsCompositeComponentsChildElement(const kort::IElement* pElement);
};

struct KORT_API LumoWallUtils
{
    static bool IsWall(const kort::IElement* pElement);
    static bool IsBasicWallJudgeByExternalData(const kort::IElement* pElement);
    static bool IsVariableSectionWallJudgeByExternalData(const kort::IElement* pElement);
    static bool IsCuttableByPostPouredWall(const kort::IElement* pElement);
};

struct KORT_API LumoColumnUtils
{
    static bool IsColumn(const kort::IElement* pElement);
    static bool IsSlantedColumn(const kort::IElement* pElement);
};

struct KORT_API LumoBeamUtils
{
    static bool IsBeam(const kort::IElement* pElement);
};

struct KORT_API VyFloorUtils
{
    static bool IsFloor(const kort::IElement* pElement);
};

struct KORT_API VyRoofUtils
{
    static bool IsRoof(const kort::IElement* pElement);
    static bool IsSlopeProfileRoof(const kort::IElement* pElement);
};

struct KORT_API LumoStripFoundationUtils
{
    static bool IsStripFoundation(const kort::IElement* pElement);
};

struct KORT_API IVyProfileInstance
{
    static bool IsCushionInstance(const kort::IElement* pElement);
};

struct KORT_API RampUtils
{
    static bool IsRampSegmentType(const kort::IElement* pElement);
    /// False only for a ramp segment that runs along an arc.
    static bool IsStraightLineSegment(const kort::IElement* pElement);
};

struct KORT_API VyPostPouredStripUtils
{
    static bool IsPostPouredStripMother(const kort::IElement* pElement);
};

struct KORT_API VyAssemblyElementUtils
{
    static bool IsAssebmlyElement(const kort::IElement* pElement);
    /// Whether the element is an item of an assembly, or the given host of it is.
    static bool IsAssebmlyChildElement(const kort::IElement* pElement,
                                       kort::ElementId hostId = kort::ElementId::InvalidID);
};

struct KORT_API VyAssemblyExternalHangerUtils
{
    static bool IsAssemblyExternalHanger(const kort::IElement* pElement);
};

struct KORT_API SurfaceCurveDivisionUtil
{
    static bool IsSurfaceDivisionSystem(const kort::IElement* pElement);
};

struct KORT_API VyHostElementUtils
{
    static kort::ElementId GetHostElementId(const kort::IElement* pElement);
};

enum class StructureBeamType
{
    Plain = 0,
    Coupling = 1
};

enum class LineFamilySectionType
{
    Plain = 0,
    SectionShape = 2
};

struct KORT_API VyParameterUtils
{
    static StructureBeamType GetStructureBeamType(const kort::IElement* pElement);
    static LineFamilySectionType GetLineFamilySectionTypeParamValue(const kort::IElement* pElement);
};

struct KORT_API LumoDocUtils
{
    /// Instances, types and families alike, oldest first.
    static std::vector<kort::IElement*> GetElementsByCategory(const kort::IDocument* pDoc,
                                                              const kort::UniIdentity& category);
};

} // namespace vy
