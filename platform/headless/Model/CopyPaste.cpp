/*
 * Decides which elements may be copied, what has to come along, and how a copy is adjusted where
 * it is pasted. The factories at the end hand out components that are views of one element, while
 * the contexts and the reporter carry the state of a copy or paste between the steps. A copy
 * context holds the set of copied ids and a view, and the components consult it for relations,
 * planes and drawing lines. Annotations take a path of their own: their paste strategy first sets
 * the height from the plan, then shifts the copy, and the second step leaves the height alone
 * because it relies on the first.
 */
#include "headless/Foundation/Text.h"
#include "headless/Model/Components.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Position.h"
#include "vy/Categories.h"

#include <algorithm>

using namespace kort;

// What elements have to say about being copied and pasted.
namespace headless
{
namespace
{

// These kinds are handled apart in three places: their dependents are not copied along, they get a
// paste strategy, and their reference plane is not reported for copying.
bool IsAnnotation(const Element& element)
{
    return element.Is(Kind::DrawingLine) || element.Is(Kind::Dimension) || element.Is(Kind::AnnotationText);
}

class CopyContext final : public ICopyContext
{
public:
    /// The ids ascending, each once. Read far more often than made: a sorted array is searched as fast as a tree, and
    /// made in one piece.
    CopyContext(ElementIds ids, ElementId viewId) : m_ids(std::move(ids)), m_viewId(viewId) {}

    // The search is right only while the ids ascend. The constructor does not sort, so whoever
    // makes a context has to.
    bool Contains(ElementId id) const override { return std::ranges::binary_search(m_ids, id); }
    ElementId GetViewId() const override { return m_viewId; }

private:
    ElementIds m_ids;
    ElementId m_viewId;
};

class PasteContext final : public IPasteContext
{
public:
    explicit PasteContext(const Vector3d& vector) : m_vector(vector) {}

    Vector3d GetVector() const override { return m_vector; }

private:
    Vector3d m_vector;
};

class Reporter final : public ICopyStrategyReporter
{
    // Ids are kept in the order of reporting, repeats included.
    void Report(ElementId id) override { m_ids.push_back(id); }
    const ElementIds& GetReportedIds() const override { return m_ids; }

    ElementIds m_ids;
};

/// An annotation of a plan lies at the height of that plan, whichever level it is pasted onto: a drawing line on its
/// drafting plane, anything else on the plan's level.
class AnnotationPasteStrategy final : public Component<IPasteStrategy>
{
public:
    using Component::Component;

    // Sets the height only; the move in the plane follows in `OnPasteAfterRequest`. Outside a plan
    // nothing is done here.
    void OnPasteInRequest(const IPasteContext&) override
    {
        const Element* pPlan = Plan();
        if (pPlan && m_element.Is(Kind::DrawingLine))
        {
            // The shift is the difference between the two heights: with the plan at 3000 and the
            // line's anchor at 200, the line goes up by 2800. A line already at the height of the
            // plan is shifted by 0.
            ShiftBase(m_element, pPlan->Data().base.height - Data().Anchor().z);
        }
        else if (pPlan)
        {
            // Base and offset go together: an offset kept from the old level would leave the
            // annotation above or below the plan's level.
            SetBasePlane(m_element, pPlan->Data().base.id);
            SetBaseOffset(m_element, 0);
        }
    }

    bool OnPasteAfterRequest(const IPasteContext& context) override
    {
        // In a plan the vertical part is dropped, since the height is already set and would
        // otherwise be added twice. A vector of (100, 50, 3000) moves the copy by (100, 50, 0) in
        // a plan and by the whole vector elsewhere.
        const Vector3d vector = context.GetVector();
        return TransformElements(m_element.Doc(), {m_element.Id()},
                                 Translation({vector.x, vector.y, Plan() ? 0 : vector.z}), nullptr);
    }

private:
    const Element* Plan() const
    {
        // The view is that of the element now, which for a cloned drawing line is the one that
        // `OnCloned` gave it. Null when the view is missing, has no view data or is not a plan.
        const Element* pView = m_element.Doc().Find(Data().viewId);
        const ViewData* pSettings = pView ? pView->Data().Get<ViewData>() : nullptr;
        return pSettings && pSettings->type == ModelViewType::Plan ? pView : nullptr;
    }
};

class CopyPaste final : public Component<ICopyPasteComponent>
{
public:
    using Component::Component;

    bool CanBeCopied(std::wstring* pReason) const override
    {
        // Tested first so that a part gets the reason that names its owner, even where it would
        // count as content by itself.
        if (Data().ownerId.IsValid())
            return Refuse(pReason, L"该图元只能随其所属对象一起复制");
        return IsContent() || Refuse(pReason, L"该图元不能复制");
    }

    bool CanBeCopiedIn(const ICopyContext& context) const override
    {
        // A relation makes sense only with both its ends: one between 3 and 7 is copied with {3,
        // 7, 9} but not with {3, 9}. Unlike `CanBeCopied`, this does not refuse an owned element,
        // which may come along with its owner.
        const Relation* pRelation = Data().Get<Relation>();
        return pRelation ? context.Contains(pRelation->first) && context.Contains(pRelation->second) : IsContent();
    }

