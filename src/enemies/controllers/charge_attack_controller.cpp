/*
 * Runs a charge as a chain of sub-states that OnAwake registers with the sequencer, each naming
 * its own number and its successor's. AttackStart puts the sequencer on Tracking and AttackUpdate
 * advances it; the work happens in the callbacks. The spot captured when tracking ends ties them
 * together: StartCharge dashes towards it and SpawnAttackObject aims the collider at it. Reaching
 * Finished is what lets the state be left.
 */
#include "enemies/controllers/charge_attack_controller.h"

#include "combat/combatant.h"
#include "combat/line_of_sight.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/charge_support.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/tween/tweener.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quor::AI::Controllers {

namespace {
using Sub = ChargeAttackController::SubStateValues;
constexpr int Value(Sub value) { return static_cast<int>(value); }
// The collider is raised this far above the enemy's feet.
constexpr float kAttackObjectHeight = 0.5f;
}  // namespace

void ChargeAttackTuning::Describe(Engine::Content::TypeBuilder<ChargeAttackTuning>& type) {
    type.Field("attackEffectDistance", &ChargeAttackTuning::attackEffectDistance)
        .Field("combatColliderSpawnTime", &ChargeAttackTuning::combatColliderSpawnTime)
        .Field("postAttackCooldown", &ChargeAttackTuning::postAttackCooldown)
        .Field("trackTime", &ChargeAttackTuning::trackTime)
        .Field("prepTime", &ChargeAttackTuning::prepTime)
        .Field("chargeEaseType", &ChargeAttackTuning::chargeEaseType)
        .Field("requiresLineOfSightToAttack", &ChargeAttackTuning::requiresLineOfSightToAttack)
        .Field("ignoreLosDistance", &ChargeAttackTuning::ignoreLosDistance);
}

// Builds the chain; the callbacks capture this and read the tuning and references when they run,
// so later tuning changes still count. When the hero or the body is missing, set-up fails before
// any sub-state is added.
void ChargeAttackController::OnAwake() {
    Engine::GameObject* player = FindChargeHero(GetGameObject(), bodyMover.Get());
    if (!player) {
        FailSetUp();
        return;
    }
    // Not null here, since FindChargeHero returns a hero only when there is a body.
    RigidbodyMover* body = bodyMover.Get();
    target = player;
    tweener = GetComponent<Tween::Tweener>();
    body->SetLookDirection(player->GetTransform().Position() - GetTransform().Position());

    TimedSubState tracking = ChargeTracking(Value(Sub::Tracking), Value(Sub::Preparing),
                                            [this] { return tuning.trackTime; }, [this] { FacePlayer(); });
    tracking.onDone = [this] {
        const Engine::GameObject* hero = target.Get();
        const glm::vec3 heroPosition = hero ? hero->GetTransform().Position() : GetTransform().Position();
        // Taking the enemy's own height keeps the dash level: a hero at (4, 1.5, 2) and an enemy
        // at height 0 give (4, 0, 2). Later moves of the hero do not change the spot.
        capturedChargeTargetPosition = glm::vec3(heroPosition.x, GetTransform().Position().y, heroPosition.z);
    };
    sequencer.Add(std::move(tracking));

    TimedSubState preparing;
    preparing.value = Value(Sub::Preparing);
    preparing.next = Value(Sub::Charge);
    preparing.style = TimerStyle::CountUp;
    preparing.duration = [this] { return tuning.prepTime; };
    preparing.scaledByAttackSpeed = true;
    preparing.onEnter = [this] {
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
    };
    // The wind-up sound is asked for on every step of the preparation.
    preparing.onStep = [this] { Audio::SoundManager::Instance().PlaySfx(&chargePrepSfx, GetGameObject()); };
    sequencer.Add(std::move(preparing));

    TweenedSubState charge;
    charge.value = Value(Sub::Charge);
    charge.next = Value(Sub::Attacking);
    charge.start = [this](std::function<void()> complete) { StartCharge(std::move(complete)); };
    // The sequencer gets two signals about the dash: the complete callback handed to start, which
    // the tween runs at its end, and this poll, which is false once the body has left tween
    // control or is gone.
    charge.tweenRunning = [this] { return BodyTweenRunning(bodyMover.Get()); };
    sequencer.Add(std::move(charge));

    TimedSubState attacking;
    attacking.value = Value(Sub::Attacking);
    attacking.next = Value(Sub::Cooldown);
    attacking.duration = [this] { return tuning.combatColliderSpawnTime; };
    attacking.onEnter = [this] {
        Audio::SoundManager::Instance().StopSfx(chargeSfx, GetGameObject());
        Audio::SoundManager::Instance().PlaySfx(&attackSfx, GetGameObject());
    };
    attacking.onDone = [this] { SpawnAttackObject(); };
    sequencer.Add(std::move(attacking));

    TimedSubState cooldown;
    cooldown.value = Value(Sub::Cooldown);
    cooldown.next = Value(Sub::Finished);
    cooldown.style = TimerStyle::CountUp;
    cooldown.duration = [this] { return tuning.postAttackCooldown; };
    cooldown.scaledByAttackSpeed = true;
    sequencer.Add(std::move(cooldown));
}

