#pragma once

#include "headless/Model/Placing.h"

namespace headless
{

struct Rejoined
{
    /// Of the moved elements in their order, then of the neighbours that follow them.
    CurveChanges changes;
    /// Whether something would have been left without length, and keeps its ends instead.
    bool isTooShort = false;
};

/// Works out how elements that move sideways in a plane, and those joined to them, slide their ends to meet again.
///
/// A neighbour is never drawn back from a third element that it is joined to, nor drawn out along one. One that can no
/// longer be met is left behind. Where two moved elements are joined, their ends stay as they are given.
Rejoined Rejoin(const CurveChanges& moves, const Vector3d& normal);

} // namespace headless
