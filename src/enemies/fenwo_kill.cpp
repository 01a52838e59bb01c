/*
 * Runs one finisher move from its start to its impact and finish. StartFenwoKill poses hero and
 * enemy, triggers the animation and resets the run state; UpdateTime must then be called every
 * frame to advance the clock, bend the time scale and fire impact and finish once their fractions
 * of the duration are reached. Impact ends the enemy, and Finish gives the hero back its normal
 * state and reports completion. UpdateCues handles effects, enemy animation, mesh swap and extra
 * sounds along the way. Abort drops a run without calling its callbacks.
 */
#include "enemies/fenwo_kill.h"

#include "combat/combatant.h"
#include "combat/invulnerability_sources.h"
#include "core/gameplay_events.h"
#include "core/pool_manager.h"
#include "enemies/enemy_controller.h"
#include "engine/anim/animation_clip_list.h"
#include "engine/anim/animator.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween.h"
#include "gameplay/combat_ability_type.h"
#include "gameplay/gameplay_controller.h"
#include "hero/player/player_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Quor::AI {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// The rotation looking along the flat direction, or `fallback` for none.
glm::quat FlatLook(glm::vec3 direction, glm::quat fallback) {
    // Dropping the height keeps characters upright: (3, 5, 4) becomes (3, 0, 4) with length 5, so
    // the look direction is (0.6, 0, 0.8).
    direction.y = 0.0f;
    const float length = glm::length(direction);
    // Written as a negated comparison so that a NaN length also takes the fallback, as does a
    // direction pointing straight up or down.
    if (!(length > 1e-6f)) return fallback;
    return glm::quatLookAtLH(direction / length, kUp);
}

Engine::Animator* AnimatorOf(VisualController* visual) {
    VisualComponents* components = visual ? visual->GetVisualComponents() : nullptr;
    return components ? components->GetAnimator() : nullptr;
}

void PlayOn(const Audio::SfxConfig& sfx, Engine::GameObject& source) {
    Audio::SoundManager::Instance().PlaySfx(&sfx, source);
}

// Goes through the gameplay controller when there is one, and sets the engine's scale directly
// only without it.
void WriteTimeScale(float scale) {
    if (GameplayController* gameplay = GameplayController::Instance()) gameplay->ChangeTimeScale(scale);
    else Engine::Time::SetTimeScale(scale);
}

}  // namespace

void FenwoKillSfx::Describe(Engine::Content::TypeBuilder<FenwoKillSfx>& type) {
    // The timing is compared with timingPercent, so it is a fraction of the move and not seconds:
    // 0.5 in a 2 s move is due at 1 s.
    type.Field("sfx", &FenwoKillSfx::sfx).Field("timing", &FenwoKillSfx::timing);
}

FenwoKill::FenwoKill() = default;
FenwoKill::FenwoKill(const FenwoKill&) = default;
FenwoKill::~FenwoKill() = default;

