/*
 * Runs a charge as a chain of sub-states. OnAwake registers each step with the sequencer as a set
 * of callbacks, AttackStart copies the weapon's speed and damage and begins the chain, and
 * AttackUpdate drives it. While charging, contacts from OnTriggerEnter and ray hits from LookAhead
 * both go to ImpactCheck, which decides whether the run breaks off. Done has no entry of its own:
 * it is the value ShouldTransitionOutWhenSetUp waits for, set after the cooldown, by a blocked
 * path or by AttackStop.
 */
#include "enemies/controllers/impact_charge_attack_controller.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "core/gameplay_events.h"
#include "core/layer.h"
#include "core/object_tags.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/charge_support.h"
#include "enemies/controllers/controller_support.h"
#include "enemies/enemy_controller.h"
#include "engine/anim/animation_clip_list.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "levels/level.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/tween/tweener.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quor::AI::Controllers {

namespace {
using Sub = ImpactChargeAttackController::SubStateValues;
constexpr int Value(Sub value) { return static_cast<int>(value); }
// Turns the layer number into a single bit, as layer 3 would give 1 << 3 = 8.
constexpr int PitMask() { return 1 << static_cast<int>(Layer::Pit); }
}  // namespace

const int ImpactChargeAttackController::StaggeredAnimId = Engine::Animator::StringToHash("Staggered");
const int ImpactChargeAttackController::AttackInSpeedMultiplierAnimId =
    Engine::Animator::StringToHash("AttackInSpeedMultiplier");

void ImpactChargeTuning::Describe(Engine::Content::TypeBuilder<ImpactChargeTuning>& type) {
    type.Field("postAttackCooldown", &ImpactChargeTuning::postAttackCooldown)
        .Field("trackTime", &ImpactChargeTuning::trackTime)
        .Field("prepTime", &ImpactChargeTuning::prepTime)
        .Field("endChargeDistanceFromImpactPoint", &ImpactChargeTuning::endChargeDistanceFromImpactPoint)
        .Field("chargeEaseType", &ImpactChargeTuning::chargeEaseType)
        .Field("impactAction", &ImpactChargeTuning::impactAction)
        .Field("attackInClip", &ImpactChargeTuning::attackInClip)
        .Field("collisionBodyWidth", &ImpactChargeTuning::collisionBodyWidth)
        .Field("damageType", &ImpactChargeTuning::damageType)
        .Field("ignoreLosDistance", &ImpactChargeTuning::ignoreLosDistance)
        .Field("impactShakeDuration", &ImpactChargeTuning::impactShakeDuration)
        .Field("impactShakeIntensity", &ImpactChargeTuning::impactShakeIntensity);
}

