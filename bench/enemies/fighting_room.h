#pragma once
// The largest authored room, built and baked with its floor slab and outer
// walls, an invulnerable unarmed hero at its centre and N authored enemies of
// the landed kinds fighting it (half chasers, a third shooters, the rest the
// other kinds), stepped 100 times so every machine is under way. Shared by
// the enemy step and the room step benchmarks.

#include "engine/object/ref.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Quor {
class GameplayController;
class PlayerController;
}  // namespace Quor
namespace Quor::AI {
class EnemyController;
}

namespace QuorBench {

// Each frame of the room is this long and holds one physics step.
inline constexpr double kFightingRoomStep = 0.02;

struct FightingRoom {
    Quor::GameplayController* gameplay = nullptr;
    Quor::PlayerController* hero = nullptr;
    glm::vec3 centre{0.0f};
    // The room's floor from corner to corner (y 0).
    glm::vec3 lowCorner{0.0f};
    glm::vec3 highCorner{0.0f};
    std::vector<Engine::Ref<Quor::AI::EnemyController>> enemies;
};

// How the enemies take hits: never (invulnerable), or with a health too
// large to lose, so every hit is resolved in full.
enum class EnemyHealth { Invulnerable, Sturdy };

// Builds the room into `room` on the runtime's current (manual) clock; the
// error that stopped it, or empty.
std::string BuildFightingRoom(FightingRoom& room, int enemies, EnemyHealth health);

}  // namespace QuorBench
