#pragma once
// Collects the triangles a surface is baked from: the enabled, solid box and
// mesh colliders on the root and below it whose object's layer is in the
// mask. A collider's area is that of the nearest NavAreaModifier on its object
// or a parent (up to the root), else the default area; colliders a modifier
// marks not walkable are also carved out of the surface.

#include "engine/nav/nav_types.h"

#include <cstdint>

namespace Engine {
class GameObject;
}

namespace Engine::Nav {

NavGeometry CollectGeometry(const GameObject& root, std::uint32_t layerMask, int defaultArea);

}  // namespace Engine::Nav
