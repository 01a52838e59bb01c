/*
 * Keeps a marker turned towards one enemy and removes it when that enemy no longer needs it.
 * Initialize sets the enemy; events subscribed in OnEnable end the marker at once, while
 * FixedUpdate polls for endings that raised no event. LateUpdate then does the visible work
 * through Follow, which does nothing without a live enemy.
 */
#include "hero/player/fenwo_kill_marker.h"

#include "combat/i_combat_enemy.h"
#include "core/gameplay_events.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "gameplay/i_enemy_reader.h"
#include "hero/player/player_controller.h"

#include <cmath>

namespace Quor {

namespace {

constexpr float kHeightTolerance = 1e-5f;

}  // namespace

void FenwoKillMarker::Describe(Engine::Content::TypeBuilder<FenwoKillMarker>& type) {
    type.Field("visuals", &FenwoKillMarker::visuals);
}

void FenwoKillMarker::Initialize(AI::EnemyController* value) {
    enemy = value ? GameplayController::EnemyReader().Reference(*value) : Engine::InterfaceRef<AI::EnemyController>{};
    // Tells a marker whose enemy has vanished from one that was never given an enemy; FixedUpdate
    // destroys the former and leaves the latter waiting.
    hadEnemy = value != nullptr;
}

void FenwoKillMarker::OnEnable() {
    subscriptions.clear();
    auto own = [this](AI::EnemyController* other) { DestroyIfOwn(other); };
    subscriptions.push_back(GameplayEvents::OnEnemyDeath.Subscribe(own));
    subscriptions.push_back(GameplayEvents::OnEnemyRecover.Subscribe(own));
    subscriptions.push_back(GameplayEvents::OnFinishFenwoKill.Subscribe(own));
    // Leaving combat ends the marker whatever its enemy's condition, so no enemy is compared here.
    subscriptions.push_back(GameplayController::ExitingState.Subscribe([this](GameplayState state) {
        if (state == GameplayState::InCombat) DestroySelf();
    }));
}

void FenwoKillMarker::OnDisable() { subscriptions.clear(); }

void FenwoKillMarker::DestroyIfOwn(AI::EnemyController* other) {
    // Without the null test, a notice carrying null would match a reference that already reads as
    // null.
    if (other && other == enemy.Get()) DestroySelf();
}

void FenwoKillMarker::DestroySelf() {
    // Dropping the subscriptions first stops further notices from reaching a marker already on its
    // way out.
    subscriptions.clear();
    Engine::Destroy(GetGameObject());
}

void FenwoKillMarker::FixedUpdate() {
    AI::EnemyController* target = enemy.Get();
    if (!target) {
        if (hadEnemy) DestroySelf();  // gone without a notice
        return;
    }
    if (GameplayController::EnemyReader().IsFenwoKill(*target)) DestroySelf();
}

void FenwoKillMarker::LateUpdate() { Follow(); }

void FenwoKillMarker::Follow() {
    AI::EnemyController* target = enemy.Get();
    if (!target) return;
    Engine::Transform& own = GetTransform();
    // Turning leaves the position as it is: read once.
    glm::vec3 position = own.Position();
    if (Combat::ICombatEnemy* view = GameplayController::EnemyReader().CombatView(*target)) {
        const glm::vec3 at = view->EnemyTransform().Position();
        // Aims at height 0 rather than the enemy's own height, so a raised enemy does not tip the
        // arrow upwards.
        own.LookAt({at.x, 0.0f, at.z});
    }
    // Already at its height (the usual case) it is not moved: moving it
    // costs the parent's inverse.
    if (std::abs(position.y - kHeight) > kHeightTolerance) {
        position.y = kHeight;
        own.SetPosition(position);
    }
    const GameplayController* gameplay = GameplayController::Instance();
    const PlayerController* hero = gameplay ? gameplay->Player() : nullptr;
    // With no gameplay controller or no hero, the visuals stay shown.
    if (Engine::GameObject* shown = visuals.Get()) shown->SetActive(!(hero && hero->IsFenwoKill()));
}

}  // namespace Quor
