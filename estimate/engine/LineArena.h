#pragma once
// Memory for the cost lines of one estimate. An anchor-works estimate of 100
// steps makes some 14,000 lines, all alive until the estimate is dropped:
// taking them one after another from large blocks, and giving the blocks back
// together, costs far less than as many separate allocations and frees. A
// line keeps its arena alive (the allocator each line was made with holds
// it), so a line handed out lives on after its estimate.

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace tarvek::estimate {

class LineArena {
public:
    LineArena() = default;
    LineArena(const LineArena&) = delete;
    LineArena& operator=(const LineArena&) = delete;

    void* allocate(std::size_t bytes, std::size_t alignment)
    {
        if (bytes > kBlockBytes / 4)
            return own(bytes, alignment); // a rare large request gets a block of its own
        std::size_t offset = (used_ + alignment - 1) / alignment * alignment;
        if (blocks_.empty() || offset + bytes > kBlockBytes) {
            blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(kBlockBytes + kMaxAlign));
            base_ = alignedStart(blocks_.back().get());
            offset = 0;
        }
        used_ = offset + bytes;
        return base_ + offset;
    }

private:
    static constexpr std::size_t kBlockBytes = std::size_t{64} * 1024;
    static constexpr std::size_t kMaxAlign = alignof(std::max_align_t);

    static std::byte* alignedStart(std::byte* raw)
    {
        void* p = raw;
        std::size_t space = kBlockBytes + kMaxAlign;
        return static_cast<std::byte*>(std::align(kMaxAlign, kBlockBytes, p, space));
    }

    void* own(std::size_t bytes, std::size_t alignment)
    {
        large_.push_back(std::make_unique_for_overwrite<std::byte[]>(bytes + alignment));
        void* p = large_.back().get();
        std::size_t space = bytes + alignment;
        return std::align(alignment, bytes, p, space);
    }

    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::vector<std::unique_ptr<std::byte[]>> large_;
    std::byte* base_ = nullptr;
    std::size_t used_ = 0;
};

// The allocator of std::allocate_shared for lines of an arena: frees nothing
// by itself; the arena goes when the last line made from it goes.
template <class T> class LineArenaAllocator {
public:
    using value_type = T;

    explicit LineArenaAllocator(std::shared_ptr<LineArena> arena) noexcept : arena_(std::move(arena)) {}
    template <class U> LineArenaAllocator(const LineArenaAllocator<U>& other) noexcept : arena_(other.arena()) {}

    T* allocate(std::size_t n)
    {
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(arena_->allocate(n * sizeof(T), alignof(T)));
    }
    void deallocate(T*, std::size_t) noexcept {}

    const std::shared_ptr<LineArena>& arena() const noexcept { return arena_; }

    template <class U> bool operator==(const LineArenaAllocator<U>& other) const noexcept
    {
        return arena_ == other.arena();
    }

private:
    std::shared_ptr<LineArena> arena_;
};

} // namespace tarvek::estimate
