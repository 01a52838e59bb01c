#pragma once
// PairIndex: from a touching pair's 64-bit key to its place in a step's list
// of contacts. Every physics step fills one and clears it again, so it keeps
// its memory across clears: a warm world records its contacts without a heap
// allocation, where a node-based map allocates one per pair per step.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class PairIndex {
public:
    // The place stored for `key`, or nullptr.
    const std::size_t* Find(std::uint64_t key) const {
        if (slots.empty()) return nullptr;
        for (std::size_t i = SlotOf(key);; i = (i + 1) & (slots.size() - 1)) {
            const Slot& slot = slots[i];
            if (!slot.occupied) return nullptr;
            if (slot.key == key) return &slot.place;
        }
    }
    bool Contains(std::uint64_t key) const { return Find(key) != nullptr; }
    // Stores a place for a key not yet held.
    void Insert(std::uint64_t key, std::size_t place) {
        if ((used + 1) * 2 > slots.size()) Grow();
        Place(key, place);
        ++used;
    }
    // Forgets every key; the memory stays for the next step.
    void Clear() {
        if (used == 0) return;
        for (Slot& slot : slots) slot = Slot{};
        used = 0;
    }

private:
    struct Slot {
        std::uint64_t key = 0;
        std::size_t place = 0;
        bool occupied = false;
    };

    std::size_t SlotOf(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (slots.size() - 1);
    }
    void Place(std::uint64_t key, std::size_t place) {
        std::size_t i = SlotOf(key);
        while (slots[i].occupied) i = (i + 1) & (slots.size() - 1);
        slots[i] = Slot{key, place, true};
    }
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots);
        slots.resize(old.empty() ? 64 : old.size() * 2);
        for (const Slot& slot : old)
            if (slot.occupied) Place(slot.key, slot.place);
    }

    std::vector<Slot> slots;  // a power of two long, at most half full
    std::size_t used = 0;
};

}  // namespace Engine
