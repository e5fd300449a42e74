#include "vy/ElementKinds.h"
#include "headless/Geometry/CurveObjects.h"
#include "headless/Model/Families.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Position.h"
#include "headless/Model/Relations.h"
#include "headless/Model/Shapes.h"
#include "kort/GraphicsStyle.h"
#include "vy/Levels.h"
#include "vy/Preview.h"

using namespace kort;

// The class of each kind of element. They only translate: all state is in the element's data.
namespace headless
{
namespace
{

template <class Interface>
class Plain : public Element, public Interface
{
public:
    using Element::Element;

protected:
    void Set(ElementId ElementData::*field, ElementId id)
    {
        Edit([&](ElementData& data) { data.*field = id; });
    }
};

template <class Interface>
class Draggable : public Plain<Interface>, public vy::IVyPreviewElementComponent
{
public:
    using Plain<Interface>::Plain;

    OwnerPtr<IGraphicsElementShape> CreateGripPreview(IDocument*, const IModelView*, ElementId, const Vector3d& start,
                                                      const Vector3d& current) const override
    {
        return this->Is(Kind::Grip) ? BuildDragShape(*this, current - start) : nullptr;
    }

    OwnerPtr<IGraphicsElementShape> CreateMovePreview(IDocument*, const IModelView*, ElementId, const Vector3d&,
                                                      const Vector3d&) const override
    {
        return BuildShape(*this);
    }
};

struct Instance final : Draggable<IInstance>
{
    using Draggable::Draggable;

    IFamily* GetFamily() const override
    {
        const auto* pType = quick_cast<IInstanceType>(Doc().GetElement(Data().typeId));
        return pType ? pType->GetFamily() : nullptr;
    }

    void SetHostElementId(ElementId id) override { Set(&ElementData::hostId, id); }
};

struct Grip final : Draggable<IElementShapeHandle>
{
    using Draggable::Draggable;

    ElementId GetMasterElementId() const override { return Data().ownerId; }
    int GetGripIndex() const override { return Data().Get<GripIndex>()->value; }
};

/// A generic element that is its own external object.
template <class External>
struct Generic : Plain<IGenericElement>, External
{
    using Plain::Plain;

    IExternalObject* GetExternalObject() const override { return const_cast<Generic*>(this); }
};

/// A model line keeps its external object apart: that object's few bases make a cast of it, asked of every element
/// that an edit goes through, cheap where a cast of the whole element would walk all of its interfaces.
struct ModelLine final : Plain<IGenericElement>
{
    using Plain::Plain;

    IExternalObject* GetExternalObject() const override { return &m_line; }

private:
    struct Line final : IModelLine
    {
        explicit Line(ModelLine& owner) : m_owner(owner) {}

        IElement* GetOwnerElement() const override { return &m_owner; }
        bool SetCurve(OwnerPtr<ICurve3d> opCurve) override
        {
            return opCurve && ChangeCurves({{&m_owner, ToValue(*opCurve)}}, nullptr);
        }

        ModelLine& m_owner;
    };

    mutable Line m_line{*this};
};

struct Level final : Generic<vy::ILevel>
{
    using Generic::Generic;

    ElementId GetLevelId() const override { return Id(); }
    double GetElevation() const override { return Data().base.height; }
    OwnerPtr<IPlane> GetPlane() const override { return ToObject(Coordinate3d({0, 0, GetElevation()})); }
};

struct StripMother final : Generic<vy::IVyPostPouredStripMother>
{
    using Generic::Generic;

    IInstance* GetChildInstance() const override { return quick_cast<IInstance>(&BodyOf(Self())); }
    ElementId GetAssociatedElementId() const override { return BodyOf(Self()).Data().base.id; }
};

struct Assembly final : Generic<vy::VyAssemblyElement>
{
    using Generic::Generic;

    ElementIds GetAssemblyItemElementIdArray() const override
    {
        ElementIds ids;
        for (const Element* pItem : PartsOf(*this))
            ids.push_back(pItem->Id());
        return ids;
    }
};

struct SurfaceDivision final : Generic<vy::ISurfaceDivisionSystem>
{
    using Generic::Generic;

