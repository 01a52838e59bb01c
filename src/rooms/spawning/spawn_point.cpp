/*
 * Turns gameplay state changes and trigger events into a single spawn. The flags hasSpawned and
 * settled decide the outcome: SpawnEnemy and OnTriggerSettled both return when either is set, so
 * whichever acts first wins. The steps build on each other: ReceiveConfig supplies the record,
 * leaving LevelConstruction finds the enemy and subscribes to the trigger, and entering InCombat
 * arms the trigger or spawns. Values read from the enemy template go through the Traits cache,
 * which lasts until the next record.
 */
#include "rooms/spawning/spawn_point.h"

#include "gameplay/gameplay_controller.h"
#include "enemies/enemy_controller.h"
#include "engine/log/log.h"
#include "engine/runtime/runtime.h"
#include "engine/object/game_object.h"
#include "levels/piece_configs.h"
#include "rooms/spawning/enemy_registry_source.h"
#include "rooms/spawning/spawn_facing.h"
#include "rooms/spawning/spawn_triggers.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/boss/boss.h"
#include "server/registries/entity_list_assets.h"

namespace Quor::LevelPieces {

Engine::EventGroup& SpawnPoint::StaticEvents() {
    static Engine::EventGroup events;
    // The comma expression makes the hook part of a static's initialisation, so it is added once,
    // on the first call, however often the group is asked for.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("SpawnPoint", [] { events.ClearAll(); }), true);
    return events;
}

std::shared_ptr<Levels::PieceConfig> SpawnPoint::ConstructDefaultConfig() const {
    return std::make_shared<SpawnPointData>();
}

void SpawnPoint::ReceiveConfig(std::shared_ptr<Levels::PieceConfig> config) {
    // A trigger armed from an earlier record is dropped with it.
    triggered.Reset();
    triggerSettled.Reset();
    if (trigger) trigger->CleanUp();
    trigger.reset();
    // The cached traits belong to the old record's template and must be read again for the new
    // one.
    traits.reset();
    spawnPointData = std::dynamic_pointer_cast<SpawnPointData>(config);
    // From here on a null trigger means "spawn when combat starts". A new trigger is subscribed to
    // only when LevelConstruction is left, so the record has to arrive before that.
    if (!spawnPointData || !spawnPointData->trigger) return;
    if (auto* kind = dynamic_cast<const SpawnTriggerKind*>(spawnPointData->trigger.get()))
        trigger = kind->Clone();
    else
        Engine::Log::Warning("Spawn trigger of {0} is not a known trigger kind; it spawns at combat start", Name());
}

Engine::TemplateRef SpawnPoint::GetEnemyToSpawn() const {
    return spawnPointData ? spawnPointData->enemyToSpawn : nullptr;
}

int SpawnPoint::NumPendingEnemies() const {
    // hasSpawned is set when the spawn begins, so the count is already 0 while a delayed enemy
    // waits for its effect.
    if (hasSpawned || settled) return 0;
    Engine::TemplateRef enemyTemplate = GetEnemyToSpawn();
    if (!enemyTemplate) return 0;
    // Counted only when it can appear: the registry may lack the template,
    // and a count that never spawns would hold the room forever.
    if (enemy) return 1;
    // Before LevelConstruction is left the enemy field is still empty, so the registry is asked
    // directly.
    return IEnemyRegistrySource::FindEnemy(enemyTemplate) ? 1 : 0;
}

std::vector<std::shared_ptr<Audio::AudioKvpsConfig>> SpawnPoint::GetEnemySoundSets() const {
    return Traits().soundSets;
}

const EnemyTemplateTraits& SpawnPoint::Traits() const {
    // Read on first use and then kept. The returned reference points into this cache, so it must
    // not be held across a ReceiveConfig call.
    if (!traits) traits = EnemyTemplateTraits::Read(GetEnemyToSpawn());
    return *traits;
}

void SpawnPoint::OnEnable() {
    exitingState = GameplayController::ExitingState.Subscribe([this](GameplayState state) { OnExitingState(state); });
    enteredState = GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); });
}

void SpawnPoint::OnDisable() {
    exitingState.Reset();
    enteredState.Reset();
}

