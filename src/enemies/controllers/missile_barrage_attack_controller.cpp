/*
 * Lifts the enemy into the air, fires homing shots from its muzzles in turn, and brings it down
 * again. Waking finds the components and registers the steps, start-up resolves model parts and
 * muzzles, and each attack start resets the counters and begins the chain. Takeoff and landing
 * hand the body to a tween and go on when it ends; the other moving-on is done by timers, except
 * that firing keeps its own timer and picks its own moment to leave. Jetpack, sounds and animator
 * flags are switched at the edges of these steps, so changing the order of steps also changes what
 * is seen and heard.
 */
#include "enemies/controllers/missile_barrage_attack_controller.h"

#include "combat/combatant.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/tween/tween_params.h"
#include "presentation/tween/tweener.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

namespace Quor::AI::Controllers {

namespace {
constexpr glm::vec3 Up(0.0f, 1.0f, 0.0f);
// Fly is a flag held from the start delay until landing begins, while Barrage is a trigger set
// once on entering the firing step.
const std::string FlyAnim = "Fly";
const std::string BarrageAnim = "Barrage";

void Play(const Audio::SfxConfig& sound, Engine::GameObject& source) {
    if (sound.IsSet()) Audio::SoundManager::Instance().PlaySfx(&sound, source);
}
void Stop(const Audio::SfxConfig& sound, Engine::GameObject& source) {
    if (sound.IsSet()) Audio::SoundManager::Instance().StopSfx(sound, source);
}
// Accepts null, so a model without a jetpack part needs no check at the call sites.
void SetActive(Engine::GameObject* part, bool active) {
    if (part) part->SetActive(active);
}
}  // namespace

void MissileBarrageTuning::Describe(Engine::Content::TypeBuilder<MissileBarrageTuning>& type) {
    type.Field("flyHeight", &MissileBarrageTuning::flyHeight)
        .Field("takeoffEase", &MissileBarrageTuning::takeoffEase)
        .Field("landingEase", &MissileBarrageTuning::landingEase)
        .Field("rotationSpeed", &MissileBarrageTuning::rotationSpeed)
        .Field("startDelay", &MissileBarrageTuning::startDelay)
        .Field("takeoffTime", &MissileBarrageTuning::takeoffTime)
        .Field("postTakeoffTime", &MissileBarrageTuning::postTakeoffTime)
        .Field("firingCooldown", &MissileBarrageTuning::firingCooldown)
        .Field("landingTime", &MissileBarrageTuning::landingTime)
        .Field("cooldown", &MissileBarrageTuning::cooldown)
        .Field("shotsToFire", &MissileBarrageTuning::shotsToFire);
}

void MissileBarrageAttackController::OnAwake() {
    // A mover set through the described field is kept; the object is searched just when there is
    // none.
    if (!bodyMover) bodyMover = GetComponent<RigidbodyMover>();
    tweener = GetComponent<Tween::Tweener>();
    // The steps are registered once and serve every later attack, so whatever they count must be
    // reset in AttackStart.
    BuildSubStates();
}

void MissileBarrageAttackController::OnStart() {
    target = CurrentPlayerObject();
    // The parts are looked up by key in the model and hidden straight away; the takeoff step shows
    // them.
    jetpack = FindModelReference(visualController.Get(), jetpackKey, GetGameObject());
    SetActive(jetpack.Get(), false);
    jetpackBoost = FindModelReference(visualController.Get(), jetpackBoostKey, GetGameObject());
    SetActive(jetpackBoost.Get(), false);
    // The visuals are optional, and without them the muzzles are resolved with no component list.
    const VisualController* visuals = visualController.Get();
    muzzles.Resolve(muzzleInformation, visuals ? visuals->GetVisualComponents() : nullptr, &GetGameObject(),
                    AttackingAnimName());
    // Listed muzzles the model lacks: the enemy itself, as with no list.
    if (muzzles.Empty()) muzzles.Resolve({}, nullptr, &GetGameObject(), AttackingAnimName());
}

void MissileBarrageAttackController::AttackStart() {
    // A target that is still there is kept; the hero is looked up again just when the reference
    // has gone empty.
    if (!target) target = CurrentPlayerObject();
    fireTimer = 0.0f;
    // The count outlives an attack, so without this reset a second barrage would carry on from the
    // first one's shots.
    shotsFired = 0;
    sequencer.Begin(Start);
}

void MissileBarrageAttackController::SetFlying(bool flying) const {
    if (Engine::Animator* animator = Animator()) animator->SetBool(FlyAnim, flying);
}

// Read again after each shot, so a change in the weapon's interval takes effect from the next one.
float MissileBarrageAttackController::TimePerAttack() const {
    if (const Weapons::Weapon* gun = Weapon()) return gun->TimePerAttack();
    return AttackSpeedModifier();
}

// Shared by takeoff and landing. The completion callback is handed to the tween, which reports the
// end of the flight to the step that started it. If the body or the tweener is missing, the
// callback is dropped uncalled and the tweenRunning check has to let the step end.
void MissileBarrageAttackController::TweenBody(glm::vec3 destination, float duration, Tween::EaseType ease,
                                               std::function<void()> complete) {
    RigidbodyMover* body = bodyMover.Get();
    Tween::Tweener* runner = tweener.Get();
    if (!body || !runner) return;  // not under tween control: the entry goes on by itself
    Tween::MoveTweenParams params;
    params.targetPosition = destination;
    params.duration = duration;
    params.easeType = ease;
    params.onComplete = std::move(complete);
    body->MoveTween(*runner, std::move(params));
}

void MissileBarrageAttackController::TurnTowardsTarget() {
    Engine::Transform& own = GetTransform();
    // An empty result means there is no new facing, and the enemy keeps its rotation.
    if (const auto facing = StepTurnTowards(own, target.Get(), tuning.rotationSpeed))
        own.SetRotation(LookRotation(*facing));
}

void MissileBarrageAttackController::FireMissile() {
    // The shot leaves from the current muzzle's object, or from the enemy's own position if there
    // is no muzzle or its object is gone.
    const MuzzleCache* muzzle = muzzles.Current();
    const Engine::GameObject* muzzleObject = muzzle ? muzzle->muzzle.Get() : nullptr;
    const glm::vec3 point = (muzzleObject ? muzzleObject : &GetGameObject())->GetTransform().Position();
    Combat::Combatant* fighter = combatant.Get();
    Weapons::Weapon* gun = Weapon();
    // A shot needs both a fighter and a weapon. The muzzle, the count and the sound below go on
    // without them, so an unarmed enemy still gets through the step instead of hanging in the air.
    if (fighter && gun) {
        // With no target the shot is fired with nothing to home on.
        Engine::Transform* homeOn = target ? &target->GetTransform() : nullptr;
        shots.Fire(projectilePrefab, "projectilePrefab", point, *fighter, *gun, homeOn);
        shots.Flash(muzzleFlashPrefab, "muzzleFlashPrefab", GetGameObject(), point, GetTransform().Forward(),
                    GetTransform().LocalScale());
    }
    // Moved on after the shot, so the position read above and the flash belong to the same muzzle.
    muzzles.Advance();
    ++shotsFired;
    Play(firingSfx, GetGameObject());
}

void MissileBarrageAttackController::BuildSubStates() {
    // Takeoff and landing each get a copy of this check. A missing body counts as not running, so
    // neither step waits for a flight that cannot happen.
    const auto tweenRunning = [this] {
        const RigidbodyMover* body = bodyMover.Get();
        return body && body->IsUnderTweenControl();
    };

    TimedSubState start;
    start.value = Start;
    start.next = Takeoff;
    start.duration = [this] { return tuning.startDelay; };
    // The flying animation begins with the delay, before the body leaves the ground.
    start.onEnter = [this] { SetFlying(true); };
    sequencer.Add(std::move(start));

    TweenedSubState takeoff;
    takeoff.value = Takeoff;
    takeoff.next = PostTakeoff;
    // The height is added to the present position: from y 0 a flyHeight of 5 ends at 5, from y 1
    // at 6. The sound and the jetpack are switched on even if no tween could be started.
    takeoff.start = [this](std::function<void()> complete) {
        TweenBody(GetTransform().Position() + Up * tuning.flyHeight, tuning.takeoffTime, tuning.takeoffEase,
                  std::move(complete));
        Play(takeoffSfx, GetGameObject());
        SetActive(jetpack.Get(), true);
        SetActive(jetpackBoost.Get(), true);
    };
    takeoff.tweenRunning = tweenRunning;
    takeoff.onStep = [this] { TurnTowardsTarget(); };
    sequencer.Add(std::move(takeoff));

    TimedSubState postTakeoff;
    postTakeoff.value = PostTakeoff;
    postTakeoff.next = Firing;
    postTakeoff.duration = [this] { return tuning.postTakeoffTime; };
    // The loop starts once the climb is over and plays on through the firing steps until landing
    // stops it.
    postTakeoff.onEnter = [this] { Play(hoveringLoopSfx, GetGameObject()); };
    postTakeoff.onStep = [this] { TurnTowardsTarget(); };
    sequencer.Add(std::move(postTakeoff));

    // Firing keeps its own timer: reset (never carried over) after each shot.
    States::EnemySubState firing;
    // This step is written by hand and put into the map under its number, because it ends on a
    // shot count rather than on a set time. A timer of 0 makes the first update fire at once.
    firing.Enter = [this] {
        fireTimer = 0.0f;
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(BarrageAnim);
    };
    firing.Update = [this] {
        // The timer is checked once per physics step, so shots fall on whole steps. With an
        // interval of 0.05 and a step of 0.02 it runs 0.03, 0.01, -0.01, and the shots come 0.06
        // seconds apart.
        fireTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
        if (fireTimer <= 0.0f) {
            FireMissile();
            fireTimer = TimePerAttack();
        }
        const bool done = shotsFired > tuning.shotsToFire;
        // Turning follows the shot, so a missile leaves with the facing of the step before. The
        // change of step comes last, so this turn is still made in the final update.
        TurnTowardsTarget();
        if (done) SetSubState(FiringCooldown);
    };
    subStates.SubStateMap[Firing] = std::move(firing);

    // A pause in the air between the last shot and the descent; it has no turning callback, so the
    // facing stays as firing left it.
    TimedSubState firingCooldown;
    firingCooldown.value = FiringCooldown;
    firingCooldown.next = Landing;
    firingCooldown.duration = [this] { return tuning.firingCooldown; };
    sequencer.Add(std::move(firingCooldown));

    TweenedSubState landing;
    landing.value = Landing;
    landing.next = Cooldown;
    // The descent ends at y 0 right below the enemy, whatever height it took off from. The flying
    // flag and the hover loop are ended as it begins, not on touchdown.
    landing.start = [this](std::function<void()> complete) {
        const glm::vec3 own = GetTransform().Position();
        TweenBody({own.x, 0.0f, own.z}, tuning.landingTime, tuning.landingEase, std::move(complete));
        SetFlying(false);
        Stop(hoveringLoopSfx, GetGameObject());
        Play(landingSfx, GetGameObject());
        SetActive(jetpack.Get(), false);
    };
    landing.tweenRunning = tweenRunning;
    sequencer.Add(std::move(landing));

    TimedSubState cooldown;
    // Finished gets no step in this function, so the chain has nothing further to run after this
    // wait.
    cooldown.value = Cooldown;
    cooldown.next = Finished;
    cooldown.duration = [this] { return tuning.cooldown; };
    sequencer.Add(std::move(cooldown));
}

// The tweener is not described here, as OnAwake finds it on the object. The keys and the muzzle
// list are, because OnStart needs them to search the model.
void MissileBarrageAttackController::Describe(Engine::Content::TypeBuilder<MissileBarrageAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &MissileBarrageAttackController::tuning)
        .Field("bodyMover", &MissileBarrageAttackController::bodyMover)
        .Field("projectilePrefab", &MissileBarrageAttackController::projectilePrefab)
        .Field("muzzleFlashPrefab", &MissileBarrageAttackController::muzzleFlashPrefab)
        .Field("muzzleInformation", &MissileBarrageAttackController::muzzleInformation)
        .Field("takeoffSfx", &MissileBarrageAttackController::takeoffSfx)
        .Field("hoveringLoopSfx", &MissileBarrageAttackController::hoveringLoopSfx)
        .Field("landingSfx", &MissileBarrageAttackController::landingSfx)
        .Field("firingSfx", &MissileBarrageAttackController::firingSfx)
        .Field("jetpackKey", &MissileBarrageAttackController::jetpackKey)
        .Field("jetpackBoostKey", &MissileBarrageAttackController::jetpackBoostKey);
}

}  // namespace Quor::AI::Controllers
