#pragma once
// Ids that tell objects apart for a shot's once-per-object bookkeeping. A
// handle's slot is reused, but with a new generation, so the pair never
// names two objects in one process.

#include "engine/object/object.h"

#include <cstdint>

namespace Quor::Combat {

inline std::uint64_t ObjectKey(const Engine::Object& object) {
    const Engine::ObjectHandle handle = object.Handle();
    return (std::uint64_t{handle.generation} << 32) | handle.index;
}

// A 32-bit id for the damage-over-time keys (weapon, launcher or fighter).
inline int SourceIdOf(const Engine::Object& object) {
    const Engine::ObjectHandle handle = object.Handle();
    return static_cast<int>((handle.generation << 20) ^ handle.index);
}

}  // namespace Quor::Combat
