/*
 * Decides whether an opening may be aligned to the picked target, by testing whether the two
 * picked pieces of geometry are parallel. The last pick is the source and the first is the target;
 * a source that is no instance or no opening passes untested. Otherwise FlatOf reduces each pick
 * to a line or a plane in model coordinates, and AreParallel compares the two. A pair that is not
 * parallel is refused with a message box, while missing data is reported through the checks alone.
 */
#include "Alignment/VyOpeningAlignmentCondationValidator.h"

#include "Alignment/Openings.h"
#include "Support/Guards.h"
#include "Support/Text.h"
#include "Support/Views.h"

#include <optional>

namespace vy
{
namespace
{

/// What is warned of when the geometry of one of the two picks cannot be had.
struct PickWarnings
{
    const wchar_t* noLine;
    const wchar_t* noLineCopy;
    const wchar_t* noFace;
    const wchar_t* noPlane;
};

constexpr PickWarnings SOURCE_WARNINGS{L"pSourceGLine为空", L"opSourceGLine为空", L"pSourceBRepFace为空",
                                       L"opSourceGraphicsPlane为空"};
constexpr PickWarnings TARGET_WARNINGS{L"pTargetGLine为空", L"opTargetGLine为空", L"pTargetBRepFace为空",
                                       L"opTargetGraphicsPlane为空"};

/// A picked line or else the plane of a picked face, in model coordinates.
struct Flat
{
    kort::OwnerPtr<kort::IGraphicsLine> opLine;
    kort::OwnerPtr<kort::IGraphicsPlane> opPlane;

