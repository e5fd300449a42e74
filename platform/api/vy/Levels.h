#pragma once

#include "kort/ModelView.h"

namespace vy
{

class KORT_API ILevel : public kort::IExternalObject
{
public:
    virtual kort::ElementId GetLevelId() const = 0;
    virtual double GetElevation() const = 0;
    virtual kort::OwnerPtr<kort::IPlane> GetPlane() const = 0;
};

struct KORT_API LevelUtils
{
    static const ILevel* GetLevelById(const kort::IDocument* pDoc, kort::ElementId id);
    /// The highest storey level that is not above the height.
    static const ILevel* GetLowerStoreyLevel(const kort::IDocument* pDoc, double height);
    /// Of two equally near, the lower one. The invalid id when no level is left.
    static kort::ElementId FindNearestLevelByHeight(const kort::IDocument* pDoc, double height,
                                                    const kort::ElementIds& excludedIds);
};

struct KORT_API ClipBoardUtils
{
    /// 0 for an id that names no level.
    static double GetLevelElevation(const kort::IDocument* pDoc, kort::ElementId levelId);
    static kort::ElementIds GetAllNonStoreyLevel(const kort::IDocument* pDoc);
};

struct KORT_API LumoModelViewUtil
{
    static constexpr const wchar_t* PLAN_VIEW_TYPE = L"PlanViewType";
    static constexpr const wchar_t* ELEVATION_VIEW_TYPE = L"ElevationViewType";
    static constexpr const wchar_t* THREE_D_VIEW_TYPE = L"VYVI_3D";

    /// One of the three texts above; empty for null.
    static std::wstring GetModelViewType(const kort::IModelView* pView);
    static kort::ElementId GetWorkLevelId(const kort::IModelView* pView);
    static void SetWorkLevelId(kort::IModelView* pView, kort::ElementId levelId);
    /// Oldest first; empty for null.
    static std::vector<kort::IModelView*> GetAllModelViews(const kort::IDocument* pDoc);
};

class KORT_API IVyInstanceBuildingStoreyData
{
public:
    /// Empty for a hosted instance, which belongs to its host's storey.
    static kort::OwnerPtr<IVyInstanceBuildingStoreyData> Get(const kort::IInstance* pInstance);
    virtual ~IVyInstanceBuildingStoreyData() = default;

    virtual kort::ElementId GetStoreyId() const = 0;
    virtual void SetStoreyId(kort::ElementId levelId) = 0;
};

} // namespace vy
