/*
 * Holds one target, decides when another is drawn and turns the launcher's transform towards it.
 * FixedUpdate asks ShouldChangeTarget and calls the kind's SelectTarget, which is expected to
 * answer through SetTarget or SetNoTarget; the target's death leads to the same draw. LateUpdate
 * then only aims at whatever is held. The target, its set flag and its death subscription change
 * together in those two setters.
 */
#include "weapons/launcher/launcher_targeting.h"

#include "core/vector_turn.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/programming_error.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "weapons/launcher/launcher.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Quor::Weapons::Launchers {

void DescribeEnum(Engine::Content::EnumNames<LauncherTargeting::ChangeConditions>& names);
// A new condition needs a name here and a case in ShouldChangeTarget, which throws for values it
// does not know.
void DescribeEnum(Engine::Content::EnumNames<LauncherTargeting::ChangeConditions>& names) {
    names.Add("Time", LauncherTargeting::ChangeConditions::Time)
        .Add("EnemyDeath", LauncherTargeting::ChangeConditions::EnemyDeath);
}

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

}  // namespace

LauncherTargeting::~LauncherTargeting() = default;

void LauncherTargeting::Describe(Engine::Content::TypeBuilder<LauncherTargeting>& type) {
    type.Field("changeCondition", &LauncherTargeting::changeCondition)
        .Field("changeTime", &LauncherTargeting::changeTime)
        .Field("trackingSpeed", &LauncherTargeting::trackingSpeed);
}

void LauncherTargeting::Initialize(Engine::Transform& playerTransform) {
    // Keeps a Ref to the object rather than the transform's address, so PlayerForward can test for
    // null and fall back to the launcher's own forward.
    playerObject = playerTransform.GetGameObject();
}

// --- Target ---------------------------------------------------------------------------

bool LauncherTargeting::TryGetTargetPosition(glm::vec3& position) const {
    if (Combat::ICombatEnemy* enemy = target.Get()) {
        position = enemy->EnemyTransform().Position();
        return true;
    }
    // The zero vector is also a possible position, so callers must go by the returned bool.
    position = glm::vec3(0.0f);
    return false;
}

void LauncherTargeting::SetTarget(Combat::ICombatEnemy& enemy) {
    target = Engine::InterfaceRef<Combat::ICombatEnemy>::Of(&enemy);
    targetSet = true;
    // Replacing the subscription ends the previous target's: a target drawn
    // again, or one left behind, must not draw once more when it dies.
    FollowTargetDeath();
}

void LauncherTargeting::SetNoTarget() {
    target.Reset();
    targetSet = false;
    targetDying.Reset();
}

void LauncherTargeting::FollowTargetDeath() {
    targetDying.Reset();
    Combat::ICombatEnemy* enemy = target.Get();
    Combat::Health* health = enemy ? enemy->GetHealth() : nullptr;
    // A target without Health is still held, but its death draws no new one.
    if (health) targetDying = health->Dying.Subscribe([this](Combat::Health& dying) { OnTargetDeath(dying); });
}

void LauncherTargeting::OnTargetDeath(Combat::Health& /*health*/) {
    targetDying.Reset();
    SelectTarget();
}

bool LauncherTargeting::ShouldChangeTarget() {
    // Without a target each step asks for a draw, and the timer stands still meanwhile.
    if (!target) return true;
    switch (changeCondition) {
        case ChangeConditions::EnemyDeath:
            return false;
        case ChangeConditions::Time:
            changeTimer += static_cast<float>(Engine::Time::FixedDeltaTime());
            // With a changeTime of 2, a timer that rounding left at 1.999995 already counts as run
            // out instead of costing another step.
            if (changeTime <= changeTimer + kLauncherTimerSlack) {
                changeTimer = 0.0f;
                return true;
            }
            return false;
    }
    throw Engine::ProgrammingError(
        "Specified argument was out of the range of valid values. (Parameter 'changeCondition')");
}

// --- Lifecycle ------------------------------------------------------------------------

void LauncherTargeting::OnEnable() {
    enteredState = GameplayController::EnteredState.Subscribe([this](GameplayState state) { OnEnteredState(state); });
    // OnDisable drops the subscription but keeps the target, so its death has to be followed
    // again.
    if (target) FollowTargetDeath();
}

void LauncherTargeting::OnDisable() {
    // Both callbacks capture this, so neither may stay subscribed while the component is disabled.
    enteredState.Reset();
    targetDying.Reset();
}

void LauncherTargeting::OnEnteredState(GameplayState state) {
    if (state == GameplayState::Teardown) SetNoTarget();
}

void LauncherTargeting::FixedUpdate() {
    if (ShouldChangeTarget()) SelectTarget();
}

// --- Aim ------------------------------------------------------------------------------

void LauncherTargeting::SetTrackingSpeedMod(float modifier) {
    trackingSpeedModifier = modifier;
    directionLock = modifier < 1.0f;
    // Each call with a modifier below 1 starts the lock anew from the present forward, even if one
    // is already in force.
    lockedDirection = directionLock ? GetTransform().Forward() : glm::vec3(0.0f);
}

bool LauncherTargeting::DirectionToTarget(glm::vec3& direction) const {
    Combat::ICombatEnemy* enemy = target.Get();
    if (!enemy) return false;
    const glm::vec3 own = GetTransform().Position();
    const glm::vec3 at = enemy->EnemyTransform().Position();
    // The target's height is replaced by the launcher's own, so the aim stays level. From (0, 1,
    // 0) to a target at (3, 5, 4) the difference is (3, 0, 4), its length 5 and the direction
    // (0.6, 0, 0.8).
    const glm::vec3 flat = glm::vec3(at.x, own.y, at.z) - own;
    const float length = glm::length(flat);
    // Standing on the target gives no direction: the aim holds.
    direction = length > 1e-6f ? flat / length : GetTransform().Forward();
    return true;
}

glm::vec3 LauncherTargeting::PlayerForward() const {
    Engine::GameObject* player = playerObject.Get();
    return player ? player->GetTransform().Forward() : GetTransform().Forward();
}

void LauncherTargeting::Face(glm::vec3 forward) {
    const float length = glm::length(forward);
    // A forward too short to normalize, or NaN, leaves the rotation as it is.
    if (!(length > 1e-6f)) return;
    const glm::vec3 direction = forward / length;
    const glm::vec3 up = std::abs(glm::dot(direction, kUp)) > 0.9999f ? glm::vec3(0.0f, 0.0f, 1.0f) : kUp;
    GetTransform().SetRotation(glm::quatLookAtLH(direction, up));
}

void LauncherTargeting::LateUpdate() {
    const float frame = static_cast<float>(Engine::Time::DeltaTime());
    glm::vec3 toTarget;
    if (!DirectionToTarget(toTarget)) {
        // Without a target the launcher takes the hero's direction at once, with no limit on
        // turning speed.
        Face(PlayerForward());
        return;
    }
    if (directionLock) {
        // Turns from the stored direction, not the transform's forward, so movement of whatever
        // carries the launcher does not enter the locked aim. With speed 2, modifier 0.25 and a
        // frame of 0.02 seconds the step is 0.01, against 0.04 unlocked.
        lockedDirection = Utils::RotateTowards(lockedDirection, toTarget, trackingSpeed * trackingSpeedModifier * frame);
        Face(lockedDirection);
    } else {
        Face(Utils::RotateTowards(GetTransform().Forward(), toTarget, trackingSpeed * frame));
    }
}

}  // namespace Quor::Weapons::Launchers
