/*
 * Carves component memory from slabs split by size class, and turns to the plain heap for sizes
 * the pool refuses and in address-sanitizer builds. Blocks don't record their size, so the caller
 * passes it again on freeing.
 */
#include "engine/object/component_memory.h"

#include <new>

namespace Engine {

void* SlabPool::Allocate(std::size_t bytes) {
    if (bytes == 0 || bytes > kLargest) return nullptr;
    SizeClass& sizeClass = classes[ClassOf(bytes)];
    if (FreeBlock* block = sizeClass.freeList) {
        sizeClass.freeList = block->next;
        return block;
    }
    // With a 16-byte granule, 40 bytes falls in class 2 and takes a 48-byte block.
    const std::size_t blockBytes = (ClassOf(bytes) + 1) * kGranule;
    // Cursor and end start out null, so a class's first request finds no room and opens a slab.
    if (static_cast<std::size_t>(sizeClass.end - sizeClass.cursor) < blockBytes) {
        std::unique_ptr<std::byte[], SlabDeleter> slab(
            static_cast<std::byte*>(::operator new[](kSlabBytes, std::align_val_t{kSlabAlignment})));
        slabs.push_back(std::move(slab));
        sizeClass.cursor = slabs.back().get();
        sizeClass.end = sizeClass.cursor + kSlabBytes;
    }
    void* block = sizeClass.cursor;
    sizeClass.cursor += blockBytes;
    return block;
}

void SlabPool::Free(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    SizeClass& sizeClass = classes[ClassOf(bytes)];
    // The link is stored inside the freed block itself, so freeing never allocates.
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = sizeClass.freeList;
    sizeClass.freeList = freed;
}

namespace ComponentMemory {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

SlabPool& Pool() {
    static SlabPool pool;
    return pool;
}

}  // namespace

void* Allocate(std::size_t bytes) {
    if constexpr (kPooled)
        if (void* block = Pool().Allocate(bytes)) return block;
    return ::operator new(bytes);
}

void Free(void* memory, std::size_t bytes) noexcept {
    if (!memory) return;
    // This must match the sizes the pool accepts, or a heap block would land on a free list.
    if (kPooled && bytes != 0 && bytes <= SlabPool::kLargest)
        Pool().Free(memory, bytes);
    else
        ::operator delete(memory);
}

}  // namespace ComponentMemory
}  // namespace Engine
