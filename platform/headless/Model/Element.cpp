/*
 * Serves the host's interfaces from one ElementData. Getters read that state directly, while
 * setters go through Edit, which changes a copy and hands it by Replace to the document, so that
 * the document decides on each change. Components and graphics are made on first request by const
 * getters and kept in mutable slots of the element. The implementation types form one tree for the
 * whole process.
 */
#include "headless/Model/Element.h"

#include "headless/Model/Components.h"
#include "headless/Model/Document.h"
#include "headless/Model/Shapes.h"
#include "kort/Family.h"
#include "vy/Categories.h"

using namespace kort;

namespace headless
{
namespace
{

// Member order matters: the tree must exist before Declare adds to it, and each parent before its
// children. The result is Element over Instance and GenericElement, with Wall under Instance and
// ModelLine under GenericElement.
struct ImplementationUids final : IImplementationUidTreeManager
{
    static ImplementationUids& Instance()
    {
        // Allocated once and not deleted, so that references to the identities hold even while
        // other statics are destroyed at exit.
        static auto& s_uids = *new ImplementationUids;
        return s_uids;
    }

    const IUidTree* GetTree() const override { return &tree; }

    UniIdentity Declare(const wchar_t* name, const UniIdentity& parent)
    {
        UniIdentity uid = MakeUid(name, name);
        tree.Add(uid, parent);
        return uid;
    }

    UidTree tree{MakeUid(L"Element", L"Element")};
    UniIdentity instance = Declare(L"Instance", tree.GetRoot());
    UniIdentity wall = Declare(L"Wall", instance);
    UniIdentity generic = Declare(L"GenericElement", tree.GetRoot());
    UniIdentity modelLine = Declare(L"ModelLine", generic);
};

// The slot keeps ownership, and the caller gets a bare pointer. If `make` returns null, the slot
// stays empty and the next call tries again.
template <class T>
T* Lazily(OwnerPtr<T>& slot, OwnerPtr<T> (*make)(Element&), Element& element)
{
    if (!slot)
        slot = make(element);
    return slot.get();
}

} // namespace

// The cast is unchecked, so the interface must belong to an element of this class.
Element* Element::From(const IElement* pElement)
{
    // The basic information is a base of this class, which makes for a cheaper way down than a dynamic cast.
    return pElement ? static_cast<Element*>(pElement->GetBasicInformation()) : nullptr;
}

// IsPlaceless must read the data before it is moved from. That holds because m_isPlaceless is
// declared ahead of m_data, and members are initialised in order of declaration.
Element::Element(Document& document, ElementId id, ElementData&& data)
    : m_document(document), m_id(id), m_isPlaceless(IsPlaceless(data)), m_data(std::move(data))
{
}

Element::~Element() = default;

bool Element::IsUnder(const UniIdentity& topCategory) const
{
    return m_document.Categories().TopOf(*m_data.pCategory) == topCategory;
}

bool Element::Replace(ElementData&& data)
{
    return m_document.Change(*this, std::move(data));
}

// Kept until Refresh drops it. A null result is not remembered, so an element without graphics
// goes through BuildShape at each call.
const IGraphicsElementShape* Element::Shape() const
{
    if (!m_opShape)
        m_opShape = BuildShape(*this);
    return m_opShape.get();
}

OwnerPtr<IGraphicsNode> Element::CopyOfShape() const
{
    if (m_opShape)
        return m_opShape->Clone();
    return BuildShape(*this);
}

// What shows in a single view has no graphics for the model at large, though Shape still builds
// them for callers within the platform.
const IGraphicsElementShape* Element::GetGraphicsShape() const
{
    return m_data.viewId.IsValid() ? nullptr : Shape();
}

IDocument* Element::GetDocument() const
{
    return &m_document;
}

void Element::SetName(const std::wstring& name)
{
    Edit([&](ElementData& data) { data.name = name; });
}

// The state holds only a pointer, so it must point to the interned identity and not to the
// caller's object. Comparing two states compares these pointers.
void Element::SetCategoryUid(const UniIdentity& category)
{
    Edit([&](ElementData& data) { data.pCategory = Intern(category); });
}

// An id that names no type clears the type instead of leaving the old one.
void Element::SetTypeId(ElementId id)
{
    Edit([&](ElementData& data) { data.typeId = quick_cast<IType>(m_document.GetElement(id)) ? id : ElementId(); });
}

// Narrow types are tested before wide ones: an instance under the wall category gets Wall, other
// instances get Instance, and what fits nowhere gets the root.
const UniIdentity& Element::GetImplementationUid() const
{
    const ImplementationUids& uids = ImplementationUids::Instance();
    if (Is(Kind::Instance))
        return IsUnder(BuiltInCategoryUniIdentities::BICU_STRUCTURE_WALL) ? uids.wall : uids.instance;
    if (Is(Kind::ModelLine))
        return uids.modelLine;
    return quick_cast<IGenericElement>(this) ? uids.generic : uids.tree.GetRoot();
}

IElementParameters* Element::GetParameters() const
{
    return Lazily(GetComponents().parameters, MakeParameters, Self());
}

IElementPosition* Element::GetPosition() const
{
    if (m_isPlaceless)
        return nullptr;
    return Lazily(GetComponents().position, MakePosition, Self());
}

IElementTransformationComponent* Element::GetTransformationComponent() const
{
    return Lazily(GetComponents().transformation, MakeTransformation, Self());
}

IViewSpecificShapeComponent* Element::GetViewSpecificShapeComponent() const
{
    return Lazily(GetComponents().viewSpecificShape, MakeViewSpecificShape, Self());
}

IGeometryRelationshipComponent* Element::GetGeometryRelationshipComponent() const
{
    return Lazily(GetComponents().geometryRelationship, MakeGeometryRelationship, Self());
}

IOpeningGraphicsComponent* Element::GetOpeningGraphicsComponent() const
{
    return Lazily(GetComponents().openingGraphics, MakeOpeningGraphics, Self());
}

ICopyPasteComponent* Element::GetCopyPasteComponent() const
{
    return Lazily(GetComponents().copyPaste, MakeCopyPaste, Self());
}

IElementCopyStrategyComponent* Element::GetCopyStrategyComponent() const
{
    return Lazily(GetComponents().copyStrategy, MakeCopyStrategy, Self());
}

IElementExtensionComponent* Element::GetExtensionComponent() const
{
    return Lazily(GetComponents().extensions, MakeExtensions, Self());
}

// This is the same tree that GetTree shows to the host, so types added here appear there too.
UidTree& ImplementationUidTree()
{
    return ImplementationUids::Instance().tree;
}

} // namespace headless

IImplementationUidTreeManager* IImplementationUidTreeManager::Get()
{
    return &headless::ImplementationUids::Instance();
}
