/*
 * Answers the document's service requests: regeneration, graphics styles, dependency queries,
 * deletion and cloning. Regeneration lets an element follow its attachment first and then those
 * attached to it, while deletion is handed to Erase, which takes the dependents along. One
 * Services object, held by the document, stands behind several of the interfaces, and the getters
 * lend out pointers to it.
 */
#include "headless/Model/Services.h"

#include "headless/Model/Attachment.h"
#include "headless/Model/Relations.h"
#include "kort/CopyPaste.h"

using namespace kort;

namespace headless
{
namespace
{

/// Regenerates the element and what is attached to it. The answer is the element's own.
bool FollowWithAttached(Element& element)
{
    // The element goes first, because what is attached to it follows the shape that it has
    // afterwards. Only direct attachments are followed, and their results are not reported.
    const bool isFollowed = FollowAttachment(element);
    for (Element* pAttached : element.Doc().AttachedTo(element.Id()))
        FollowAttachment(*pAttached);
    return isFollowed;
}

} // namespace

// The items of an assembly come before the assembly itself, and nested assemblies are handled by
// the recursion. Failure of an item does not change the answer; an unknown id gives false.
bool Document::Services::Regenerate(ElementId id)
{
    Element* pElement = document.Find(id);
    if (pElement && pElement->Is(Kind::Assembly))
        for (const Element* pItem : PartsOf(*pElement))
            Regenerate(pItem->Id());
    return pElement && FollowWithAttached(*pElement);
}

void Document::Services::RegenerateAll()
{
    for (Element* pChanged : document.TakeUnregenerated())
        FollowWithAttached(*pChanged);
}

// In a read-only document the request is not run at all.
bool Document::Services::Execute(IBatchDataChangeRequest& request)
{
    return !document.IsReadOnly() && request.Execute();
}

// The first request for a category adds its style, so a mere query can change the document. Later
// requests find that same element.
ElementId Document::Services::GetGraphicsStyleId(const UniIdentity& category)
{
    for (const Element* pStyle : document.OfKind(Kind::GraphicsStyle))
        if (*pStyle->Data().pCategory == category)
            return pStyle->Id();
    return document.Add({.kind = Kind::GraphicsStyle, .pCategory = Intern(category)})->Id();
}

ElementIds Document::Services::GetDependentIds(ElementId id) const
{
    ElementIds ids = document.NeededBy(id);
    // The caller is about to read each of them through its interface: the memory is asked for all of them at once.
    for (const ElementId dependentId : ids)
        if (const Element* pElement = document.Find(dependentId))
            __builtin_prefetch(static_cast<const IElement*>(pElement));
    return ids;
}

ElementIds Document::Services::GetReferencedIds(ElementId id) const
{
    const Element* pElement = document.Find(id);
    return pElement ? pElement->Data().References() : ElementIds();
}

IRegenerator* Document::GetRegenerator() const
{
    return m_opServices.get();
}

IGraphicsStyleManager* Document::GetGraphicsStyleManager() const
{
    return m_opServices.get();
}

// False for an id that is not there, so deleting the same element twice succeeds once.
bool Document::DeleteElement(ElementId id)
{
    return Find(id) && Erase(*this, {id});
}

ElementId Document::CloneElement(const IElement& source, const ElementIdHashMap& sourceToNew,
                                 IClonedElementPostProcessor& postProcessor)
{
    ElementData data = Element::From(&source)->Data();
    data.traits.Set(Trait::Pinned, false);
    // A reference survives only if its target was cloned too. With a map of 5 to 12, a reference
    // to 5 becomes 12; one to 6 is cleared, even if element 6 exists in this document.
    data.MapReferences([&](ElementId id) {
        const auto found = sourceToNew.find(id);
        return found == sourceToNew.end() ? ElementId() : found->second;
    });
    Element* pClone = Add(std::move(data));
    if (!pClone)
        return ElementId::InvalidID;
    // Runs once the clone is in the document and has its id, and not at all when adding failed.
    postProcessor.Do(pClone);
    return pClone->Id();
}

} // namespace headless

const IElementRelationships* IElementRelationships::GetElementRelationships(const IDocument* pDoc)
{
    return pDoc ? &headless::Document::From(pDoc)->GetServices() : nullptr;
}

IParameterDefinitionLibrary* IParameterDefinitionLibrary::Get(const IDocument* pDoc)
{
    return pDoc ? headless::Document::From(pDoc)->GetServices().opDefinitions.get() : nullptr;
}
