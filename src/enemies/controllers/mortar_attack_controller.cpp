/*
 * Drives the mortar attack through the sequencer: a timed Start raises the gun and turns the body,
 * a hand-built Firing state counts the shells, and a timed Cooldown lowers the gun and leads on to
 * Finish. OnAwake builds these states, and their lambdas read tuning when they run, so values
 * swapped in by AdvancePhase apply without a rebuild. ResolveModel looks up the muzzles and the
 * firing effect at start and again after a model swap. gunRaised is shared by both sides: it tells
 * a swap whether the new effect should be showing.
 */
#include "enemies/controllers/mortar_attack_controller.h"

#include "combat/combatant.h"
#include "core/pool_manager.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/mortars/mortar.h"
#include "weapons/weapon/weapon.h"

namespace Quor::AI::Controllers {

namespace {
const std::string AimUpAnim = "AimUp";
// The rising shell climbs this far over this long, then goes back to its lane.
constexpr float RisingShellHeight = 100.0f;
constexpr float RisingShellTime = 2.0f;
}  // namespace

void MortarAttackController::OnAwake() {
    if (!bodyMover) bodyMover = GetComponent<RigidbodyMover>();
    mortarUpSet = static_cast<bool>(mortarUpPrefab);
    muzzleFlashSet = static_cast<bool>(muzzleFlashPrefab);
    BuildSubStates();
}

// A swapped model brings other muzzle and effect objects, so both are looked up again. Passing
// gunRaised keeps the effect showing when the swap happens in the middle of an attack.
void MortarAttackController::OnEnable() {
    AttackController::OnEnable();
    if (VisualController* visuals = visualController.Get())
        modelSwapped = visuals->VisualComponentsSwap.Subscribe([this] { ResolveModel(gunRaised); });
}

// The swap callback captures this, so the subscription is dropped before the base class shuts
// down.
void MortarAttackController::OnDisable() {
    modelSwapped.Reset();
    AttackController::OnDisable();
}

void MortarAttackController::OnStart() {
    target = CurrentPlayerObject();
    ResolveModel(false);
}

// Muzzles are resolved even when there is no firing effect. The effect's active state is set
// explicitly because a newly found object knows nothing of the attack in progress.
void MortarAttackController::ResolveModel(bool showFiringFx) {
    const VisualController* visuals = visualController.Get();
    muzzles.Resolve(muzzleInformation, visuals ? visuals->GetVisualComponents() : nullptr, nullptr, "");
    if (!hasFiringFx) return;
    firingFx = FindModelReference(visuals, firingFxTag, GetGameObject());
    if (Engine::GameObject* fx = firingFx.Get()) fx->SetActive(showFiringFx);
}

void MortarAttackController::TurnTowardsTarget() {
    RigidbodyMover* body = bodyMover.Get();
    if (!body) return;
    // An empty result means there is no turn to make, and the body keeps its present facing.
    if (const auto facing = StepTurnTowards(GetTransform(), target.Get(), tuning.rotationSpeed))
        body->SetLookDirection(*facing);
}

// Plays what is seen at one muzzle: the shoot trigger, the climbing shell and the flash. A muzzle
// whose object is gone skips the three of them; the damaging shell is leased separately in
// FireShell.
void MortarAttackController::PlayRisingShell(const MuzzleCache& muzzle) {
    Engine::GameObject* muzzleObject = muzzle.muzzle.Get();
    if (!muzzleObject) return;
    if (Engine::Animator* animator = Animator(); animator && !muzzle.shootAnimation.empty())
        animator->SetTrigger(muzzle.shootAnimation);
    Engine::Transform& mouth = muzzleObject->GetTransform();
    if (shots.Usable(mortarUpPrefab, "mortarUpPrefab", GetGameObject())) {
        Engine::GameObject& shell = Utils::PoolManager::Instance().LeasePooledObj(mortarUpPrefab, mouth);
        // The completion callback holds a Ref and checks it, since the shell may no longer exist
        // when the climb ends. From a mouth at height 1.5 the shell climbs to 101.5 and is then
        // returned to the pool.
        Engine::Ref<Engine::GameObject> rising(shell);
        // Bound to the shell: a shell switched off first drops the move.
        Engine::Tweens::MoveAxis(shell, Engine::TweenAxis::Y, mouth.Position().y + RisingShellHeight,
                                 RisingShellTime, {.onComplete = [rising] {
                                     if (Engine::GameObject* live = rising.Get())
                                         Utils::PoolManager::Instance().ReturnLeasedObj(*live);
                                 }});
    }
    if (muzzleFlashSet && shots.Usable(muzzleFlashPrefab, "muzzleFlashPrefab", GetGameObject()))
        Utils::PoolManager::Instance().LeasePooledObj(muzzleFlashPrefab, mouth);
}

// Fires one shot of the barrage: the damaging shell first, then the muzzle effects and the sound.
// The parts are independent, so a missing weapon or muzzle does not hold up the rest.
void MortarAttackController::FireShell() {
    Combat::Combatant* fighter = combatant.Get();
    Weapons::Weapon* gun = Weapon();
    if (fighter && gun && shots.Usable(mortarPrefab, "mortarPrefab", GetGameObject())) {
        Engine::GameObject& copy = Utils::PoolManager::Instance().LeasePooledObj(mortarPrefab);
        if (auto* shell = copy.GetComponent<Combat::Mortar>()) {
            // Splash radius is asked for with this attack's own gun as the additional system, so
            // it goes with the same weapon that supplies the damage and speed.
            const float splashRadius =
                fighter->GetCombatAttributeWithAdditionalSystem(Combat::CombatantAttributes::SplashRadius, *gun);
            shell->Initialize(fighter, splashRadius, gun->Damage(), gun->Speed());
        }
    }
    if (mortarUpSet) {
        if (const MuzzleCache* muzzle = muzzles.Current()) {
            PlayRisingShell(*muzzle);
        } else if (!loggedNoMuzzle) {
            loggedNoMuzzle = true;
            Engine::Log::Error("{0} found none of its mortar muzzles on its model: its shells rise unseen",
                               GetGameObject().Name());
        }
    }
    if (tuning.fireSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&tuning.fireSfx, GetGameObject());
    // Advance comes after the effects, so they use the current muzzle and the next shot gets the
    // following one. The count goes up even if no shell could be leased; otherwise Firing would
    // not reach its limit and end.
    muzzles.Advance();
    ++shotsFired;
}

void MortarAttackController::LowerGun() {
    gunRaised = false;
    if (Engine::Animator* animator = Animator()) animator->SetBool(AimUpAnim, false);
    if (Engine::GameObject* fx = firingFx.Get(); fx && hasFiringFx) fx->SetActive(false);
    // A looping sound has to be stopped by hand; a one-shot is left to play out.
    if (firingSfx.IsSet() && firingSfx.looping) Audio::SoundManager::Instance().StopSfx(firingSfx, GetGameObject());
}

void MortarAttackController::BuildSubStates() {
    TimedSubState start;
    start.value = Start;
    start.next = Firing;
    start.duration = [this] { return tuning.startDelay; };
    start.onEnter = [this] {
        // Restarting the muzzle order here makes the first shell of an attack use the first
        // muzzle, wherever the last attack stopped.
        muzzles.ResetIndex();
        gunRaised = true;
        if (Engine::Animator* animator = Animator()) animator->SetBool(AimUpAnim, true);
        if (Engine::GameObject* fx = firingFx.Get(); fx && hasFiringFx) fx->SetActive(true);
        if (firingSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&firingSfx, GetGameObject());
    };
    start.onStep = [this] { TurnTowardsTarget(); };
    sequencer.Add(std::move(start));

    // Firing keeps its own interval: reset after each shell, never carried over.
    States::EnemySubState firing;
    // The timer starts full, so the first shell comes one interval after the gun has finished
    // raising. With 6 shots and 0.5 seconds per shot, shells go at about 0.5, 1.0 and so on up to
    // 3.0 seconds.
    firing.Enter = [this] {
        fireTimer = tuning.timePerShot;
        shotsFired = 0;
    };
    firing.Update = [this] {
        // Counts in fixed steps. With a step of 0.02 and an interval of 0.05 the timer passes 0.03
        // and 0.01 and fires at -0.01, so shells come every third step, 0.06 seconds apart.
        fireTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
        if (fireTimer <= 0.0f) {
            FireShell();
            fireTimer = tuning.timePerShot;
        }
        // Checked on every update, not just after a shot: the last shell moves on to Cooldown in
        // the same step, and a shot count of 0 leaves on the first update.
        if (shotsFired >= tuning.numberOfShots) SetSubState(Cooldown);
    };
    subStates.SubStateMap[Firing] = std::move(firing);

    TimedSubState cooldown;
    cooldown.value = Cooldown;
    cooldown.next = Finish;
    cooldown.duration = [this] { return tuning.cooldown; };
    cooldown.onStep = [this] {
        // LowerGun clears gunRaised, so this runs on the first cooldown step and the later ones
        // skip it.
        if (gunRaised) LowerGun();
    };
    sequencer.Add(std::move(cooldown));
}

// Without a further phase the current setup stays as it is. Otherwise the timings are replaced as
// a whole, while a template changes only if its replace flag is set.
void MortarAttackController::AdvancePhase() {
    const PhaseChange::MortarAttackPhaseChange* phase = phases.Next(phaseChanges);
    if (!phase) return;
    UseWeaponWithTag(phase->AttackTag());
    tuning = phase->Timings();
    if (phase->replaceMortar) mortarPrefab = phase->mortarPrefab;
    if (phase->replaceMortarUp) mortarUpPrefab = phase->mortarUpPrefab;
    if (phase->replaceMuzzleFlash) muzzleFlashPrefab = phase->muzzleFlashPrefab;
}

// The content key "phases" fills phaseChanges, the list of phase assets; the member called phases
// tracks the position in that list and is not exposed here.
void MortarAttackController::Describe(Engine::Content::TypeBuilder<MortarAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &MortarAttackController::tuning)
        .Field("muzzleInformation", &MortarAttackController::muzzleInformation)
        .Field("mortarPrefab", &MortarAttackController::mortarPrefab)
        .Field("mortarUpPrefab", &MortarAttackController::mortarUpPrefab)
        .Field("muzzleFlashPrefab", &MortarAttackController::muzzleFlashPrefab)
        .Field("hasFiringFx", &MortarAttackController::hasFiringFx)
        .Field("firingFxTag", &MortarAttackController::firingFxTag)
        .Field("firingSfx", &MortarAttackController::firingSfx)
        .Field("phases", &MortarAttackController::phaseChanges)
        .Field("bodyMover", &MortarAttackController::bodyMover);
}

}  // namespace Quor::AI::Controllers
