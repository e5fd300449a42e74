#pragma once

#include "kort/ModelView.h"

namespace vy
{

struct KORT_API VyCopyUtils
{
    /// Copies in place, with what the elements carry and the relations among them. No copy is pinned, and none is a
    /// part of what was not copied. A copy that is made without its plate stays attached only if the transaction leaves
    /// its base at the same height.
    ///
    /// Answers the copies of the listed elements, in their order, or nothing when one of them cannot be copied.
    /// `pAllNewIds`, if given, receives every new id. References to a key of `presetIds` are turned to its value, and
    /// with a valid `viewId` the annotations among the copies belong to that view.
    static kort::ElementIds CopyElements(kort::IDocument* pDoc, const kort::ElementIds& ids,
                                         const kort::ElementIdMap& presetIds, kort::ElementIdSet* pAllNewIds,
                                         kort::ElementId viewId);
};

struct KORT_API LumoMoveUtils
{
    static bool MoveElements(kort::IDocument* pDoc, const kort::ElementIds& ids, const kort::Vector3d& from,
                             const kort::Vector3d& to, std::wstring* pError);

    /// Whether the element's joined neighbours follow it when it is moved.
    static bool IsNeedKeepConnected(const kort::IElement* pElement);
    /// Moves the element parallel to itself in the plane that it stands on, by as much as the vector leads across it at
    /// the base point. With `takeNeighbours`, it and those joined to it are trimmed or extended to meet again, as those
    /// of a moved run are: one that nothing would be left of stays behind. The move is refused where the element would
    /// run through one that cannot follow or lie on another, and reports too short where it would itself have no
    /// length.
    static bool MoveElementWithJoining(kort::IElement* pElement, const kort::Vector3d& basePoint,
                                       const kort::Vector3d& vector, bool takeNeighbours, const kort::IModelView* pView,
                                       std::wstring* pError);
};

} // namespace vy
