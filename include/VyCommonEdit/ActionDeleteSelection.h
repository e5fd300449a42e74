#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/DeleteUtils.h"
#include "vy/ActionBase.h"

/// Lets a host veto a deletion.
class VY_API Protocol4DeleteSelection
{
public:
    /// Answering false ends the command as refused. Answering true after clearing the flag ends it as cancelled.
    virtual bool ConfirmDeletion(kort::IDocument* pDoc, const kort::IElementDeletionContext* pContext,
                                 bool* pShouldDelete) = 0;
    virtual ~Protocol4DeleteSelection() = default;
};

/// Deletes the selected elements, all or none, and ends at once.
class VY_API ActionDeleteSelection : public vy::VyActionBase
{
public:
    ActionDeleteSelection();
    ~ActionDeleteSelection() override;

    void InitAction(kort::IUiView* pCurrentView) override;

    /// Null until the command is started.
    kort::IDocument* GetDocument() const { return m_pDoc; }
    /// The delegate is borrowed.
    void SetDelegate(Protocol4DeleteSelection* pDelegate) { m_pDelegate = pDelegate; }

private:
    Protocol4DeleteSelection* m_pDelegate = nullptr;
    kort::IDocument* m_pDoc = nullptr;
};
