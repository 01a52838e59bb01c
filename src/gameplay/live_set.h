#pragma once
// LiveSet<T>: the objects of one kind that are alive in the level (projectiles,
// hazards, mortar shells). Each object is held once, by an InterfaceRef, so an
// object destroyed without leaving the set is never followed; adding and
// removing are constant time and, once warm, allocate nothing. Clearing never walks the set itself: the
// matching objects are copied out first, because clearing an object makes it
// remove itself.

#include "engine/object/interface_ref.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quor {

template <class T>
class LiveSet {
public:
    using Item = Engine::InterfaceRef<T>;

    // Adding an object already held, or an empty reference, does nothing.
    void Add(Item item) {
        if (!item || index.contains(KeyOf(item))) return;
        if (spareNodes.empty()) {
            index.emplace(KeyOf(item), items.size());
        } else {
            typename Index::node_type node = std::move(spareNodes.back());
            spareNodes.pop_back();
            node.key() = KeyOf(item);
            node.mapped() = items.size();
            index.insert(std::move(node));
        }
        items.push_back(item);
    }

    // Removing an object not held does nothing.
    void Remove(Item item) {
        auto found = index.find(KeyOf(item));
        if (found == index.end()) return;
        const std::size_t slot = found->second;
        spareNodes.push_back(index.extract(found));
        Item last = items.back();
        items.pop_back();
        if (slot < items.size()) {
            items[slot] = last;
            index[KeyOf(last)] = slot;
        }
    }

    bool Contains(Item item) const { return item && index.contains(KeyOf(item)); }
    std::size_t Size() const { return items.size(); }
    bool Empty() const { return items.empty(); }
    // The held references; one whose object was destroyed without leaving reads as empty.
    const std::vector<Item>& Items() const { return items; }

    // Copies the live objects for which keep(item) holds, then calls
    // clear(item) on each copy that is still held and alive when its turn comes.
    template <class Keep, class ClearOne>
    void ClearWhere(Keep keep, ClearOne clear) {
        std::vector<Item> chosen;
        chosen.reserve(items.size());
        for (const Item& item : items)
            if (T* live = item.Get(); live && keep(live)) chosen.push_back(item);
        for (const Item& item : chosen)
            if (T* live = item.Get(); live && Contains(item)) clear(live);
    }

private:
    // The object's handle and the interface's address tell references apart
    // whether or not their objects still live.
    struct Key {
        std::uint32_t index;
        std::uint32_t generation;
        const void* address;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const {
            const std::uint64_t handle = (std::uint64_t{key.generation} << 32) | key.index;
            return std::hash<std::uint64_t>{}(handle) ^ (std::hash<const void*>{}(key.address) << 1);
        }
    };
    static Key KeyOf(const Item& item) { return {item.Handle().index, item.Handle().generation, item.Address()}; }

    using Index = std::unordered_map<Key, std::size_t, KeyHash>;

    std::vector<Item> items;
    Index index;
    // Nodes of removed objects, reused by the next adds: shots come and go
    // by the hundred a second, and a warm set then allocates nothing.
    std::vector<typename Index::node_type> spareNodes;
};

}  // namespace Quor
