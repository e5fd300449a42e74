#pragma once

#include "headless/Model/Placing.h"

namespace headless
{

struct Rejoined
{
    /// Of the moved elements in their order, then of the neighbours that follow them.
    CurveChanges changes;
    /// Whether a moved element would have been left without length, and keeps its ends instead.
    bool isTooShort = false;
    /// Whether a moved element would run through a neighbour that cannot follow it, or leave one behind at a corner.
    bool isRefused = false;
};

/// Works out how elements that move sideways in a plane, and those joined to them, slide their ends to meet again.
///
/// A neighbour is never drawn back from a third element that it is joined to, nor drawn out along one, unless that
/// element is joined to it end to end and follows the move to the same place. One that nothing would be left of stays
/// behind, as does one that can no longer be met; one that would then be crossed refuses the move. Where two moved
/// elements are joined, their ends stay as they are given; a neighbour joined there that they would meet only beyond
/// that corner refuses the move.
Rejoined Rejoin(const CurveChanges& moves, const Vector3d& normal);

/// Whether one of the changed elements would lie along another of its kind, on the same line or arc.
bool LiesOnAnother(const CurveChanges& changes);

} // namespace headless
