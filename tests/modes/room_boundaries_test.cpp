// The floor slab and outer walls every game mode gives a built room.

#include "core/layer.h"
#include "engine/engine_fixture.h"
#include "engine/nav/nav_area_modifier.h"
#include "engine/object/game_object.h"
#include "engine/physics/box_collider.h"
#include "levels/room_boundaries.h"

#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace {

// Builds the boundaries for a room centred on the origin and for one away from it, then checks the
// objects that result. The four walls hang under the returned holder, which sits at the room's
// centre, while the floor is found directly under the root. Each room gets its own root, which is
// destroyed at the end of its pass.
class RoomBoundariesTest : public EngineTesting::EngineFixture {};

// Compares each axis by itself, so a failure shows which one is off, with a tolerance for float
// rounding.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

struct Expected {
    std::string name;
    glm::vec3 position;  // world
    glm::vec3 size;
};

// Bounds of a room: corner (x, y), width and depth, as Level::WorldBounds gives them.
TEST_F(RoomBoundariesTest, ATenBySixRoomGetsItsFloorAndFourWallsJustOutsideItsBounds) {
    struct Room {
        Quor::Levels::GroundRect bounds;
        glm::vec3 centre;
    };
    // The centre is the corner plus half the size: for the second room 2 + 10 / 2 = 7 and 4 + 6 /
    // 2 = 7, with the bounds' y becoming world z.
    const std::vector<Room> rooms = {
        {{-5.0f, -3.0f, 10.0f, 6.0f}, {0.0f, 0.0f, 0.0f}},
        {{2.0f, 4.0f, 10.0f, 6.0f}, {7.0f, 0.0f, 7.0f}},  // off the origin: everything moves with the centre
    };
    for (const Room& room : rooms) {
        SCOPED_TRACE(room.centre.x);
        Engine::GameObject& root = Engine::GameObject::Create("Root");
        Engine::GameObject& holder = Quor::Levels::GenerateRoomBoundaries(room.bounds, root);
        EXPECT_EQ(holder.GetTransform().Parent(), &root.GetTransform());
        ExpectNear(holder.GetTransform().Position(), room.centre);

        Engine::GameObject* floor = nullptr;
        // Searched by name among the root's children, because the order of the floor and the
        // holder there is not part of the check.
        for (std::size_t i = 0; i < root.GetTransform().ChildCount(); ++i)
            if (root.GetTransform().GetChild(i)->GetGameObject().Name() == "FloorCollider")
                floor = &root.GetTransform().GetChild(i)->GetGameObject();
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->Tag(), "Floor");
        // A slab 1 high centred at -0.45 reaches up to 0.05, slightly above the ground plane.
        ExpectNear(floor->GetTransform().Position(), room.centre + glm::vec3(0.0f, -0.45f, 0.0f));
        ExpectNear(floor->GetComponent<Engine::BoxCollider>()->Size(), {10.0f, 1.0f, 6.0f});
        EXPECT_EQ(floor->GetComponent<Engine::Nav::NavAreaModifier>()->Area(), 0);

        // Positions here are offsets from the room's centre, which is added before comparing. The
        // left wall is 1 thick and centred at -5.5, so it spans -6 to -5 and its inner face lies
        // on the room's edge. Lengths are the room's side plus 1, 7 for 6 and 11 for 10, so that
        // the walls meet at the corners.
        const std::vector<Expected> walls = {
            {"LeftWall", {-5.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 7.0f}},
            {"RightWall", {5.5f, 1.0f, 0.0f}, {1.0f, 2.0f, 7.0f}},
            {"BackWall", {0.0f, 1.0f, -3.5f}, {11.0f, 2.0f, 1.0f}},
            {"ForwardWall", {0.0f, 1.0f, 3.5f}, {11.0f, 2.0f, 1.0f}},
        };
        // The count must match before the loop fetches children by index. The loop also fixes
        // their order: left, right, back, forward.
        ASSERT_EQ(holder.GetTransform().ChildCount(), walls.size());
        for (std::size_t i = 0; i < walls.size(); ++i) {
            SCOPED_TRACE(walls[i].name);
            Engine::GameObject& wall = holder.GetTransform().GetChild(i)->GetGameObject();
            EXPECT_EQ(wall.Name(), walls[i].name);
            EXPECT_EQ(wall.Tag(), "Wall");
            EXPECT_EQ(wall.Layer(), static_cast<int>(Quor::Layer::OuterWall));
            ExpectNear(wall.GetTransform().Position(), room.centre + walls[i].position);
            ExpectNear(wall.GetComponent<Engine::BoxCollider>()->Size(), walls[i].size);
            EXPECT_EQ(wall.GetComponent<Engine::Nav::NavAreaModifier>()->Area(), 1);
        }
        Engine::DestroyImmediate(root);
    }
}

}  // namespace
