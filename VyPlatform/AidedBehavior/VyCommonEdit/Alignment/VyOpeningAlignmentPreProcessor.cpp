/*
 * Brings the target line to the height of the source line before a door is aligned in a plan view.
 * Process keeps a clone of the picked target, then PreProcessBeforeAlignment builds an adjusted
 * copy of the line and points the target reference at it. In other views, for other categories, or
 * when the picks are not both lines, the target stays as picked. The adjusted line is owned by the
 * processor and lasts until the next Process that passes its checks, or until ClearCache.
 */
#include "Alignment/VyOpeningAlignmentPreProcessor.h"

#include "Alignment/PreProcessing.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "kort/UiView.h"
#include "vy/Levels.h"

namespace vy
{
namespace
{

bool AreLevel(const kort::Vector3d& a, const kort::Vector3d& b)
{
    return kort::MathUtils::IsEqual(a.z, b.z, kort::Constants::DOUBLE_EPS);
}

kort::Vector3d AtHeightOf(const kort::Vector3d& point, const kort::Vector3d& other)
{
    // Keeps the plan position and takes only the height: (3,4,0) with (1,2,5) gives (3,4,5).
    return {point.x, point.y, other.z};
}

bool IsDoorInPlan(const kort::IUiView& view, const kort::IGraphicsNodeReference& source)
{
    const kort::IModelView* pModelView = view.GetModelView();
    VY_CHECK(pModelView, L"pModelView为空", false);
    if (LumoModelViewUtil::GetModelViewType(pModelView) != LumoModelViewUtil::PLAN_VIEW_TYPE)
        return false;
    const kort::IDocument* pDoc = pModelView->GetDocument();
    VY_CHECK(pDoc, L"pDoc为空", false);
    const kort::IElement* pSourceElement = pDoc->GetElement(source.GetElementId());
    VY_CHECK(pSourceElement, L"pSourceElement为空", false);
    VY_CHECK(pSourceElement->GetBasicInformation(), L"pIElementBasicInformation为空", false);
    // Only doors qualify here, unlike in IsOpening, which also accepts windows and wall holes.
    return CategoryOf(*pSourceElement) == BuiltIn::BICU_NEW_DOOR;
}

/// The target line at the height of the source line. Empty when it is there already, or cannot be brought there.
kort::OwnerPtr<kort::IGraphicsLine> CopyToHeightOf(const kort::IGraphicsLine& target, const kort::IGraphicsLine& source)
{
    const kort::Vector3d start = source.GetStartPoint();
    const kort::Vector3d end = source.GetEndPoint();
    // A source line whose ends differ in height offers no single height to bring the target to.
    VY_CHECK(AreLevel(start, end), L"平面视图拾取到Opening上的线，Z轴方向的高度不一致", nullptr);
    // With the source at 0 and the target at 3, a copy at 0 is made. With both at 0 the result is
    // empty, and the caller leaves the target alone.
    if (AreLevel(target.GetStartPoint(), start) && AreLevel(target.GetEndPoint(), end))
        return nullptr;

    kort::OwnerPtr<kort::IGraphicsLine> opLine = kort::CloneOf(target);
    VY_CHECK(opLine, L"opIGraphicsLine为空", nullptr);
    // An upright line would shrink to a point.
    if (!opLine->SetEndPoints(AtHeightOf(target.GetStartPoint(), start), AtHeightOf(target.GetEndPoint(), end)))
        return nullptr;
    return opLine;
}

void PreProcessBeforeAlignment(const kort::IUiView& view, kort::IGraphicsNodeReference& target,
                               const kort::IGraphicsNodeReference& source,
                               kort::OwnerPtr<kort::IGraphicsLine>& opAdjustedLine)
{
    if (!IsDoorInPlan(view, source))
        return;
    const auto opTarget = target.GetGraphicsNodeAndTransform();
    const auto opSource = source.GetGraphicsNodeAndTransform();
    VY_CHECK(opTarget && opTarget->m_opTransfrom, L"opTargetNodeAndTransform为空");
    VY_CHECK(opSource, L"opSourceTransNodeAndTransform为空");
    VY_CHECK(opTarget->m_wpGraphicsNode, L"pTargetGraphicsNode为空");
    VY_CHECK(opSource->m_wpGraphicsNode, L"pSourceGraphicsNode为空");
    const auto* pTargetLine = kort::quick_cast<kort::IGraphicsLine>(opTarget->m_wpGraphicsNode.Get());
    const auto* pSourceLine = kort::quick_cast<kort::IGraphicsLine>(opSource->m_wpGraphicsNode.Get());
    // Faces and other nodes end here without a warning, since only a pair of lines can be matched
    // in height.
    if (!pTargetLine || !pSourceLine)
        return;

    // Goes straight into the processor's own member. A local owner would destroy the line on
    // return, while the target still refers to it. The pick point is moved to the same height, so
    // that it stays with the line.
    opAdjustedLine = CopyToHeightOf(*pTargetLine, *pSourceLine);
    if (opAdjustedLine)
        target.ReferTo(opAdjustedLine.get(), AtHeightOf(target.GetPickPoint(), pSourceLine->GetStartPoint()),
                       *opTarget->m_opTransfrom);
}

} // namespace

void VyOpeningAlignmentPreProcessor::Process(kort::IUiView* pCurrentView, kort::IGraphicsNodeReference*& pSource,
                                             kort::IGraphicsNodeReference*& pTarget)
{
    if (!CanPreProcess(pCurrentView, pSource, pTarget))
        return;
    ClearCache();
    // Has to be cloned before the next step, which may make pTarget refer to the adjusted line.
    m_opGraphicsNodeReference = pTarget->Clone();
    VY_CHECK(m_opGraphicsNodeReference, L"m_opGraphicsNodeReference为空");
    PreProcessBeforeAlignment(*pCurrentView, *pTarget, *pSource, m_opGraphicsLine);
}

void VyOpeningAlignmentPreProcessor::ClearCache()
{
    m_opGraphicsLine.reset();
    m_opGraphicsNodeReference.reset();
}

} // namespace vy
