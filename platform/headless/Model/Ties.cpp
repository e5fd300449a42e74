#include "headless/Model/Document.h"

using kort::ElementId;

namespace headless
{

Document::Ties::Ties(const Document& document, std::pmr::memory_resource* pMemory)
    : m_document(document), m_allocator(pMemory)
{
}

Document::Ties::~Ties()
{
    for (TieList* pList : m_byPlace)
        if (pList)
            m_allocator.delete_object(pList);
    for (const auto& [key, pList] : m_byId)
        m_allocator.delete_object(pList);
}

// A key's list stays where it was made until it empties: by place, for an element of the document, and hashed for
// any other id, such as one that a copy has reserved and not yet used.
TieList** Document::Ties::Slot(ElementId key, bool isMade)
{
    if (!m_byId.empty())
        if (const auto found = m_byId.find(key); found != m_byId.end())
            return &found->second;
    const std::int64_t place = key.AsInt64() - m_document.m_firstId;
    if (place >= 0 && place < std::ssize(m_document.m_elements))
    {
        if (place >= std::ssize(m_byPlace))
        {
            if (!isMade)
                return nullptr;
            m_byPlace.resize(place + 1);
        }
        return &m_byPlace[place];
    }
    return isMade ? &m_byId[key] : nullptr;
}

void Document::Ties::Insert(ElementId key, ElementId id)
{
    TieList*& pList = *Slot(key, true);
    if (!pList)
    {
        pList = m_allocator.new_object<TieList>();
        ++m_listCount;
    }
    pList->Insert(id);
}

void Document::Ties::Erase(ElementId key, ElementId id)
{
    TieList** pSlot = Slot(key, false);
    if (!pSlot || !*pSlot || !(*pSlot)->Erase(id) || !(*pSlot)->empty())
        return;
    m_allocator.delete_object(std::exchange(*pSlot, nullptr));
    --m_listCount;
    if (!m_byId.empty())
        m_byId.erase(key);
}

const TieList* Document::Ties::Search(ElementId key) const
{
    const std::int64_t place = key.AsInt64() - m_document.m_firstId;
    if (place >= 0 && place < std::ssize(m_byPlace) && m_byPlace[place])
        return m_byPlace[place];
    if (m_byId.empty())
        return nullptr;
    const auto found = m_byId.find(key);
    return found == m_byId.end() ? nullptr : found->second;
}

} // namespace headless
