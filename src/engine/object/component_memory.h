#pragma once
// Where components live. They are made and freed often (pooled shots, enemy
// parts) and every frame pass walks them in the order they were added, so
// they are carved from slabs by size class instead of scattered over the heap
// among their objects' names, transforms and lists: a pass then reads memory
// in order. Sanitizer builds use the plain heap so every check stays exact.
// Components are made on the main thread only, like every engine object.

#include <array>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace Engine {

// Blocks of up to kLargest bytes in size classes of kGranule bytes. Each class
// hands out its newest slab in address order and reuses freed blocks first.
// Slabs start on a cache line, so a block of a line's size fills one line.
// Slabs are kept for the pool's life.
class SlabPool {
public:
    static constexpr std::size_t kGranule = alignof(std::max_align_t);
    static constexpr std::size_t kLargest = 512;
    static constexpr std::size_t kSlabBytes = 64 * 1024;
    static constexpr std::size_t kSlabAlignment = 64;

    // A block of at least `bytes`, aligned to kGranule; nullptr when `bytes`
    // is 0 or above kLargest (the caller uses the heap then).
    void* Allocate(std::size_t bytes);
    // Takes back a block from Allocate of the same `bytes`; nullptr does nothing.
    void Free(void* block, std::size_t bytes) noexcept;
    std::size_t SlabCount() const { return slabs.size(); }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct SizeClass {
        FreeBlock* freeList = nullptr;
        std::byte* cursor = nullptr;
        std::byte* end = nullptr;
    };
    static constexpr std::size_t ClassOf(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule - 1; }

    struct SlabDeleter {
        void operator()(std::byte* slab) const noexcept { ::operator delete[](slab, std::align_val_t{kSlabAlignment}); }
    };

    std::array<SizeClass, kLargest / kGranule> classes;
    std::vector<std::unique_ptr<std::byte[], SlabDeleter>> slabs;
};

namespace ComponentMemory {
// Memory for one component of `bytes`; throws std::bad_alloc when none is left.
void* Allocate(std::size_t bytes);
// Gives back memory from Allocate with the same size; nullptr does nothing.
void Free(void* memory, std::size_t bytes) noexcept;
}  // namespace ComponentMemory

}  // namespace Engine
