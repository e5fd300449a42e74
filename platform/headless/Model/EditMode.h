#pragma once

#include "kort/EditMode.h"

namespace headless
{

/// A sketch on a plane. It lets the user pick what has been made since it was entered.
class KORT_API EditMode final : public kort::IEditMode,
                                public kort::IEditModeBehavior,
                                public kort::IEditModeCopyPasteComponent
{
public:
    /// The plane is a reference plane of the document, or the invalid id for the world's XY plane.
    EditMode(kort::IDocument& document, std::wstring name, std::wstring typeName, kort::ElementId planeId);

    kort::IDocument* GetDocument() const override { return &m_document; }
    const std::wstring& GetName() const override { return m_name; }
    const std::wstring& GetTypeName() const override { return m_typeName; }
    bool CanPickElement(kort::ElementId id) const override { return id >= m_firstOwnId; }
    kort::IEditModeBehavior* GetBehavior() const override { return const_cast<EditMode*>(this); }

    std::wstring RecordCopy(kort::IDocument* pDoc, kort::ElementIds& editModeIds) const override;
    void FillPresetIds(const kort::IDocument* pFrom, const kort::IDocument* pTo, const kort::ElementIds& editModeIds,
                       kort::ElementIdMap& presetIds) const override;
    bool LayOnPlane(const kort::IDocument* pFrom, const kort::ElementIds& editModeIds, const kort::Vector3d& fromPoint,
                    const kort::Vector3d& toPoint, const kort::ElementIds& copyIds) const override;
    kort::Coordinate3d GetLocalCoordinate(const kort::IDocument* pDoc) const override;

private:
    /// The invalid id also when the plane has been deleted.
    kort::ElementId PlaneId() const;

    kort::IDocument& m_document;
    std::wstring m_name;
    std::wstring m_typeName;
    kort::ElementId m_planeId;
    kort::ElementId m_firstOwnId;
};

} // namespace headless
