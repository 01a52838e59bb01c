#pragma once
// Whether an object of one dynamic type is a T, remembered per dynamic type.
// A search over every component of the world (FindObjectOfType) or of an
// object (GetComponent) would otherwise pay a failed dynamic_cast, which walks
// the type's bases comparing type names, for each component it passes; with
// the answer remembered it pays one table look-up, and a dynamic_cast only on
// a type that is a T. Main thread only, like every engine object.

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine::Detail {

// An open-addressed table from a type_info's address to yes or no. A type
// with more than one type_info object (one per shared library) takes an entry
// for each; every answer holds for its own address.
class TypeMatchTable {
public:
    enum class Answer : std::uint8_t { Unknown, Yes, No };

    Answer Find(const std::type_info* type) const {
        if (slots.empty()) return Answer::Unknown;
        for (std::size_t i = SlotOf(type);; i = (i + 1) & (slots.size() - 1)) {
            const Slot& slot = slots[i];
            if (slot.type == type) return slot.matches ? Answer::Yes : Answer::No;
            if (!slot.type) return Answer::Unknown;
        }
    }

    void Remember(const std::type_info* type, bool matches) {
        if ((used + 1) * 2 > slots.size()) Grow();
        Place(type, matches);
        ++used;
    }

private:
    struct Slot {
        const std::type_info* type = nullptr;
        bool matches = false;
    };

    std::size_t SlotOf(const std::type_info* type) const {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type));
        return static_cast<std::size_t>((bits >> 3) * 0x9E3779B97F4A7C15ull >> 32) & (slots.size() - 1);
    }
    void Place(const std::type_info* type, bool matches) {
        std::size_t i = SlotOf(type);
        while (slots[i].type) i = (i + 1) & (slots.size() - 1);
        slots[i] = Slot{type, matches};
    }
    void Grow() {
        std::vector<Slot> old;
        old.swap(slots);
        slots.resize(old.empty() ? 64 : old.size() * 2);
        for (const Slot& slot : old)
            if (slot.type) Place(slot.type, slot.matches);
    }

    std::vector<Slot> slots;  // a power of two long, at most half full
    std::size_t used = 0;
};

// dynamic_cast<T*>(object) for a non-null polymorphic object.
template <typename T, typename Base>
T* CastRemembered(Base* object) {
    static TypeMatchTable table;
    const std::type_info* type = &typeid(*object);
    switch (table.Find(type)) {
    case TypeMatchTable::Answer::No:
        return nullptr;
    case TypeMatchTable::Answer::Yes:
        return dynamic_cast<T*>(object);
    case TypeMatchTable::Answer::Unknown:
        break;
    }
    T* typed = dynamic_cast<T*>(object);
    table.Remember(type, typed != nullptr);
    return typed;
}

}  // namespace Engine::Detail
