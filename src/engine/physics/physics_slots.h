#pragma once
// The world's records of one kind (colliders or bodies) in stable slots,
// named by generational ids. Only the physics sources include this.
//
// A Record has `bool alive` and `Id id`; the table sets both. Records never
// move (Bullet holds pointers into them), so they live in a deque.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace Engine {

template <typename Record, typename Id>
class SlotTable {
public:
    // A fresh live record in the slot freed last, or in a new slot; never fails.
    Record& Add() {
        std::uint32_t index;
        if (!freeSlots.empty()) {
            index = freeSlots.back();
            freeSlots.pop_back();
        } else {
            index = static_cast<std::uint32_t>(records.size());
            records.emplace_back();
            generations.push_back(0);
        }
        std::uint32_t& generation = generations[index];
        generation = generation == UINT32_MAX ? 1 : generation + 1;  // 0 stays "no record"
        Record& record = records[index];
        record = Record{};
        record.alive = true;
        record.id = Id{index, generation};
        return record;
    }

    // The live record `id` names; nullptr for the default id, a removed one or a stale one.
    Record* Find(Id id) {
        if (id.index >= records.size()) return nullptr;
        Record& record = records[id.index];
        return record.alive && record.id == id ? &record : nullptr;
    }
    const Record* Find(Id id) const { return const_cast<SlotTable*>(this)->Find(id); }

    // The live record in slot `index` (as Bullet's user index stores it); nullptr if none.
    Record* AtIndex(int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= records.size()) return nullptr;
        Record& record = records[static_cast<std::size_t>(index)];
        return record.alive ? &record : nullptr;
    }
    const Record* AtIndex(int index) const { return const_cast<SlotTable*>(this)->AtIndex(index); }

    // Frees the record's slot; its id reads as gone from now on.
    void Remove(Record& record) {
        freeSlots.push_back(record.id.index);
        record = Record{};
    }

    // Frees every slot, lowest index reused first; every id handed out reads as gone.
    void Clear() {
        freeSlots.clear();
        for (std::size_t i = records.size(); i-- > 0;) {
            records[i] = Record{};
            freeSlots.push_back(static_cast<std::uint32_t>(i));
        }
    }

    // Number of live records.
    std::size_t Count() const { return records.size() - freeSlots.size(); }

    // Every slot in index order, free ones included (their record is not alive).
    auto begin() { return records.begin(); }
    auto end() { return records.end(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    std::deque<Record> records;
    std::vector<std::uint32_t> generations;  // per slot, kept across reuse and Clear
    std::vector<std::uint32_t> freeSlots;
};

}  // namespace Engine
