#pragma once

#include "VyCommonEdit/ClipBoard.h"

namespace vy
{

/// Empties the clipboard when a copied element is changed or deleted.
class ClipBoardElementChangeHandler final : public kort::IElementsChangeEventHandler
{
public:
    explicit ClipBoardElementChangeHandler(ClipBoard* pClipBoard) : m_pClipBoard(pClipBoard) {}

    void On(kort::IElementsChangeEventArgs* pArgs) override;

private:
    ClipBoard* m_pClipBoard;
};

} // namespace vy
