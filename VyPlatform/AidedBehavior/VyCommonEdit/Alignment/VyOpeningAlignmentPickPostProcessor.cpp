/*
 * Reorders the candidates of a pick when the current reference is a wall, moving those that hold
 * an opening hosted by that wall to the front. Process works on a clone of the pick result and
 * hands it back only if it found such a candidate; otherwise the event keeps its own result.
 * Family documents are left alone.
 */
#include "Alignment/VyOpeningAlignmentPickPostProcessor.h"

#include "Alignment/Openings.h"
#include "Support/Guards.h"
#include "vy/ElementUtils.h"

#include <algorithm>

namespace vy
{
namespace
{

bool IsSubOpeningOfWall(const kort::IDocument& doc, kort::ElementId wallId, kort::ElementId id)
{
    const kort::IElement* pElement = doc.GetElement(id);
    VY_CHECK(pElement, L"pElement为空", false);
    // Comes before the checks below so that elements unrelated to the wall drop out quietly,
    // without warnings about instances or categories.
    if (pElement->GetHostElementId() != wallId)
        return false;
    VY_CHECK(kort::quick_cast<kort::IInstance>(pElement), L"pInstance为空", false);
    VY_CHECK(VyCategoryUtils::GetUidTree(&doc), L"pUidTree为空", false);
    VY_CHECK(pElement->GetBasicInformation(), L"pBasicInformation为空", false);
    return IsOpening(*pElement);
}

bool HoldsOpeningOfWall(const kort::IDocument& doc, kort::ElementId wallId, const kort::IPick& candidate)
{
    return std::ranges::any_of(candidate.GetNodeReferences(), [&](const auto& opReference) {
        return VY_EXPECT(opReference, L"gNodeReference为空") &&
               IsSubOpeningOfWall(doc, wallId, opReference->GetElementId());
    });
}

} // namespace

kort::UniIdentity VyOpeningAlignmentPickPostProcessor::Uid()
{
    return {kort::Guid::Parse(L"{D1097CF7-A768-4232-B1BB-02B59D27D26E}"), L"VyOpeningAlignmentPickPostProcessor"};
}

void VyOpeningAlignmentPickPostProcessor::Process(kort::IPickEventArgs* pArgs)
{
    VY_CHECK(pArgs, L"pArgs为空");
    const kort::IDocument* pDoc = pArgs->GetDocument();
    VY_CHECK(pDoc, L"pDoc为空");
    if (pDoc->IsFamilyDocument())
        return;
    const kort::IGraphicsNodeReference* pCurrent = pArgs->GetCurrentReference();
    if (!pCurrent || !LumoWallUtils::IsWall(pDoc->GetElement(pCurrent->GetElementId())))
        return;
    const kort::ElementId wallId = pCurrent->GetElementId();

    kort::OwnerPtr<kort::IPickResult> opPickResult = pArgs->ClonePickResult();
    VY_CHECK(opPickResult, L"opPickResult为空");
    auto& candidates = opPickResult->GetAllPicks();
    // Empty candidates have to go first, since the partition below dereferences each one.
    std::erase_if(candidates, [](const auto& opCandidate) { return !VY_EXPECT(opCandidate, L"candidate为空"); });
    // Stable, so the order within both groups survives: wall, door, floor, window becomes door,
    // window, wall, floor.
    const auto firstOther = std::stable_partition(candidates.begin(), candidates.end(), [&](const auto& opCandidate) {
        return HoldsOpeningOfWall(*pDoc, wallId, *opCandidate);
    });
    // The boundary stays at the beginning when no candidate qualified, and then there is nothing
    // to hand back.
    if (firstOther != candidates.begin())
        pArgs->SetPickResult(std::move(opPickResult));
}

} // namespace vy
