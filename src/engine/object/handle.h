#pragma once
// Handle<Tag>: the one form of every id an engine service hands out (objects,
// physics bodies and colliders, routines): a slot index and the generation of
// that slot. A slot counts a new generation each time it is reused, so a
// handle kept after its thing is gone never names the next one: it reads as
// gone. The default handle names nothing (live generations start at 1).

#include <cstdint>

namespace Engine {

template <typename Tag>
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    friend bool operator==(Handle, Handle) = default;
};

}  // namespace Engine