// Without a hero the set-up fails before any sub-state is added. The callbacks capture this and
// read tuning when they run, so a value changed through Tuning() counts from the next call;
// halfExtents is the exception, being worked out once here.
void ImpactChargeAttackController::OnAwake() {
    Engine::GameObject* player = FindChargeHero(GetGameObject(), bodyMover.Get());
    if (!player) {
        FailSetUp();
        return;
    }
    target = player;
    tweener = GetComponent<Tween::Tweener>();
    levelBounds = CurrentLevelBounds();
    if (const EnemyController* enemy = enemyController.Get()) isFlying = enemy->IsFlying();
    // Half sizes of the ground-path box: a width of 1.6 gives 0.8 across, while the other two axes
    // stay at 0.5.
    halfExtents = glm::vec3(tuning.collisionBodyWidth * 0.5f, 0.5f, 0.5f);

    TimedSubState tracking = ChargeTracking(Value(Sub::Tracking), Value(Sub::Preparing),
                                            [this] { return tuning.trackTime; }, [this] { FacePlayer(); });
    // At exactly ignoreLosDistance this test already looks at the path, while
    // CanTransitionInWhenSetUp still lets the attack in without looking. The path is tested again
    // because the hero can move behind a wall during tracking.
    tracking.onDone = [this] {
        // Called off when the way to the hero is blocked.
        if (!isFlying && DistanceToPlayer() >= tuning.ignoreLosDistance && !HasClearPath())
            SetSubState(Value(Sub::Done));
    };
    sequencer.Add(std::move(tracking));

    TimedSubState preparing;
    preparing.value = Value(Sub::Preparing);
    preparing.next = Value(Sub::Charging);
    preparing.duration = [this] { return tuning.prepTime; };
    preparing.scaledByAttackSpeed = true;
    preparing.onEnter = [this] {
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
        Audio::SoundManager::Instance().PlaySfx(&chargePrepSfx, GetGameObject());
    };
    sequencer.Add(std::move(preparing));

    TweenedSubState charging;
    charging.value = Value(Sub::Charging);
    charging.next = Value(Sub::Cooldown);
    charging.start = [this](std::function<void()> complete) { StartCharge(std::move(complete)); };
    charging.tweenRunning = [this] { return BodyTweenRunning(bodyMover.Get()); };
    charging.onStep = [this] { LookAhead(); };
    // The full length run without an impact dazes as well.
    charging.onDone = [this] { StopCharging(); };
    sequencer.Add(std::move(charging));

    // No duration is set: Impact runs on entry and moves to Cooldown itself.
    TimedSubState impact;
    impact.value = Value(Sub::Impact);
    impact.next = Value(Sub::Cooldown);
    impact.onEnter = [this] { Impact(); };
    sequencer.Add(std::move(impact));

    TimedSubState cooldown;
    cooldown.value = Value(Sub::Cooldown);
    cooldown.next = Value(Sub::Done);
    cooldown.style = TimerStyle::CountUp;
    cooldown.duration = [this] { return tuning.postAttackCooldown; };
    cooldown.scaledByAttackSpeed = true;
    // Ends the immunity that StartCharge granted. An impact sets Cooldown twice, which this step
    // bears, as clearing the flag again changes nothing.
    cooldown.onEnter = [this] {
        if (RigidbodyMover* body = bodyMover.Get()) body->SetHasKnockbackImmunity(false);
    };
    cooldown.onDone = [this] { SetStaggered(false); };
    sequencer.Add(std::move(cooldown));
}

// The bit is added with OR, so layers already in the mask stay and a repeat adds nothing.
// LookAhead hands the same mask to its ray. Flyers are left out, in line with ImpactCheck, which
// ignores walls and pits for them.
void ImpactChargeAttackController::OnStart() {
    // From now on pits stop this walker's rays too.
    if (Combat::Combatant* fighter = combatant.Get(); fighter && !isFlying)
        fighter->SetIgnoreLayerMask(fighter->IgnoreLayerMask() | PitMask());
}

bool ImpactChargeAttackController::HasClearPath() const {
    const Engine::GameObject* player = target.Get();
    if (!player) return false;
    return Combat::LineOfSight::HasClearGroundPathToPlayer(GetTransform().Position(), player->GetTransform().Position(),
                                                          halfExtents, levelBounds);
}

// A flyer may start at any distance and even without a target. For a walker a missing hero refuses
// the attack, and the cheap distance test comes before the path test.
bool ImpactChargeAttackController::CanTransitionInWhenSetUp() const {
    if (isFlying) return true;
    const Engine::GameObject* player = target.Get();
    if (!player) return false;
    if (glm::distance(GetTransform().Position(), player->GetTransform().Position()) <= tuning.ignoreLosDistance)
        return true;
    return HasClearPath();
}

