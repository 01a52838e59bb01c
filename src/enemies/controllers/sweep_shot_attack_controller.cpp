/*
 * Runs two paths side by side: a countdown through Start, Firing and Cooldown that decides when
 * the attack ends, and an event subscription that launches the shots. They meet only in the
 * animation, whose trigger is set at the end of Start and whose events come back through the
 * model's relay to FireProjectile. OnStart has to find that relay for event shots to leave;
 * without it the phases still run. The end of Cooldown may store a lockout time, which the
 * transition check reads.
 */
#include "enemies/controllers/sweep_shot_attack_controller.h"

#include "combat/combat_utility.h"
#include "combat/combatant.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "presentation/visual/animation_event_projectile.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

namespace Quor::AI::Controllers {

void SweepShotTuning::Describe(Engine::Content::TypeBuilder<SweepShotTuning>& type) {
    type.Field("startDelay", &SweepShotTuning::startDelay)
        .Field("cooldown", &SweepShotTuning::cooldown)
        .Field("lockoutTime", &SweepShotTuning::lockoutTime)
        .Field("firingTime", &SweepShotTuning::firingTime);
}

void SweepShotAttackController::OnAwake() {
    if (!bodyMover) bodyMover = GetComponent<RigidbodyMover>();
}

void SweepShotAttackController::OnStart() {
    const VisualController* visuals = visualController.Get();
    const VisualComponents* model = visuals ? visuals->GetVisualComponents() : nullptr;
    Engine::GameObject* holder = nullptr;
    if (!model || !model->TryGetReference(AnimationEventProjectileKey, holder) || !holder) {
        Engine::Log::Error("No object with key AnimationEventProjectile found on {0}.",
                           model ? model->GetGameObject().Name() : GetGameObject().Name());
        return;
    }
    auto* relay = holder->GetComponent<Animation::AnimationEventProjectile>();
    if (!relay) {
        Engine::Log::Error("No component of type AnimationEventProjectile found on {0}.", holder->Name());
        return;
    }
    animationEventProjectile = relay;
    fireProjectile = relay->FireProjectileEvent.Subscribe(
        [this](const Animation::ProjectileInformation& information) { FireProjectile(information); });
}

void SweepShotAttackController::AttackStart() {
    target = CurrentPlayerObject();
    attackState = AttackState::Start;
    timer = tuning.startDelay;
    const Engine::GameObject* goal = target.Get();
    RigidbodyMover* body = bodyMover.Get();
    if (goal && body) {
        const glm::vec3 facing = GroundDirection(GetTransform().Position(), goal->GetTransform().Position());
        // A zero direction gives nothing to face, so the look direction is then left as it was.
        // The facing is set once here and not followed in AttackUpdate.
        if (facing != glm::vec3(0.0f)) body->SetLookDirection(facing);
    }
}

void SweepShotAttackController::AttackUpdate() {
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    switch (attackState) {
        case AttackState::Start:
            timer -= step;
            if (timer <= 0.0f) {
                attackState = AttackState::Firing;
                // A plain time allowance: the phase neither waits for the animation nor counts
                // shots, so a value shorter than the clip starts the cooldown while events can
                // still fire.
                timer = tuning.firingTime;
                if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
            }
            break;
        case AttackState::Firing:
            timer -= step;
            if (timer <= 0.0f) {
                attackState = AttackState::Cooldown;
                timer = tuning.cooldown;
            }
            break;
        case AttackState::Cooldown:
            timer -= step;
            if (timer <= 0.0f) {
                attackState = AttackState::Finish;
                // The lockout runs from the end of the cooldown, not from the last shot: a
                // cooldown ending at 20 seconds with a lockoutTime of 3 refuses the attack until
                // 23.
                if (tuning.lockoutTime > 0.0f) lockedOutUntil = Engine::Time::GetTime() + tuning.lockoutTime;
            }
            break;
        case AttackState::Finish: break;
    }
}

// The stored time begins at -1, so a new enemy is not locked out; the comparison is strict, so the
// lock is over at exactly the stored time.
bool SweepShotAttackController::IsLockedOut() const { return Engine::Time::GetTime() < lockedOutUntil; }

bool SweepShotAttackController::CanTransitionInWhenSetUp() const {
    return DistanceToPlayer() < AttackRange() && !IsLockedOut();
}

void SweepShotAttackController::FireProjectile(const Animation::ProjectileInformation& information) {
    const Engine::GameObject* muzzle = information.muzzle.Get();
    Combat::Combatant* fighter = combatant.Get();
    Weapons::Weapon* gun = Weapon();
    if (!muzzle || !fighter || !gun) return;
    const Engine::Transform& mouth = muzzle->GetTransform();
    const glm::vec3 p = mouth.Position();
    glm::vec3 direction = mouth.Forward();
    // Shots leave level: a muzzle facing (0.6, -0.8, 0) gives (0.6, 0, 0), normalized to (1, 0,
    // 0). One pointing straight up or down has no ground part to normalize, so the enemy's own
    // forward stands in.
    direction.y = 0.0f;
    direction = glm::length(direction) > 1e-6f ? glm::normalize(direction) : GetTransform().Forward();
    // The muzzle gives only x and z; the height is the shared combat height, so a limb that the
    // animation raises or lowers does not change where the shot starts vertically.
    const glm::vec3 point(p.x, Combat::CombatUtility::CombatHeight, p.z);
    shots.Fire(projectile, "projectile", point, *fighter, *gun, nullptr, direction);
    shots.Flash(muzzleFlashPrefab, "muzzleFlashPrefab", GetGameObject(), point, direction,
                GetTransform().LocalScale());
}

void SweepShotAttackController::Describe(Engine::Content::TypeBuilder<SweepShotAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &SweepShotAttackController::tuning)
        .Field("bodyMover", &SweepShotAttackController::bodyMover)
        .Field("projectile", &SweepShotAttackController::projectile)
        .Field("muzzleFlashPrefab", &SweepShotAttackController::muzzleFlashPrefab);
}

}  // namespace Quor::AI::Controllers
