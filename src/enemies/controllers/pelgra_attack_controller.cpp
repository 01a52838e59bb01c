/*
 * Runs a hidden enemy's strike as a chain of timed sub-states that OnAwake registers with the
 * sequencer. Each row names its successor, and two of them may choose another when they end,
 * depending on the hero's distance: that is how a strike is called off or repeated. Collider,
 * targetability and invulnerability switch together through one method, at set-up, on rising and
 * on finishing. The base class is told to leave once the sequencer's value reaches the final
 * sub-state.
 */
#include "enemies/controllers/pelgra_attack_controller.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "core/layer.h"
#include "enemies/controllers/controller_support.h"
#include "enemies/enemy_controller.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

#include <array>
#include <limits>

namespace Quor::AI::Controllers {

const int PelgraAttackController::RevealAnimId = Engine::Animator::StringToHash("Reveal");

void PelgraAttackTuning::Describe(Engine::Content::TypeBuilder<PelgraAttackTuning>& type) {
    type.Field("revealTime", &PelgraAttackTuning::revealTime)
        .Field("startDelay", &PelgraAttackTuning::startDelay)
        .Field("hitTime", &PelgraAttackTuning::hitTime)
        .Field("resetTime", &PelgraAttackTuning::resetTime)
        .Field("cooldownTime", &PelgraAttackTuning::cooldownTime)
        .Field("hideTime", &PelgraAttackTuning::hideTime)
        .Field("revealRange", &PelgraAttackTuning::revealRange)
        .Field("maxAttackRange", &PelgraAttackTuning::maxAttackRange)
        .Field("halfExtents", &PelgraAttackTuning::halfExtents);
}

namespace {
// The duration is a function, not a number, so the tuning is read when the sequencer asks for it
// and not frozen at set-up.
TimedSubState Timed(int value, int next, std::function<float()> duration) {
    TimedSubState entry;
    entry.value = value;
    entry.next = next;
    entry.duration = std::move(duration);
    return entry;
}
}  // namespace

void PelgraAttackController::OnAwake() {
    // Starts hidden, although the field's initial value is true: the call also brings the
    // collider, targeting and invulnerability into line with the flag.
    SetRevealed(false);

    TimedSubState reveal = Timed(Reveal, StartDelay, [this] { return tuning.revealTime; });
    reveal.onEnter = [this] {
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(RevealAnimId);
        SetRevealed(true);
    };
    sequencer.Add(std::move(reveal));

    TimedSubState startDelay = Timed(StartDelay, Hitting, [this] { return tuning.startDelay; });
    startDelay.onStep = [this] { UpdateAim(); };
    // The hero moved off during the rise: no strike.
    startDelay.onDone = [this] {
        // The row's successor is Hitting; this relies on a sub-state chosen in onDone taking
        // precedence over it.
        if (DistanceToHero() > tuning.maxAttackRange) SetSubState(Hide);
    };
    sequencer.Add(std::move(startDelay));

    // The trigger starts the animation on entry and the damage falls at the end of hitTime. With
    // the default tuning the first hit comes about 0.5 + 0 + 0.5 = 1 s after the attack starts,
    // and repeats follow every 0.75 + 1 + 0.5 = 2.25 s.
    TimedSubState hitting = Timed(Hitting, Resetting, [this] { return tuning.hitTime; });
    hitting.onEnter = [this] {
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
    };
    hitting.onDone = [this] { DoDamage(); };
    sequencer.Add(std::move(hitting));

    sequencer.Add(Timed(Resetting, Cooldown, [this] { return tuning.resetTime; }));

    TimedSubState cooldown = Timed(Cooldown, Hide, [this] { return tuning.cooldownTime; });
    cooldown.onStep = [this] { UpdateAim(); };
    cooldown.onDone = [this] {
        // A repeat goes straight back to the strike, without rising or the start delay again. The
        // limit is tighter than for the first strike: by default a hero at 4.5 is still struck the
        // first time (within 5), but is not struck again (beyond 4).
        if (DistanceToHero() <= tuning.revealRange) SetSubState(Hitting);
    };
    sequencer.Add(std::move(cooldown));

    TimedSubState hide = Timed(Hide, Finished, [this] { return tuning.hideTime; });
    hide.onEnter = [this] {
        if (Engine::Animator* animator = Animator()) animator->SetBool(RevealAnimId, false);
    };
    sequencer.Add(std::move(hide));

    // Finished has an entry of its own: hiding again.
    States::EnemySubState& finished = subStates.SubStateMap[Finished];
    // Entering this sub-state is also what makes ShouldTransitionOutWhenSetUp true, so the enemy
    // is hidden again by the time the attack is left.
    finished.Enter = [this] { SetRevealed(false); };
}

float PelgraAttackController::DistanceToHero() const {
    const Engine::GameObject* hero = CurrentPlayerObject();
    // Infinity fails each range test without a special case: with no hero the attack is not
    // entered, a pending first strike is called off, and the cooldown leads to hiding.
    if (!hero) return std::numeric_limits<float>::infinity();
    return glm::distance(GetTransform().Position(), hero->GetTransform().Position());
}

bool PelgraAttackController::CanTransitionInWhenSetUp() const { return DistanceToHero() < tuning.revealRange; }

void PelgraAttackController::SetRevealed(bool reveal) {
    revealed = reveal;
    if (Engine::Collider* collider = pelgraCollider.Get()) collider->SetEnabled(reveal);
    if (EnemyController* enemy = enemyController.Get()) enemy->SetTargetable(reveal);
    // The invulnerability is set under its own source, Hidden, and is the inverse of the flag:
    // revealed means it is lifted.
    if (auto* health = GetComponent<Combat::Health>())
        health->SetInvulnerability(!reveal, Combat::InvulnerabilitySources::Hidden);
}

void PelgraAttackController::UpdateAim() {
    const Engine::GameObject* hero = CurrentPlayerObject();
    const VisualController* visuals = visualController.Get();
    VisualComponents* model = visuals ? visuals->GetVisualComponents() : nullptr;
    if (!hero || !model) return;
    Engine::Transform& root = model->GetTransform();
    const glm::vec3 toward = hero->GetTransform().Position() - root.Position();
    // With the hero exactly at the root there is no direction to look along, so the old rotation
    // stays.
    if (glm::length(toward) > 0.0f) root.SetRotation(LookRotation(toward));
}

glm::vec3 PelgraAttackController::HitBoxCentre() const {
    const VisualController* visuals = visualController.Get();
    const VisualComponents* model = visuals ? visuals->GetVisualComponents() : nullptr;
    const Engine::Transform& root = model ? model->GetTransform() : GetTransform();
    // Moved forward by half the box's length, since the box is given by its centre: with
    // halfExtents.z at 3 the centre lies 3 units ahead of the root.
    return root.Position() + root.Forward() * tuning.halfExtents.z;
}

glm::quat PelgraAttackController::HitBoxRotation() const { return GetTransform().Rotation(); }

void PelgraAttackController::DoDamage() {
    // Room for one collider is enough, because the overlap only answers whether the player layer
    // was touched; the victim is then taken from the current hero, not from the collider found.
    std::array<Engine::Collider*, 1> found{};
    const int hits = Engine::Physics::OverlapBox(HitBoxCentre(), tuning.halfExtents, found, HitBoxRotation(),
                                                 {.layerMask = 1 << static_cast<int>(Layer::Player)});
    if (hits <= 0) return;
    const Engine::GameObject* hero = CurrentPlayerObject();
    Combat::Combatant* victim = hero ? hero->GetComponent<Combat::Combatant>() : nullptr;
    if (!victim) return;
    const Weapons::Weapon* weapon = Weapon();
    const Combat::Combatant* own = combatant.Get();
    // Without a weapon the hit is still delivered, with 0 damage; without an own combatant its
    // source id is 0.
    Combat::CombatDamage hit(weapon ? weapon->Damage() : 0, Combat::DamageType::PhysicalDamage,
                             Combat::DamageSource::Enemy, Combat::DamageModifier::None, 0, own ? own->EntityId() : 0);
    victim->TakeDamage(hit);
}

void PelgraAttackController::Describe(Engine::Content::TypeBuilder<PelgraAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &PelgraAttackController::tuning)
        .Field("pelgraCollider", &PelgraAttackController::pelgraCollider);
}

}  // namespace Quor::AI::Controllers
