/*
 * Wraps an attack in fixed enter, update and exit steps and leaves the attack itself to hooks in
 * derived classes. Awake looks up the sibling components before OnAwake, so a derived class can
 * use them there or fail its set-up; Start then picks the weapon by tag. Range and speed are
 * computed on demand from the fighter and the chosen weapon, so a weapon change shows in the next
 * query.
 */
#include "enemies/controllers/attack_controller.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/line_of_sight.h"
#include "enemies/controllers/controller_support.h"
#include "enemies/enemy_controller.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/weapon/weapon.h"

#include <limits>

namespace Quor::AI::Controllers {

const int AttackController::MovingAnimId = Engine::Animator::StringToHash("Moving");

// The sequencer is declared after subStates, so subStates already exists when it is passed in. The
// lambda reads the attack speed when called, since no combatant is known at construction.
AttackController::AttackController() : sequencer(subStates, [this] { return AttackSpeedModifier(); }) {}

void AttackController::Awake() {
    visualController = GetComponent<VisualController>();
    enemyController = GetComponent<EnemyController>();
    combatant = GetComponent<Combat::Combatant>();
    OnAwake();
}

void AttackController::Start() {
    // A failed lookup leaves the weapon null; range and speed then come from the fighter alone and
    // melee hits carry 0 damage.
    weapon = FindWeaponWithTagOrLog(GetGameObject(), attackTag);
    OnStart();
}

void AttackController::UseWeaponWithTag(const std::string& tag) {
    // This changes only the attack's own choice; the fighter's current weapon is switched in
    // StateEnter.
    if (Weapons::Weapon* found = FindWeaponWithTagOrLog(GetGameObject(), tag)) weapon = found;
}

Weapons::Weapon* AttackController::Weapon() const { return weapon.Get(); }

void AttackController::StateEnter() {
    if (!isSetUp) return;
    Weapons::Weapon* chosen = weapon.Get();
    if (chosen && !chosen->IsActive() && combatant) combatant->SetCurrentWeapon(*chosen);
    // Set before AttackStart, so the hook already sees the state as current; StateExit likewise
    // clears it before AttackStop.
    isCurrent = true;
    AttackStart();
}

void AttackController::StateUpdate() {
    if (isSetUp) AttackUpdate();
}

void AttackController::StateExit() {
    isCurrent = false;
    if (isSetUp) AttackStop();
}

// At a range of 2, a distance of exactly 2 stays in the state and 2.1 leaves it.
bool AttackController::ShouldTransitionOutWhenSetUp() const { return DistanceToPlayer() > AttackRange(); }

// The attribute must be a CombatantAttributes value passed as an int. Without a fighter the result
// is 0, which gives a range of 0 and an unscaled attack speed.
float AttackController::Combined(int attribute) const {
    Combat::Combatant* fighter = combatant.Get();
    if (!fighter) return 0.0f;
    const auto which = static_cast<Combat::CombatantAttributes>(attribute);
    if (Weapons::Weapon* chosen = weapon.Get()) return fighter->GetCombatAttributeWithAdditionalSystem(which, *chosen);
    return fighter->GetCombatAttribute(which);
}

float AttackController::AttackSpeedModifier() const {
    const float attackSpeed = Combined(static_cast<int>(Combat::CombatantAttributes::AttackSpeed));
    // An attack speed of 2 gives 0.5 and one of 0.5 gives 2; the test also keeps 0 out of the
    // division.
    if (attackSpeed > 0.0f) return 1.0f / attackSpeed;
    if (!loggedAttackSpeed) {
        loggedAttackSpeed = true;
        Engine::Log::Warning("Attack speed {0} is not above 0 on {1}; attack timings are not scaled", attackSpeed,
                             GetGameObject().Name());
    }
    return 1.0f;
}

float AttackController::AttackRange() const {
    return Combined(static_cast<int>(Combat::CombatantAttributes::WeaponRange));
}

int AttackController::AttackingAnimId() const {
    // Hashed on first use and then kept, so an override of AttackingAnimName must not change its
    // answer later.
    if (!attackingAnimId) attackingAnimId = Engine::Animator::StringToHash(AttackingAnimName());
    return *attackingAnimId;
}

bool AttackController::SeesTarget(float distance) const {
    const Engine::GameObject* goal = target.Get();
    const Combat::Combatant* fighter = combatant.Get();
    return goal && fighter &&
           Combat::LineOfSight::HasLineOfSight(GetTransform().Position(), goal->GetTransform().Position(), distance,
                                               fighter->IgnoreLayerMask(), "Player");
}

float AttackController::DistanceToPlayer() const {
    EnemyController* enemy = enemyController.Get();
    // Infinity exceeds any finite range, so an enemy without an EnemyController leaves the attack.
    return enemy ? enemy->DistanceToPlayer() : std::numeric_limits<float>::infinity();
}

Engine::Animator* AttackController::Animator() const { return AnimatorOf(visualController.Get()); }

Combat::CombatDamage AttackController::MeleeHit() const {
    const Weapons::Weapon* chosen = Weapon();
    const Combat::Combatant* own = combatant.Get();
    return Combat::CombatDamage(chosen ? chosen->Damage() : 0, Combat::DamageType::MeleeDamage,
                                Combat::DamageSource::Enemy, Combat::DamageModifier::None, 0,
                                own ? own->EntityId() : 0);
}

void AttackController::DealMeleeHit(Combat::Combatant& victim) const {
    Combat::CombatDamage hit = MeleeHit();
    victim.TakeDamage(hit);
}

void AttackController::DealMeleeHit(Combat::Health& victim) const {
    Combat::CombatDamage hit = MeleeHit();
    victim.TakeDamage(hit);
}

void AttackController::Describe(Engine::Content::TypeBuilder<AttackController>& type) {
    type.Field("attackTag", &AttackController::attackTag);
}

}  // namespace Quor::AI::Controllers
