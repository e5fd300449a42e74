#pragma once

#include "VyCommonEdit/Export.h"
#include "vy/ActionBase.h"

namespace vy
{

/// Turns the selection about a picked centre, from a picked start point to a picked end point, the shorter way round.
///
/// It then asks for another start point about the same centre. Escape goes back one pick, and at the centre ends it.
class VY_API ActionRotateElement : public VyActionBase
{
public:
    ActionRotateElement();
    ~ActionRotateElement() override;

    void InitAction(kort::IUiView* pCurrentView) override;
    void ActionCancelled() override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;

    void EnterGettingCenterPointState();
    void EnterGettingStartPointState();
    void EnterGettingEndPointState();
    /// The point on the view's work plane; the origin without a view.
    kort::Vector3d AdjustRotationAnglePoint(kort::IUiView* pCurrentView, const kort::Vector3d& point) const;
    void OnPointUpdate(kort::IUiView* pCurrentView, const kort::Vector3d& point, const kort::Vector3d& referencePoint);
    void UpdateTempGRep(kort::IUiView* pCurrentView, const kort::Vector3d& point);

private:
    enum class EnRotateElementStatus : std::int32_t
    {
        None = 0,
        Center = 1,
        StartPoint = 2,
        EndPoint = 3
    };

    void PickAnglePoint(kort::Vector3d& point);
    void StepBack();
    void Rotate(kort::IUiView* pCurrentView);

    EnRotateElementStatus m_rotateElementStatus = EnRotateElementStatus::None;
    bool m_isPickEnded = false;
    kort::Vector3d m_center;
    kort::Vector3d m_startPoint;
    kort::Vector3d m_endPoint;
    std::vector<kort::Vector3d> m_pickedPoints;
};

} // namespace vy