    void SetReferenceLevelId(ElementId levelId) override { SetBasePlane(*this, levelId); }
    void SetStoreyLevelId(ElementId levelId) override { Set(&ElementData::storeyId, levelId); }
    void SetOffset(double offset) override { SetBaseOffset(*this, offset); }
};

template <class Base>
struct Annotation final : Base
{
    using Base::Base;

    void SetViewId(ElementId viewId) override { this->Set(&ElementData::viewId, viewId); }
};

struct CutComponent final : Generic<vy::IVyElementCutComponent>
{
    using Generic::Generic;

    bool CanTakePartInCut() const override { return !Data().Has(Trait::RefusesCuts); }
};

struct ReferencePlane final : Plain<IReferencePlane>
{
    using Plain::Plain;

    OwnerPtr<IPlane> GetPlane() const override { return ToObject(PlaneWithNormal(Data().Anchor(), Data().normal)); }
    ReferencePlaneKind GetPlaneKind() const override
    {
        return Data().Has(Trait::Drafting) ? ReferencePlaneKind::Drafting : ReferencePlaneKind::Drawn;
    }
    bool IsActive() const override { return Data().Has(Trait::Active); }
    OwnerPtr<IGraphicsNodeReference> GetSourceReference() const override
    {
        return IGraphicsNodeReference::CreateGraphicsElementShapeReference(Data().sourceId);
    }
};

struct SectionBox final : Plain<ISectionBox>
{
    using Plain::Plain;

    ElementId GetModelViewId() const override { return Data().viewId; }
};

struct Join final : Plain<IElementJoin>
{
    using Plain::Plain;

    ElementId GetAttachingElementId() const override { return Data().Get<Relation>()->first; }
    JoinPosition GetAttachingPosition() const override { return Data().Get<Relation>()->firstPosition; }
    ElementId GetAttachedElementId() const override { return Data().Get<Relation>()->second; }
    JoinPosition GetAttachedPosition() const override { return Data().Get<Relation>()->secondPosition; }
};

struct Opening final : Plain<IElementOpening>
{
    using Plain::Plain;

    ElementId GetOpeningInstanceId() const override { return Data().Get<Relation>()->first; }
    ElementId GetOpenedInstanceId() const override { return Data().Get<Relation>()->second; }
};

struct ModelView final : Plain<IModelView>
{
    using Plain::Plain;

    ModelViewType GetViewType() const override { return Data().Get<ViewData>()->type; }
    Vector3d GetViewDirection() const override { return Data().Get<ViewData>()->direction; }
    const ElementIdSet& GetHiddenElementIds() const override { return Data().Get<ViewData>()->hiddenIds; }

    OwnerPtr<IPlane> GetWorkPlane() const override
    {
        const Vector3d normal = GetViewType() == ModelViewType::Elevation ? -GetViewDirection() : Vector3d::UnitZ;
        return ToObject(PlaneWithNormal({0, 0, Data().base.height}, normal));
    }

    bool IsElementVisible(const IElement& element, bool countHiddenAsVisible) const override
    {
        return ShowsIn(*From(&element), *this) &&
               (countHiddenAsVisible || !GetHiddenElementIds().contains(element.GetId()));
    }

    OwnerPtr<IGraphicsNode> CreateElementGraphics(ElementId id) const override
    {
        const Element* pElement = Doc().Find(id);
        return pElement && IsElementVisible(*pElement, false) ? pElement->CopyOfShape() : nullptr;
    }
};

class PureGraphics final : public Plain<IPureGraphicsElement>, IGraphicsElementShapeBehavior
{
public:
    using Plain::Plain;

    const IGraphicsElementShape* Shape() const override { return m_opGivenShape.get(); }
    OwnerPtr<IGraphicsNode> CopyOfShape() const override { return m_opGivenShape ? m_opGivenShape->Clone() : nullptr; }
    IGraphicsElementShapeBehavior* GetGraphicsElementShapeBehavior() override { return this; }

private:
    const IGraphicsElementShape* GetShape() const override { return Shape(); }

    void SetShape(OwnerPtr<IGraphicsElementShape> opShape) override
    {
        m_opGivenShape = std::move(opShape);
        if (m_opGivenShape)
            m_opGivenShape->SetElementTransient(IsTransient());
    }

    OwnerPtr<IGraphicsElementShape> m_opGivenShape;
};

class GraphicsStyle final : public Plain<IGraphicsStyle>
{
public:
    using Plain::Plain;

