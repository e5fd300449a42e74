#pragma once

#include "VyCommonEdit/ActionOffsetCreator.h"
#include "kort/ModelView.h"
#include "kort/UiView.h"

namespace vy
{

enum class EnOffsetStatus : std::int32_t
{
    NotStarted = 0,
    // With a fixed value.
    HoverElement = 1,
    ElementPreviewed = 3,
    // With two points.
    PickElement = 2,
    PickFirstPoint = 4,
    PickSecondPoint = 5,
};

class ActionOffsetElement final : public VyActionBaseWithDynamicPanel
{
public:
    ActionOffsetElement();

    /// An empty behaviour changes nothing.
    void SetActionBehavior(kort::OwnerPtr<IActionOffsetBehavior> opBehavior);

    void InitAction(kort::IUiView* pCurrentView) override;
    void OnChildActionFinished(kort::IUiView* pCurrentView, const kort::ActionOutput& output) override;
    bool InitDynamicPanelItems() override;
    std::wstring GetDynamicPanelCaption() override;
    void OnPostProcess() override;
    void onEvent(ruvo::INotificationCenterEventArgs* pArgs) override;

private:
    bool IsFixedValueOffset() const;
    bool IsCopy() const;
    double GetOffsetValue() const;

    void SetStatus(EnOffsetStatus status);
    void OnPickElementStatus(kort::IDocument* pDoc);
    void OnPickFirstPointStatus();
    void OnPickSecondPointStatus();
    void StartPointPick(kort::Vector3d& result);

    void OnOffsetPreview(kort::IUiView* pCurrentView, const kort::Vector3d& mousePoint);
    void OnOffsetFinished(kort::IUiView* pCurrentView);
    /// What the preview shows and the click makes. `point` gives the side of a fixed value, or is the second point.
    bool CreateOffsetCurves(const kort::IDocument* pDoc, const kort::IPlane& plane,
                            const kort::NodeReferences& references, const kort::Vector3d& point,
                            kort::OffsetCurves& curves) const;
    bool IsJoiningMove(const kort::IElement* pElement, const kort::OffsetCurves& curves) const;
    /// False when the neighbours are too short to follow, so that the element must be offset without them.
    bool MoveWithJoining(kort::IElement& element, const kort::IModelView* pModelView, const kort::IPlane& plane,
                         const kort::ICurve3d& parallel) const;

    /// The plane in which the element is offset; null when it has none of its own. The holder comes with the view's
    /// work plane, and owns the answer.
    static const kort::IPlane* GetElementWorkPlane(kort::IDocument* pDoc, const kort::IModelView* pModelView,
                                                   kort::OwnerPtr<kort::IPlane>& opHolder,
                                                   const kort::IElement* pElement);
    /// The point of the work plane that shows at the same place.
    static kort::Vector3d GetMousePointOnWorkPlane(kort::IUiView* pCurrentView, const kort::Vector3d& point);

    bool m_isPickEnded = false;
    EnOffsetStatus m_status = EnOffsetStatus::NotStarted;
    kort::NodeReferences m_gNodeReferencesSelection;
    kort::OwnerPtr<kort::IPickEventHandler> m_opPostEventHandler;
    kort::Vector3d m_pickedPoint;
    kort::Vector3d m_firstPoint;
    kort::Vector3d m_secondPoint;
    std::vector<kort::Vector3d> m_pickedPoints;
    /// Never empty.
    kort::OwnerPtr<IActionOffsetBehavior> m_pActionBehavior;
};

/// The move by `offsetValue` across the element towards the picked point, and the point of the element's nearest curve
/// where it starts. For a point on the curve the move is zero; without a curve both stay as they were.
void getMoveAndNearestVector(const kort::IElement* pElement, const kort::IPlane& plane, double offsetValue,
                             const kort::Vector3d& pickedPoint, kort::Vector3d& moveVector,
                             kort::Vector3d& nearestPoint);

} // namespace vy
