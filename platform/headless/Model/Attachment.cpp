#include "headless/Model/Attachment.h"

#include "headless/Model/Components.h"
#include "headless/Model/Document.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Relations.h"
#include "vy/ElementUtils.h"

using namespace kort;

namespace headless
{
namespace
{

/// The height that the element's attachment would ask for, were it given `data` with its base `rise` higher; empty when
/// it would have none that holds.
std::optional<double> AttachedHeight(const Element& element, const ElementData& data, double rise)
{
    const Top& top = *data.Get<Top>();
    const Element* pPlate = element.Doc().Find(top.plateId);
    const std::optional<Prism> plate = pPlate ? pPlate->Data().Solid() : std::nullopt;
    const double base = data.Anchor().z + rise;
    if (!plate || std::abs(base - top.inheritedAt.value_or(base)) > LENGTH_EPS)
        return std::nullopt;

    // The axis counts and not the faces, since the edge of a slab often runs along the middle of its walls.
    const Area footprint = plate->Footprint();
    const bool isCovered = data.AsCurve() ? footprint.Covers(*data.AsCurve()) : footprint.Covers(data.Anchor());
    const double height = (top.surface == vy::AttachedSurface::Top ? plate->Top() : plate->Bottom()) + top.plateOffset;
    if (!isCovered || !AllowsTop(element, height, rise))
        return std::nullopt;
    return height;
}

std::optional<double> AttachedHeight(const Element& element)
{
    return AttachedHeight(element, element.Data(), 0);
}

/// Where the top of an element whose attachment has ended would stay, were it given `data` with its base `rise` higher;
/// empty when its own height will do. Where that is too low only for an opening, the openings hold the top up; where it
/// would leave no solid, it keeps the height that it has, unless that is too low already. A setter then learns whether
/// that height still leaves a solid above the new base.
std::optional<double> HeldHeight(const Element& element, const ElementData& data, double rise)
{
    const double own = data.Get<Top>()->OwnHeight();
    if (AllowsTop(element, own, rise))
        return std::nullopt;
    const double had = element.Data().Anchor().z + element.Data().SolidHeight();
    return LeavesASolid(element, own, rise) || !AllowsTop(element, had) ? LowestTop(element, rise) : had;
}

/// Whether the element has an attachment, or still the shape of one.
bool IsOrWasAttached(const Top* pTop)
{
    return pTop && (pTop->plateId.IsValid() || pTop->attachedHeight || pTop->inheritedAt);
}

/// Where regeneration would take the top of an element that is given `data` with its base `rise` higher: to the plate
/// while the attachment would hold there, and where it has ended, to where `HeldHeight` keeps it. Empty for its own
/// height.
std::optional<double> RegeneratedHeight(const Element& element, const ElementData& data, double rise)
{
    if (!IsOrWasAttached(data.Get<Top>()))
        return std::nullopt;
    const std::optional<double> attached = AttachedHeight(element, data, rise);
    return attached ? attached : HeldHeight(element, data, rise);
}

AttachmentSettings SettingsOf(const Top& top)
{
    return {top.plateId, top.plateOffset, top.surface};
}

/// A pinned element keeps the attachment that it has: it follows that plate and may leave it, but takes no other
/// plate, surface or offset.
bool IsRefusedByPin(const Element& element)
{
    const Top& top = *element.Data().Get<Top>();
    return element.Data().Has(Trait::Pinned) && top.plateId.IsValid() && top.committedSettings &&
           *top.committedSettings != SettingsOf(top);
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
    void SetAttachTargetId(ElementId plateId) override
    {
        Set(&Top::plateId, plateId);
        this->m_element.Edit([](ElementData& data) { data.Get<Top>()->inheritedAt.reset(); });
    }
    int GetAttachOffset() const override { return GetTop().plateOffset; }
    void SetAttachOffset(int offset) override { Set(&Top::plateOffset, offset); }
    vy::AttachedSurface GetAttachedSurface() const override { return GetTop().surface; }
    void SetAttachedSurface(vy::AttachedSurface surface) override { Set(&Top::surface, surface); }
    bool GetAttachResult() const override
    {
        return !IsRefusedByPin(this->m_element) && AttachedHeight(this->m_element).has_value();
    }

private:
    const Top& GetTop() const { return *this->Data().template Get<Top>(); }

    /// The first change of a transaction keeps the settings that the last commit left.
    template <class T>
    void Set(T Top::*setting, T value)
    {
        this->m_element.Edit([&](ElementData& data) {
            Top& top = *data.Get<Top>();
            if (top.*setting == value)
                return;
            if (!top.committedSettings)
                top.committedSettings = SettingsOf(top);
            top.*setting = value;
        });
    }
};

} // namespace

double RegeneratedTop(const Element& element, const ElementData& changed, double rise)
{
    return RegeneratedHeight(element, changed, rise).value_or(changed.Get<Top>()->OwnHeight());
}

bool FollowAttachment(Element& element)
{
    const Top* pTop = element.Data().Get<Top>();
    if (pTop && element.Doc().IsReadOnly())
        return false;
    if (!IsOrWasAttached(pTop))
        return true;
    if (IsRefusedByPin(element))
        return false;
    const std::optional<double> height = RegeneratedHeight(element, element.Data(), 0);
    return height == pTop->attachedHeight ||
           element.Edit([&](ElementData& data) { data.Get<Top>()->attachedHeight = height; });
}

void SettleAttachment(Element& element)
{
    // What the pin refused is given back.
    if (const Top* pTop = element.Data().Get<Top>(); pTop && pTop->committedSettings)
    {
        const bool isRefused = IsRefusedByPin(element);
        element.Edit([&](ElementData& data) {
            Top& top = *data.Get<Top>();
            if (const AttachmentSettings kept = *std::exchange(top.committedSettings, std::nullopt); isRefused)
            {
                top.plateId = kept.plateId;
                top.plateOffset = kept.plateOffset;
                top.surface = kept.surface;
            }
        });
    }
    if (!IsOrWasAttached(element.Data().Get<Top>()))
        return;
    const std::optional<double> height = AttachedHeight(element);
    element.Edit([&](ElementData& data) {
        Top& top = *data.Get<Top>();
        top.attachedHeight = height;
        top.inheritedAt.reset();
        if (height)
            return;
        top.plateId = ElementId::InvalidID;
        if (const std::optional<double> held = HeldHeight(element, element.Data(), 0))
            top.offset = *held - top.plane.height;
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
