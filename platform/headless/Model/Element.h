#pragma once

#include "headless/Geometry/BoxIndex.h"
#include "headless/Model/ElementData.h"
#include "kort/ElementShapes.h"

#include <utility>

namespace headless
{

class Document;
class UidTree;

/// An element: an `ElementData` at a fixed address, behind the interfaces of its kind.
class KORT_API Element : public virtual kort::IElement,
                         private kort::IElementBasicInformation,
                         private kort::IElementStatus,
                         private kort::IElementModelShape,
                         private kort::IElementGraphicsCache
{
public:
    /// The platform's side of an element that its interface handed out; null for null.
    static Element* From(const kort::IElement* pElement);

    Element(Document& document, ElementId id, ElementData&& data);
    Element(const Element&) = delete;
    ~Element() override;

    Document& Doc() const { return m_document; }
    ElementId Id() const { return m_id; }
    const ElementData& Data() const { return m_data; }
    bool Is(Kind kind) const { return m_data.kind == kind; }
    bool IsTransient() const { return Is(Kind::PureGraphics) || Is(Kind::GraphicsStyle); }
    /// Whether the category or one of its ancestors is that one.
    bool IsUnder(const UniIdentity& topCategory) const;

    /// The only way to change an element. False, and no change, in a read-only document.
    template <class Change>
    bool Edit(const Change& change)
    {
        ElementData data = m_data;
        change(data);
        return Replace(std::move(data));
    }
    bool Replace(ElementData&& data);
    /// Marks the element as met in a walk that has its own number: see `Document::NewWalk`. False when it was met
    /// there already.
    bool Meet(std::uint64_t walk) const { return std::exchange(m_metIn, walk) != walk; }
    /// Asks the memory, without waiting for it, for what a restore reads of the element: its existence and its ties.
    void Prefetch() const
    {
        __builtin_prefetch(&m_exists);
        __builtin_prefetch(&m_data.hostId);
    }
    /// The same, in two steps some elements apart, for what settling it after a change reads first: its kind and where
    /// its detail is, then the detail.
    void PrefetchKind() const
    {
        __builtin_prefetch(&m_data.kind);
        __builtin_prefetch(&m_data.detail);
    }
    /// Which kind of detail it is, read before anything else of it, lies in its last line.
    void PrefetchDetail() const { PrefetchWhole(*m_data.detail); }
    /// The same, for what filing its box reads: its existence, its location and its place in the index.
    void PrefetchExtent() const
    {
        __builtin_prefetch(&m_exists);
        PrefetchWhole(m_data.location);
        __builtin_prefetch(&m_place);
    }

    /// The graphics in model coordinates, with numbered nodes and a box; null when there are none.
    virtual const kort::IGraphicsElementShape* Shape() const;
    /// A copy of those for the caller to keep. Where the element has not built its own yet, they are built for the
    /// caller alone: an element that is only measured, as a pasted copy is, does not keep graphics that nothing draws.
    virtual kort::OwnerPtr<kort::IGraphicsNode> CopyOfShape() const;

    ElementId GetId() const override { return m_id; }
    kort::IDocument* GetDocument() const override;
    ElementId GetHostElementId() const override { return m_data.hostId; }
    kort::IElementBasicInformation* GetBasicInformation() const override { return &Self(); }
    kort::IElementStatus* GetStatus() const override { return &Self(); }
    kort::IElementModelShape* GetModelShape() const override { return &Self(); }
    kort::IElementGraphicsCache* GetGraphicsCache() const override { return &Self(); }
    kort::IElementParameters* GetParameters() const override;
    kort::IElementPosition* GetPosition() const override;
    kort::IElementTransformationComponent* GetTransformationComponent() const override;
    kort::IViewSpecificShapeComponent* GetViewSpecificShapeComponent() const override;
    kort::IGeometryRelationshipComponent* GetGeometryRelationshipComponent() const override;
    kort::IOpeningGraphicsComponent* GetOpeningGraphicsComponent() const override;
    kort::ICopyPasteComponent* GetCopyPasteComponent() const override;
    kort::IElementCopyStrategyComponent* GetCopyStrategyComponent() const override;
    kort::IElementExtensionComponent* GetExtensionComponent() const override;

protected:
    /// Elements are handles: see `kort::IDocument`.
    Element& Self() const { return const_cast<Element&>(*this); }

private:
    /// Asks for the first and the last line of memory that a value lies on: for all of it where it lies on two.
    template <class T>
    static void PrefetchWhole(const T& value)
    {
        __builtin_prefetch(&value);
        __builtin_prefetch(reinterpret_cast<const char*>(&value) + sizeof(T) - 1);
    }

    friend class Document;

    /// Made on first use. Kept within the element, next to its interface: a pass over many elements reaches them one
    /// load sooner.
    struct Components
    {
        kort::OwnerPtr<kort::IElementParameters> parameters;
        kort::OwnerPtr<kort::IElementPosition> position;
        kort::OwnerPtr<kort::IElementTransformationComponent> transformation;
        kort::OwnerPtr<kort::IViewSpecificShapeComponent> viewSpecificShape;
        kort::OwnerPtr<kort::IGeometryRelationshipComponent> geometryRelationship;
        kort::OwnerPtr<kort::IOpeningGraphicsComponent> openingGraphics;
        kort::OwnerPtr<kort::ICopyPasteComponent> copyPaste;
        kort::OwnerPtr<kort::IElementCopyStrategyComponent> copyStrategy;
        kort::OwnerPtr<kort::IElementExtensionComponent> extensions;
    };

    const std::wstring& GetName() const override { return m_data.name; }
    void SetName(const std::wstring& name) override;
    const UniIdentity& GetCategoryUid() const override { return *m_data.pCategory; }
    void SetCategoryUid(const UniIdentity& category) override;
    ElementId GetTypeId() const override { return m_data.typeId; }
    void SetTypeId(ElementId id) override;
    const UniIdentity& GetImplementationUid() const override;
    bool IsPinned() const override { return m_data.Has(Trait::Pinned); }
    bool IsShown() const override { return !m_data.Has(Trait::Hidden); }
    const kort::IGraphicsElementShape* GetGraphicsShape() const override;
    /// Final, so that the document's pass over many elements drops their graphics without reading their classes.
    void Refresh() final { m_opShape.reset(); }

    Components& GetComponents() const { return m_components; }

    Document& m_document;
    ElementId m_id;
    bool m_exists = false;
    /// Of the state, kept beside the existence: the elements that a move asks for a position without having one, as
    /// joins are, then answer without reading their state or their components.
    bool m_isPlaceless = false;
    /// The last transaction that took a before-image.
    std::uint64_t m_recordedIn = 0;
    /// The last walk over elements that met it.
    mutable std::uint64_t m_metIn = 0;
    /// In the document's index, while the element has a location and may exist again.
    std::optional<BoxIndex::Place> m_place;
    /// Changed since it was last filed there.
    bool m_isUnindexed = false;
    mutable kort::OwnerPtr<kort::IGraphicsElementShape> m_opShape;
    ElementData m_data;
    /// After the state, so that what a change or an undo reads of the element lies as close together as it did.
    mutable Components m_components;
};

/// An element of the class that its kind asks for.
kort::OwnerPtr<Element> MakeElement(Document& document, ElementId id, ElementData&& data);

/// The implementation types of elements, to which a host may add its own.
KORT_API UidTree& ImplementationUidTree();

} // namespace headless
