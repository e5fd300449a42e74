#pragma once

#include "kort/Document.h"
#include "kort/ModelView.h"
#include "kort/Pick.h"
#include "kort/Surfaces.h"

#include <deque>

/// Adds a further candidate to a pick: the run of elements that continue the picked one end to end on the work plane.
/// At each joint the run turns as far as it can towards the cursor's side, so that in a room it goes round the room.
class PickConnectedElements : public kort::IPickEventHandler
{
public:
    /// A curve on the work plane, with the element that it comes from.
    struct ElementCurve
    {
        kort::ElementId id;
        kort::OwnerPtr<kort::ICurve2d> opCurve;
    };
    using ElementCurves = std::vector<ElementCurve>;
    /// The front lies beyond the picked curve's start, and the back beyond its end.
    using Run = std::deque<const ElementCurve*>;

    /// The filter is that of the pick: a run holds only what could be picked by itself.
    explicit PickConnectedElements(kort::OwnerPtr<kort::IPlane> opWorkPlane, const kort::IPickFilter* pFilter = nullptr)
        : m_opWorkPlane(std::move(opWorkPlane)), m_wpFilter(pFilter)
    {
    }

    void On(kort::IPickEventArgs* pArgs) override;
    virtual void Process(kort::IDocument* pDoc, kort::IPickEventArgs* pArgs, const kort::Vector3d& pickPoint);

    /// Grows a run of one curve at both ends, turning to that curve's right or left. Of candidates that set off alike
    /// it takes the one that bends further that way, and of those that also bend alike the first. Any other run is
    /// emptied.
    static void SearchAdjacentCurvesOnPlane(bool turnsRight, const ElementCurves& curves, Run& AdjacentCurves);

private:
    enum class Side
    {
        Start,
        End
    };

    enum class LoopState
    {
        None = 0,
        /// The run is closed, and the search over.
        Closed = 1,
        /// That side ran into a loop without the picked curve. The loop is dropped, and the side grows no further.
        CutAtStart = 2,
        CutAtEnd = 3,
    };

    class Candidates;
    class EndPoints;

    /// True, with no ids, when nothing continues the element.
    bool Search(kort::IDocument* pDoc, const kort::IGraphicsNodeReference& reference, const kort::Vector3d& pickPoint,
                kort::ElementIds& ids) const;
    /// False for an element that is not offset in runs. The user is told if it cannot be offset at all.
    bool GetOffsetUsedData(const kort::IElement* pElement, kort::Curves3d& curves, kort::Curves3d& pickedCurves,
                           kort::ElementIds& candidateIds) const;
    bool CouldBePicked(const kort::IElement& element, const kort::IModelView* pView) const;
    bool CollectCandidates(const kort::IDocument& doc, const kort::ElementIds& ids, ElementCurves& candidates) const;
    /// False when a curve has no image on the work plane.
    bool AppendProjected(kort::ElementId id, const kort::Curves3d& curves, ElementCurves& result) const;

    static void ProjectMousePosToPlane(kort::Vector2d& result, const kort::IPlane* pPlane,
                                       const kort::Vector3d& pickPoint);
    /// The angles at which the cursor is seen from the curve's start and from its end, looking along the curve.
    static void GetOffsetDirectionOnPlane(const kort::ICurve2d* pCurve, const kort::Vector2d& cursor,
                                          double& angleAtStart, double& angleAtEnd);

    /// Counter-clockwise from one curve to the other, as both leave the joint: half a turn where they go straight on.
    static double GetAdjacentCurveAngle(const kort::ICurve2d* pCurrentCurve, const kort::ICurve2d* pConnectedCurve,
                                        const kort::Vector2d& joint);
    /// For a side that has just gained a curve, whose far end is not yet among the end points.
    static LoopState FindLoop(Side side, const kort::Vector2d& openEnd, Run& AdjacentCurves, EndPoints& endPoints);
    static void DeleteSearchedCurve(const ElementCurve* pCurve, Candidates& candidates);
    /// Takes the point from one end of the curve to the other.
    static void SetSearchedCurveEndPt(const kort::ICurve2d* pCurve, kort::Vector2d& point);

    kort::OwnerPtr<kort::IPlane> m_opWorkPlane;
    kort::WeakRef<const kort::IPickFilter> m_wpFilter;
};