void ImpactChargeAttackController::AttackStart() {
    if (!tuning.attackInClip.empty()) {
        const VisualController* visuals = visualController.Get();
        const VisualComponents* model = visuals ? visuals->GetVisualComponents() : nullptr;
        const Engine::Animator* modelAnimator = model ? model->GetAnimator() : nullptr;
        const auto* clips =
            modelAnimator ? modelAnimator->GetGameObject().GetComponent<Engine::AnimationClipList>() : nullptr;
        if (const Engine::AnimationClipInfo* clip = clips ? clips->Find(tuning.attackInClip) : nullptr) {
            // 1 / (prepTime × length); a clip of no length plays at its own speed.
            float multiplier = 1.0f;
            if (tuning.prepTime > 0.0f && clip->length > 0.0f) multiplier = 1.0f / tuning.prepTime / clip->length;
            if (Engine::Animator* animator = Animator()) animator->SetFloat(AttackInSpeedMultiplierAnimId, multiplier);
        }
    }
    // Without a weapon the values of the previous attack stay, or speed 1 and damage 0 at the
    // first. The sequencer begins last, so that the sub-states find the new values.
    if (const Weapons::Weapon* weapon = Weapon()) {
        chargeSpeed = weapon->Speed();
        chargeImpactDamage = weapon->Damage();
    }
    chargeRange = AttackRange();
    sequencer.Begin(Value(Sub::Tracking));
}

void ImpactChargeAttackController::FacePlayer() { FaceHero(bodyMover.Get(), target.Get()); }

void ImpactChargeAttackController::StartCharge(std::function<void()> complete) {
    RigidbodyMover* body = bodyMover.Get();
    if (!body) return;
    glm::vec3 forward = GetTransform().Forward();
    forward.y = 0.0f;
    // A facing straight up or down flattens to zero length, which normalize would turn into NaN,
    // so the charge then runs along +Z.
    const glm::vec3 direction = glm::length(forward) > 0.0f ? glm::normalize(forward) : glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec3 start = body->Position();
    chargeDestination = start + direction * chargeRange;
    body->SetHasKnockbackImmunity(true);
    if (const Levels::Level* level = CurrentLevel()) level->ClampWorldPosToBounds(chargeDestination);
    // Measured after the clamp, so a run cut by the room's edge counts as shorter: a range of 8
    // with the edge 3 ahead gives 3. The min keeps the length within the range should the clamp
    // move the point farther from the start.
    const float length = std::min(glm::distance(start, chargeDestination), chargeRange);
    chargeDuration = ClampedChargeDuration(length, chargeSpeed, MinChargeDuration, MaxChargeDuration);
    TweenCharge(*body, tweener.Get(), chargeDestination, chargeDuration, tuning.chargeEaseType, std::move(complete));
    ShowChargeVfx(true);
    Audio::SoundManager::Instance().PlaySfx(&chargeSfx, GetGameObject());
}

void ImpactChargeAttackController::LookAhead() {
    if (tuning.endChargeDistanceFromImpactPoint <= 0.0f) return;
    const Combat::Combatant* fighter = combatant.Get();
    Engine::RaycastHit hit;
    const Engine::Transform& own = GetTransform();
    // A hit goes through the same tests as a contact. A wall must still be nearer than
    // collisionBodyWidth there, so with a width of 1 and a ray of 2, a wall 1.5 ahead is found but
    // does not stop the charge yet.
    if (Engine::Physics::Raycast(own.Position(), own.Forward(), hit, tuning.endChargeDistanceFromImpactPoint,
                                 {.layerMask = fighter ? fighter->IgnoreLayerMask() : 0}) &&
        hit.collider)
        ImpactCheck(*hit.collider);
}

// The first impact moves the sub-state on from Charging, so a second contact in the same charge
// fails this test and the hero is not hurt twice.
void ImpactChargeAttackController::OnTriggerEnter(Engine::Collider& other) {
    if (IsCurrent() && SubState() == Sub::Charging) ImpactCheck(other);
}

