#pragma once

#include "kort/Document.h"
#include "kort/ModelView.h"

// Putting fresh copies on the levels and storeys of the target that are nearest to their new height.
namespace vy
{

/// The vertical part of one pass of a paste.
struct Rise
{
    bool IsWithinDocument() const { return &from == &to; }
    /// Within a document a fresh copy still is as its source, and stands for it. Null when there is none.
    const kort::IElement* SourceOf(const kort::IElement& copy) const;

    const kort::IDocument& from;
    const kort::IDocument& to;
    const kort::ElementIdHashMap& newToSource;
    double height;
    /// Of the target.
    kort::ElementIds nonStoreyLevelIds;
};

/// False for an element that is left where it is.
bool CopyElementsByPositionBehavior(const kort::IElement& copy, const Rise& rise);
void CopyElementsByBuildingStorey(const kort::IElement& copy, const Rise& rise);
/// Gives a copied view the storey at its new height. True also for null and for a view without a level.
bool FitWorkLevel(kort::IModelView* pView, const Rise& rise);

} // namespace vy
