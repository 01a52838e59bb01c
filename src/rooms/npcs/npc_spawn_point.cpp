/*
 * Brings one character into the room when the fight is over. The builder's announcement supplies
 * the room, the received config says which kind is wanted, and entering PostCombat triggers the
 * spawn. SpawnNpc picks the template, instantiates it and hands the room to the character's Init.
 * When no character results, it raises SpawnSettled itself, so that listeners are not left
 * waiting.
 */
#include "rooms/npcs/npc_spawn_point.h"

#include "combat/current_hero.h"
#include "combat/health.h"
#include "core/pool_manager.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/runtime.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/npc_config.h"
#include "levels/level.h"
#include "levels/level_builder.h"
#include "rooms/npcs/npc_base.h"

#include <utility>

namespace Quor::LevelPieces {

Engine::EventGroup& NpcSpawnPoint::StaticEvents() {
    static Engine::EventGroup events;
    // The static runs its initialiser once, so the reset hook is added on the first call only; the
    // comma expression serves to yield a bool.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("NpcSpawnPoint", [] { events.ClearAll(); }), true);
    return events;
}

std::shared_ptr<Levels::PieceConfig> NpcSpawnPoint::ConstructDefaultConfig() const {
    return std::make_shared<NpcSpawnPointData>();
}

void NpcSpawnPoint::ReceiveConfig(std::shared_ptr<Levels::PieceConfig> config) {
    // A config of another type becomes null, which later counts as no character to spawn.
    spawnPointData = std::dynamic_pointer_cast<NpcSpawnPointData>(config);
}

void NpcSpawnPoint::OnEnable() {
    populated = Levels::LevelBuilder::PopulatedLevel.Subscribe(
        [this](const std::shared_ptr<Levels::Level>& built) { level = built; });
    enteredState = GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); });
}

void NpcSpawnPoint::OnDisable() {
    populated.Reset();
    enteredState.Reset();
}

void NpcSpawnPoint::OnEnteredState(GameplayState state) {
    if (state == GameplayState::PostCombat) SpawnNpc();
}

void NpcSpawnPoint::SpawnNpc() {
    // PostCombat may be entered again, but this point spawns once.
    if (hasSpawned) return;
    if (spawnEffects) Utils::PoolManager::Instance().LeasePooledObj(spawnEffects, GetTransform());
    Engine::TemplateRef npc = GetNpcToSpawn();
    // Set before the outcome is known, so a failed attempt is not repeated.
    hasSpawned = true;
    if (!npc) {
        Engine::Log::Warning("No NPC set to spawn. ({0})", GetGameObject().Name());
        SpawnSettled.Raise(*this);
        return;
    }
    Engine::GameObject* copy = Engine::Instantiate(npc, &GetTransform());
    NpcBase* character = copy ? copy->GetComponent<NpcBase>() : nullptr;
    if (!character) {
        Engine::Log::Warning("No NPC set to spawn. ({0}: the template has no character)", GetGameObject().Name());
        // A copy without a character would otherwise stay in the room with nothing to run it.
        if (copy) Engine::Destroy(*copy);
        SpawnSettled.Raise(*this);
        return;
    }
    // Stored before Init, so SpawnedNpc already answers while Init raises its events.
    spawned = character;
    character->Init(level);
}

NpcBase* NpcSpawnPoint::SpawnedNpc() const { return spawned.Get(); }

Engine::TemplateRef NpcSpawnPoint::GetNpcToSpawn() const {
    if (!spawnPointData) return nullptr;
    switch (spawnPointData->npcTypeSpawn) {
        case NpcType::Angel: return angel;
        case NpcType::Devil: return devil;
        case NpcType::Gizmet: return gizmet;
        case NpcType::DevilOrGizmet: return ShouldSpawnDevil() ? devil : gizmet;
        case NpcType::None: return nullptr;
    }
    // Reached only by a value outside the listed kinds.
    return nullptr;
}

bool NpcSpawnPoint::ShouldSpawnDevil() const {
    GameplayController* gameplay = GameplayController::Instance();
    Combat::Health* health = Combat::HeroHealth();
    const NpcConfig* config = gameplay ? gameplay->GetNpcConfig() : nullptr;
    // The test on the maximum also keeps the division below from dividing by zero.
    if (!health || !config || health->MaxHealth() <= 0) return false;  // no hero to bargain with: the robot
    const float share = static_cast<float>(health->CurrentHealth()) / static_cast<float>(health->MaxHealth());
    // The devil needs a healthy enough hero: with a requirement of 0.5, 60 of 100 gives 0.6 and
    // the devil, 40 gives 0.4 and the robot. An exact match counts for the devil.
    return config->devilNormalizedHealthRequirement <= share;
}

void NpcSpawnPoint::Describe(Engine::Content::TypeBuilder<NpcSpawnPoint>& type) {
    type.Field("spawnEffects", &NpcSpawnPoint::spawnEffects)
        .Field("angel", &NpcSpawnPoint::angel)
        .Field("devil", &NpcSpawnPoint::devil)
        .Field("gizmet", &NpcSpawnPoint::gizmet);
}

}  // namespace Quor::LevelPieces
