#include "CopyPaste/FitToLevels.h"

#include "Support/Elements.h"
#include "Support/Guards.h"
#include "kort/ElementKinds.h"
#include "kort/ElementPosition.h"
#include "kort/Parameters.h"
#include "vy/ElementKinds.h"
#include "vy/Levels.h"

#include <optional>

namespace vy
{
namespace
{

using kort::ElementId;

/// The level nearest to where a plane of the source has risen to, and how far above that level this is.
struct Landing
{
    Landing(const Rise& rise, double planeHeight)
        : levelId(LevelUtils::FindNearestLevelByHeight(&rise.to, planeHeight + rise.height, {})),
          above(planeHeight + rise.height - ClipBoardUtils::GetLevelElevation(&rise.to, levelId))
    {
    }

    ElementId levelId;
    double above;
};

/// Of the two ways to a new base plane and offset, takes the one that keeps the base lower in between.
void SetBase(kort::IPositionAssociatedPlane& plane, ElementId levelId, double offset, const Rise& rise)
{
    const double planeFirst = ClipBoardUtils::GetLevelElevation(&rise.to, levelId) + plane.GetBaseOffset();
    const double offsetFirst = plane.GetBasePlaneHeight() + offset;
    if (offsetFirst < planeFirst)
        plane.SetBaseOffset(offset);
    plane.SetBasePlaneId(levelId);
    plane.SetBaseOffset(offset);
}

/// Of the two ways to a new top plane and offset, takes the one that keeps the top higher in between.
void SetTop(kort::IPositionTwoAssociatedPlanes& planes, ElementId levelId, double offset, const Rise& rise)
{
    const double planeFirst = ClipBoardUtils::GetLevelElevation(&rise.to, levelId) + planes.GetTopOffset();
    const double offsetFirst = planes.GetTopPlaneHeight() + offset;
    if (offsetFirst > planeFirst)
        planes.SetTopOffset(offset);
    planes.SetTopPlaneId(levelId);
    planes.SetTopOffset(offset);
}

/// Neither setter lets an opening stand out of the top of its wall or column, not even for a moment. So the copy is
/// never lower than its source in between: its top is tied to the new plane where it stands, then goes up before the
/// base does, or down after it.
void FitBaseAndTop(kort::IPositionTwoAssociatedPlanes& planes, const Landing& base, double baseOffset,
                   const std::optional<Landing>& top, const Rise& rise)
{
    if (!top)
    {
        // A top that is tied to no plane stands on the base plane, and goes along to the new one. The two offsets
        // then change alike, the top's first where they grow.
        planes.SetBasePlaneId(base.levelId);
        const double topOffset = planes.GetTopOffset() + base.above;
        if (base.above > 0)
            planes.SetTopOffset(topOffset);
        planes.SetBaseOffset(baseOffset);
        planes.SetTopOffset(topOffset);
        return;
    }
    // Tied to its new plane where it stands, the top no longer moves with the base plane.
    SetTop(planes, top->levelId,
           planes.GetTopPlaneHeight() + planes.GetTopOffset() -
               ClipBoardUtils::GetLevelElevation(&rise.to, top->levelId),
           rise);
    if (rise.height > 0)
        planes.SetTopOffset(top->above);
    SetBase(planes, base.levelId, baseOffset, rise);
    planes.SetTopOffset(top->above);
}

/// Puts the copy's base where the source's has risen to, and its top too when the source's is tied to a level and
/// lands at `top`.
bool FitBase(const kort::IElement& copy, const kort::IPositionAssociatedPlane& source,
             const std::optional<Landing>& top, const Rise& rise)
{
    const Landing landing(rise, source.GetBasePlaneHeight());
    const double offset = source.GetBaseOffset() + landing.above;
    kort::IPositionAssociatedPlane* pPlane = copy.GetPosition()->GetAssociatedPlane();
    auto* pTwoPlanes = kort::quick_cast<kort::IPositionTwoAssociatedPlanes>(pPlane);

    if (source.GetBasePlaneId().IsValid() && pTwoPlanes)
    {
        FitBaseAndTop(*pTwoPlanes, landing, offset, top, rise);
        return true;
    }
    if (source.GetBasePlaneId().IsValid() && pPlane)
    {
        pPlane->SetBasePlaneId(landing.levelId);
        pPlane->SetBaseOffset(offset);
    }
    else if (CategoryOf(copy) == Tarvik::BICU_SURFACE_DIVISION)
    {
        ISurfaceDivisionSystem* pSystem = ISurfaceDivisionSystem::Get(&copy);
        VY_CHECK(pSystem, L"pISurfaceDivisionSystem为空！", false);
        pSystem->SetReferenceLevelId(landing.levelId);
        pSystem->SetStoreyLevelId(landing.levelId);
        pSystem->SetOffset(offset);
    }
    else
    {
        // The move in plan follows later. A top goes along.
        copy.GetPosition()->Translate({0, 0, rise.height});
    }
    if (pTwoPlanes && top)
        SetTop(*pTwoPlanes, top->levelId, top->above, rise);
    return true;
}

ElementId GetCopiedElementBuildingStoreyId(ElementId sourceStoreyId, const Rise& rise)
{
    if (!sourceStoreyId.IsValid())
        return ElementId::InvalidID;
    const ILevel* pStorey = LevelUtils::GetLevelById(&rise.from, sourceStoreyId);
    VY_CHECK(pStorey, L"pStoreyLevelFrom为空！", ElementId::InvalidID);
    return LevelUtils::FindNearestLevelByHeight(&rise.to, pStorey->GetElevation() + rise.height,
                                                rise.nonStoreyLevelIds);
}

/// An imported drawing keeps its storey in a parameter.
void FitStoreyParameter(const kort::IElement& copy, const Rise& rise)
{
    const kort::UniIdentity& definition = kort::GetParamDef_BuildingStoreyBuiltInParameter().GetUid();
    VY_CHECK(copy.GetParameters(), L"pElementParameters为空！");
    const kort::OwnerPtr<kort::IParameter> opStorey = copy.GetParameters()->GetParameter(definition);
    if (!opStorey)
        return;
    const auto* pSource = kort::quick_cast<kort::IImportCADElement>(rise.SourceOf(copy));
    VY_CHECK(pSource, L"pCADElementOrigin为空！");
    VY_CHECK(pSource->GetParameters(), L"pElementParametersOrigin为空！");

    const kort::OwnerPtr<kort::IParameter> opSourceStorey = pSource->GetParameters()->GetParameter(definition);
    if (const ElementId id = GetCopiedElementBuildingStoreyId(
            opSourceStorey ? opSourceStorey->GetValueAsElementId() : ElementId(), rise);
        id.IsValid())
        opStorey->SetValue(id);
    copy.GetParameters()->SetParameter(definition, *opStorey);
}

} // namespace

const kort::IElement* Rise::SourceOf(const kort::IElement& copy) const
{
    if (IsWithinDocument())
        return &copy;
    const auto found = newToSource.find(copy.GetId());
    return found == newToSource.end() ? nullptr : from.GetElement(found->second);
}

bool CopyElementsByPositionBehavior(const kort::IElement& copy, const Rise& rise)
{
    // A link is moved the whole way later, and carries its proxies.
    if (!copy.GetPosition() || kort::quick_cast<kort::ILinkDocumentElement>(&copy) ||
        kort::quick_cast<kort::ILinkElementProxy>(&copy))
        return false;
    const kort::IElement* pSource = rise.SourceOf(copy);
    VY_CHECK(pSource && pSource->GetPosition() && copy.GetBasicInformation(), L"复原来的对象有空值！", false);
    if (CategoryOf(copy) == BuiltIn::BICU_TRENCH)
        return false;
    const kort::IPositionAssociatedPlane* pSourcePlane = pSource->GetPosition()->GetAssociatedPlane();
    if (!pSourcePlane)
        return true;

    // The top is read first: where the copy stands for its source, fitting the base changes the top's offset too.
    std::optional<Landing> top;
    if (const auto* pPlanes = kort::quick_cast<kort::IPositionTwoAssociatedPlanes>(pSourcePlane);
        pPlanes && pPlanes->GetTopPlaneId().IsValid())
        top.emplace(rise, pPlanes->GetTopPlaneHeight()).above += pPlanes->GetTopOffset();
    return FitBase(copy, *pSourcePlane, top, rise);
}

void CopyElementsByBuildingStorey(const kort::IElement& copy, const Rise& rise)
{
    if (kort::quick_cast<kort::IImportCADElement>(&copy))
        return FitStoreyParameter(copy, rise);
    const auto opStorey = IVyInstanceBuildingStoreyData::Get(kort::quick_cast<kort::IInstance>(&copy));
    const auto opSourceStorey =
        opStorey ? IVyInstanceBuildingStoreyData::Get(kort::quick_cast<kort::IInstance>(rise.SourceOf(copy))) : nullptr;
    if (!opSourceStorey)
        return;
    if (const ElementId id = GetCopiedElementBuildingStoreyId(opSourceStorey->GetStoreyId(), rise); id.IsValid())
        opStorey->SetStoreyId(id);
}

bool FitWorkLevel(kort::IModelView* pView, const Rise& rise)
{
    if (!pView || !LumoModelViewUtil::GetWorkLevelId(pView).IsValid())
        return true;
    const ILevel* pLevel = LevelUtils::GetLevelById(pView->GetDocument(), LumoModelViewUtil::GetWorkLevelId(pView));
    VY_CHECK(pLevel, L"目标文档的粘贴楼层为空！", false);
    const ILevel* pStorey = LevelUtils::GetLowerStoreyLevel(&rise.to, pLevel->GetElevation() + rise.height);
    VY_CHECK(pStorey, L"pNewLevel为空！", false);
    LumoModelViewUtil::SetWorkLevelId(pView,
                                      LevelUtils::FindNearestLevelByHeight(&rise.to, pStorey->GetElevation(), {}));
    return true;
}

} // namespace vy
