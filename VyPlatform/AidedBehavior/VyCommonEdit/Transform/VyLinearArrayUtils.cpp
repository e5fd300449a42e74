/*
 * Repeats elements at equal distances along a direction. LinearArray first drops the sources that
 * cannot be arrayed, then copies and moves the rest as one set for each further item. When a set
 * fails, KeepThoseThatFit tries its members in small groups, and the array goes on with those that
 * passed. Source ids must stay sorted throughout, since hosts are looked up by binary search, and
 * copies are matched to their sources by position.
 */
#include "VyCommonEdit/VyLinearArrayUtils.h"

#include "Framework/Announce.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "kort/ElementKinds.h"
#include "kort/ElementPosition.h"
#include "kort/ElementRelations.h"
#include "kort/TransformUtils.h"
#include "vy/CopyAndMove.h"

namespace vy
{
namespace
{

/// The way to the item of that index. The two points are neighbours, or with `spansAll` the first and the last.
kort::Vector3d StepVector(const kort::Vector3d& a, const kort::Vector3d& b, bool spansAll, int count, int index)
{
    // With `spansAll`, points 900 apart and a count of 4, index 2 lies at 900 * 2 / 3 = 600;
    // without it, points 300 apart also give 600. The divisor requires a count above 1 when
    // `spansAll` is set.
    return spansAll ? (b - a) * index / (count - 1) : (b - a) * index;
}

bool OutputText(std::wstring* pOutput, const std::wstring& text)
{
    if (pOutput && pOutput != &text)
        *pOutput = text;
    return pOutput != nullptr;
}

bool CanBeArrayed(const kort::IElement& element, std::wstring* pReason)
{
    if (kort::ExternalObjectOf<kort::IDrawingViewport>(&element))
        OutputText(pReason, L"视口不支持阵列操作");
    else if (!element.GetTransformationComponent())
        OutputText(pReason, L"阵列Element不存在TransformationComponent");
    else
        return element.GetTransformationComponent()->CanBeArrayed(pReason);
    return false;
}

// A template because the ids come as a set as well as in vectors. Without a map to fill, the
// reasons are dropped.
template <class Ids>
void Report(VyLinearArrayUtils::Errors* pErrors, const Ids& ids, const std::wstring& reason)
{
    if (pErrors)
        for (const kort::ElementId id : ids)
            pErrors->emplace(id, reason);
}

/// The elements with what they host and their parts, each once.
std::int64_t CountWithCarried(const kort::IDocument* pDoc, const kort::ElementIds& ids)
{
    return std::ssize(ids) + std::ssize(CarriedBy(*pDoc, ids));
}

void DeleteAll(kort::IDocument* pDoc, const kort::ElementIds& ids)
{
    for (const kort::ElementId id : ids)
        pDoc->DeleteElement(id);
}

/// The copies in the order of their sources, or none when they cannot be moved that way.
kort::ElementIds CopyBy(kort::IDocument* pDoc, const kort::ElementIds& ids, const kort::Vector3d& way,
                        std::wstring& reason)
{
    kort::ElementIds copyIds = VyCopyUtils::CopyElements(pDoc, ids, {}, nullptr, kort::ElementId::InvalidID);
    if (LumoMoveUtils::MoveElements(pDoc, copyIds, kort::Vector3d::Zero, way, &reason))
        return copyIds;
    // A failed move must leave nothing behind, so the copies that were already made are deleted.
    // The empty result is the caller's sign of failure.
    DeleteAll(pDoc, copyIds);
    return {};
}

/// Tries each source alone, a host with its listed openings, and answers those that can be copied that way.
kort::ElementIds KeepThoseThatFit(kort::IDocument* pDoc, const kort::ElementIds& sortedIds, const kort::Vector3d& way,
                                  VyLinearArrayUtils::Errors* pErrors)
{
    std::map<kort::ElementId, kort::ElementIds> groups;
    for (const kort::ElementId id : sortedIds)
    {
        const kort::ElementId hostId = pDoc->GetElement(id)->GetHostElementId();
        // With wall 5 and its door 8 both listed, group 5 holds 5 and 8; if the wall is not
        // listed, the door forms group 8 by itself. A door is thus tried together with its wall,
        // as the real copy would take them.
        groups[std::ranges::binary_search(sortedIds, hostId) ? hostId : id].push_back(id);
    }
    kort::ElementIds keptIds;
    for (const auto& [carrierId, ids] : groups)
    {
        std::wstring reason;
        const kort::ElementIds trialIds = CopyBy(pDoc, ids, way, reason);
        // Only whether the trial worked is of interest; the caller copies all the survivors again
        // in one go.
        DeleteAll(pDoc, trialIds);
        if (trialIds.empty())
            Report(pErrors, ids, reason);
        else
            keptIds.insert(keptIds.end(), ids.begin(), ids.end());
    }
    // Grouping can break the order: groups {5, 8} and {6} yield 5, 8, 6. A later call searches
    // this list again and needs it sorted.
    std::ranges::sort(keptIds);
    return keptIds;
}

} // namespace

bool VyLinearArrayUtils::LinearArray(const kort::IDocument* pDoc, const kort::ElementIdSet& ids,
                                     kort::Vector3d direction, double distance, int count, CopiesBySource* pCopies,
                                     Errors* pErrors)
{
    VY_CHECK(pDoc, L"文档指针为空", false);
    VY_CHECK(!ids.empty(), L"没有需阵列的ElementId", false);
    VY_CHECK(distance > 0, L"阵列距离必须大于0", false);
    // The count includes the source, so 4 means three copies.
    if (count < 2)
    {
        Report(pErrors, ids, L"阵列个数小于2，不需要阵列");
        return false;
    }
    // The comparison above turns away NaN but lets infinity through, hence the second test.
    // Normalizing leaves the spacing to the distance alone.
    VY_CHECK(direction.Normalize() && std::isfinite(distance), L"阵列方向或距离无效", false);

    kort::ElementIds sourceIds;
    for (const kort::ElementId id : ids)
    {
        const kort::IElement* pElement = pDoc->GetElement(id);
        VY_CHECK(pElement, L"无法找到需阵列的Element", false);
        if (std::wstring reason; CanBeArrayed(*pElement, &reason))
            sourceIds.push_back(id);
        else
            Report(pErrors, kort::ElementIds{id}, reason);
    }
    if (sourceIds.empty())
        return false;
    // The limit covers sources and copies with all they carry: 10 walls with 10 doors and a count
    // of 5 make 100. The product is taken in 64 bits.
    VY_CHECK(CountWithCarried(pDoc, sourceIds) * count <= kort::RadialArrayUtils::MAX_ELEMENTS, L"阵列的图元过多",
             false);
    // Gives each accepted source an entry, even if no copy of it comes about.
    if (pCopies)
        for (const kort::ElementId id : sourceIds)
            pCopies->try_emplace(id);

    kort::IDocument* pTarget = pDoc->GetElement(sourceIds.front())->GetDocument();
    int made = 1;
    for (; made < count; ++made)
    {
        // Each copy is placed from its source, so that no error adds up along the array.
        const kort::Vector3d way = StepVector(kort::Vector3d::Zero, direction * distance, false, count, made);
        std::wstring reason;
        kort::ElementIds copyIds = CopyBy(pTarget, sourceIds, way, reason);
        if (copyIds.empty())
        {
            // Sources dropped here stay out for the rest of the array, while their earlier copies
            // remain. The same step is then tried again with the others.
            sourceIds = KeepThoseThatFit(pTarget, sourceIds, way, pErrors);
            copyIds = CopyBy(pTarget, sourceIds, way, reason);
        }
        if (copyIds.empty())
        {
            Report(pErrors, sourceIds, reason);
            break;
        }
        for (std::size_t k = 0; pCopies && k < copyIds.size(); ++k)
        {
            VY_CHECK_ITEM(k < sourceIds.size(), L"toMoveModelIds索引越界");
            (*pCopies)[sourceIds[k]].insert(copyIds[k]);
        }
    }
    if (made > 1)
        Announce(pTarget, VyCommonEditType::LinearArray);
    // False does not mean that nothing was made: it also comes back when some sources were dropped
    // and the others were arrayed in full.
    return made == count && sourceIds.size() == ids.size();
}

} // namespace vy
