/*
 * Turns element data into graphics and decides which view shows them. BuildShape draws an element
 * and its parts into a fresh shape, ShowsIn tests the element's extent against the view, and the
 * view-specific component combines the two. A separate path previews the drag of a grip without
 * changing the element, and a nesting counter tells whether a preview is under way.
 */
#include "headless/Model/Shapes.h"

#include "headless/Graphics/Face.h"
#include "headless/Model/Components.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Relations.h"
#include "vy/GraphicsNodeIdSetter.h"
#include "vy/Preview.h"

using namespace kort;

namespace headless
{
namespace
{

// The curve is drawn in addition to whatever follows, so a wall gets both its axis and its solid.
// Of the rest only the first that applies is drawn: solid, outline, label, then parts.
void Draw(const Element& element, IGraphicsNodeGroup& group)
{
    const ElementData& data = element.Data();
    if (element.Is(Kind::Grip))
    {
        // A grip stores just an index into its owner's points, so it follows the owner when that
        // moves. An index beyond the points draws nothing, and the grip then has no shape.
        const std::vector<Vector3d> points = element.Doc().Find(data.ownerId)->Data().Points();
        if (const int index = data.Get<GripIndex>()->value; index >= 0 && index < std::ssize(points))
            group.AddChild(IGraphicsPoint::Create(points[index], PointStyle::Cross));
        return;
    }
    if (const Curve* pCurve = data.AsCurve())
        group.AddChild(MakeCurveNode(*pCurve));

    if (const std::optional<Prism> solid = data.Solid())
        AddPrism(group, *solid);
    else if (const Outline* pOutline = data.AsOutline())
        for (const Curve& side : *pOutline)
            group.AddChild(MakeCurveNode(side));
    else if (data.AsPlacement())
        group.AddChild(MakeLabel(data.Anchor(), data.name));
    else if (element.Is(Kind::Assembly) || element.Is(Kind::StripMother))
        for (const Element* pPart : PartsOf(element))
            Draw(*pPart, group);
}

/// As high as the element's graphics, for which those of a building element need not be built. Empty when it has none.
Box3d ExtentOf(const Element& element)
{
    // These are measured by their built shape, and have an empty extent when there is none.
    if (element.Is(Kind::Grip) || element.IsTransient())
        return element.Shape() ? element.Shape()->GetBox() : Box3d();
    Box3d extent = element.Data().Extent();
    if (element.Is(Kind::Assembly) || element.Is(Kind::StripMother))
        for (const Element* pPart : PartsOf(element))
            extent.MergeBox(ExtentOf(*pPart));
    return extent;
}

class ViewSpecificShape final : public Component<IViewSpecificShapeComponent>
{
public:
    using Component::Component;

    OwnerPtr<IGraphicsElementShape> CreateShape(const IModelView* pView) const override
    {
        if (!pView)
            return nullptr;
        // What a view has to show of itself is its section box.
        const Element* pShown = m_element.Is(Kind::View) ? nullptr : &m_element;
        // Matches a section box by the view it belongs to. A view without one keeps null and shows
        // nothing.
        for (const Element* pBox : m_element.Doc().OfKind(Kind::SectionBox))
            if (pBox->Data().viewId == m_element.Id())
                pShown = pBox;
        return pShown && ShowsIn(*pShown, *Element::From(pView)) ? BuildShape(*pShown) : nullptr;
    }
};

class OpeningGraphics final : public Component<IOpeningGraphicsComponent>
{
public:
    using Component::Component;

    // The node still belongs to the element's shape and is only lent. An opening without a host
    // cuts nothing and gives null.
    const IGraphicsNode* GetOpeningGraphics() const override
    {
        return Data().hostId.IsValid() ? m_element.Shape() : nullptr;
    }
};

class GripPreview final : public vy::IVyPreviewElementBehavior, public vy::IVyPreviewElementBehaviorManager
{
    OwnerPtr<IGraphicsElementShape> CreatePreviewShape(const IModelView*, const IElement& element, const Vector3d&,
                                                       const Vector3d& displacement) const override
    {
        return BuildDragShape(*Element::From(&element), displacement);
    }

