/*
 * Lays out growing rings and burns the hero inside them. The sequencer runs Start, then alternates
 * Charging and PostFireCooldown once per ring, then Cooldown and Finish. Charging widens
 * currentRadius and leases the pilot ring; its end calls Burst, which swaps the pilot for the
 * burst effect and starts a RingDamage routine. Those routines run beside the sequencer, several
 * at a time if they last long enough, and meet it only in damageCooldown: they set it, the
 * sub-states run it down.
 */
#include "enemies/controllers/ripple_attack_controller.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/damage_type.h"
#include "core/pool_manager.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/fx/particle_system.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/routine/routine.h"
#include "engine/runtime/time.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>

#include <vector>

namespace Quor::AI::Controllers {

namespace {
constexpr float DefaultWidth = 2.0f;

// Every particle system of the effect emits from the band `width` inside radius r.
void SetRing(Engine::GameObject& effect, float radius, float width) {
    std::vector<Engine::ParticleSystem*> systems;
    effect.GetComponentsInChildren(systems, true);
    for (Engine::ParticleSystem* system : systems) {
        Engine::ParticleShape shape = system->Shape();
        shape.radius = radius;
        // The thickness is a share of the radius: width 2 at radius 6 gives 1/3, so particles fill
        // 4 to 6; at radius 2 it is 1, the full disc. Radius 0 would divide by zero.
        shape.radiusThickness = radius > 0.0f ? width / radius : 1.0f;
        // The shape above is a local copy, so nothing changes until it is set back.
        system->SetShape(shape);
    }
}
}  // namespace

void RippleTuning::Describe(Engine::Content::TypeBuilder<RippleTuning>& type) {
    type.Field("width", &RippleTuning::width)
        .Field("numberOfRipples", &RippleTuning::numberOfRipples)
        .Field("startDelay", &RippleTuning::startDelay)
        .Field("chargingDelay", &RippleTuning::chargingDelay)
        .Field("postFireCooldown", &RippleTuning::postFireCooldown)
        .Field("cooldown", &RippleTuning::cooldown)
        .Field("fireDamageDuration", &RippleTuning::fireDamageDuration)
        .Field("fireDamageCooldown", &RippleTuning::fireDamageCooldown)
        .Field("rotateTowardsPlayer", &RippleTuning::rotateTowardsPlayer)
        .Field("rotationSpeed", &RippleTuning::rotationSpeed);
}

void RippleAttackController::OnAwake() {
    if (!bodyMover) bodyMover = GetComponent<RigidbodyMover>();
    if (!bodyMover && tuning.rotateTowardsPlayer) {
        Engine::Log::Error("No Rigidbody Mover found on {0}. Will ignore rotation.", GetGameObject().Name());
        // Charging reads this flag on each step, so clearing it here turns rotation off for good.
        tuning.rotateTowardsPlayer = false;
    }
    BuildSubStates();
}

// Only turning uses this target; RingDamage asks for the current player each frame.
void RippleAttackController::OnStart() { target = CurrentPlayerObject(); }

void RippleAttackController::OnDestroy() {
    StopDamageRoutine();
    AttackController::OnDestroy();
}

// The sub-states carry on, so the next Burst starts a new ring, which can hurt at once because the
// cooldown is cleared.
void RippleAttackController::StopDamageRoutine() {
    StopAllRoutines();
    damageCooldown = 0.0f;
}

float RippleAttackController::Width() const {
    if (tuning.width > 0.0f) return tuning.width;
    // A ring of no width would divide its band by nothing.
    if (!loggedWidth) {
        // Width() is asked several times per ring; the flag keeps this to one warning per
        // controller.
        loggedWidth = true;
        Engine::Log::Warning("Ripple width {0} on {1} is not above 0; rings are {2} wide", tuning.width,
                             GetGameObject().Name(), DefaultWidth);
    }
    return DefaultWidth;
}

// Called from the sub-states and not from RingDamage, where several live rings would each take
// their share and shorten the cooldown. What is left when an attack ends carries over into the
// next.
void RippleAttackController::TickDamageCooldown() {
    if (damageCooldown > 0.0f) damageCooldown -= static_cast<float>(Engine::Time::FixedDeltaTime());
}

void RippleAttackController::TurnTowardsTarget() {
    RigidbodyMover* body = bodyMover.Get();
    if (!body) return;
    if (const auto facing = StepTurnTowards(GetTransform(), target.Get(), tuning.rotationSpeed))
        body->SetLookDirection(*facing);
}

Engine::GameObject* RippleAttackController::LeaseRing(const Engine::TemplateRef& prefab, const std::string& field) {
    // Without a usable prefab only the effect is missing; Burst still starts the ring's damage.
    if (!shots.Usable(prefab, field, GetGameObject())) return nullptr;
    Engine::GameObject& ring = Utils::PoolManager::Instance().LeasePooledObj(prefab, GetTransform());
    // Set on each lease, as a pooled ring may still have the radius of its last use.
    SetRing(ring, currentRadius, Width());
    return &ring;
}

void RippleAttackController::Burst() {
    if (Engine::GameObject* pilot = pilotFiresObj.Get()) Utils::PoolManager::Instance().ReturnLeasedObj(*pilot);
    // Cleared so that the same object is not handed back to the pool twice.
    pilotFiresObj = nullptr;
    if (pilotFireSfx.IsSet() && pilotFireSfx.looping)
        Audio::SoundManager::Instance().StopSfx(pilotFireSfx, GetGameObject());
    ++rippleIndex;
    // The burst effect gives itself back when its particles are done.
    LeaseRing(fireBurstHookup, "fireBurstHookup");
    if (burstSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&burstSfx, GetGameObject());
    // The origin is passed by value, so the ring stays put when the enemy moves. With width 2 the
    // third ring has currentRadius 6 and hurts from 4 to 6.
    StartRoutine(RingDamage(GetTransform().Position(), currentRadius - Width(), currentRadius,
                            tuning.fireDamageDuration));
    SetSubState(PostFireCooldown);
}

// Tests the hero once per frame for the ring's life. Time is taken off after the test, so a
// duration above 0 gives at least one: 1 s at 0.25 s per frame makes four. A duration of 0 hurts
// nobody.
Engine::Routine RippleAttackController::RingDamage(glm::vec3 origin, float inner, float outer, float duration) {
    float remaining = duration;
    while (remaining > 0.0f) {
        Engine::GameObject* hero = CurrentPlayerObject();
        // The ring ends for good here; a hero who appears later is not burnt by it.
        if (!hero) co_return;
        if (damageCooldown <= 0.0f) {
            const float distance = glm::distance(hero->GetTransform().Position(), origin);
            // Both ends count, so a hero exactly 4 away is in the second and the third ring of
            // width 2; the shared cooldown, when above 0, lets only one of them hit.
            if (inner <= distance && distance <= outer) {
                damageCooldown = tuning.fireDamageCooldown;
                const Weapons::Weapon* gun = Weapon();
                const Combat::Combatant* own = combatant.Get();
                Combat::CombatDamage hit(gun ? gun->Damage() : 0, Combat::DamageType::FireDamage,
                                         Combat::DamageSource::Enemy, Combat::DamageModifier::None, 0,
                                         own ? own->EntityId() : 0);
                if (auto* victim = hero->GetComponent<Combat::Combatant>()) victim->TakeDamage(hit);
            }
        }
        remaining -= static_cast<float>(Engine::Time::DeltaTime());
        co_await Engine::NextFrame{};
    }
}

void RippleAttackController::BuildSubStates() {
    // Each stretch switches itself: a burst, or the ripple count, decides where to.
    TimedSubState start;
    start.value = Start;
    start.next = Charging;
    start.duration = [this] { return tuning.startDelay; };
    start.onEnter = [this] {
        // Reset on entry, so an attack broken off halfway starts again from the innermost ring.
        // damageCooldown is left as it is.
        rippleIndex = 0;
        currentRadius = 0.0f;
        if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
        if (pilotFireSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&pilotFireSfx, GetGameObject());
    };
    sequencer.Add(std::move(start));

    TimedSubState charging;
    charging.value = Charging;
    charging.next = PostFireCooldown;
    charging.duration = [this] { return tuning.chargingDelay; };
    charging.onEnter = [this] {
        // Grows before the lease, so the pilot already shows the radius that will burst: 2, 4, 6,
        // 8, 10 for five rings of width 2.
        currentRadius += Width();
        pilotFiresObj = LeaseRing(pilotFireHookup, "pilotFireHookup");
    };
    charging.onStep = [this] {
        TickDamageCooldown();
        if (tuning.rotateTowardsPlayer) TurnTowardsTarget();
    };
    charging.onDone = [this] { Burst(); };
    sequencer.Add(std::move(charging));

    TimedSubState postFire;
    postFire.value = PostFireCooldown;
    postFire.next = Charging;
    postFire.duration = [this] { return tuning.postFireCooldown; };
    postFire.onStep = [this] { TickDamageCooldown(); };
    postFire.onDone = [this] {
        // Burst has already counted the ring. With numberOfRipples 5, counts 1 to 4 go back to
        // Charging and 5 goes on to Cooldown. The test follows the burst, so 0 or less still gives
        // one ring.
        if (rippleIndex >= tuning.numberOfRipples) SetSubState(Cooldown);
    };
    sequencer.Add(std::move(postFire));

    TimedSubState cooldown;
    cooldown.value = Cooldown;
    // Finish has no entry; reaching it is what makes ShouldTransitionOutWhenSetUp true.
    cooldown.next = Finish;
    cooldown.duration = [this] { return tuning.cooldown; };
    cooldown.onStep = [this] { TickDamageCooldown(); };
    sequencer.Add(std::move(cooldown));
}

// Sounds may stay unset, and a missing bodyMover is looked up in OnAwake.
void RippleAttackController::Describe(Engine::Content::TypeBuilder<RippleAttackController>& type) {
    type.Inherit<AttackController>()
        .Field("tuning", &RippleAttackController::tuning)
        .Field("bodyMover", &RippleAttackController::bodyMover)
        .Field("fireBurstHookup", &RippleAttackController::fireBurstHookup)
        .Field("pilotFireHookup", &RippleAttackController::pilotFireHookup)
        .Field("pilotFireSfx", &RippleAttackController::pilotFireSfx)
        .Field("burstSfx", &RippleAttackController::burstSfx);
}

}  // namespace Quor::AI::Controllers
