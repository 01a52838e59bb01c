/*
 * Deals an enemy weapon's damage to the hero on touch. Awake finds the enemy on this object or
 * above it, Start uses it to pick the weapon by attackTag and keeps that choice, and
 * OnTriggerEnter reads the weapon's damage at the moment of the touch. The canDamagePlayer flag
 * links enter and exit: a touch clears it, and a player-tagged collider leaving sets it.
 */
#include "weapons/colliders/contact_damage.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "combat/i_combat_enemy.h"
#include "core/object_tags.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "weapons/colliders/contact_hero.h"
#include "weapons/weapon/weapon.h"

#include <vector>

namespace Quor::Combat {

Weapons::Weapon* ContactDamage::GetWeapon() const { return weapon.Get(); }

void ContactDamage::Awake() {
    enemyController = Engine::InterfaceRef<ICombatEnemy>::Of(GetGameObject().GetComponentInParent<ICombatEnemy>());
}

void ContactDamage::Start() {
    weapon = Engine::Ref<Weapons::Weapon>(FindWeapon());
    if (!weapon) Engine::Log::Error("{0} has no enemy weapon with the attack tag \"{1}\"", Name(), attackTag);
}

// The enemy's weapons under it in the order they were made (bound to its
// fighter, or authored under it and not yet bound); then the fighter's
// current and stowed weapon, for an enemy whose guns are not its children.
Weapons::Weapon* ContactDamage::FindWeapon() const {
    ICombatEnemy* enemy = enemyController.Get();
    Combatant* fighter = enemy ? enemy->GetCombatant() : nullptr;
    if (!enemy || !fighter) return nullptr;
    std::vector<Weapons::Weapon*> copies;
    enemy->EnemyObject().GetComponentsInChildren<Weapons::Weapon>(copies, true);
    // The first match wins, so of two weapons with the same tag the earlier one is used. A weapon
    // bound to another fighter is passed over.
    for (Weapons::Weapon* copy : copies)
        if ((copy->Owner() == fighter || !copy->Owner()) && copy->AttackTag() == attackTag) return copy;
    // An empty slot or a held weapon of another type makes the cast yield null and is skipped.
    for (ICombatantWeapon* held : {fighter->CurrentWeapon(), fighter->StowedWeapon()})
        if (auto* gun = dynamic_cast<Weapons::Weapon*>(held); gun && gun->AttackTag() == attackTag) return gun;
    return nullptr;
}

void ContactDamage::OnTriggerEnter(Engine::Collider& other) {
    if (!canDamagePlayer || !other.GetGameObject().CompareTag(Tags::Player)) return;
    // Cleared before the weapon and hero checks, so a touch that finds either missing still
    // counts, and the next attempt waits for an exit.
    canDamagePlayer = false;
    const Weapons::Weapon* gun = weapon.Get();
    Combatant* hero = ContactHero::FighterOf(other);
    if (!gun || !hero) return;
    ICombatEnemy* enemy = enemyController.Get();
    const Combatant* attacker = enemy ? enemy->GetCombatant() : nullptr;
    CombatDamage hit(gun->Damage(), DamageType::PhysicalDamage, DamageSource::Enemy, DamageModifier::None, 0,
                     attacker ? attacker->EntityId() : 0);
    hero->TakeDamage(hit);
}

void ContactDamage::OnTriggerExit(Engine::Collider& other) {
    if (!canDamagePlayer && other.GetGameObject().CompareTag(Tags::Player)) canDamagePlayer = true;
}

void ContactDamage::Describe(Engine::Content::TypeBuilder<ContactDamage>& type) {
    type.Field("attackTag", &ContactDamage::attackTag);
}

}  // namespace Quor::Combat
