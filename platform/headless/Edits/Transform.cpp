/*
 * Moves, rotates and radially arrays elements by building a matrix and passing it to
 * TransformElements. The move functions all come down to one translation by a vector. The array is
 * planned in full by PlanRadialArray before the first copy is made, so a refusal there leaves the
 * document unchanged. Each copy is then made in place and turned by its own planned rotation.
 */
#include "headless/Edits/Copy.h"
#include "headless/Foundation/Text.h"
#include "headless/Model/Placing.h"
#include "kort/TransformUtils.h"
#include "vy/CopyAndMove.h"

using namespace headless;

namespace
{

constexpr const wchar_t* BAD_ROTATION_REASON = L"旋转轴或旋转角度无效";

/// Finds the turn of each copy, and checks that the elements can take them all.
bool PlanRadialArray(const Document* pDocument, const ElementIds& ids, const kort::ILine3d& axis, double stepAngle,
                     int count, std::vector<Matrix4d>& rotations, std::wstring* pError)
{
    const auto sources = pDocument ? WithCarried(*pDocument, ids) : std::nullopt;
    if (!sources || sources->empty())
        return Refuse(pError, MISSING_REASON);
    if (pDocument->IsReadOnly())
        return Refuse(pError, READ_ONLY_REASON);
    if (count < 1)
        return Refuse(pError, L"阵列个数无效");
    // Carried elements count towards the limit, and `count` includes the source itself: 40
    // elements with a count of 5 are taken as 200, though only 160 are new.
    if (std::ssize(*sources) * count > kort::RadialArrayUtils::MAX_ELEMENTS)
        return Refuse(pError, L"阵列的图元过多");

    // Each copy is turned from the source, so that no error adds up along the array.
    for (int i = 1; i < count; ++i)
    {
        // Starts at 1 because the source is the first member. A count of 4 with a step of 30
        // degrees gives three rotations, of 30, 60 and 90.
        if (!rotations.emplace_back().MakeRotate(axis.GetStartPoint(), axis.GetDirection(), stepAngle * i))
            return Refuse(pError, BAD_ROTATION_REASON);
        // The sources are tested in place of the copies, which do not exist yet.
        if (!CanTakeTransform(*sources, rotations.back(), pError))
            return false;
    }
    return true;
}

} // namespace

namespace kort
{

bool MoveUtils::MoveElements(IDocument* pDoc, const ElementIds& ids, const Vector3d& vector, std::wstring* pError)
{
    return pDoc ? TransformElements(*Document::From(pDoc), ids, Translation(vector), pError)
                : Refuse(pError, MISSING_REASON);
}

bool MoveUtils::MoveElement(IElement* pElement, const Vector3d& vector, std::wstring* pError)
{
    return pElement ? MoveElements(pElement->GetDocument(), {pElement->GetId()}, vector, pError)
                    : Refuse(pError, MISSING_REASON);
}

bool RotateUtils::CanFamilyBeRotated(const IDocument* pDoc, ElementId id, std::wstring* pReason)
{
    const Element* pElement = pDoc ? Document::From(pDoc)->Find(id) : nullptr;
    if (!pElement)
        return Refuse(pReason, MISSING_REASON);
    // Viewports are singled out because being movable would otherwise let them through.
    return (IsMovable(*pElement) && !pElement->Is(Kind::Viewport)) || Refuse(pReason, L"该类图元不能旋转");
}

bool RotateUtils::RotateElements(IDocument* pDoc, const ElementIds& ids, const Vector3d& centre, const Vector3d& axis,
                                 double angle, std::wstring* pError)
{
    Matrix4d rotation;
    // Built before the document and ids are looked at, so a bad axis or angle is the reason given
    // even when there is nothing to rotate.
    if (!rotation.MakeRotate(centre, axis, angle))
        return Refuse(pError, BAD_ROTATION_REASON);
    if (!pDoc || ids.empty())
        return Refuse(pError, L"没有可以旋转的图元");
    return TransformElements(*Document::From(pDoc), ids, rotation, pError);
}

ElementIds RadialArrayUtils::CreateRadialArrayElements(IDocument* pDoc, const ElementIds& ids, const ILine3d& axis,
                                                       double stepAngle, int count, std::wstring* pError)
{
    Document* pDocument = Document::From(pDoc);
    std::vector<Matrix4d> rotations;
    // A count of 1 is the source alone, so the result is empty and no error is set. A count below
    // 1 goes on to the plan and is refused with a reason.
    if (count == 1 || !PlanRadialArray(pDocument, ids, axis, stepAngle, count, rotations, pError))
        return {};

    ElementIds allCopyIds;
    for (const Matrix4d& rotation : rotations)
    {
        const ElementIds copyIds = CopyElements(*pDocument, ids);
        // The result is not read, since the plan has already tested this rotation on the sources.
        TransformElements(*pDocument, copyIds, rotation, nullptr);
        allCopyIds.insert(allCopyIds.end(), copyIds.begin(), copyIds.end());
    }
    // Holds the copies only, one rotation after another, without the source ids.
    return allCopyIds;
}

} // namespace kort

bool vy::LumoMoveUtils::MoveElements(kort::IDocument* pDoc, const ElementIds& ids, const Vector3d& from,
                                     const Vector3d& to, std::wstring* pError)
{
    // Only the difference of the points matters: from (1, 1, 0) to (4, 5, 0) moves the elements by
    // (3, 4, 0).
    return kort::MoveUtils::MoveElements(pDoc, ids, to - from, pError);
}
