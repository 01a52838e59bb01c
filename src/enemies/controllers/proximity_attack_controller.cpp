/*
 * Hurts the hero at regular intervals for as long as he is near, using a single timed sub-state
 * that names itself as successor. Set-up stores the hero and his health and registers that loop;
 * entering the attack begins it. Interval, damage and range are read from the fighter and its
 * current weapon at each use, so a weapon change takes effect without a new set-up.
 */
#include "enemies/controllers/proximity_attack_controller.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "core/pool_manager.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "weapons/weapon/weapon.h"

namespace Quor::AI::Controllers {

namespace {
// The one sub-state: a pulse that follows itself, its timer starting afresh.
constexpr int kPulsing = 1;

glm::quat OwnRotationOf(const Engine::Template& prefab) {
    const auto& nodes = prefab.Tree().nodes;
    // The lease in Pulse takes an explicit rotation, so the template's root rotation is passed on
    // to keep its authored orientation; a template without nodes gives the identity.
    return nodes.empty() ? glm::quat(1.0f, 0.0f, 0.0f, 0.0f) : nodes.front().rotation;
}
}  // namespace

void ProximityAttackController::OnAwake() {
    Engine::GameObject* player = FindPlayerOrLog();
    if (!player) {
        FailSetUp();
        return;
    }
    target = player;
    targetHealth = player->GetComponent<Combat::Health>();

    TimedSubState pulsing;
    pulsing.value = kPulsing;
    pulsing.next = kPulsing;
    pulsing.style = TimerStyle::CountUp;
    pulsing.duration = [this] { return TimePerAttack(); };
    // Pulsing when the timer ends puts the first pulse one interval after entry, not at the moment
    // of entry.
    pulsing.onDone = [this] { Pulse(); };
    sequencer.Add(std::move(pulsing));
}

void ProximityAttackController::AttackStart() { sequencer.Begin(kPulsing); }

float ProximityAttackController::TimePerAttack() const {
    Combat::Combatant* fighter = combatant.Get();
    auto* current = fighter ? dynamic_cast<Weapons::Weapon*>(fighter->CurrentWeapon()) : nullptr;
    return current ? current->TimePerAttack() : 0.0f;
}

void ProximityAttackController::Pulse() {
    // Animation and effect play on each pulse, wherever the hero is; the range below decides only
    // about the damage.
    if (Engine::Animator* animator = Animator()) animator->SetTrigger(AttackingAnimId());
    if (attackEffectPrefab)
        Utils::PoolManager::Instance().LeasePooledObj(attackEffectPrefab, GetTransform().Position(),
                                                      OwnRotationOf(*attackEffectPrefab));
    Combat::Combatant* fighter = combatant.Get();
    auto* current = fighter ? dynamic_cast<Weapons::Weapon*>(fighter->CurrentWeapon()) : nullptr;
    if (!fighter) return;
    const float range = fighter->GetCombatAttributeWithCurrentWeapon(Combat::CombatantAttributes::WeaponRange);
    Combat::Health* health = targetHealth.Get();
    // The range is exclusive: at a range of 2, a hero at 1.9 is hurt and one at exactly 2 is not.
    // Without a weapon the damage is 0.
    if (health && DistanceToPlayer() < range)
        health->TakeDamage(current ? current->Damage() : 0, Combat::DamageSource::Enemy);
}

void ProximityAttackController::Describe(Engine::Content::TypeBuilder<ProximityAttackController>& type) {
    type.Inherit<AttackController>().Field("attackEffectPrefab", &ProximityAttackController::attackEffectPrefab);
}

}  // namespace Quor::AI::Controllers
