#include "headless/Edits/Copy.h"

#include "headless/Model/Placing.h"
#include "headless/Model/Relations.h"
#include "kort/CopyPaste.h"
#include "kort/Parameters.h"
#include "vy/CopyAndMove.h"

#include <algorithm>

using namespace kort;

namespace headless
{
namespace
{

/// A copy that was made without its source's owner is an element of its own.
void Disown(ElementData& copy)
{
    copy.ownerId = ElementId::InvalidID;
    copy.traits.Set(Trait::CompositeChild, false);
}

/// The clone of each source, and what a preset stands for: sorted pairs, which a copy of many elements reads faster
/// than a map of nodes.
class CloneIds
{
public:
    CloneIds(const ClonePairs& pairs, const ElementIdMap& presetIds)
    {
        m_pairs.reserve(pairs.size() + presetIds.size());
        for (const auto& [pSource, pClone] : pairs)
            m_pairs.emplace_back(pSource->GetId(), pClone->GetId());
        m_pairs.insert(m_pairs.end(), presetIds.begin(), presetIds.end());
        // A clone stands before a preset for the same source, and is the one kept.
        std::stable_sort(m_pairs.begin(), m_pairs.end(), BySource);
        const auto isSameSource = [](const Pair& a, const Pair& b) { return a.first == b.first; };
        m_pairs.erase(std::unique(m_pairs.begin(), m_pairs.end(), isSameSource), m_pairs.end());
    }

    /// Null for what was neither cloned nor preset.
    const ElementId* Find(ElementId sourceId) const
    {
        const auto found = std::lower_bound(m_pairs.begin(), m_pairs.end(), Pair(sourceId, {}), BySource);
        return found != m_pairs.end() && found->first == sourceId ? &found->second : nullptr;
    }

private:
    using Pair = std::pair<ElementId, ElementId>;
    static bool BySource(const Pair& a, const Pair& b) { return a.first < b.first; }

    std::vector<Pair> m_pairs;
};

/// Gives a clone the values that name other clones. Its parameters are keyed by the target's definitions by now.
void RestoreParameters(ElementData& clone, const Element& source, const IDocument* pTo, const CloneIds& cloneIds)
{
    for (const auto& [definitionId, value] : source.Data().parameters)
    {
        const ElementId* pNamedId = std::get_if<ElementId>(&value);
        const ElementId* pCloneId = pNamedId ? cloneIds.Find(*pNamedId) : nullptr;
        const Element* pDefinition = source.Doc().Find(definitionId);
        if (!pCloneId || !pDefinition)
            continue;
        const ElementId key = IParameterDefinitionLibrary::Get(pTo)->FindId(*pDefinition->Data().Get<UniIdentity>());
        if (clone.parameters.contains(key))
            clone.parameters[key] = *pCloneId;
    }
}

ElementIds Copy(Document& document, const ElementIds& ids, const ElementIdMap& presetIds, ElementId viewId)
{
    std::optional<std::vector<Element*>> sources = WithCarried(document, ids);
    if (!sources || document.IsReadOnly() || !std::ranges::all_of(*sources, [](const Element* pSource) {
            return IsMovable(*pSource) || pSource->Is(Kind::View);
        }))
        return {};

    // Ids are given out in order, so every copy's id is known before the first one is made.
    const std::int64_t firstId = document.NextId().AsInt64();
    ElementIdHashMap copyIds(sources->size());
    const auto enlist = [&](const Element& source) {
        return copyIds.emplace(source.Id(), firstId + std::ssize(copyIds)).second;
    };
    for (const Element* pSource : *sources)
        enlist(*pSource);
    for (std::size_t i = 0, count = sources->size(); i < count; ++i)
    {
        for (Element* pDependent : document.Dependents((*sources)[i]->Id()))
        {
            const Relation* pRelation = pDependent->Data().Get<Relation>();
            if (pRelation && copyIds.contains(pRelation->first) && copyIds.contains(pRelation->second) &&
                enlist(*pDependent))
                sources->push_back(pDependent);
        }
    }

    const std::function<ElementId(ElementId)> translate = [&](ElementId id) {
        if (const auto copy = copyIds.find(id); copy != copyIds.end())
            return copy->second;
        if (const auto preset = presetIds.find(id); preset != presetIds.end())
            return preset->second;
        const Element* pNamed = document.Find(id);
        return pNamed && !pNamed->Data().Get<Relation>() ? id : ElementId();
    };
    std::vector<Element*> guests;
    for (const Element* pSource : *sources)
    {
        ElementData data = pSource->Data();
        data.traits.Set(Trait::Pinned, false);
        if (!copyIds.contains(data.ownerId))
            Disown(data);
        if (Top* pTop = data.Get<Top>(); pTop && pTop->plateId.IsValid() && !copyIds.contains(pTop->plateId))
            pTop->inheritedAt = pTop->inheritedAt.value_or(data.Anchor().z);
        data.MapReferences(translate);
        if (data.viewId.IsValid() && viewId.IsValid())
            data.viewId = viewId;
        Element* pCopy = document.Add(std::move(data));
        if (const ElementData& source = pSource->Data();
            source.hostId.IsValid() && !copyIds.contains(source.hostId) && !source.relationIds->openingIds.empty())
            guests.push_back(pCopy);
    }
    // An opening that is copied without its wall goes into the same wall.
    for (Element* pGuest : guests)
        PutInHost(*pGuest, *document.Find(pGuest->Data().hostId));

    // The listed elements came first, so a repeated id is one whose copy has been answered already.
    ElementIds listed;
    for (const ElementId id : ids)
        if (listed.empty() || copyIds[id] > listed.back())
            listed.push_back(copyIds[id]);
    return listed;
}

class CopyOperator final : public ICopyOperator
{
    IElement* CopyElement(const IElement& source) override
    {
        Document& document = Element::From(&source)->Doc();
        const ElementIds copyIds = CopyElements(document, {source.GetId()});
        return copyIds.empty() ? nullptr : document.Find(copyIds.front());
    }

