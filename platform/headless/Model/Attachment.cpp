#include "headless/Model/Attachment.h"

#include "headless/Model/Components.h"
#include "headless/Model/Document.h"
#include "vy/ElementUtils.h"

using namespace kort;

namespace headless
{
namespace
{

/// The height that the element's attachment asks for; empty when it has none that holds.
std::optional<double> AttachedHeight(const Element& element)
{
    const ElementData& data = element.Data();
    const Top& top = *data.Get<Top>();
    const Element* pPlate = element.Doc().Find(top.plateId);
    const std::optional<Prism> plate = pPlate ? pPlate->Data().Solid() : std::nullopt;
    if (!plate)
        return std::nullopt;

    // The axis counts and not the faces, since the edge of a slab often runs along the middle of its walls.
    const Polygon footprint = plate->Footprint();
    const bool isCovered = data.AsCurve() ? footprint.Covers(*data.AsCurve()) : footprint.Covers(data.Anchor());
    const double height = (top.surface == vy::AttachedSurface::Top ? plate->Top() : plate->Bottom()) + top.plateOffset;
    if (!isCovered || height - data.Anchor().z <= LENGTH_EPS)
        return std::nullopt;
    return height;
}

template <class Interface>
class Attachment final : public Component<Interface>
{
public:
    static OwnerPtr<Interface> Of(const IInstance* pInstance, bool isOfThisKind)
    {
        Element* pElement = Element::From(pInstance);
        return isOfThisKind && pElement->Data().Get<Top>() ? MakeOwner<Attachment>(*pElement) : nullptr;
    }

    using Component<Interface>::Component;

    ElementId GetAttachTargetId() const override { return GetTop().plateId; }
    void SetAttachTargetId(ElementId plateId) override { Set(&Top::plateId, plateId); }
    int GetAttachOffset() const override { return GetTop().plateOffset; }
    void SetAttachOffset(int offset) override { Set(&Top::plateOffset, offset); }
    vy::AttachedSurface GetAttachedSurface() const override { return GetTop().surface; }
    void SetAttachedSurface(vy::AttachedSurface surface) override { Set(&Top::surface, surface); }
    bool GetAttachResult() const override { return AttachedHeight(this->m_element).has_value(); }

private:
    const Top& GetTop() const { return *this->Data().template Get<Top>(); }

    template <class T>
    void Set(T Top::*field, T value)
    {
        this->m_element.Edit([&](ElementData& data) { data.Get<Top>()->*field = value; });
    }
};

} // namespace

bool FollowAttachment(Element& element)
{
    const Top* pTop = element.Data().Get<Top>();
    if (!pTop)
        return true;
    if (element.Doc().IsReadOnly())
        return false;
    const std::optional<double> height = AttachedHeight(element);
    if (height == pTop->attachedHeight || (!height && pTop->plateId.IsValid()))
        return true;
    if (height && element.Data().Has(Trait::Pinned))
        return false;
    return element.Edit([&](ElementData& data) { data.Get<Top>()->attachedHeight = height; });
}

void SettleAttachment(Element& element)
{
    if (!element.Data().Get<Top>())
        return;
    const std::optional<double> height = AttachedHeight(element);
    element.Edit([&](ElementData& data) {
        Top& top = *data.Get<Top>();
        top.attachedHeight = height;
        if (!height)
            top.plateId = ElementId::InvalidID;
    });
}

} // namespace headless

namespace vy
{

using headless::Attachment;

OwnerPtr<IStructureBasicWall> IStructureBasicWall::Get(const IInstance* pInstance)
{
    return Attachment<IStructureBasicWall>::Of(pInstance, LumoWallUtils::IsBasicWallJudgeByExternalData(pInstance));
}

OwnerPtr<IStructureVariableSectionWall> IStructureVariableSectionWall::Get(const IInstance* pInstance)
{
    return Attachment<IStructureVariableSectionWall>::Of(
        pInstance, LumoWallUtils::IsVariableSectionWallJudgeByExternalData(pInstance));
}

OwnerPtr<IStructureVerticalColumn> IStructureVerticalColumn::Get(const IInstance* pInstance)
{
    return Attachment<IStructureVerticalColumn>::Of(pInstance, LumoColumnUtils::IsColumn(pInstance) &&
                                                                   !LumoColumnUtils::IsSlantedColumn(pInstance));
}

} // namespace vy
