#pragma once
// BossSpawnPoint: brings a room's boss in when the room enters PreCombat. One
// frame later it checks the record and copies the boss; a boss template with
// a Boss component gets its intro (intro start raised, fade in, then the
// intro), one without is started at once. Every path ends in the boss intro's
// completion, after which the gameplay controller enters InCombat: a room
// whose boss cannot be spawned is never blocked.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/interface_ref.h"
#include "engine/routine/routine.h"
#include "levels/i_configurable_piece.h"
#include "rooms/spawning/enemy_template_traits.h"
#include "rooms/spawning/pending_loot.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quor {
enum class GameplayState : int;
}
namespace Quor::AI {
class EnemyController;
}
namespace Quor::Audio {
class AudioKvpsConfig;
}
namespace Quor::Registries {
struct Enemy;
}

namespace Quor::LevelPieces {

struct BossSpawnPointData;

class BossSpawnPoint : public Engine::Component, public Levels::IConfigurablePiece, public PendingLootReceiver {
public:
    // A new BossSpawnPointData: no template, focal position (0, 0).
    std::shared_ptr<Levels::PieceConfig> ConstructDefaultConfig() const override;
    // Keeps the record; none, or a record of another type, reads as none.
    void ReceiveConfig(std::shared_ptr<Levels::PieceConfig> config) override;

    // The boss template when it carries an EnemyController, else none.
    Engine::TemplateRef GetEnemyToSpawn() const;
    // 1 until the boss was copied when it can be (a template with an
    // EnemyController that the enemy registry knows), else 0; a room counts
    // this instead of a flat 1, so a boss that can never appear holds nothing.
    int NumPendingEnemies() const;
    // The sound sets the boss's EnemySfx lists (empty without a boss or one).
    std::vector<std::shared_ptr<Audio::AudioKvpsConfig>> GetEnemySoundSets() const;

    // Copies the boss under the point, initialises it, hands it the loot
    // (when it has a loot dropper) and turns it to face world -z.
    AI::EnemyController* InstantiateEnemy(const Registries::Enemy& enemy);
    // The intro routine, begun on entering PreCombat.
    Engine::Routine PlayIntro();

    const std::shared_ptr<BossSpawnPointData>& Data() const { return spawnPointData; }
    bool HasSpawned() const { return hasSpawned; }
    AI::EnemyController* SpawnedBoss() const { return spawned.Get(); }


protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnEnteredState(GameplayState state);
    const EnemyTemplateTraits& Traits() const;

    std::shared_ptr<BossSpawnPointData> spawnPointData;
    bool hasSpawned = false;
    Engine::Subscription enteredState;
    Engine::InterfaceRef<AI::EnemyController> spawned;
    mutable std::optional<EnemyTemplateTraits> traits;
};

}  // namespace Quor::LevelPieces
