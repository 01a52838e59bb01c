#pragma once
// Weapon: the gun of the hero and of every enemy, bound to one owner's
// Combatant. It keeps its own attribute table, which the owner combines with
// its own whenever damage, rate of fire or range are read, and its ready
// flag with the shot timer. So far the table, the activation by the owner
// and the fire cycle are here; laying out and spawning the shots come with
// the projectile spawner.

#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "hero/i_combatant_weapon.h"
#include "server/attributes/attribute_table.h"

namespace Quor::Combat {
class Combatant;
}

namespace Quor::Weapons {

class Weapon : public Engine::Component, public Combat::ICombatantWeapon {
public:
    Engine::MulticastEvent<> AttributesPropertyChanged;

    // Binds the weapon to its owner.
    void Initialize(Combat::Combatant& owner);
    Combat::Combatant* Owner() const { return combatant.Get(); }

    float GetCombatAttribute(Combat::CombatantAttributes attribute) const override;
    float GetCombatAttributeModifier(Combat::CombatantAttributes attribute,
                                     Combat::CombatantAttributeModType modType) const override;
    void IncreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                 float value) override;
    // A missing entry is logged (info) and created with -value.
    void DecreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                 float value) override;
    virtual void RecalculateAttributeTotals();

    void Activate() override { isActive = true; }
    void Deactivate() override { isActive = false; }
    bool IsActive() const { return isActive; }
    bool ReadyToFire() const override { return readyToFire; }
    // Not ready: nothing at all. Otherwise starts the shot timer of one
    // attack interval; the weapon kinds add their shots.
    void Trigger(glm::vec3 spawnPoint, glm::vec3 forwardDirection) override;
    // 1 / the owner's AttackSpeed combined with this weapon.
    float TimePerAttack();

protected:
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    Engine::Ref<Combat::Combatant> combatant;
    Combat::AttributeTable combatAttributes;
    Combat::AttributeTable::Totals combatAttributeTotals{};
    bool attributesDirty = false;
    bool readyToFire = true;
    float shotTimer = 0.0f;
    bool isActive = false;
};

}  // namespace Quor::Weapons