bool ChargeAttackController::CanTransitionInWhenSetUp() const {
    const float distance = DistanceToPlayer();
    // Sight matters only beyond ignoreLosDistance: with the default 0.25, a hero 0.2 away needs no
    // check. The range test below is strict and applies in both cases.
    if (tuning.requiresLineOfSightToAttack && distance > tuning.ignoreLosDistance) {
        if (!SeesTarget(distance)) return false;
    }
    return distance < AttackRange();
}

void ChargeAttackController::FacePlayer() { FaceHero(bodyMover.Get(), target.Get()); }

void ChargeAttackController::StartCharge(std::function<void()> complete) {
    Audio::SoundManager::Instance().PlaySfx(&chargeSfx, GetGameObject());
    RigidbodyMover* body = bodyMover.Get();
    // complete is dropped uncalled here, and the tweenRunning poll reports false without a body.
    if (!body) return;
    const glm::vec3 start = body->Position();
    const glm::vec3 toTarget = capturedChargeTargetPosition - start;
    body->SetLookDirection(toTarget);
    const float length = glm::length(toTarget);
    // Ends attackEffectDistance short of the spot but dashes no further than the weapon's range.
    // With 1 short and range 4, a spot 6 away gives min(5, 4) = 4, and one 0.5 away gives -0.5, a
    // step back.
    chargeDistance = std::min(length - tuning.attackEffectDistance, AttackRange());
    const Weapons::Weapon* weapon = Weapon();
    // For a weapon with speed, a negative distance gives a negative quotient, which the clamp
    // lifts to MinChargeDuration.
    chargeDuration = ClampedChargeDuration(chargeDistance, weapon ? weapon->Speed() : 0.0f, MinChargeDuration,
                                           MaxChargeDuration);
    // On the spot itself there is no direction to divide out; zero makes the destination the start
    // point.
    const glm::vec3 direction = length > 0.0f ? toTarget / length : glm::vec3(0.0f);
    TweenCharge(*body, tweener.Get(), start + direction * chargeDistance, chargeDuration, tuning.chargeEaseType,
                std::move(complete));
}

void ChargeAttackController::SpawnAttackObject() {
    if (!combatColliderPrefab) return;
    const Weapons::Weapon* weapon = Weapon();
    Engine::GameObject* copy =
        SpawnCombatCollider(combatColliderPrefab, GetTransform(), combatant.Get(), weapon ? weapon->Damage() : 0);
    if (!copy) return;
    Engine::Transform& placed = copy->GetTransform();
    const glm::vec3 toTarget = capturedChargeTargetPosition - placed.Position();
    // Aimed from where the copy stands before it is moved; if that is the captured spot itself,
    // the enemy's forward is used.
    placed.SetRotation(LookRotation(glm::length(toTarget) > 0.0f ? glm::normalize(toTarget) : GetTransform().Forward()));
    // Needs the rotation set just above, because the offset is turned out of the collider's own
    // axes.
    placed.Translate(placed.TransformDirection(glm::vec3(0.0f, kAttackObjectHeight, tuning.attackEffectDistance)));
}

void ChargeAttackController::Describe(Engine::Content::TypeBuilder<ChargeAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &ChargeAttackController::tuning)
        .Field("bodyMover", &ChargeAttackController::bodyMover)
        .Field("combatColliderPrefab", &ChargeAttackController::combatColliderPrefab)
        .Field("chargePrepSfx", &ChargeAttackController::chargePrepSfx)
        .Field("chargeSfx", &ChargeAttackController::chargeSfx)
        .Field("attackSfx", &ChargeAttackController::attackSfx);
}

}  // namespace Quor::AI::Controllers
