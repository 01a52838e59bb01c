// The teleport and jetpack movers' tile searches on authored rooms: a weapon
// range below the teleport's minimum rejects every tile (it reappears where
// it stood), a long range takes a tile far enough from the hero; the jetpack
// takes a tile beyond its minimum with no piece on its cell, also where a
// tile is two units wide (moon room a), and flies to it at its move speed.

#include "nav_room_fixture.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/prop_health_provider.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/jetpack_move_controller.h"
#include "enemies/controllers/teleport_move_controller.h"
#include "enemies/enemy_controller.h"
#include "engine/anim/animator.h"
#include "engine/physics/rigidbody.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_player_access.h"
#include "hero/player/player_controller.h"
#include "presentation/tween/tweener.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

#include <glm/geometric.hpp>

namespace NavTesting {
namespace {

using namespace Quor::AI::Controllers;
using Quor::Combat::CombatantAttributeModType;
using Quor::Combat::CombatantAttributes;

// Builds a room, a hero and a kinematic enemy by hand, then either asks the mover for a tile
// directly or drives its states step by step and measures the flight. FarTileRoom holds the two
// builders, and JetpackRoom adds a room as the test parameter, so that one flight test runs on
// each listed room. The tests build the room first, then the hero, then the enemy. The mover is
// driven by direct calls, since the enemy gets no state machine.
class NoReviveAccess final : public Quor::IPlayerAccess {
public:
    void SetRevivable(Quor::PlayerController&, bool) const override {}
};

class FarTileRoom : public NavRoomFixture {
protected:
    // The access object is static because the controller is given its address, which has to stay
    // valid after this function returns. The hero is created inactive and switched on only once
    // its tag, position and components are in place, so nothing wakes up half built, and only then
    // handed to the controller.
    void MakeHero(glm::vec3 position) {
        static const NoReviveAccess access;
        Quor::GameplayController::UsePlayerAccess(&access);
        auto& object = Engine::GameObject::Create("Hero");
        object.SetActive(false);
        object.SetTag("Player");
        object.GetTransform().SetPosition(position);
        Quor::Combat::HealthData data;
        data.maxHealth = 100;
        object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(data);
        object.AddComponent<Quor::Combat::Health>();
        object.AddComponent<Quor::Combat::Combatant>().SetCombatLayers(nullptr,
                                                                       Quor::Combat::CombatLayerType::Player);
        auto& hero = object.AddComponent<Quor::PlayerController>();
        object.SetActive(true);
        controller->SetPlayer(hero, true);
        heroObject = &object;
    }
    // An enemy with a body, a model, a tweener and the mover; the fighter's
    // WeaponRange and MovementSpeed (with the mover's own 1) as given.
    template <class C>
    C& MakeEnemy(glm::vec3 position, float weaponRange, float moveSpeed) {
        Engine::GameObject& object = Engine::GameObject::Create("Mover");
        // Kept inactive until the mover is added, so that the components wake up with their
        // siblings, the body and the model already there.
        object.SetActive(false);
        object.SetLayer(8);
        object.GetTransform().SetPosition(position);
        Quor::Combat::HealthData health;
        health.maxHealth = 100;
        object.AddComponent<Quor::Combat::PropHealthProvider>().SetHealthData(health);
        object.AddComponent<Quor::Combat::Health>();
        auto& fighter = object.AddComponent<Quor::Combat::Combatant>();
        fighter.SetCombatLayers(nullptr, Quor::Combat::CombatLayerType::Enemy);
        object.AddComponent<Quor::AI::EnemyController>();
        auto& rigidbody = object.AddComponent<Engine::Rigidbody>();
        rigidbody.SetIsKinematic(true);
        rigidbody.SetUseGravity(false);
        object.AddComponent<Quor::AI::RigidbodyMover>().SetBody(&rigidbody);
        object.AddComponent<Quor::Tween::Tweener>();
        Engine::GameObject& model = Engine::GameObject::Create("Model", &object.GetTransform());
        auto& visuals = model.AddComponent<Quor::VisualComponents>();
        visuals.SetAnimator(&model.AddComponent<Engine::Animator>());
        object.AddComponent<Quor::VisualController>().SetDefaultVisualComponents(&visuals);
        C& move = object.AddComponent<C>();
        object.SetActive(true);
        fighter.IncreaseCombatAttribute(CombatantAttributes::WeaponRange, CombatantAttributeModType::Flat,
                                        weaponRange);
        // The modifier is flat and adds to the 1 already there, so a wanted speed of 5 passes in 4
        // and ends at 4 + 1 = 5. The jetpack test divides by that 5.
        fighter.IncreaseCombatAttribute(CombatantAttributes::MovementSpeed, CombatantAttributeModType::Flat,
                                        moveSpeed - 1.0f);
        Frames(2, 0.02);
        return move;
    }
    Engine::GameObject* heroObject = nullptr;
};

// Both enemies stand one unit from the hero, so the place where they started can never pass the
// check for 8 units. A result of exactly (4, 0, 10) therefore means that the search gave up and
// returned the enemy's own position. The distance is taken from the hero's x and z at height 0.5,
// so the tile's own height enters into it.
TEST_F(FarTileRoom, AWeaponRangeBelowTheTeleportMinimumKeepsItInPlaceALongOneTakesAFarTile) {
    BuildRoom();
    MakeHero({3, 0, 10});
    auto& shortRange = MakeEnemy<TeleportMoveController>({4, 0, 10}, 1.5f, 1.0f);
    shortRange.Tuning().needLineOfSight = false;
    EXPECT_EQ(shortRange.FindTeleportLocation(), glm::vec3(4, 0, 10));
    auto& longRange = MakeEnemy<TeleportMoveController>({4, 0, 10}, 100.0f, 1.0f);
    longRange.Tuning().needLineOfSight = false;
    const glm::vec3 tile = longRange.FindTeleportLocation();
    EXPECT_NE(tile, glm::vec3(4, 0, 10));
    EXPECT_GE(glm::distance(tile, glm::vec3(3, 0.5f, 10)), 8.0f);
}

// The name becomes the suffix of the generated test name, so it must be unique and hold only
// letters, digits and underscores. The path goes to BuildRoom.
struct RoomCase {
    const char* name;
    const char* path;
};

// The parameter comes in through WithParamInterface because the room fixture already derives from
// the GoogleTest base class, and TestWithParam would bring in a second one.
class JetpackRoom : public FarTileRoom, public ::testing::WithParamInterface<RoomCase> {};

TEST_P(JetpackRoom, ItFliesToAFreeTileBeyondItsMinimumAtItsMoveSpeed) {
    Quor::Levels::Level& level = BuildRoom(GetParam().path);
    MakeHero({1, 0, 1});
    const glm::vec3 start = level.WorldPosFromGridPos({1, 1});
    auto& jetpacker = MakeEnemy<JetpackMoveController>(start, 1.5f, 5.0f);
    // Calls may return different tiles, so several are checked. The distance is measured from the
    // enemy's start, and the weapon range of 1.5 does not hold the search back as it does the
    // teleport's.
    for (int draw = 0; draw < 5; ++draw) {
        const glm::vec3 tile = jetpacker.FindMoveLocation();
        ASSERT_GT(glm::distance(tile, start), 8.0f);
        // The level itself turns the position back into a cell, which keeps the lookup right where
        // a tile is not one unit wide.
        const glm::ivec2 cell = level.GridPosFromWorldPos(tile);
        EXPECT_EQ(level.GetPieceAtPosition(cell.x, cell.y), nullptr) << cell.x << "," << cell.y;
    }
    jetpacker.StateEnter();
    // Read only after StateEnter, since the tiles drawn above are not the destination of this
    // flight.
    const glm::vec3 destination = jetpacker.JetpackLocation();
    // Each turn pairs one update with one frame of 0.02 s. The cap of 2000 steps, or 40 s, makes a
    // stuck flight fail the assertion below and not hang the run.
    for (int step = 0; step < 2000 && jetpacker.SubState() != JetpackMoveController::SubStateValues::PostFly; ++step) {
        jetpacker.StateUpdate();
        Frames(1, 0.02);
    }
    ASSERT_EQ(jetpacker.SubState(), JetpackMoveController::SubStateValues::PostFly);
    // Both ends are raised by the same 2 units, so the height cancels out and only the distance
    // between start and destination counts: 10 units at speed 5 take 2 s.
    const glm::vec3 raised = start + glm::vec3(0, 2, 0);
    EXPECT_NEAR(jetpacker.FlightDuration(), glm::distance(raised, destination + glm::vec3(0, 2, 0)) / 5.0f, 1e-3f);
    const glm::vec3 at = jetpacker.GetTransform().Position();
    // PostFly comes before the landing, so the body is still at flying height over its
    // destination.
    EXPECT_NEAR(at.y, 2.0f, 1e-2f);
    EXPECT_NEAR(glm::distance(glm::vec2(at.x, at.z), glm::vec2(destination.x, destination.z)), 0.0f, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Rooms, JetpackRoom,
                         ::testing::Values(RoomCase{"earth_room_c", "levels/earth/room_c"},
                                           RoomCase{"moon_room_a_tiles_of_two", "levels/moon/room_a"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace NavTesting
