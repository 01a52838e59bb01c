/*
 * Turns the record given to this point into a boss in the room. ReceiveConfig stores the record;
 * entering PreCombat starts PlayIntro, which checks the template, copies it through
 * InstantiateEnemy and either hands over to the boss's own intro or starts its state machine. What
 * the template carries is read once and cached until the next record, so the pending count, the
 * sound sets and the intro share one result.
 */
#include "rooms/spawning/boss_spawn_point.h"

#include "core/gameplay_events.h"
#include "enemies/enemy_controller.h"
#include "enemies/state_machine/enemy_state_value.h"
#include "enemies/state_machine/state_machine.h"
#include "engine/content/template.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_services.h"
#include "levels/piece_configs.h"
#include "presentation/boss/boss.h"
#include "rooms/spawning/enemy_registry_source.h"
#include "rooms/spawning/spawn_facing.h"
#include "server/registries/entity_list_assets.h"

namespace Quor::LevelPieces {

std::shared_ptr<Levels::PieceConfig> BossSpawnPoint::ConstructDefaultConfig() const {
    return std::make_shared<BossSpawnPointData>();
}

void BossSpawnPoint::ReceiveConfig(std::shared_ptr<Levels::PieceConfig> config) {
    // The cast gives null for a record of another type, which the other methods treat as no boss.
    // The cached traits describe the previous template and must be dropped with it.
    spawnPointData = std::dynamic_pointer_cast<BossSpawnPointData>(config);
    traits.reset();
}

const EnemyTemplateTraits& BossSpawnPoint::Traits() const {
    // Read makes and destroys a probe copy, so it runs once per record at most. The result for a
    // null template is cached too, with its flags false.
    if (!traits) traits = EnemyTemplateTraits::Read(spawnPointData ? spawnPointData->bossPrefab : nullptr);
    return *traits;
}

Engine::TemplateRef BossSpawnPoint::GetEnemyToSpawn() const {
    if (!spawnPointData || !spawnPointData->bossPrefab || !Traits().hasEnemyController) return nullptr;
    return spawnPointData->bossPrefab;
}

int BossSpawnPoint::NumPendingEnemies() const {
    if (hasSpawned) return 0;
    return IEnemyRegistrySource::FindEnemy(GetEnemyToSpawn()) ? 1 : 0;
}

std::vector<std::shared_ptr<Audio::AudioKvpsConfig>> BossSpawnPoint::GetEnemySoundSets() const {
    return GetEnemyToSpawn() ? Traits().soundSets : std::vector<std::shared_ptr<Audio::AudioKvpsConfig>>{};
}

void BossSpawnPoint::OnEnable() {
    enteredState = GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); });
}

void BossSpawnPoint::OnDisable() { enteredState.Reset(); }

void BossSpawnPoint::OnEnteredState(GameplayState state) {
    if (state == GameplayState::PreCombat) StartRoutine(PlayIntro());
}

AI::EnemyController* BossSpawnPoint::InstantiateEnemy(const Registries::Enemy& enemy) {
    // Set before the copy is made, so a copy that fails also brings NumPendingEnemies to 0 and the
    // room does not count a boss that never came.
    hasSpawned = true;
    AI::EnemyController* copy = Spawning::CopyEnemy(enemy, GetTransform());
    if (!copy) return nullptr;
    HandPendingLoot(*copy);
    Spawning::FaceBackward(*copy);
    spawned = copy;
    return copy;
}

Engine::Routine BossSpawnPoint::PlayIntro() {
    co_await Engine::NextFrame{};
    const Engine::TemplateRef bossPrefab = spawnPointData ? spawnPointData->bossPrefab : nullptr;
    std::shared_ptr<const Registries::Enemy> enemy;
    // Each test relies on those before it. The third also assigns enemy, so the two spawning
    // branches below can dereference it.
    if (!bossPrefab) {
        Engine::Log::Warning("Missing boss hook up ({0})", Name());
    } else if (!Traits().hasEnemyController) {
        Engine::Log::Warning("Invalid boss hookup, missing EnemyController ({0})", Name());
    } else if (!(enemy = IEnemyRegistrySource::FindEnemy(bossPrefab))) {
        Engine::Log::Warning("Invalid boss, missing data hookup ({0})", Name());
    } else if (Traits().hasBoss) {
        GameplayEvents::StartBossIntro();
        AI::EnemyController* boss = InstantiateEnemy(*enemy);
        if (Boss* marker = boss ? boss->GetComponent<Boss>() : nullptr) {
            // Once faded in, the boss runs its intro; its end raises the
            // completion.
            GameplayServices::ScreenTransitionIn(
                [bossRef = Engine::Ref<Boss>(marker), focal = spawnPointData->cameraFocalPosition] {
                    // The boss may be gone by the time the fade ends. The Ref then gives null and
                    // the completion is raised here, since no intro is left to raise it.
                    if (Boss* live = bossRef.Get()) live->StartIntro(focal);
                    else GameplayEvents::CompleteBossIntro();
                });
            // Leaving here skips the completion at the end of the routine, which would otherwise
            // be raised before the fade and the intro have run.
            co_return;
        }
        Engine::Log::Error("Spawned instance of {0} does not have Boss Component.", bossPrefab->Name());
    } else {
        Engine::Log::Info("Boss {0} has no boss component. Skipping intro sequence.", bossPrefab->Name());
        AI::EnemyController* boss = InstantiateEnemy(*enemy);
        // No intro runs on this path, so the state machine is started directly, before the
        // completion is raised.
        if (auto* machine = boss ? boss->GetComponent<AI::States::StateMachine<AI::States::EnemyStateValue>>() : nullptr)
            machine->StartStateMachine();
    }
    // Reached after a failed check, a copy that failed or lacks Boss, and a boss started without
    // an intro.
    GameplayEvents::CompleteBossIntro();
}

}  // namespace Quor::LevelPieces
