#pragma once

#include "headless/Model/Element.h"
#include "kort/CopyPaste.h"
#include "kort/ElementPosition.h"
#include "kort/Parameters.h"

// A component has no state but its element: it is a view of the element's data through one interface. Each factory
// answers empty for an element that has no such component.
namespace headless
{

template <class Interface>
class Component : public Interface
{
public:
    explicit Component(Element& element) : m_element(element) {}

protected:
    const ElementData& Data() const { return m_element.Data(); }

    Element& m_element;
};

kort::OwnerPtr<kort::IElementParameters> MakeParameters(Element& element);
kort::OwnerPtr<kort::IElementPosition> MakePosition(Element& element);
/// Whether an element with this state has no position, whatever else the document holds. A strip mother is placed by
/// its first part, which may come and go.
inline bool IsPlaceless(const ElementData& data)
{
    return data.kind != Kind::StripMother && !data.HasLocation();
}
kort::OwnerPtr<kort::IElementTransformationComponent> MakeTransformation(Element& element);
kort::OwnerPtr<kort::IViewSpecificShapeComponent> MakeViewSpecificShape(Element& element);
kort::OwnerPtr<kort::IGeometryRelationshipComponent> MakeGeometryRelationship(Element& element);
kort::OwnerPtr<kort::IOpeningGraphicsComponent> MakeOpeningGraphics(Element& element);
kort::OwnerPtr<kort::ICopyPasteComponent> MakeCopyPaste(Element& element);
kort::OwnerPtr<kort::IElementCopyStrategyComponent> MakeCopyStrategy(Element& element);
kort::OwnerPtr<kort::IElementExtensionComponent> MakeExtensions(Element& element);

} // namespace headless
