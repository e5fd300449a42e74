#pragma once

#include "kort/Curves.h"
#include "kort/Element.h"

// Like every edit operation, these do all of their work or none, give a reason when they refuse, take an id that is
// listed twice once, and need an open transaction. Hosted openings and the parts of an element go with it.
namespace kort
{

struct KORT_API MoveUtils
{
    static bool MoveElements(IDocument* pDoc, const ElementIds& ids, const Vector3d& vector, std::wstring* pError);
    static bool MoveElement(IElement* pElement, const Vector3d& vector, std::wstring* pError);
};

struct KORT_API RotateUtils
{
    /// Whether things of the element's kind can be rotated at all.
    static bool CanFamilyBeRotated(const IDocument* pDoc, ElementId id, std::wstring* pReason);
    static bool RotateElements(IDocument* pDoc, const ElementIds& ids, const Vector3d& centre, const Vector3d& axis,
                               double angle, std::wstring* pError);
};

struct KORT_API RadialArrayUtils
{
    static constexpr std::int64_t MAX_ELEMENTS = 1'000'000;

    /// Makes `count` - 1 turned copies of each element and answers their ids. Refuses an array that would have more
    /// than `MAX_ELEMENTS`, or a copy that could not be placed. A count of 1 makes nothing, and is no refusal.
    static ElementIds CreateRadialArrayElements(IDocument* pDoc, const ElementIds& ids, const ILine3d& axis,
                                                double stepAngle, int count, std::wstring* pError);
};

} // namespace kort