    const IGraphicsStyleData& GetStyleData() const override { return m_style; }
    void SetStyleData(const IGraphicsStyleData& data) override { m_style = data; }

private:
    IGraphicsStyleData m_style;
};

template <class Interface>
Interface* AddTransient(IDocument* pDoc, Kind kind)
{
    return pDoc ? quick_cast<Interface>(Document::From(pDoc)->Add({.kind = kind})) : nullptr;
}

} // namespace

OwnerPtr<Element> MakeElement(Document& document, ElementId id, ElementData&& data)
{
    const auto make = [&]<class Class>(std::type_identity<Class>) -> OwnerPtr<Element> {
        return MakeOwner<Class>(document, id, std::move(data));
    };
    using std::type_identity;
    // clang-format off
    switch (data.kind)
    {
    case Kind::Instance:        return make(type_identity<Instance>());
    case Kind::Generic:         return make(type_identity<Generic<IExternalObject>>());
    case Kind::ModelLine:       return make(type_identity<ModelLine>());
    case Kind::Level:           return make(type_identity<Level>());
    case Kind::Grid:            return make(type_identity<Generic<vy::IGridNew>>());
    case Kind::StripMother:     return make(type_identity<StripMother>());
    case Kind::Assembly:        return make(type_identity<Assembly>());
    case Kind::SurfaceDivision: return make(type_identity<SurfaceDivision>());
    case Kind::Dimension:       return make(type_identity<Annotation<Generic<IDimension>>>());
    case Kind::Viewport:        return make(type_identity<Generic<IDrawingViewport>>());
    case Kind::CutComponent:    return make(type_identity<CutComponent>());
    case Kind::ReferencePlane:  return make(type_identity<ReferencePlane>());
    case Kind::DrawingLine:     return make(type_identity<Plain<IDrawingLine>>());
    case Kind::AnnotationText:  return make(type_identity<Annotation<Plain<IAnnotationText>>>());
    case Kind::ImportedCad:     return make(type_identity<Plain<IImportCADElement>>());
    case Kind::Link:            return make(type_identity<Plain<ILinkDocumentElement>>());
    case Kind::LinkProxy:       return make(type_identity<Plain<ILinkElementProxy>>());
    case Kind::SectionBox:      return make(type_identity<SectionBox>());
    case Kind::Grip:            return make(type_identity<Grip>());
    case Kind::Join:            return make(type_identity<Join>());
    case Kind::Opening:         return make(type_identity<Opening>());
    case Kind::Cut:             return make(type_identity<Plain<IElementCut>>());
    case Kind::View:            return make(type_identity<ModelView>());
    case Kind::PureGraphics:    return make(type_identity<PureGraphics>());
    case Kind::GraphicsStyle:   return make(type_identity<GraphicsStyle>());
    default:                    return MakeDefinition(document, id, std::move(data));
    }
    // clang-format on
}

} // namespace headless

namespace kort
{

using headless::Kind;

std::vector<IReferencePlane*> IReferencePlane::GetAllReferencePlanes(const IDocument* pDoc)
{
    return headless::AllOfKind<IReferencePlane>(pDoc, Kind::ReferencePlane);
}

IPureGraphicsElement* IPureGraphicsElement::Create(IDocument* pDoc, CreationOption)
{
    return headless::AddTransient<IPureGraphicsElement>(pDoc, Kind::PureGraphics);
}

IPureGraphicsElement* IPureGraphicsElement::Create(IDocument* pDoc, OwnerPtr<IGraphicsElementShape> opShape,
                                                   CreationOption option)
{
    IPureGraphicsElement* pElement = Create(pDoc, option);
    if (pElement)
        pElement->GetGraphicsElementShapeBehavior()->SetShape(std::move(opShape));
    return pElement;
}

IGraphicsStyle* IGraphicsStyle::Create(IDocument* pDoc, CreationOption)
{
    return headless::AddTransient<IGraphicsStyle>(pDoc, Kind::GraphicsStyle);
}

std::vector<IGraphicsStyle*> IGraphicsStyle::GetAllGraphicsStyles(const IDocument* pDoc)
{
    return headless::AllOfKind<IGraphicsStyle>(pDoc, Kind::GraphicsStyle);
}

} // namespace kort
