/*
 * Common base of the move states: it fetches the shared components, guards the state callbacks and
 * decides when moving should end. Awake, StateEnter, StateUpdate and StateExit do the shared part
 * and pass on to OnAwake, MoveStart, MoveUpdate and MoveStop, the last three only while isSetUp
 * holds. Derived classes draw on the helpers for speed, distance, target and tile search.
 */
#include "enemies/controllers/move_controller.h"

#include "combat/combatant.h"
#include "enemies/controllers/controller_support.h"
#include "enemies/enemy_controller.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "presentation/visual/visual_controller.h"
#include "weapons/weapon/weapon.h"

#include <limits>

namespace Quor::AI::Controllers {

using Combat::CombatantAttributes;

const int MoveController::MovingAnimId = Engine::Animator::StringToHash("Moving");

// The modifier is passed as a function because the combatant is not fetched until Awake; a value
// taken here would be the fallback of 1.
MoveController::MoveController() : sequencer(subStates, [this] { return AttackSpeedModifier(); }) {}

void MoveController::Awake() {
    combatant = GetComponent<Combat::Combatant>();
    enemyController = GetComponent<EnemyController>();
    visualController = GetComponent<VisualController>();
    // moveSpeed is added to the combatant's attribute, and MoveSpeed reads it back with the
    // current weapon counted in. This comes before OnAwake so that derived classes can rely on it
    // there; a second call to Awake would add it twice.
    if (combatant)
        combatant->IncreaseCombatAttribute(CombatantAttributes::MovementSpeed, Combat::CombatantAttributeModType::Flat,
                                           moveSpeed);
    OnAwake();
}

void MoveController::Start() { OnStart(); }

void MoveController::OnEnable() {
    if (combatant) attributesChanged = combatant->AttributesPropertyChanged.Subscribe([this] { OnAttributesUpdated(); });
}

void MoveController::OnDisable() { attributesChanged.Reset(); }

// A state whose setup failed does not become current, and its MoveStart is not run.
void MoveController::StateEnter() {
    if (!isSetUp) return;
    isCurrent = true;
    MoveStart();
}

void MoveController::StateUpdate() {
    if (isSetUp) MoveUpdate();
}

void MoveController::StateExit() {
    isCurrent = false;
    if (isSetUp) MoveStop();
}

// The comparison is strict: with a weapon range of 5 the state ends at 4.9 but not at exactly 5.
// Without a combatant there is no range to compare, so it stays.
bool MoveController::ShouldTransitionOutWhenSetUp() const {
    Combat::Combatant* fighter = combatant.Get();
    if (!fighter) return false;
    return DistanceToPlayer() < fighter->GetCombatAttributeWithCurrentWeapon(CombatantAttributes::WeaponRange);
}

bool MoveController::ShouldTransitionOut(float nextAttackRange) const {
    // A failed setup asks to leave at once, so the enemy is not held in a state that does nothing.
    return !isSetUp || DistanceToPlayer() < nextAttackRange;
}

bool MoveController::ShouldTransitionOut(Weapons::Weapon& weapon) const {
    Combat::Combatant* fighter = combatant.Get();
    // One return serves two cases: true when setup failed, false when it is set up but has no
    // combatant.
    if (!isSetUp || !fighter) return !isSetUp;
    return DistanceToPlayer() <
           fighter->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::WeaponRange, weapon);
}

float MoveController::MoveSpeed() const {
    Combat::Combatant* fighter = combatant.Get();
    return fighter ? fighter->GetCombatAttributeWithCurrentWeapon(CombatantAttributes::MovementSpeed) : 0.0f;
}

// Returns the inverse of attack speed: 2 gives 0.5 and 0.5 gives 2. Zero or negative speeds give
// 1, which avoids dividing by zero.
float MoveController::AttackSpeedModifier() const {
    Combat::Combatant* fighter = combatant.Get();
    const float attackSpeed =
        fighter ? fighter->GetCombatAttributeWithCurrentWeapon(CombatantAttributes::AttackSpeed) : 1.0f;
    return attackSpeed > 0.0f ? 1.0f / attackSpeed : 1.0f;
}

float MoveController::DistanceToPlayer() const {
    EnemyController* enemy = enemyController.Get();
    // Infinity is below no range, so the distance tests fail when there is no enemy controller.
    return enemy ? enemy->DistanceToPlayer() : std::numeric_limits<float>::infinity();
}

Engine::Animator* MoveController::Animator() const { return AnimatorOf(visualController.Get()); }

void MoveController::Describe(Engine::Content::TypeBuilder<MoveController>& type) {
    type.Field("moveSpeed", &MoveController::moveSpeed);
}

bool MoveController::TargetPlayerOrFail() {
    Engine::GameObject* player = FindPlayerOrLog();
    if (!player) {
        FailSetUp();
        return false;
    }
    target = player;
    return true;
}

// Gives nothing if the hero or the level is missing. The sight point keeps the hero's ground
// position at a fixed height: a hero at (3, 1.2, 7) gives (3, 0.5, 7).
std::optional<MoveController::HeroTileSearch> MoveController::TileSearchAroundHero() const {
    const Engine::GameObject* hero = target.Get();
    const Levels::Level* level = CurrentLevel();
    if (!hero || !level) return std::nullopt;
    const glm::vec3 p = hero->GetTransform().Position();
    return HeroTileSearch{level, p, glm::vec3(p.x, 0.5f, p.z)};
}

}  // namespace Quor::AI::Controllers
