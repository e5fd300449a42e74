#pragma once

#include "VyCommonEdit/ActionChamferCreator.h"
#include "headless/Host/Model.h"

// How a host makes the commands that come from a creator, and how it pastes.
namespace example
{

using Command = kort::OwnerPtr<kort::IAction>;

Command MakeCopy();
Command MakeMirror();
Command MakeRadialArray();
Command MakeOffset();
Command MakeChamfer();
Command MakeFillet();
Command MakeAlign();

/// Loads the families that the clipboard asks for; see `vy::ClipBoard::SetLoadFamilyCallBack`.
kort::IFamily* LoadFromCatalogue(kort::IDocument* pDoc, const std::wstring& loadText);

/// Pastes onto each of the levels with the content's lowest corner at the insert point, as one undo step, or changes
/// nothing, with the reason, where there is one, in the clipboard's `GetLastErrorMessage`. Answers the new elements.
kort::ElementIds Paste(const headless::Model& target, const kort::ElementIds& levelIds,
                       const kort::Vector3d& insertPoint);

} // namespace example
