#pragma once
// SpawnPoint: a level piece that brings one enemy into its room. Its record
// names the enemy template and, optionally, a trigger that delays the spawn
// (a time after combat starts, the hero entering a rectangle of cells, a
// wave). It follows the gameplay states: when the room leaves construction it
// looks its enemy up in the enemy registry and listens to its trigger; when
// combat starts it spawns at once or arms the trigger; when combat ends it
// disarms the trigger, and stops listening at PostCombat. A spawn shows the
// enemy's spawn effect and sound, may wait for the effect, and places the
// enemy on the point facing world -z. A point spawns at most once.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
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

struct SpawnPointData;
class SpawnTriggerKind;

class SpawnPoint : public Engine::Component, public Levels::IConfigurablePiece, public PendingLootReceiver {
    // Cleared by Runtime::Reset.
    static Engine::EventGroup& StaticEvents();

public:
    // Raised when a point's trigger can no longer fire in its room: the
    // point's counted enemy will never come, so the mode stops waiting for it.
    static inline Engine::MulticastEvent<SpawnPoint&> SpawnSettled{StaticEvents()};

    // --- Piece and loot ---------------------------------------------------------

    // A new SpawnPointData: no enemy, no trigger.
    std::shared_ptr<Levels::PieceConfig> ConstructDefaultConfig() const override;
    // Keeps the record (none, or a record of another type, acts as one with
    // no enemy and no trigger) and takes its own copy of the trigger.
    void ReceiveConfig(std::shared_ptr<Levels::PieceConfig> config) override;

    // --- Read by the game modes -------------------------------------------------

    // 1 while the point has not spawned and its enemy can be spawned (a
    // template the enemy registry knows), else 0: a point whose enemy is
    // missing never holds its room. Summed over a room when it is constructed.
    int NumPendingEnemies() const;
    // The enemy template, or none without a record or template.
    Engine::TemplateRef GetEnemyToSpawn() const;
    // The sound sets the enemy's EnemySfx lists (empty without an enemy or one).
    std::vector<std::shared_ptr<Audio::AudioKvpsConfig>> GetEnemySoundSets() const;

    // --- Spawning ---------------------------------------------------------------

    // Once only: warns "Missing object to spawn" without a known enemy; else
    // shows the spawn effect and sound and places the enemy, after the
    // effect's delay when there is one.
    void SpawnEnemy();
    // The trigger fired.
    void OnTriggered() { SpawnEnemy(); }
    // The trigger can no longer fire: once, while nothing was spawned, the
    // point stops counting its enemy and raises SpawnSettled.
    void OnTriggerSettled();
    // Waits that many seconds of game time, then places the enemy.
    Engine::Routine DelaySpawnEnemy(float seconds);
    // Copies the template under the point, initialises it from the registry
    // record and turns it to face world -z; nullptr without a record.
    AI::EnemyController* InstantiateEnemy();
    // The enemy's own spawn sound, else the game's default one.
    void PlaySpawnSfx();

    // --- State ------------------------------------------------------------------

    const std::shared_ptr<SpawnPointData>& Data() const { return spawnPointData; }
    // The point's own copy of the authored trigger, or nullptr.
    SpawnTriggerKind* Trigger() const { return trigger.get(); }
    // The registry record found when the room left construction, or none.
    const std::shared_ptr<const Registries::Enemy>& ResolvedEnemy() const { return enemy; }
    bool HasSpawned() const { return hasSpawned; }
    // The trigger settled the point before it spawned.
    bool IsSettled() const { return settled; }
    // The enemy this point placed, while it lives.
    AI::EnemyController* SpawnedEnemy() const { return spawned.Get(); }


protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnExitingState(GameplayState state);
    void OnEnteredState(GameplayState state);
    const EnemyTemplateTraits& Traits() const;

    std::shared_ptr<SpawnPointData> spawnPointData;
    std::shared_ptr<const Registries::Enemy> enemy;
    bool hasSpawned = false;
    bool settled = false;

    std::shared_ptr<SpawnTriggerKind> trigger;
    Engine::Subscription triggered;
    Engine::Subscription triggerSettled;
    Engine::Subscription exitingState;
    Engine::Subscription enteredState;
    Engine::InterfaceRef<AI::EnemyController> spawned;
    mutable std::optional<EnemyTemplateTraits> traits;
};

}  // namespace Quor::LevelPieces