// Relies on its callers to run it while charging, since it changes the sub-state without looking
// at the current one. The hero counts as an impact even without a Health component; walls and pits
// must also be near and ahead.
void ImpactChargeAttackController::ImpactCheck(Engine::Collider& other) {
    Engine::GameObject& touched = other.GetGameObject();
    if (touched.CompareTag(Tags::Player)) {
        if (auto* health = touched.GetComponent<Combat::Health>()) {
            const Combat::Combatant* own = combatant.Get();
            Combat::CombatDamage hit(chargeImpactDamage, static_cast<Combat::DamageType>(tuning.damageType),
                                     Combat::DamageSource::Enemy, Combat::DamageModifier::None, 0,
                                     own ? own->EntityId() : 0);
            health->TakeDamage(hit);
        }
        SetSubState(Value(Sub::Impact));
        return;
    }
    if (isFlying) return;
    if (!touched.CompareTag(Tags::Wall) && touched.Layer() != static_cast<int>(Layer::Pit)) return;
    const glm::vec3 own = GetTransform().Position();
    // The nearest point of the collider is used, not its centre, so a long wall is judged by the
    // part beside the charger. With a width of 1, a point 0.6 away at 30 degrees is an impact; at
    // 60 degrees the charge goes on.
    const glm::vec3 point = other.ClosestPoint(own);
    if (glm::distance(point, own) >= tuning.collisionBodyWidth) return;
    glm::vec3 toPoint = point - own;
    toPoint.y = 0.0f;
    if (AngleDegrees(toPoint, GetTransform().Forward()) >= ForwardCollisionAngleWidth) return;
    SetSubState(Value(Sub::Impact));
}

// Serves both endings: charging.onDone after a full run, and Impact. The daze set here lasts until
// cooldown.onDone clears it.
void ImpactChargeAttackController::StopCharging() {
    Audio::SoundManager::Instance().StopSfx(chargeSfx, GetGameObject());
    ShowChargeVfx(false);
    if (RigidbodyMover* body = bodyMover.Get()) body->StopAllTweens();
    SetStaggered(true);
    SetSubState(Value(Sub::Cooldown));
}

void ImpactChargeAttackController::Impact() {
    StopCharging();
    InstantiateOneShotEffectAt(impactVfx, GetTransform().Position());
    Audio::SoundManager::Instance().PlaySfx(&impactSfx, GetGameObject());
    GameplayEvents::ShakeWorld(tuning.impactShakeDuration, tuning.impactShakeIntensity);
    // A value other than Stun takes the second branch. The damage there equals the maximum health,
    // so it covers whatever health is left; without a Health component the charger is just dazed,
    // as StopCharging has already seen to.
    if (tuning.impactAction == TargetImpactAction::Stun) {
        SetStaggered(true);
    } else if (auto* health = GetComponent<Combat::Health>()) {
        health->TakeDamage(health->MaxHealth(), Combat::DamageSource::Enemy);
    }
    // Entered a second time, as the charge has always done.
    SetSubState(Value(Sub::Cooldown));
}

void ImpactChargeAttackController::AttackStop() {
    ShowChargeVfx(false);
    if (RigidbodyMover* body = bodyMover.Get()) body->StopAllTweens();
    SetSubState(Value(Sub::Done));
}

void ImpactChargeAttackController::SetStaggered(bool value) {
    if (Engine::Animator* animator = Animator()) animator->SetBool(StaggeredAnimId, value);
}

void ImpactChargeAttackController::ShowChargeVfx(bool show) {
    if (Engine::GameObject* vfx = chargeVfx.Get()) vfx->SetActive(show);
}

// Run-time values such as chargeSpeed and chargeRange are not listed, since AttackStart fills
// them.
void ImpactChargeAttackController::Describe(Engine::Content::TypeBuilder<ImpactChargeAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &ImpactChargeAttackController::tuning)
        .Field("bodyMover", &ImpactChargeAttackController::bodyMover)
        .Field("chargeVfx", &ImpactChargeAttackController::chargeVfx)
        .Field("impactVfx", &ImpactChargeAttackController::impactVfx)
        .Field("chargePrepSfx", &ImpactChargeAttackController::chargePrepSfx)
        .Field("chargeSfx", &ImpactChargeAttackController::chargeSfx)
        .Field("impactSfx", &ImpactChargeAttackController::impactSfx);
}

}  // namespace Quor::AI::Controllers