    bool AreDependentsCopiedAlong() const override { return !IsAnnotation(m_element); }

    void OnCloned(const ICopyContext& context) override
    {
        // A drawing line belongs to the view that it is pasted into; the other elements keep the
        // view of their source.
        if (m_element.Is(Kind::DrawingLine))
            m_element.Edit([&](ElementData& data) { data.viewId = context.GetViewId(); });
    }

    OwnerPtr<IPasteStrategy> CreatePasteStrategy() override
    {
        return IsAnnotation(m_element) ? MakeOwner<AnnotationPasteStrategy>(m_element) : nullptr;
    }

private:
    /// As against what a document is set up with: levels, types, families, grips, section boxes.
    bool IsContent() const
    {
        // A view is let in by its kind, whether or not it is movable, and a section box is kept
        // out although it may be.
        return (IsMovable(m_element) && !m_element.Is(Kind::SectionBox)) || m_element.Is(Kind::View);
    }
};

class CopyStrategy final : public Component<IElementCopyStrategyComponent>
{
public:
    using Component::Component;

    void ReportElementsToCopy(const ICopyContext& context, ICopyStrategyReporter& reporter) const override
    {
        // An annotation is put on a plane of the target instead.
        const Element* pPlane = m_element.Doc().Find(Data().base.id);
        // Only a reference plane is reported, not a level or another base, and only when it is not
        // among the copied elements already.
        if (pPlane && pPlane->Is(Kind::ReferencePlane) && !IsAnnotation(m_element) && !context.Contains(pPlane->Id()))
            reporter.Report(pPlane->Id());
    }
};

/// Keeps an element standing on the ground.
class OnTopography final : public Component<IElementExtensionComponent>, IElementExtension
{
public:
    using Component::Component;

    IElementExtension* FindExtension(const std::wstring& name) override
    {
        return name == L"OnTopography" ? this : nullptr;
    }

private:
    void OnPasted(const ICopyContext&) override
    {
        // The first ground, in order of creation, whose footprint covers the anchor decides; later
        // ones are not looked at. Where none does, the element stays as it was pasted.
        for (const Element* pGround : m_element.Doc().OfCategory(vy::TarvikCategoryUniIdentities::VY_TOPOGRAPHY))
        {
            const std::optional<Prism> ground = pGround->Data().Solid();
            if (ground && ground->Footprint().Covers(Data().Anchor()))
            {
                // Moves the anchor vertically onto the top of the ground: with the top at 1200 and
                // the anchor at 200, up by 1000.
                TransformElements(m_element.Doc(), {m_element.Id()},
                                  Translation({0, 0, ground->Top() - Data().Anchor().z}), nullptr);
                return;
            }
        }
    }
};

} // namespace

OwnerPtr<ICopyPasteComponent> MakeCopyPaste(Element& element)
{
    // A transient element gets no component at all, rather than one that refuses.
    return element.IsTransient() ? nullptr : MakeOwner<CopyPaste>(element);
}

OwnerPtr<IElementCopyStrategyComponent> MakeCopyStrategy(Element& element)
{
    return element.IsTransient() ? nullptr : MakeOwner<CopyStrategy>(element);
}

OwnerPtr<IElementExtensionComponent> MakeExtensions(Element& element)
{
    return element.Data().Has(Trait::OnTopography) ? MakeOwner<OnTopography>(element) : nullptr;
}

} // namespace headless

namespace kort
{

OwnerPtr<ICopyContext> ICopyContext::Create(const ElementIdSet& ids, ElementId viewId)
{
    // The ids are taken in the order of the set, which has to be ascending for `Contains`.
    return MakeOwner<headless::CopyContext>(ElementIds(ids.begin(), ids.end()), viewId);
}

OwnerPtr<ICopyContext> ICopyContext::Create(const ElementIds& ids, ElementId viewId)
{
    // The caller's list may be in any order and hold repeats: {7, 3, 7} is sorted to {3, 7, 7} and
    // cut to {3, 7}. Sorting has to come first, since `unique` drops only neighbours that are
    // equal.
    ElementIds ascending = ids;
    if (!std::ranges::is_sorted(ascending))
        std::ranges::sort(ascending);
    ascending.erase(std::unique(ascending.begin(), ascending.end()), ascending.end());
    return MakeOwner<headless::CopyContext>(std::move(ascending), viewId);
}

OwnerPtr<IPasteContext> IPasteContext::Create(const ICopyContext&, const IDocument*, const Vector3d& fromPoint,
                                              const Vector3d& toPoint, const ElementIdHashMap&)
{
    // Only the two points count: the vector leads from the first to the second. The other
    // arguments are not used.
    return MakeOwner<headless::PasteContext>(toPoint - fromPoint);
}

OwnerPtr<ICopyStrategyReporter> ICopyStrategyReporter::Create()
{
    return MakeOwner<headless::Reporter>();
}

} // namespace kort
