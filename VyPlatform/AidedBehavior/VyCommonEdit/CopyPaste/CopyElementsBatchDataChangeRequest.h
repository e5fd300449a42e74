#pragma once

#include "CopyPaste/FitToLevels.h"
#include "kort/CopyPaste.h"

namespace kort
{

/// Makes the copies of one pass of a paste, and puts them on the levels at their new height. It borrows all that it is
/// given, and undoes nothing when it fails.
class CopyElementsBatchDataChangeRequest final : public IBatchDataChangeRequest
{
public:
    CopyElementsBatchDataChangeRequest(IDocument* pDocTo, IDocument* pDocFrom, const ElementIds* pEditModeElementIds,
                                       const ElementIds* pElementIds, const ElementId* pViewId, bool isViewOfLevel,
                                       const Vector3d* pToPt, const Vector3d* pFromPt,
                                       ElementIdHashMap* pNewToSourceIds, ElementIds* pNewElementIds,
                                       ElementIdHashMap* pMatchedIds);

    bool Execute() override;
    /// False while the target has not run it.
    bool HasRun() const { return m_hasRun; }

private:
    /// `allNewIds` also receives what was copied along.
    bool MakeCopies(ElementIdSet& allNewIds);
    /// `carriedIds` went along unlisted.
    bool FitCopies(const vy::Rise& rise, const ElementIdSet& carriedIds);
    static bool CopyElementToSameDocument(const IElement* pCopiedElement, const vy::Rise& rise);

    IDocument* m_pDocTo;
    IDocument* m_pDocFrom;
    const ElementIds* m_pEditModeElementIds;
    const ElementIds* m_pElementIds;
    const ElementId* m_pViewId;
    /// Whether the view is a plan of the level of the pass, where what is drawn in one view only may go.
    bool m_isViewOfLevel;
    const Vector3d* m_pToPt;
    const Vector3d* m_pFromPt;
    ElementIdHashMap* m_pNewToSourceIds;
    ElementIds* m_pNewElementIds;
    /// The families and types that the passes of the paste have found in the target.
    ElementIdHashMap* m_pMatchedIds;
    bool m_hasRun = false;
};

} // namespace kort
