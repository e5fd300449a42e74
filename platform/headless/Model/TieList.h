#pragma once

#include "kort/ElementId.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory_resource>
#include <set>

namespace headless
{

/// The ids tied to one element, in ascending order. Most elements have a handful, which lie in the list itself, so
/// that reading them reads no other memory; past that many they move to a tree, in which a wall with thousands of
/// windows gains and loses each of them without shifting the others.
class TieList
{
    using Many = std::pmr::set<kort::ElementId>;

public:
    using allocator_type = std::pmr::polymorphic_allocator<>;

    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = kort::ElementId;
        using difference_type = std::ptrdiff_t;
        using pointer = const kort::ElementId*;
        using reference = const kort::ElementId&;

        const_iterator() = default;
        reference operator*() const { return m_pFew ? *m_pFew : *m_many; }
        const_iterator& operator++()
        {
            if (m_pFew)
                ++m_pFew;
            else
                ++m_many;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++*this;
            return old;
        }
        friend bool operator==(const const_iterator&, const const_iterator&) = default;

    private:
        friend TieList;
        explicit const_iterator(const kort::ElementId* pFew) : m_pFew(pFew) {}
        explicit const_iterator(Many::const_iterator many) : m_many(many) {}

        const kort::ElementId* m_pFew = nullptr;
        Many::const_iterator m_many;
    };

    explicit TieList(const allocator_type& allocator = {}) : m_allocator(allocator) {}
    TieList(const TieList&) = delete;
    TieList& operator=(const TieList&) = delete;
    ~TieList()
    {
        if (m_pMany)
            m_allocator.delete_object(m_pMany);
    }

    /// False when the id was there already.
    bool Insert(kort::ElementId id)
    {
        if (m_pMany)
            return m_pMany->insert(id).second;
        kort::ElementId* pEnd = m_few.data() + m_count;
        kort::ElementId* pAt = std::lower_bound(m_few.data(), pEnd, id);
        if (pAt != pEnd && *pAt == id)
            return false;
        if (m_count == FEW)
        {
            m_pMany = m_allocator.new_object<Many>(m_few.begin(), m_few.end());
            m_pMany->insert(id);
            return true;
        }
        std::move_backward(pAt, pEnd, pEnd + 1);
        *pAt = id;
        ++m_count;
        return true;
    }

    /// False when the id was not there.
    bool Erase(kort::ElementId id)
    {
        if (m_pMany)
            return m_pMany->erase(id) > 0;
        kort::ElementId* pEnd = m_few.data() + m_count;
        kort::ElementId* pAt = std::lower_bound(m_few.data(), pEnd, id);
        if (pAt == pEnd || *pAt != id)
            return false;
        std::move(pAt + 1, pEnd, pAt);
        --m_count;
        return true;
    }

    bool empty() const { return m_pMany ? m_pMany->empty() : m_count == 0; }
    std::size_t size() const { return m_pMany ? m_pMany->size() : m_count; }
    const_iterator begin() const { return m_pMany ? const_iterator(m_pMany->begin()) : const_iterator(m_few.data()); }
    const_iterator end() const
    {
        return m_pMany ? const_iterator(m_pMany->end()) : const_iterator(m_few.data() + m_count);
    }

private:
    static constexpr std::uint32_t FEW = 8;

    allocator_type m_allocator;
    /// While there is no tree: once there is one, it keeps them however few remain.
    std::uint32_t m_count = 0;
    std::array<kort::ElementId, FEW> m_few;
    Many* m_pMany = nullptr;
};

} // namespace headless