// The enemy may be null here, when the view is not an EnemyController. The hero's part of the move
// then still runs, and the steps that need an enemy are skipped.
void FenwoKill::StartFenwoKill(PlayerController& player, Combat::ICombatEnemy& enemyView,
                               std::function<void()> impactCallback, std::function<void()> finishCallback) {
    auto* enemy = dynamic_cast<EnemyController*>(&enemyView);
    run.enemy = enemy;
    run.player = &player;
    run.impactCallback = std::move(impactCallback);
    run.finishCallback = std::move(finishCallback);
    // Finish lifts this again under the same source.
    player.SetInvulnerability(true, Combat::InvulnerabilitySources::FenwoKill);

    run.running = true;
    // The same object can be run more than once, so the marks of an earlier run must be cleared or
    // its cues would not fire again.
    run.hasImpacted = run.hasFinished = run.hasPlayedStartFx = run.enemyHasAnimated = false;
    run.hasActivateVexaBlade = run.hasDeactivateVexaBlade = run.hasSwappedMesh = false;
    run.usedSfxes.clear();

    Place(player, enemy);
    if (shouldHideGun) player.HideGun();
    PlayOn(startSfx, player.GetGameObject());
    player.Animation().SetTrigger(animationTrigger);
    // The animator gets the same factor that TakeDuration divides the clip length by. The two must
    // agree, or impact and finish drift away from the visible motion.
    player.Animation().SetFloat("ZelkSpeedMod", animationSpeedModifier);

    if (enemy) {
        enemy->StartFenwoKill();
        if (enemy->IsBoss()) GameplayEvents::BossFenwoKill(enemy);
        else GameplayEvents::StartFenwoKill(enemy);
    }
    run.startFxTimer = startFxDelay;
    run.enemyStartTimer = enemyAnimationStartDelay;
    TakeDuration(player);

    const GameplayController* gameplay = GameplayController::Instance();
    // The scale in force at the start is the base the curve is multiplied by, and the value Finish
    // restores.
    run.startTimeScale = gameplay ? gameplay->PlayingTimeScale() : 1.0f;
    run.abilityLost.Reset();
    if (Combat::Combatant* fighter = player.GetCombatant())
        run.abilityLost = fighter->AbilityLost.Subscribe([this](Combat::CombatAbilityType type) {
            // Losing Haste mid-move drops the base to 1, so neither the remaining curve nor Finish
            // brings the hasted speed back.
            if (type == Combat::CombatAbilityType::Haste) run.startTimeScale = 1.0f;
        });
    run.time = 0.0f;

    // With no delay the effect appears in this call instead of the next update, and PlayStartFx
    // marks it as played so that UpdateCues does not repeat it.
    if (startFxDelay == 0.0f && startFx) PlayStartFx(player);
    // The jump's times are fractions of the duration, so it needs a valid one.
    if (hasJump && run.durationValid) StartJump(player);
}

void FenwoKill::Place(PlayerController& player, EnemyController* enemy) const {
    if (!enemy) return;
    Engine::Transform& hero = player.GetTransform();
    Engine::Transform& foe = enemy->GetTransform();
    // The offset is taken once, before anything moves, and the enemy is moved last. After that
    // move the two positions coincide and would give no direction to look along. If both enemy
    // facing options are set, facing away wins because it is applied second.
    const glm::vec3 toHero = hero.Position() - foe.Position();
    if (enemyFacePlayer) foe.SetRotation(FlatLook(toHero, foe.Rotation()));
    if (enemyFaceAwayPlayer) foe.SetRotation(FlatLook(-toHero, foe.Rotation()));
    if (playerFaceEnemy) hero.SetRotation(FlatLook(-toHero, hero.Rotation()));
    if (moveEnemyToPlayer) foe.SetPosition(hero.Position());
}

void FenwoKill::TakeDuration(PlayerController& player) {
    Engine::Animator* animator = AnimatorOf(player.GetVisualController());
    const auto* clips = animator ? animator->GetComponent<Engine::AnimationClipList>() : nullptr;
    const Engine::AnimationClipInfo* clip = clips ? clips->Find(animationName) : nullptr;
    if (clip) {
        // A 3 s clip at speed 1.5 lasts 2 s. A modifier of 0 gives an infinite or NaN result,
        // which the check below rejects.
        run.animationTime = clip->length / animationSpeedModifier;
    } else {
        // The duration of an earlier run of this move stays (none on first use).
        Engine::Log::Error("No animation with name " + animationName + " found in " +
                           (animator ? animator->GetGameObject().Name() : player.Name()));
    }
    // A duration that is no positive number would divide by zero or never
    // end, leaving the hero frozen and the world slowed: such a move has its
    // impact and finish on its first frame.
    run.durationValid = std::isfinite(run.animationTime) && run.animationTime > 0.0f;
    if (!run.durationValid)
        Engine::Log::Error("Finisher " + animationName + " has no positive duration (" +
                           std::to_string(run.animationTime) + " s): it ends on its first frame");
}

