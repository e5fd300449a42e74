#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <utility>
#include <vector>

namespace headless
{

/// Memory for the nodes of the lists, sets and maps of an index, which are of a few small sizes and are given back and
/// taken again all the time. A block that is given back goes onto a list of blocks of its size, and the next request of
/// that size takes it from there; new blocks are cut from chunks that are kept until the pool goes. Larger requests go
/// to the heap.
class NodePool final : public std::pmr::memory_resource
{
public:
    NodePool() = default;
    NodePool(const NodePool&) = delete;
    NodePool& operator=(const NodePool&) = delete;

private:
    static constexpr std::size_t GRAIN = alignof(std::max_align_t);
    static constexpr std::size_t LARGEST = 16 * GRAIN;
    static constexpr std::size_t CHUNK = std::size_t{64} * 1024;

    struct FreeBlock
    {
        FreeBlock* pNext;
    };

    static std::size_t SizeClass(std::size_t bytes) { return (bytes + GRAIN - 1) / GRAIN; }
    static bool IsSmall(std::size_t bytes, std::size_t alignment) { return bytes <= LARGEST && alignment <= GRAIN; }

    void* do_allocate(std::size_t bytes, std::size_t alignment) override
    {
        if (!IsSmall(bytes, alignment))
            return std::pmr::new_delete_resource()->allocate(bytes, alignment);
        FreeBlock*& pFree = m_free[SizeClass(bytes)];
        if (pFree)
            return std::exchange(pFree, pFree->pNext);
        const std::size_t size = SizeClass(bytes) * GRAIN;
        if (m_left < size)
        {
            m_chunks.push_back(std::make_unique<std::byte[]>(CHUNK));
            m_pNext = m_chunks.back().get();
            m_left = CHUNK;
        }
        m_left -= size;
        return std::exchange(m_pNext, m_pNext + size);
    }

    void do_deallocate(void* p, std::size_t bytes, std::size_t alignment) override
    {
        if (!IsSmall(bytes, alignment))
            return std::pmr::new_delete_resource()->deallocate(p, bytes, alignment);
        FreeBlock*& pFree = m_free[SizeClass(bytes)];
        pFree = ::new (p) FreeBlock{pFree};
    }

    bool do_is_equal(const std::pmr::memory_resource& other) const noexcept override { return this == &other; }

    std::array<FreeBlock*, LARGEST / GRAIN + 1> m_free{};
    std::vector<std::unique_ptr<std::byte[]>> m_chunks;
    std::byte* m_pNext = nullptr;
    std::size_t m_left = 0;
};

} // namespace headless