    const IVyPreviewElementBehavior* GetBehavior(const IElement& element) const override
    {
        return Element::From(&element)->Is(Kind::Grip) ? this : nullptr;
    }
};

// A count and not a flag, because scopes can nest: with two of them it runs 1, 2, 1, 0, and
// previewing lasts until the outer one ends.
int& PreviewDepth()
{
    static int s_depth = 0;
    return s_depth;
}

} // namespace

OwnerPtr<IViewSpecificShapeComponent> MakeViewSpecificShape(Element& element)
{
    return element.Is(Kind::View) || quick_cast<IGenericElement>(&element) || element.Data().viewId.IsValid()
               ? MakeOwner<ViewSpecificShape>(element)
               : nullptr;
}

OwnerPtr<IOpeningGraphicsComponent> MakeOpeningGraphics(Element& element)
{
    return element.GetGeometryRelationshipComponent() ? MakeOwner<OpeningGraphics>(element) : nullptr;
}

OwnerPtr<IGraphicsElementShape> BuildShape(const Element& element)
{
    auto opShape = IGraphicsElementShape::Create(RenderLayer::Model);
    {
        // The inner block ends the setter's life before the box is computed and the shape handed
        // out.
        const vy::VyIGraphicsNodeIdSetter numbering(*opShape);
        Draw(element, *opShape);
    }
    // Has to follow the drawing, since the box is taken from the nodes added there.
    opShape->SetBox(GraphicsNodeUtils::CalculateGraphicsNodeBoundingBox(&element.Doc(), *opShape));
    // The move is needed: a local named inside a conditional expression is not moved implicitly.
    return opShape->GetChildCount() > 0 ? std::move(opShape) : nullptr;
}

bool ShowsIn(const Element& element, const Element& view)
{
    const Box3d extent = ExtentOf(element);
    if (extent.IsEmpty() || &element.Doc() != &view.Doc())
        return false;
    // An element made for one view shows there and nowhere else, whatever its height.
    if (element.Data().viewId.IsValid())
        return element.Data().viewId == view.Id();
    const ViewData& settings = *view.Data().Get<ViewData>();
    if (settings.type != ModelViewType::Plan)
        return true;

    // The walls of the storey below end at this level and do not show; the slab that hangs from it does.
    const PlaneTie& level = view.Data().base;
    const double bottom = extent.GetMin().z - level.height;
    const double top = extent.GetMax().z - level.height;
    // Take a level at 3000 and a range of 1200. A wall from 0 to 3000 has bottom -3000 and top 0
    // and is hidden; one from 3000 to 6000 has bottom 0 and shows. A slab from 2800 to 3000 would
    // fail like the first wall, but shows because it is tied to this level. Something flat at 3000
    // passes by its bottom, and what starts at 4500 lies above the range.
    return element.Data().base.id == level.id ||
           (bottom < settings.range - LENGTH_EPS && (top > LENGTH_EPS || bottom >= -LENGTH_EPS));
}

OwnerPtr<IGraphicsElementShape> BuildDragShape(const Element& grip, const Vector3d& displacement)
{
    const std::optional<Curve> curve = CurveAfterDrag(grip, displacement);
    if (!curve)
        return nullptr;
    auto opShape = IGraphicsElementShape::Create(RenderLayer::Drag);
    opShape->AddChild(MakeCurveNode(curve));
    return opShape;
}

} // namespace headless

namespace vy
{

IVyPreviewElementBehaviorManager* IVyPreviewElementBehaviorManager::Get()
{
    // Allocated once and deliberately not destroyed, so the pointer stays valid even while other
    // statics are torn down at exit.
    static auto& s_manager = *new headless::GripPreview;
    return &s_manager;
}

bool CreateElementPreviewScope::IsPreviewing()
{
    return headless::PreviewDepth() > 0;
}

CreateElementPreviewScope::CreateElementPreviewScope()
{
    ++headless::PreviewDepth();
}

CreateElementPreviewScope::~CreateElementPreviewScope()
{
    --headless::PreviewDepth();
}

} // namespace vy