void FenwoKill::StartJump(PlayerController& player) const {
    Engine::GameObject& hero = player.GetGameObject();
    const float length = run.animationTime;
    const float hangTime = length * hang;
    const float landingTime = length * toLanding;
    Engine::Ref<Engine::GameObject> heroRef = &hero;
    Engine::TweenOptions rise;
    rise.ease = Engine::Ease::OutQuint;
    rise.delay = length * jumpStartDelay;
    // Captures values and a checked reference instead of this, so the landing depends neither on
    // the move object still existing nor on the hero having survived the rise.
    rise.onComplete = [heroRef, hangTime, landingTime] {
        Engine::GameObject* landing = heroRef.Get();
        if (!landing) return;
        Engine::TweenOptions fall;
        fall.ease = Engine::Ease::InQuint;
        fall.delay = hangTime;
        Engine::Tweens::MoveAxis(*landing, Engine::TweenAxis::Y, 0.0f, landingTime, std::move(fall));
    };
    Engine::Tweens::MoveAxis(hero, Engine::TweenAxis::Y, height, length * toPeak, std::move(rise));
}

void FenwoKill::PlayStartFx(PlayerController& player) {
    run.startFxTimer = -1.0f;
    run.hasPlayedStartFx = true;
    Engine::Transform& hero = player.GetTransform();
    Utils::PoolManager::Instance().LeasePooledObj(startFx, hero.Position(), FlatLook(hero.Forward(), hero.Rotation()));
}

// Does nothing before a start, after Finish or without a hero. While paused, the clock, the curve,
// the impact and the finish hold still.
void FenwoKill::UpdateTime() {
    PlayerController* player = run.player.Get();
    if (!run.running || !player) return;
    const GameplayController* gameplay = GameplayController::Instance();
    const bool paused = gameplay && gameplay->IsPaused();
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    if (!paused) {
        run.time += dt;
        // Normally the elapsed share, such as 0.5 s of 2 s giving 0.25. Without a valid duration
        // it takes the largest of 1, impact and finish, so both thresholds are met in the same
        // frame.
        run.timingPercent = run.durationValid ? run.time / run.animationTime : std::max({1.0f, impact, finish});
        // The curve scales the base instead of replacing it: a curve value of 0.25 on a base of
        // 1.2 writes 0.3. It is written before Finish so that the restored scale is the last one
        // set.
        WriteTimeScale(timeDilation.Evaluate(run.timingPercent) * run.startTimeScale);
        // The impact must come before the finish, since a long frame can pass both thresholds and
        // Finish clears the impact callback.
        if (run.timingPercent >= impact && !run.hasImpacted) Impact();
        if (run.timingPercent >= finish && !run.hasFinished) Finish();
    }
    // The callbacks may have ended the hero; the cues need it.
    if ((player = run.player.Get())) UpdateCues(*player);
}

