#include "vy/Levels.h"

#include "headless/Model/Components.h"
#include "headless/Model/Position.h"

using namespace headless;
using namespace kort;

namespace vy
{
namespace
{

std::vector<Element*> LevelsOf(const IDocument* pDoc)
{
    return pDoc ? Document::From(pDoc)->OfKind(Kind::Level) : std::vector<Element*>();
}

double ElevationOf(const Element* pLevel)
{
    return pLevel->Data().base.height;
}

class StoreyData final : public Component<IVyInstanceBuildingStoreyData>
{
public:
    using Component::Component;

    ElementId GetStoreyId() const override { return Data().storeyId; }

    void SetStoreyId(ElementId levelId) override
    {
        m_element.Edit([&](ElementData& data) { data.storeyId = levelId; });
    }
};

} // namespace

const ILevel* LevelUtils::GetLevelById(const IDocument* pDoc, ElementId id)
{
    return pDoc ? ExternalObjectOf<ILevel>(pDoc->GetElement(id)) : nullptr;
}

const ILevel* LevelUtils::GetLowerStoreyLevel(const IDocument* pDoc, double height)
{
    std::vector<Element*> levels = LevelsOf(pDoc);
    std::erase_if(levels, [&](const Element* pLevel) {
        return pLevel->Data().Has(Trait::NotAStorey) || ElevationOf(pLevel) > height + LENGTH_EPS;
    });
    return levels.empty() ? nullptr : ExternalObjectOf<ILevel>(std::ranges::max(levels, {}, ElevationOf));
}

ElementId LevelUtils::FindNearestLevelByHeight(const IDocument* pDoc, double height, const ElementIds& excludedIds)
{
    std::vector<Element*> levels = LevelsOf(pDoc);
    std::erase_if(levels, [&](const Element* pLevel) {
        return std::ranges::find(excludedIds, pLevel->Id()) != excludedIds.end();
    });
    const auto distanceThenHeight = [&](const Element* pLevel) {
        return std::pair(std::abs(ElevationOf(pLevel) - height), ElevationOf(pLevel));
    };
    return levels.empty() ? ElementId() : std::ranges::min(levels, {}, distanceThenHeight)->Id();
}

double ClipBoardUtils::GetLevelElevation(const IDocument* pDoc, ElementId levelId)
{
    const ILevel* pLevel = LevelUtils::GetLevelById(pDoc, levelId);
    return pLevel ? pLevel->GetElevation() : 0;
}

ElementIds ClipBoardUtils::GetAllNonStoreyLevel(const IDocument* pDoc)
{
    ElementIds ids;
    for (const Element* pLevel : LevelsOf(pDoc))
        if (pLevel->Data().Has(Trait::NotAStorey))
            ids.push_back(pLevel->Id());
    return ids;
}

std::wstring LumoModelViewUtil::GetModelViewType(const IModelView* pView)
{
    if (!pView)
        return {};
    if (pView->GetViewType() == ModelViewType::Plan)
        return PLAN_VIEW_TYPE;
    return pView->GetViewType() == ModelViewType::Elevation ? ELEVATION_VIEW_TYPE : THREE_D_VIEW_TYPE;
}

ElementId LumoModelViewUtil::GetWorkLevelId(const IModelView* pView)
{
    return IElementPosition::GetAssociatedPlaneId(pView);
}

void LumoModelViewUtil::SetWorkLevelId(IModelView* pView, ElementId levelId)
{
    if (Element* pElement = Element::From(pView))
        pElement->Edit([&](ElementData& data) { data.base = TieTo(pElement->Doc(), levelId); });
}

std::vector<IModelView*> LumoModelViewUtil::GetAllModelViews(const IDocument* pDoc)
{
    return AllOfKind<IModelView>(pDoc, Kind::View);
}

OwnerPtr<IVyInstanceBuildingStoreyData> IVyInstanceBuildingStoreyData::Get(const IInstance* pInstance)
{
    return pInstance && !pInstance->GetHostElementId().IsValid() ? MakeOwner<StoreyData>(*Element::From(pInstance))
                                                                 : nullptr;
}

} // namespace vy