    // Needs one of the two members to be set, since without a line it reads the plane. FlatOf
    // returns no Flat that has neither.
    kort::Vector3d DirectionOrNormal() const { return opLine ? opLine->GetDirection() : opPlane->GetNormal(); }
};

// Reads through the node without a check, so the caller has to make sure that it is there.
bool IsLineOrFace(const kort::GraphicsNodeAndTransform& pick)
{
    const kort::GraphicsNodeType type = pick.m_wpGraphicsNode->GetType();
    return type == kort::GraphicsNodeType::Line || type == kort::GraphicsNodeType::BRepFace;
}

std::optional<Flat> FlatOf(const kort::GraphicsNodeAndTransform& pick, const PickWarnings& warnings)
{
    const kort::IGraphicsNode* pNode = pick.m_wpGraphicsNode.Get();
    Flat flat;
    if (pNode->GetType() == kort::GraphicsNodeType::Line)
    {
        const auto* pLine = kort::quick_cast<kort::IGraphicsLine>(pNode);
        VY_CHECK(pLine, warnings.noLine, std::nullopt);
        // The transform changes the line in place, so it is applied to a copy and the picked node
        // stays as it is.
        flat.opLine = kort::CloneOf(*pLine);
        VY_CHECK(flat.opLine, warnings.noLineCopy, std::nullopt);
        flat.opLine->Transform(*pick.m_opTransfrom);
    }
    else
    {
        // Whatever is not a line is taken for a face here, which holds because IsLineOrFace has
        // let the pick through.
        const auto* pFace = kort::quick_cast<kort::IGraphicsBRepFace>(pNode);
        VY_CHECK(pFace, warnings.noFace, std::nullopt);
        flat.opPlane = pFace->CreatePlane();
        VY_CHECK(flat.opPlane, warnings.noPlane, std::nullopt);
        flat.opPlane->Transform(*pick.m_opTransfrom);
    }
    return flat;
}

// Two lines are compared by direction and two faces by normal, but a mixed pair needs the opposite
// test. A line along (1,0,0) and a face with normal (0,1,0) have a dot product of 0, so the line
// runs along the face and the pair passes. With the normal (1,0,0) the product is 1 and the pair
// is refused.
bool AreParallel(const Flat& source, const Flat& target)
{
    constexpr double EPS = kort::Constants::DOUBLE_EPS;
    if (source.opLine && target.opLine)
        return source.opLine->IsParallelTo(*target.opLine);
    if (source.opPlane && target.opPlane)
        return kort::Vector3dUtils::IsParallel(source.opPlane->GetNormal(), target.opPlane->GetNormal(), EPS);
    // A line runs along a face when it is square to the face's normal.
    return kort::Vector3dUtils::IsPerpendicular(source.DirectionOrNormal(), target.DirectionOrNormal(), EPS);
}

/// Tells the user when they are not. Picks that are neither lines nor faces pass.
bool CheckPicksAreParallel(const kort::IGraphicsNodeReference& sourceReference,
                           const kort::IGraphicsNodeReference& targetReference)
{
    const auto opTarget = targetReference.GetGraphicsNodeAndTransform();
    const auto opSource = sourceReference.GetGraphicsNodeAndTransform();
    VY_CHECK(opTarget && opSource, L"pNode为空", false);
    VY_CHECK(opSource->m_wpGraphicsNode, L"pSourceGraphicsNode为空", false);
    VY_CHECK(opTarget->m_wpGraphicsNode, L"pTargetGraphicsNode为空", false);
    // FlatOf dereferences the nodes and the transforms unchecked, so all four have to be verified
    // before it is called.
    VY_CHECK(opSource->m_opTransfrom && opTarget->m_opTransfrom, L"m_opTransfrom为空", false);
    // One pick of another type is enough to let the pair through, as there is then no direction to
    // compare.
    if (!IsLineOrFace(*opSource) || !IsLineOrFace(*opTarget))
        return true;

    const std::optional<Flat> source = FlatOf(*opSource, SOURCE_WARNINGS);
    // The target is worked out only once the source has succeeded, so a failed source does not
    // bring a second warning about the target.
    const std::optional<Flat> target = source ? FlatOf(*opTarget, TARGET_WARNINGS) : std::nullopt;
    if (!source || !target)
        return false;
    if (AreParallel(*source, *target))
        return true;
    ShowBox(L"发生错误", L"门窗位置超出墙的范围！");
    return false;
}

bool IsOpeningMetAlignmentConditions(const kort::IUiView* pCurrentView,
                                     const kort::NodeReferences& pickedNodeReferences)
{
    const kort::IDocument* pDoc = DocumentOf(pCurrentView);
    if (!pDoc)
        return false;
    VY_CHECK(pickedNodeReferences.size() >= 2, L"pickedNodeReferences.size()小于2", false);
    // The same convention as in ActionAlignment: the target was picked first, the source last.
    const kort::IGraphicsNodeReference* pTarget = pickedNodeReferences.front().get();
    const kort::IGraphicsNodeReference* pSource = pickedNodeReferences.back().get();
    VY_CHECK(pTarget, L"pickedNodeReferences[0]为空", false);
    VY_CHECK(pSource, L"pickedNodeReferences[pickedNodeReferences.size() - 1]为空", false);

    const kort::IElement* pSourceElement = pDoc->GetElement(pSource->GetElementId());
    // A source element that cannot be found passes with a warning, whereas the other checks in
    // this method refuse.
    VY_CHECK(pSourceElement, L"pSourceElement为空", true);
    if (!kort::quick_cast<kort::IInstance>(pSourceElement))
        return true;
    // Tested ahead of IsOpening, whose plain yes or no could not tell missing category data from
    // an element that is no opening.
    VY_CHECK(VyCategoryUtils::GetUidTree(pDoc), L"pUidTree为空", false);
    VY_CHECK(pSourceElement->GetBasicInformation(), L"pBasicInformation为空", false);
    return !IsOpening(*pSourceElement) || CheckPicksAreParallel(*pSource, *pTarget);
}

} // namespace

bool VyOpeningAlignmentCondationValidator::Validate(kort::IUiView* pCurrentView,
                                                    const kort::NodeReferences& pickedNodeReferences)
{
    VY_CHECK(pCurrentView, L"pCurrentView 为空", false);
    return IsOpeningMetAlignmentConditions(pCurrentView, pickedNodeReferences);
}

} // namespace vy
