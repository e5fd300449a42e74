#pragma once

#include "kort/PickActions.h"

// Starting the platform's picks, and reading what they and the selection hold.
namespace vy
{

/// The command parameter that names a cursor type.
inline const std::wstring CURSOR_TYPE_KEY = L"cursorType";

/// How the commands pick nodes: with their own cursor, and showing what a click would take.
kort::PickNodeReferenceOption NodePickOption(const kort::ActionBase& command,
                                             kort::PickNodeReferenceOption::MoveCallback onMove = {});

/// A child action that picks with one click.
kort::OwnerPtr<kort::IAction> PickOneNode(kort::NodeReferences& result, bool& isPickEnded,
                                          kort::OwnerPtr<kort::IPickFilter> opFilter,
                                          const kort::PickNodeReferenceOption& option);

/// A child action that picks a snapped point on the work plane, and appends it to `points`.
kort::OwnerPtr<kort::IPickPointAction> PickOnePoint(kort::Vector3d& result, bool& isPickEnded,
                                                    std::vector<kort::Vector3d>& points,
                                                    kort::IPickPointAction::MoveCallback onMove = {});

/// What filters have their picks take: whole elements, or curves and edges as well.
bool TargetElements(kort::IPickTarget* pTarget);
bool TargetLinesAndElements(kort::IPickTarget* pTarget);

/// Null for an empty list.
const kort::IGraphicsNodeReference* FirstOf(const kort::NodeReferences& references);
/// Null also for a reference that is not set.
const kort::IGraphicsNodeReference* FirstSetOf(const kort::NodeReferences& references);

/// What a click would take. With no candidate it warns and answers null.
const kort::NodeReferences* CurrentPick();

const kort::NodeReferences& Selection();
void ClearSelectionAndHighlights(const kort::IDocument* pDoc);
/// Adds to the highlights those references that still name elements of the document. References kept from an earlier
/// pick may have lost their elements to an undo since.
void HighlightThoseThatExist(const kort::IDocument* pDoc, const kort::NodeReferences& references);

} // namespace vy