void FenwoKill::UpdateCues(PlayerController& player) {
    const float dt = static_cast<float>(Engine::Time::DeltaTime());
    if (hasStartFx && !run.hasPlayedStartFx && startFx) {
        run.startFxTimer -= dt;
        if (run.startFxTimer <= 0.0f) PlayStartFx(player);
    }
    EnemyController* enemy = run.enemy.Get();
    // The enemy's delay runs in seconds from the start, unlike the cues below that compare with
    // timingPercent. If the enemy is gone before it runs out, the cue is skipped.
    if (shouldAnimateEnemy && enemy && !run.enemyHasAnimated) {
        run.enemyStartTimer -= dt;
        if (run.enemyStartTimer <= 0.0f) {
            run.enemyStartTimer = -1.0f;
            if (Engine::Animator* animator = AnimatorOf(enemy->GetVisualController())) {
                animator->SetTrigger(enemyAnimationTrigger);
                animator->SetBool("Stunned", false);
                animator->SetBool("Staggered", false);
            }
            // Marked as done even when no animator was found, so the lookup is not repeated each
            // frame.
            run.enemyHasAnimated = true;
        }
    }
    if (shouldUseVexaBlade) {
        if (run.timingPercent >= bladeActivateTime && !run.hasActivateVexaBlade) {
            run.hasActivateVexaBlade = true;
            player.ActivateVexaBlade(bladeDeployTime, vexaBladeDeployScale);
        }
        if (run.timingPercent >= bladeDeactivateTime && !run.hasDeactivateVexaBlade) {
            run.hasDeactivateVexaBlade = true;
            player.DeactivateVexaBlade(bladeRetractTime);
        }
    }
    // The enemy is fetched again and must still exist, so a swap timed after its removal does not
    // happen. The copy takes over the enemy's position, flat facing and scale before the enemy's
    // own mesh is hidden.
    if (hasMeshSwap && !run.hasSwappedMesh && run.timingPercent >= meshSwapTiming && (enemy = run.enemy.Get())) {
        Engine::Transform& foe = enemy->GetTransform();
        if (Engine::GameObject* copy = Engine::Instantiate(mesh, foe.Position(), FlatLook(foe.Forward(), foe.Rotation())))
            copy->GetTransform().SetLocalScale(foe.LocalScale());
        enemy->HideMesh();
        run.hasSwappedMesh = true;
    }
    // Each played entry is remembered, and the scan stops once as many have played as are listed.
    // Entries that compare equal share one playback, so a list with such a pair keeps being
    // scanned until the run ends.
    if (run.usedSfxes.size() < fenwoKillSfxes.size()) {
        for (const FenwoKillSfx& entry : fenwoKillSfxes) {
            if (entry.timing > run.timingPercent) continue;
            if (std::find(run.usedSfxes.begin(), run.usedSfxes.end(), entry) != run.usedSfxes.end()) continue;
            PlayOn(entry.sfx, player.GetGameObject());
            run.usedSfxes.push_back(entry);
        }
    }
}

void FenwoKill::Impact() {
    // Set before anything else happens, so the impact is not triggered a second time.
    run.hasImpacted = true;
    if (PlayerController* player = run.player.Get()) {
        PlayOn(impactSfx, player->GetGameObject());
        player->Animation().SetBool("Run", false);
    }
    if (EnemyController* enemy = run.enemy.Get()) {
        // The removal waits for the end of the frame: the pose is still there below.
        Engine::Transform& foe = enemy->GetTransform();
        const glm::vec3 position = foe.Position();
        const glm::quat facing = FlatLook(foe.Forward(), foe.Rotation());
        const glm::vec3 scale = foe.LocalScale();
        enemy->FinishFenwoKill();
        GameplayEvents::ShakeWorld(duration, intensity, speed);
        if (hasImpactFx && impactFx) Utils::PoolManager::Instance().LeasePooledObj(impactFx, position, facing, scale);
        // Looked up again because ending the enemy raises gameplay events, whose handlers may have
        // affected the hero.
        PlayerController* player = run.player.Get();
        if (showSwipeFx && swipeFx && player) {
            Engine::Transform& hero = player->GetTransform();
            Utils::PoolManager::Instance().LeasePooledObj(swipeFx, position, FlatLook(hero.Forward(), hero.Rotation()),
                                                          scale);
        }
    } else {
        // Without an enemy the world still shakes, but the impact and swipe effects are left out
        // for want of a position.
        GameplayEvents::ShakeWorld(duration, intensity, speed);
    }
    // Called last, after the enemy has been finished and the effects placed.
    if (run.impactCallback) run.impactCallback();
}

void FenwoKill::Finish() {
    run.hasFinished = true;
    // Stops UpdateTime from the next call on, so the curve no longer overwrites the scale restored
    // below.
    run.running = false;
    run.time = 0.0f;
    PlayerController* player = run.player.Get();
    if (player && shouldHideGun) player->ShowGun();
    if (player) player->SetInvulnerability(false, Combat::InvulnerabilitySources::FenwoKill);
    run.hasActivateVexaBlade = run.hasDeactivateVexaBlade = false;
    WriteTimeScale(run.startTimeScale);
    run.abilityLost.Reset();
    // The callback is moved out and the stored ones cleared before it is called. It may therefore
    // start this move again or abort it without its new callbacks being wiped or itself being
    // destroyed while it runs.
    std::function<void()> finished = std::move(run.finishCallback);
    run.impactCallback = nullptr;
    run.finishCallback = nullptr;
    if (finished) finished();
}

