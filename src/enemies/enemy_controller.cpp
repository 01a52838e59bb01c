#include "enemies/enemy_controller.h"

#include "core/gameplay/gameplay_controller.h"
#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "hero/combatant.h"
#include "hero/health.h"
#include "hero/player/player_controller.h"

#include <glm/geometric.hpp>

namespace Quor::AI {

Combat::Health* EnemyController::GetHealth() const { return health.Get(); }
Combat::Combatant* EnemyController::GetCombatant() const { return combatant.Get(); }

void EnemyController::Describe(Engine::Content::TypeBuilder<EnemyController>& type) {
    type.Field("experienceDropped", &EnemyController::experienceDropped)
        .Field("isTargetable", &EnemyController::isTargetable)
        .Field("targetIndicator", &EnemyController::targetIndicator);
}

void EnemyController::Awake() {
    health = GetComponent<Combat::Health>();
    combatant = GetComponent<Combat::Combatant>();
    if (Engine::GameObject* indicator = targetIndicator.Get())
        indicator->SetActive(false);
    else
        Engine::Log::Error("Target has not been set on {0}", Name());
}

void EnemyController::OnEnable() {
    if (Combat::Health* own = health.Get()) healthDying = own->Dying.Subscribe([this](Combat::Health&) { OnDying(); });
}

void EnemyController::OnDisable() { healthDying.Reset(); }

void EnemyController::Start() {
    UpdatePlayerDistance();
    if (spawnRaised) return;
    spawnRaised = true;
    GameplayEvents::EnemySpawn(this);
}

void EnemyController::OnDying() {
    // The finisher path may report the death twice; the enemy dies once.
    if (isDead) return;
    GameplayEvents::EnemyDeath(this);
    isDead = true;
    Engine::Destroy(GetGameObject());
}

void EnemyController::TargetEnemy(bool targeted) {
    isTargeted = targeted;
    if (Engine::GameObject* indicator = targetIndicator.Get()) indicator->SetActive(targeted);
}

void EnemyController::FixedUpdate() { UpdatePlayerDistance(); }

glm::vec3 EnemyController::CombatPosition() const { return GetTransform().Position(); }

void EnemyController::UpdatePlayerDistance() {
    auto* gameplay = GameplayController::Instance();
    PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    if (!hero) return;
    distanceToPlayer = glm::distance(GetTransform().Position(), hero->GetTransform().Position());
}

void EnemyController::HitWithShockwave(glm::vec3 /*force*/, bool /*quickRecover*/) {
    if (!isStaggered) StartRoutine(ShockwaveIdle());
}

Engine::Routine EnemyController::ShockwaveIdle() {
    isIdle = true;
    co_await Engine::Seconds{1.0f};
    isIdle = false;
}

}  // namespace Quor::AI
