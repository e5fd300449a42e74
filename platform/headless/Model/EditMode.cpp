/*
 * Keeps a sketch's plane by id and looks it up anew at each use, so that a deleted plane falls
 * back to the world's coordinates. RecordCopy puts that id into a list, which FillPresetIds and
 * LayOnPlane take back when the copies arrive in this mode. LayOnPlane then works in a fixed
 * order: it turns the copies, shifts them, and ties the model lines to the plane.
 */
#include "headless/Model/EditMode.h"

#include "headless/Model/Placing.h"
#include "headless/Model/Position.h"

using namespace kort;

namespace headless
{
namespace
{

/// The world's for an id that names no reference plane.
Coordinate3d PlaneOf(const IDocument* pDoc, ElementId id)
{
    const auto* pPlane = quick_cast<IReferencePlane>(pDoc->GetElement(id));
    return pPlane ? pPlane->GetPlane()->GetCoordinate() : Coordinate3d();
}

} // namespace

// The next free id is read here, so construction marks the moment of entry: if it is 120, element
// 120 can be picked and 119 cannot.
EditMode::EditMode(IDocument& document, std::wstring name, std::wstring typeName, ElementId planeId)
    : m_document(document), m_name(std::move(name)), m_typeName(std::move(typeName)), m_planeId(planeId),
      m_firstOwnId(Document::From(&document)->NextId())
{
}

ElementId EditMode::PlaneId() const
{
    return m_document.GetElement(m_planeId) ? m_planeId : ElementId();
}

// The list stays as it was for the world's plane or a deleted one. LayOnPlane reads an empty list
// as the world's plane.
std::wstring EditMode::RecordCopy(IDocument*, ElementIds& editModeIds) const
{
    if (PlaneId().IsValid())
        editModeIds.push_back(m_planeId);
    return m_name;
}

void EditMode::FillPresetIds(const IDocument*, const IDocument*, const ElementIds& editModeIds,
                             ElementIdMap& presetIds) const
{
    // Without a plane here the ids are mapped to the invalid id, not left out of the map.
    for (const ElementId id : editModeIds)
        presetIds[id] = PlaneId();
}

bool EditMode::LayOnPlane(const IDocument* pFrom, const ElementIds& editModeIds, const Vector3d& fromPoint,
                          const Vector3d& toPoint, const ElementIds& copyIds) const
{
    // With the world's plane on both sides there is nothing to turn, shift or tie.
    if (editModeIds.empty() && !PlaneId().IsValid())
        return true;
    Document& document = *Document::From(&m_document);
    ElementIds ids = copyIds;
    // Elements that show in a single view stay where they are, as do those that cannot move.
    std::erase_if(ids, [&](ElementId id) {
        const Element* pCopy = document.Find(id);
        return !pCopy || !IsMovable(*pCopy) || pCopy->Data().viewId.IsValid();
    });
    // The copies turn about their lowest corner until they are parallel to the plane, and then go straight onto it.
    // That corner is where the move in plan has put it, whichever reference point the host measured the move from.
    Box3d box;
    for (const ElementId id : ids)
        box.MergeBox(document.Find(id)->Data().Extent());
    const Coordinate3d from = PlaneOf(pFrom, editModeIds.empty() ? ElementId() : editModeIds.front());
    const Coordinate3d to = PlaneOf(&m_document, m_planeId);
    const Vector3d pivot =
        OntoPlane(box.IsEmpty() ? toPoint : box.GetMin(), from.GetOrigin() + (toPoint - fromPoint), from.GetDirZ());
    Matrix4d turn;
    // Parallel normals have a zero cross product and so give no axis. For normals (0,0,1) and
    // (1,0,0) the axis is (0,1,0) and the angle a right angle.
    if (!AreParallel(from.GetDirZ(), to.GetDirZ()))
        turn.MakeRotate(pivot, from.GetDirZ().Cross(to.GetDirZ()),
                        Vector3dUtils::GetAngle(from.GetDirZ(), to.GetDirZ()));
    // The turn must come first: it leaves the pivot in place, and the shift is measured from
    // there.
    if (!TransformElements(document, ids, turn, nullptr) ||
        !TransformElements(document, ids, Translation(OntoPlane(pivot, to.GetOrigin(), to.GetDirZ()) - pivot), nullptr))
        return false;

    const PlaneTie tie = TieTo(document, m_planeId);
    for (const ElementId id : ids)
        if (Element& copy = *document.Find(id); copy.Is(Kind::ModelLine))
            copy.Edit([&](ElementData& data) { data.base = tie; });
    return true;
}

Coordinate3d EditMode::GetLocalCoordinate(const IDocument* pDoc) const
{
    // The id is resolved in the document passed in, which need not be the mode's own.
    return PlaneOf(pDoc, m_planeId);
}

} // namespace headless

IEditMode* IEditMode::GetTopActiveEditMode(const IDocument* pDoc)
{
    if (!pDoc)
        return nullptr;
    const auto& modes = headless::Document::From(pDoc)->EditModes();
    return modes.empty() ? nullptr : modes.back().get();
}
