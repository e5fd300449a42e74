#pragma once

#include "kort/Document.h"
#include "kort/Vector.h"

namespace vy
{

/// What is on the clipboard.
struct ClipContent
{
    kort::IDocument* pDoc;
    const kort::ElementIds& ids;
    bool isCopiedInEditMode;
    const std::wstring& editModeName;
    const kort::ElementIds& editModeIds;
};

/// The view into which one pass of a paste puts what is drawn in one view only. Where it is no plan of the pass's
/// level, because the level has none, such content refuses the pass.
struct PassView
{
    kort::ElementId viewId;
    bool isOfLevel = true;
};

/// Leaves in the clipboard the text that tells the user why a paste is refused, and answers false.
bool RefusePaste(const std::wstring& reason);

/// Whether the content may go into the target. A refusal that the user should know of leaves its text in the clipboard.
bool ValidateCopyElements(const ClipContent& content, const kort::IDocument* pDocTo);

/// One pass of a paste. What was made before a failure is still moved and appended to the new ids. Every refusal leaves
/// its text in the clipboard, but for what only a faulty model or host gives, which is warned of.
///
/// `matchedIds` holds, for each family and type of the source, its counterpart in the target, or the invalid id where
/// there is none. The passes of one paste share it, so that each family is loaded once.
bool CopyElements(const ClipContent& content, kort::IDocument* pDocTo, const PassView& view,
                  const kort::Vector3d& fromPt, const kort::Vector3d& toPt, kort::ElementIdHashMap& matchedIds,
                  kort::ElementIds& newIds);

} // namespace vy
