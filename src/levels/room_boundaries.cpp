/*
 * Builds a floor slab and four walls under a room's root from its ground rectangle. The Level
 * overload fetches the root and bounds and passes them to the overload that does the work; AddBox
 * gives each piece its collider and navigation area. The rectangle is two-dimensional: its y and
 * height become world z and depth.
 */
#include "levels/room_boundaries.h"

#include "core/layer.h"
#include "engine/log/log.h"
#include "engine/nav/nav_area_modifier.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"

#include <glm/vec3.hpp>

namespace Quor::Levels {

namespace {

constexpr int kWalkableArea = 0;
constexpr int kNotWalkableArea = 1;

void AddBox(Engine::GameObject& object, glm::vec3 size, int area) {
    object.AddComponent<Engine::BoxCollider>().SetSize(size);
    object.AddComponent<Engine::Nav::NavAreaModifier>().SetArea(area);
}

}  // namespace

Engine::GameObject& GenerateRoomBoundaries(const GroundRect& bounds, Engine::GameObject& root) {
    const float width = bounds.width;
    const float depth = bounds.height;
    const glm::vec3 centre(bounds.x + width * 0.5f, 0.0f, bounds.y + depth * 0.5f);

    // The slab's top face sits at 0.05, just above the room's floor plane.
    Engine::GameObject& floor = Engine::GameObject::Create("FloorCollider");
    floor.SetTag("Floor");
    floor.GetTransform().SetPosition(centre + glm::vec3(0.0f, -0.45f, 0.0f));
    floor.GetTransform().SetParent(&root.GetTransform(), true);
    AddBox(floor, glm::vec3(width, 1.0f, depth), kWalkableArea);

    Engine::GameObject& holder = Engine::GameObject::Create("WallColliders");
    // The holder has to stand at the centre, since the walls are placed by offsets from it.
    holder.GetTransform().SetPosition(centre);
    holder.GetTransform().SetParent(&root.GetTransform(), true);

    struct Wall {
        const char* name;
        // Relative to the holder. With a width of 10, RightWall's centre is at x 5.5 and its box
        // reaches from 5 to 6; a height of 2 around y 1 spans 0 to 2.
        glm::vec3 localPosition;
        // The extra unit of length carries each wall half a unit past both ends, which closes the
        // corners.
        glm::vec3 size;
    };
    // Inner faces on the bounds' edges; the walls overlap at the corners.
    const Wall walls[] = {
        {"LeftWall", {-(width / 2 + 0.5f), 1.0f, 0.0f}, {1.0f, 2.0f, depth + 1.0f}},
        {"RightWall", {width / 2 + 0.5f, 1.0f, 0.0f}, {1.0f, 2.0f, depth + 1.0f}},
        {"BackWall", {0.0f, 1.0f, -(depth / 2 + 0.5f)}, {width + 1.0f, 2.0f, 1.0f}},
        {"ForwardWall", {0.0f, 1.0f, depth / 2 + 0.5f}, {width + 1.0f, 2.0f, 1.0f}},
    };
    for (const Wall& wall : walls) {
        Engine::GameObject& object = Engine::GameObject::Create(wall.name, &holder.GetTransform());
        object.SetTag("Wall");
        object.SetLayer(static_cast<int>(Layer::OuterWall));
        object.GetTransform().SetLocalPosition(wall.localPosition);
        AddBox(object, wall.size, kNotWalkableArea);
    }
    return holder;
}

void GenerateRoomBoundaries(const Level& level) {
    Engine::GameObject* root = level.RootObject();
    if (!root) {
        Engine::Log::Error("A room without a root gets no boundary colliders");
        return;
    }
    GenerateRoomBoundaries(level.WorldBounds(), *root);
}

}  // namespace Quor::Levels
