#pragma once
// DrawableSet<T>: the enabled components of one drawable kind (renderers,
// lights), so building a frame's draw list walks only what can be drawn
// instead of every component of the world. A component joins when enabled and
// leaves when disabled; leaving moves the last member into its place.
//
// T keeps its place in `std::size_t drawableSlot` (DrawableSet<T> a friend).

#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

template <class T>
class DrawableSet {
public:
    static constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

    static void Add(T& member) {
        if (member.drawableSlot != kNoSlot) return;
        member.drawableSlot = members().size();
        members().push_back(&member);
    }
    static void Remove(T& member) {
        const std::size_t slot = member.drawableSlot;
        if (slot == kNoSlot) return;
        T* last = members().back();
        members()[slot] = last;
        last->drawableSlot = slot;
        members().pop_back();
        member.drawableSlot = kNoSlot;
    }
    static std::span<T* const> Members() { return members(); }

private:
    static std::vector<T*>& members() {
        static std::vector<T*> all;
        return all;
    }
};

}  // namespace Engine