// Can be called in any state. After Finish, or on a second call, running is already false, so a
// time scale set by others stays as it is.
void FenwoKill::Abort() {
    // A move cut off mid-way (the mode aborted, the hero gone) has been
    // writing its curve each frame, also after the leaving path set the
    // scale back to 1: it leaves the world at 1, as leaving does.
    if (run.running) WriteTimeScale(1.0f);
    run.running = false;
    run.abilityLost.Reset();
    run.impactCallback = nullptr;
    run.finishCallback = nullptr;
    run.player = nullptr;
    run.enemy = nullptr;
}

void FenwoKill::Describe(Engine::Content::TypeBuilder<FenwoKill>& type) {
    // Registers the authored settings by name. The run state is left out, as StartFenwoKill and
    // the updates fill it.
    type.Field("weight", &FenwoKill::weight)
        .Field("animationName", &FenwoKill::animationName)
        .Field("animationTrigger", &FenwoKill::animationTrigger)
        .Field("animationSpeedModifier", &FenwoKill::animationSpeedModifier)
        .Field("timeDilation", &FenwoKill::timeDilation)
        .Field("impact", &FenwoKill::impact)
        .Field("finish", &FenwoKill::finish)
        .Field("hasStartFx", &FenwoKill::hasStartFx)
        .Field("startFx", &FenwoKill::startFx)
        .Field("startFxDelay", &FenwoKill::startFxDelay)
        .Field("startSfx", &FenwoKill::startSfx)
        .Field("hasImpactFx", &FenwoKill::hasImpactFx)
        .Field("impactFx", &FenwoKill::impactFx)
        .Field("impactSfx", &FenwoKill::impactSfx)
        .Field("hasJump", &FenwoKill::hasJump)
        .Field("height", &FenwoKill::height)
        .Field("jumpStartDelay", &FenwoKill::jumpStartDelay)
        .Field("toPeak", &FenwoKill::toPeak)
        .Field("hang", &FenwoKill::hang)
        .Field("toLanding", &FenwoKill::toLanding)
        .Field("shouldAnimateEnemy", &FenwoKill::shouldAnimateEnemy)
        .Field("enemyAnimationTrigger", &FenwoKill::enemyAnimationTrigger)
        .Field("enemyAnimationStartDelay", &FenwoKill::enemyAnimationStartDelay)
        .Field("shouldUseVexaBlade", &FenwoKill::shouldUseVexaBlade)
        .Field("bladeActivateTime", &FenwoKill::bladeActivateTime)
        .Field("bladeDeactivateTime", &FenwoKill::bladeDeactivateTime)
        .Field("bladeDeployTime", &FenwoKill::bladeDeployTime)
        .Field("bladeRetractTime", &FenwoKill::bladeRetractTime)
        .Field("vexaBladeDeployScale", &FenwoKill::vexaBladeDeployScale)
        .Field("showSwipeFx", &FenwoKill::showSwipeFx)
        .Field("swipeFx", &FenwoKill::swipeFx)
        .Field("enemyFacePlayer", &FenwoKill::enemyFacePlayer)
        .Field("enemyFaceAwayPlayer", &FenwoKill::enemyFaceAwayPlayer)
        .Field("playerFaceEnemy", &FenwoKill::playerFaceEnemy)
        .Field("moveEnemyToPlayer", &FenwoKill::moveEnemyToPlayer)
        .Field("hasMeshSwap", &FenwoKill::hasMeshSwap)
        .Field("mesh", &FenwoKill::mesh)
        .Field("meshSwapTiming", &FenwoKill::meshSwapTiming)
        .Field("shouldHideGun", &FenwoKill::shouldHideGun)
        .Field("duration", &FenwoKill::duration)
        .Field("intensity", &FenwoKill::intensity)
        .Field("speed", &FenwoKill::speed)
        .Field("fenwoKillSfxes", &FenwoKill::fenwoKillSfxes);
}

}  // namespace Quor::AI
