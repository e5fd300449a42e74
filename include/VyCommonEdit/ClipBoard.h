#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/Box.h"
#include "kort/CopyPaste.h"
#include "kort/Document.h"
#include "kort/Matrix.h"

namespace vy
{

class ClipBoardElementChangeHandler;
struct PassView;

/// The process's clipboard of elements. It opens no transaction and shows nothing to the user: the host does both.
///
/// It keeps ids and not elements, so it empties itself when the source document closes, and when an element that was
/// copied since the last `ClearContent` is changed or deleted.
///
/// A paste moves the content by the way from the reference point, `GetMinPt`, to the insert point. `Copy` puts the
/// reference point at the content's lowest corner. `Paste` moves it to what was pasted, while the content stays where
/// it was. So to paste again with the corner at a chosen place, call `Copy` again, or add to that place the way from
/// the first reference point to the present one.
class VY_API ClipBoard : public kort::IClipBoard, public kort::IDocumentEventHandler
{
public:
    /// Loads into the document the family that the text stands for. Null when it cannot.
    using LoadFamilyCallBack = kort::IFamily* (*)(kort::IDocument* pDoc, const std::wstring& loadText);

    static ClipBoard* Get();

    /// False, with the content as it was, when an element is missing or may not be copied. Elements that have no
    /// extent give true and no content. The content is taken to stand on the view's level in a plan, and elsewhere on
    /// the lowest level that one of its elements stands on.
    bool Copy(kort::IDocument* pDoc, const kort::ElementId& viewId, const kort::ElementIds& ids) override;
    /// One copy on each level of `SetPasteToLevelIds`, or one in all in an edit mode; only the insert point's place in
    /// plan counts. What is drawn in a plan only goes into a plan of each level, and a level without one refuses the
    /// paste. New ids are appended, also those made before a failure, so that the host can see them or roll back.
    bool Paste(kort::IDocument* pDoc, const kort::ElementId& viewId, const kort::Vector3d& insertPoint,
               kort::ElementIds& newIds) override;
    bool HasContent() const override { return m_pFromDocument && !m_elementIds.empty(); }
    void SetErrorMessage(const std::wstring& message) override { m_lastErrorMessage = message; }
    /// Why a paste was last refused, where there is a text for that. The clipboard never clears it.
    const std::wstring& GetLastErrorMessage() override { return m_lastErrorMessage; }
    ~ClipBoard() override;

    void On(kort::IDocumentEventArgs* pArgs) override;

    /// One copy, moved in height as well. It leaves the reference point where it is.
    bool PasteElevationView(kort::IDocument* pDoc, kort::ElementId viewId, const kort::Vector3d& insertPoint,
                            kort::ElementIds& newIds);
    void ClearContent();

    const kort::IDocument* GetFromDocument() const { return m_pFromDocument; }
    kort::ElementId GetFromLevelId() const { return m_fromLevelId; }
    const kort::ElementIds& GetElementIds() const { return m_elementIds; }
    const kort::ElementIdSet& GetCopyedElementIds() const { return m_copyedElementIds; }
    const kort::Vector3d& GetMinPt() const { return m_minPt; }
    const kort::Vector3d& GetInsertPt() const { return m_insertPt; }
    /// The box of the last paste and its four bottom corners, in the local coordinates, which are an edit mode's or
    /// else the world's.
    const kort::Box3d& GetBoundingBox() const { return m_boundingBox; }
    const std::vector<kort::Vector3d>& GetCorners() const { return m_corners; }
    const kort::Coordinate3d& GetLocalCoordinate() const { return m_localCoordinate; }
    LoadFamilyCallBack GetLoadFamilyCallBack() const { return m_loadFamilyCallBack; }

    void SetInsertPt(const kort::Vector3d& point) { m_insertPt = point; }
    /// The view of the target document in which pasted content is measured.
    void SetModelViewId(kort::ElementId viewId) { m_modelViewId = viewId; }
    void SetPasteToLevelIds(const kort::ElementIds& levelIds) { m_pasteToLevelIds = levelIds; }
    void SetLoadFamilyCallBack(LoadFamilyCallBack callBack) { m_loadFamilyCallBack = callBack; }

private:
    ClipBoard();

    /// `matchedIds` is shared by the passes of one paste: see `CopyElements`.
    bool PasteOnce(kort::IDocument* pDoc, const PassView& view, const kort::Vector3d& from, const kort::Vector3d& to,
                   kort::ElementIdHashMap& matchedIds, kort::ElementIds& newIds) const;
    kort::Box3d RegenBoundingBox(const kort::IDocument* pDoc, kort::ElementId viewId,
                                 const kort::ElementIds& ids) const;
    kort::Box3d RegenBoundingBoxForSketch(const kort::IDocument* pDoc, kort::ElementId viewId,
                                          const kort::Coordinate3d& local, const kort::ElementIds& ids) const;
    static void CaculateCorners(const kort::Box3d& box, std::vector<kort::Vector3d>& corners);

    kort::IDocument* m_pFromDocument = nullptr;
    kort::ElementId m_fromLevelId;
    kort::ElementIds m_elementIds;
    kort::ElementIdSet m_copyedElementIds;
    kort::Vector3d m_minPt;
    kort::Box3d m_boundingBox;
    kort::Coordinate3d m_localCoordinate;
    std::vector<kort::Vector3d> m_corners;
    kort::Vector3d m_insertPt;
    std::wstring m_lastErrorMessage;
    kort::ElementId m_modelViewId;
    kort::Vector3d m_copyBoxMinPt;
    bool m_isCopiedInEditMode = false;
    std::wstring m_editModeName;
    kort::ElementIds m_editModeElementIds;
    LoadFamilyCallBack m_loadFamilyCallBack = nullptr;
    kort::ElementIds m_pasteToLevelIds;
    kort::OwnerPtr<ClipBoardElementChangeHandler> m_opElementChangeHandler;
};

} // namespace vy
