#include "enemies/enemy_controller.h"

#include "core/gameplay/gameplay_controller.h"
#include "engine/routine/routine.h"
#include "hero/combatant.h"
#include "hero/health.h"
#include "hero/player/player_controller.h"

#include <glm/geometric.hpp>

namespace Quor::AI {

Combat::Health* EnemyController::GetHealth() const { return health.Get(); }
Combat::Combatant* EnemyController::GetCombatant() const { return combatant.Get(); }

void EnemyController::Awake() {
    health = GetComponent<Combat::Health>();
    combatant = GetComponent<Combat::Combatant>();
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