    void FinishCopy(const IDocument*, IDocument* pTo, const ClonePairs& pairs, const ElementIdSet&,
                    const ElementIdMap& presetIds) override
    {
        const CloneIds cloneIds(pairs, presetIds);
        const auto restore = [&](ElementId& id, ElementId sourceId) {
            if (const ElementId* pCloneId = cloneIds.Find(sourceId))
                id = *pCloneId;
        };

        for (const auto& pair : pairs)
        {
            const ElementData& source = Element::From(pair.first)->Data();
            Element& clone = *Element::From(pair.second);
            // Most clones name nothing that was cloned, and have an owner if they need one: they stay as they are.
            const bool isOrphan = !clone.Data().ownerId.IsValid() && clone.Data().Has(Trait::CompositeChild);
            bool namesAClone = false;
            source.ForEachReference([&](ElementId id) { namesAClone = namesAClone || cloneIds.Find(id) != nullptr; });
            if (!isOrphan && !namesAClone)
                continue;
            clone.Edit([&](ElementData& data) {
                restore(data.hostId, source.hostId);
                restore(data.ownerId, source.ownerId);
                if (!data.ownerId.IsValid())
                    Disown(data);
                restore(data.sourceId, source.sourceId);
                restore(data.base.id, source.base.id);
                RestoreParameters(data, *Element::From(pair.first), pTo, cloneIds);
                if (Top* pTop = data.Get<Top>())
                    restore(pTop->plateId, source.Get<Top>()->plateId);
                if (Relation* pRelation = data.Get<Relation>())
                {
                    restore(pRelation->first, source.Get<Relation>()->first);
                    restore(pRelation->second, source.Get<Relation>()->second);
                }
            });
        }
    }
};

} // namespace

ElementIds CopyElements(Document& document, const ElementIds& ids)
{
    return Copy(document, ids, {}, ElementId::InvalidID);
}

} // namespace headless

ICopyOperator* ICopyOperator::Get()
{
    static auto& s_operator = *new headless::CopyOperator;
    return &s_operator;
}

ElementIds vy::VyCopyUtils::CopyElements(IDocument* pDoc, const ElementIds& ids, const ElementIdMap& presetIds,
                                         ElementIdSet* pAllNewIds, ElementId viewId)
{
    headless::Document* pDocument = headless::Document::From(pDoc);
    if (!pDocument)
        return {};
    const ElementId firstId = pDocument->NextId();
    ElementIds copyIds = headless::Copy(*pDocument, ids, presetIds, viewId);
    for (ElementId id = firstId; pAllNewIds && id < pDocument->NextId(); id = ElementId(id.AsInt64() + 1))
        pAllNewIds->insert(pAllNewIds->end(), id);
    return copyIds;
}
