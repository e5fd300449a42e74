#pragma once

#include "headless/Model/Document.h"

// The two ways in which an element's location changes: rigidly, or by taking another curve.
namespace headless
{

/// Whether the element has a place in the model, of its own or through its parts.
bool IsMovable(const Element& element);

/// Whether edits may move, reshape or delete the element.
bool IsEditable(const Element& element, std::wstring* pReason);

/// The elements with all that they carry (what they host, and their parts), each once. Empty when one is missing.
std::optional<std::vector<Element*>> WithCarried(const Document& document, const ElementIds& ids);

/// Whether all of these elements, which include what they carry, could be transformed, were they editable.
bool CanTakeTransform(const std::vector<Element*>& elements, const Matrix4d& matrix, std::wstring* pReason);

/// Moves, turns or mirrors the elements with what they carry: all of them, or none.
KORT_API bool TransformElements(Document& document, const ElementIds& ids, const Matrix4d& matrix,
                                std::wstring* pReason);

/// Whether the element could follow that curve, were it editable: its solid stays sound and what it hosts can go along.
bool CanTakeCurve(const Element& element, const Curve& curve, std::wstring* pReason);

using CurveChanges = std::vector<std::pair<Element*, Curve>>;

/// Gives the elements new curves, and planes that hold those: all of them, or none. Openings go to the nearest place of
/// the new curve, and what stands on a reference plane follows that.
bool ChangeCurves(const CurveChanges& changes, std::wstring* pReason);

/// The lowest that the top of a wall or column may stand with its base `rise` higher, its openings going along: the
/// shortest length above the base, and not below the head of any opening. Setters, regeneration and commit all keep to
/// it, through `AllowsTop`.
double LowestTop(const Element& element, double rise = 0);

/// Whether a wall or column may have its top at that height, with its base `rise` higher.
bool AllowsTop(const Element& element, double top, double rise = 0);

/// Whether a wall or column with its top at that height, and its base `rise` higher, would keep a solid, whatever its
/// openings.
bool LeavesASolid(const Element& element, double top, double rise = 0);

/// Whether an opening lies with its whole length within a host's curve, at any height.
bool FitsOn(const Placement& opening, const Curve& hostCurve);

/// The master's curve after a grip has been dragged.
std::optional<Curve> CurveAfterDrag(const Element& grip, const Vector3d& displacement);

/// Moves an element up or down with what it carries, and leaves the top of a wall or column where it is.
void ShiftBase(Element& element, double rise);

} // namespace headless
