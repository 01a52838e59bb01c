#pragma once
// The largest authored room, built and baked with its floor slab and outer
// walls, an invulnerable unarmed hero at its centre and N authored enemies of
// a set of kinds fighting it, stepped 100 times so every machine is under
// way. Shared by the enemy step, room step and tile search benchmarks.

#include "engine/log/capture_sink.h"
#include "engine/object/ref.h"
#include "engine/runtime/clock.h"

#include <benchmark/benchmark.h>

#include <glm/vec3.hpp>

#include <map>
#include <memory>

#include <string>
#include <vector>

namespace Quor {
class GameplayController;
class PlayerController;
}  // namespace Quor
namespace Quor::AI {
class EnemyController;
}
namespace Quor::Registries {
struct Enemy;
}

namespace QuorBench {

// Each frame of the room is this long and holds one physics step.
inline constexpr double kFightingRoomStep = 0.02;

// How the enemies take hits: never (invulnerable), or with a health too
// large to lose, so every hit is resolved in full.
enum class EnemyHealth { Invulnerable, Sturdy };

struct FightingRoom {
    Quor::GameplayController* gameplay = nullptr;
    Quor::PlayerController* hero = nullptr;
    glm::vec3 centre{0.0f};
    // The room's floor from corner to corner (y 0).
    glm::vec3 lowCorner{0.0f};
    glm::vec3 highCorner{0.0f};
    std::vector<Engine::Ref<Quor::AI::EnemyController>> enemies;
    // The catalogue's enemies by tag.
    std::map<std::string, std::shared_ptr<const Quor::Registries::Enemy>> byTag;
    EnemyHealth health = EnemyHealth::Invulnerable;
};

// Which enemies fill the room: the i-th enemy is of the catalogue tag
// tagOf(i). A named set is a row of the benches' kinds argument.
struct EnemyKinds {
    const char* name;
    const char* (*tagOf)(int i);
};
// Half chasers, a third shooters, the sixth cycling through the first
// chapter's other kinds.
extern const EnemyKinds kLandedKinds;
// The second chapter's melee kinds and movers, each in turn.
extern const EnemyKinds kMeleeKinds;
// The barrage, mortar, lob and ring kinds, each in turn.
extern const EnemyKinds kRangedKinds;

// Builds the room into `room` on the runtime's current (manual) clock; the
// error that stopped it, or empty.
std::string BuildFightingRoom(FightingRoom& room, int enemies, EnemyHealth health,
                              const EnemyKinds& kinds = kLandedKinds);
// One more enemy of the catalogue's `tag`, made and started as the room's
// own are, at `position`; nullptr when the tag is not in the catalogue.
Quor::AI::EnemyController* AddFightingRoomEnemy(FightingRoom& room, const std::string& tag, glm::vec3 position);

// One benchmark's fighting room: the runtime on a manual clock, a quiet log
// and the room built in it, or the benchmark skipped with the error that
// stopped it. The runtime, its clock and the content cache are put back when
// it goes.
class BenchedFightingRoom {
public:
    BenchedFightingRoom(benchmark::State& state, int enemies, EnemyHealth health,
                        const EnemyKinds& kinds = kLandedKinds);
    ~BenchedFightingRoom();
    BenchedFightingRoom(const BenchedFightingRoom&) = delete;
    BenchedFightingRoom& operator=(const BenchedFightingRoom&) = delete;

    bool Built() const { return built; }
    // The warnings and errors logged since it was made.
    int Complaints() const;

    FightingRoom room;

private:
    Engine::ManualClock clock;
    Engine::Log::CaptureSink quiet;
    bool built = false;
};

}  // namespace QuorBench
