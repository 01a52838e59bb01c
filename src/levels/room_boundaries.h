#pragma once
// Room boundary colliders: an invisible floor slab and four outer walls made
// from a built room's world bounds, so nothing falls off or walks out of the
// room whatever stands at its edge, and the navigation bake sees a walkable
// floor and a blocked border. Every game mode calls this when its room is
// constructed; the objects go under the room's root and die with it.

#include "levels/level.h"

namespace Engine {
class GameObject;
}

namespace Quor::Levels {

// "FloorCollider" (tag "Floor", box (W, 1, D) at (cx, -0.45, cz), area 0)
// and "WallColliders" at (cx, 0, cz) holding "LeftWall", "RightWall",
// "BackWall" and "ForwardWall" (tag "Wall", layer OuterWall, boxes 1 thick
// and 2 high just outside the bounds, area 1), all under root. Gives the
// wall holder.
Engine::GameObject& GenerateRoomBoundaries(const GroundRect& bounds, Engine::GameObject& root);
// The same for a built room; nothing (and an error log) when its root is gone.
void GenerateRoomBoundaries(const Level& level);

}  // namespace Quor::Levels
