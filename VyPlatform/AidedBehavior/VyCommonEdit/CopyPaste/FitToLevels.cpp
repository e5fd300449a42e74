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

bool FitBase(const kort::IElement& copy, const kort::IPositionAssociatedPlane& source, const Rise& rise)
{
    const Landing landing(rise, source.GetBasePlaneHeight());
    const double offset = source.GetBaseOffset() + landing.above;
    kort::IPositionAssociatedPlane* pPlane = copy.GetPosition()->GetAssociatedPlane();

    if (source.GetBasePlaneId().IsValid() && pPlane)
    {
        pPlane->SetBasePlaneId(landing.levelId);
        pPlane->SetBaseOffset(offset);
        if (auto* pTwoPlanes = kort::quick_cast<kort::IPositionTwoAssociatedPlanes>(pPlane))
            pTwoPlanes->SetTopOffset(pTwoPlanes->GetTopOffset() + landing.above);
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
        // The move in plan follows later.
        copy.GetPosition()->Translate({0, 0, rise.height});
    }
    return true;
}

/// Of the two ways to a new top plane and offset, takes the one that keeps the top higher in between: a top may not
/// come down past the openings of its wall, not even for a moment.
void FitTop(kort::IPositionTwoAssociatedPlanes& planes, const Landing& top, const Rise& rise)
{
    const double planeFirst = ClipBoardUtils::GetLevelElevation(&rise.to, top.levelId) + planes.GetTopOffset();
    const double offsetFirst = planes.GetTopPlaneHeight() + top.above;
    if (offsetFirst > planeFirst)
        planes.SetTopOffset(top.above);
    planes.SetTopPlaneId(top.levelId);
    planes.SetTopOffset(top.above);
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
    if (!FitBase(copy, *pSourcePlane, rise))
        return false;
    if (auto* pPlanes = kort::quick_cast<kort::IPositionTwoAssociatedPlanes>(copy.GetPosition()->GetAssociatedPlane());
        pPlanes && top)
        FitTop(*pPlanes, *top, rise);
    return true;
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
