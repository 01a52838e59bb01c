#pragma once
// LiveSet<T>: the objects of one kind that are alive in the level (projectiles,
// hazards, mortar shells). Each object is held once; adding and removing are
// constant time. Clearing never walks the set itself: the matching objects are
// copied out first, because clearing an object makes it remove itself.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quor {

template <class T>
class LiveSet {
public:
    // Adding an object already held does nothing.
    void Add(T* item) {
        if (!item || index.contains(item)) return;
        index.emplace(item, items.size());
        items.push_back(item);
    }

    // Removing an object not held does nothing.
    void Remove(T* item) {
        auto found = index.find(item);
        if (found == index.end()) return;
        const std::size_t slot = found->second;
        index.erase(found);
        T* last = items.back();
        items.pop_back();
        if (slot < items.size()) {
            items[slot] = last;
            index[last] = slot;
        }
    }

    bool Contains(T* item) const { return index.contains(item); }
    std::size_t Size() const { return items.size(); }
    bool Empty() const { return items.empty(); }
    const std::vector<T*>& Items() const { return items; }

    // Copies the objects for which keep(item) holds, then calls clear(item) on
    // each copy that is still held when its turn comes.
    template <class Keep, class ClearOne>
    void ClearWhere(Keep keep, ClearOne clear) {
        std::vector<T*> chosen;
        chosen.reserve(items.size());
        for (T* item : items)
            if (keep(item)) chosen.push_back(item);
        for (T* item : chosen)
            if (Contains(item)) clear(item);
    }

private:
    std::vector<T*> items;
    std::unordered_map<T*, std::size_t> index;
};

}  // namespace Quor
