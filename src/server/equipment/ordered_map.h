/*
 * Keeps the pairs in a vector for order and a hash index from key to vector position for lookup.
 * Each index value must equal the position of its key's pair, and Set and Erase maintain this
 * together. Lookups take constant time on average, while Erase is linear because later pairs move
 * down.
 */
#pragma once
// A map that enumerates its values in the order their keys were first
// entered; replacing a value keeps its position.

#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quor {

template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    // Stores the value; true when the key is new.
    bool Set(const Key& key, Value value) {
        auto it = index.find(key);
        if (it != index.end()) {
            entries[it->second].second = std::move(value);
            return false;
        }
        // The size before the append is the position the new pair will take.
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
        return true;
    }

    // The pointer lasts only until a new key is set or a key is erased, since the vector may move
    // its pairs.
    Value* Find(const Key& key) {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    const Value* Find(const Key& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    bool Contains(const Key& key) const { return index.contains(key); }

    bool Erase(const Key& key) {
        auto it = index.find(key);
        if (it == index.end()) return false;
        // Copied out first, because erasing from the index invalidates the iterator.
        std::size_t position = it->second;
        index.erase(it);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(position));
        // With A, B, C at 0, 1, 2, erasing B moves C to 1, so its index value drops from 2 to 1.
        for (auto& entry : index) {
            if (entry.second > position) --entry.second;
        }
        return true;
    }

    std::size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    // (key, value) pairs in entry order.
    const std::vector<std::pair<Key, Value>>& Entries() const { return entries; }
    // Values may be changed through this, but changing keys, order or count would break the index.
    std::vector<std::pair<Key, Value>>& Entries() { return entries; }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        values.reserve(entries.size());
        for (const auto& entry : entries) values.push_back(entry.second);
        return values;
    }

private:
    std::vector<std::pair<Key, Value>> entries;
    std::unordered_map<Key, std::size_t, Hash> index;
};

}  // namespace Quor
