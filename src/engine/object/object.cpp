/*
 * Gives each engine object a slot in one shared table and resolves handles against it.
 * Construction claims a slot and destruction releases it with a raised generation, so a lookup
 * succeeds only while index and generation both match.
 */
#include "engine/object/object.h"

#include <vector>

namespace Engine {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct HandleTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<std::uint32_t> freeSlots;
    std::size_t live = 0;
};

HandleTable& Table() {
    static HandleTable table;
    return table;
}

}  // namespace

Object::Object() {
    HandleTable& table = Table();
    std::uint32_t index;
    if (!table.freeSlots.empty()) {
        // The destructor has already raised this slot's generation: if slot 5 was freed at
        // generation 1, the new object gets {5, 2} and an old {5, 1} resolves to null.
        index = table.freeSlots.back();
        table.freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(table.slots.size());
        table.slots.emplace_back();
    }
    table.slots[index].object = this;
    handle = {index, table.slots[index].generation};
    ++table.live;
}

Object::~Object() {
    HandleTable& table = Table();
    Slot& slot = table.slots[handle.index];
    slot.object = nullptr;
    ++slot.generation;  // every outstanding handle to this slot turns stale
    table.freeSlots.push_back(handle.index);
    --table.live;
}

Object* Object::Resolve(ObjectHandle handle) {
    if (handle.index == 0) return nullptr;
    HandleTable& table = Table();
    if (handle.index >= table.slots.size()) return nullptr;
    const Slot& slot = table.slots[handle.index];
    return slot.generation == handle.generation ? slot.object : nullptr;
}

std::size_t Object::LiveCount() { return Table().live; }

}  // namespace Engine