void SpawnPoint::OnExitingState(GameplayState state) {
    if (state == GameplayState::LevelConstruction) {
        if (Engine::TemplateRef enemyTemplate = GetEnemyToSpawn()) enemy = IEnemyRegistrySource::FindEnemy(enemyTemplate);
        if (trigger) {
            // Subscribing here, before combat arms the trigger, matters because Initialize may
            // raise Triggered or Settled before it returns, as a TimeTrigger with time 0 does.
            triggered = trigger->Triggered.Subscribe([this] { OnTriggered(); });
            triggerSettled = trigger->Settled.Subscribe([this] { OnTriggerSettled(); });
        }
    } else if (state == GameplayState::InCombat) {
        // Leaving combat disarms the trigger but keeps both subscriptions; they end on entering
        // PostCombat.
        if (trigger) trigger->CleanUp();
    }
}

void SpawnPoint::OnEnteredState(GameplayState state) {
    if (state == GameplayState::InCombat) {
        if (!enemy) {
            Engine::Log::Warning("Missing object to spawn ({0})", Name());
            return;
        }
        // A point spawns once: combat entered again arms nothing.
        if (hasSpawned) return;
        if (trigger) {
            GameplayController* gameplay = GameplayController::Instance();
            // A trigger that fires inside this call has already run SpawnEnemy by the time it
            // returns. The level may be null, and each trigger kind handles that itself.
            trigger->Initialize(*this, gameplay ? gameplay->CurrentLevel() : nullptr);
        } else {
            SpawnEnemy();
        }
    } else if (state == GameplayState::PostCombat) {
        triggered.Reset();
        triggerSettled.Reset();
    }
}

void SpawnPoint::OnTriggerSettled() {
    if (hasSpawned || settled) return;
    // Set before the event, so a listener that asks NumPendingEnemies during the raise gets 0.
    settled = true;
    SpawnSettled.Raise(*this);
}

void SpawnPoint::SpawnEnemy() {
    if (hasSpawned || settled) return;
    // Set first: the sound, the effect or the copy may bring a trigger back here.
    hasSpawned = true;
    // The point counts as spawned even when it stops here, so later calls return silently instead
    // of warning again.
    if (!enemy || !enemy->prefab) {
        Engine::Log::Warning("Missing object to spawn ({0})", Name());
        return;
    }
    const EnemyTemplateTraits& enemyTraits = Traits();
    if (enemyTraits.spawnFx) {
        Spawning::PlaySpawnFx(enemyTraits.spawnFx, GetTransform());
        PlaySpawnSfx();
        // Effect and sound start at once and only the enemy waits: with a delay of 0.5 it is
        // placed half a second later, with 0 in this same call.
        if (enemyTraits.spawnDelayForFx > 0.0f) {
            StartRoutine(DelaySpawnEnemy(enemyTraits.spawnDelayForFx));
            return;
        }
        InstantiateEnemy();
        return;
    }
    PlaySpawnSfx();
    InstantiateEnemy();
}

// The delay is passed by value because the coroutine outlives the SpawnEnemy call that started it.
Engine::Routine SpawnPoint::DelaySpawnEnemy(float seconds) {
    co_await Engine::Seconds{seconds};
    InstantiateEnemy();
}

AI::EnemyController* SpawnPoint::InstantiateEnemy() {
    if (!enemy) return nullptr;
    AI::EnemyController* copy = Spawning::CopyEnemy(*enemy, GetTransform());
    if (!copy) return nullptr;
    Spawning::FaceBackward(*copy);
    HandPendingLoot(*copy);
    // A boss from an ordinary point acts as a mini boss: announced and
    // released at once, without an intro.
    if (Boss* boss = copy->GetComponent<Boss>()) boss->PlayMiniBoss();
    // Stored last, so SpawnedEnemy does not yet return this enemy while PlayMiniBoss runs.
    spawned = copy;
    return copy;
}

void SpawnPoint::PlaySpawnSfx() {
    const Audio::SfxConfig* config = nullptr;
    const EnemyTemplateTraits& enemyTraits = Traits();
    // The pointer refers to the cached traits, not to a local copy, so it stays valid after this
    // statement.
    if (enemyTraits.spawnSfx.IsSet()) config = &enemyTraits.spawnSfx;
    else if (const Audio::DefaultSfx* defaults = Audio::DefaultSfx::Instance()) config = &defaults->EnemySpawnSfx();
    // Without a game controller there is no default sound to fall back on.
    if (config) Audio::SoundManager::Instance().PlaySfx(config, GetGameObject());
}

}  // namespace Quor::LevelPieces
