#include "Support/Picks.h"

#include "Support/Guards.h"
#include "kort/Document.h"
#include "kort/Selection.h"

namespace vy
{

kort::PickNodeReferenceOption NodePickOption(const kort::ActionBase& command,
                                             kort::PickNodeReferenceOption::MoveCallback onMove)
{
    kort::PickNodeReferenceOption option{.cursorType = command.GetCursorType(), .preHighlight = true};
    option.SetMoveCallback(std::move(onMove));
    return option;
}

kort::OwnerPtr<kort::IAction> PickOneNode(kort::NodeReferences& result, bool& isPickEnded,
                                          kort::OwnerPtr<kort::IPickFilter> opFilter,
                                          const kort::PickNodeReferenceOption& option)
{
    isPickEnded = false;
    const kort::PickNodeReferenceExchangeData data{
        .isSingle = true, .pReferences = &result, .pIsPickEnded = &isPickEnded};
    return kort::IPickNodeReferenceAction::Create(data, std::move(opFilter), option);
}

kort::OwnerPtr<kort::IPickPointAction> PickOnePoint(kort::Vector3d& result, bool& isPickEnded,
                                                    std::vector<kort::Vector3d>& points,
                                                    kort::IPickPointAction::MoveCallback onMove)
{
    isPickEnded = false;
    const kort::PickPointExchangeData data{.pPoint = &result, .pIsPickEnded = &isPickEnded, .pPoints = &points};
    return kort::IPickPointAction::Create(data, std::move(onMove), kort::PickFinishedMode::OnButtonDown);
}

bool TargetElements(kort::IPickTarget* pTarget)
{
    VY_CHECK(pTarget, L"pickTarget为空", false);
    pTarget->EnableElement();
    return true;
}

bool TargetLinesAndElements(kort::IPickTarget* pTarget)
{
    if (!TargetElements(pTarget))
        return false;
    pTarget->EnableCurve();
    pTarget->EnableEdge();
    return true;
}

const kort::IGraphicsNodeReference* FirstOf(const kort::NodeReferences& references)
{
    return references.empty() ? nullptr : references.front().get();
}

const kort::IGraphicsNodeReference* FirstSetOf(const kort::NodeReferences& references)
{
    const kort::IGraphicsNodeReference* pFirst = FirstOf(references);
    return pFirst && pFirst->IsSet() ? pFirst : nullptr;
}

const kort::NodeReferences* CurrentPick()
{
    const kort::IPick* pPick = kort::IPickCandidates::Get()->GetCurrentPick();
    VY_CHECK(pPick, L"IPickCandidates::Get()->GetCurrentPick()为空", nullptr);
    return &pPick->GetNodeReferences();
}

const kort::NodeReferences& Selection()
{
    return kort::ISelection::Get()->GetNodeReferences();
}

void ClearSelectionAndHighlights(const kort::IDocument* pDoc)
{
    kort::ISelection::Get()->Clear(pDoc);
    kort::IHighlights::Get()->Clear();
}

void HighlightThoseThatExist(const kort::IDocument* pDoc, const kort::NodeReferences& references)
{
    VY_CHECK(pDoc, L"pDoc为空");
    for (const auto& opReference : references)
        if (opReference && pDoc->GetElement(opReference->GetElementId()))
            kort::IHighlights::Get()->Add(*opReference);
}

} // namespace vy
