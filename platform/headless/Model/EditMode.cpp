#include "headless/Model/EditMode.h"

#include "headless/Model/Document.h"

using namespace kort;

namespace headless
{

EditMode::EditMode(IDocument& document, std::wstring name, std::wstring typeName, ElementId planeId)
    : m_document(document), m_name(std::move(name)), m_typeName(std::move(typeName)), m_planeId(planeId),
      m_firstOwnId(Document::From(&document)->NextId())
{
}

std::wstring EditMode::RecordCopy(IDocument*, ElementIds& editModeIds) const
{
    if (m_planeId.IsValid())
        editModeIds.push_back(m_planeId);
    return m_name;
}

void EditMode::FillPresetIds(const IDocument*, const IDocument*, const ElementIds& editModeIds,
                             ElementIdMap& presetIds) const
{
    for (const ElementId id : editModeIds)
        presetIds[id] = m_planeId;
}

Coordinate3d EditMode::GetLocalCoordinate(const IDocument* pDoc) const
{
    const auto* pPlane = quick_cast<IReferencePlane>(pDoc->GetElement(m_planeId));
    return pPlane ? pPlane->GetPlane()->GetCoordinate() : Coordinate3d();
}

} // namespace headless

IEditMode* IEditMode::GetTopActiveEditMode(const IDocument* pDoc)
{
    if (!pDoc)
        return nullptr;
    const auto& modes = headless::Document::From(pDoc)->EditModes();
    return modes.empty() ? nullptr : modes.back().get();
}
