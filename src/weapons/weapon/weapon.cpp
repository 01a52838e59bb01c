#include "weapons/weapon/weapon.h"

#include "engine/log/log.h"
#include "engine/runtime/time.h"
#include "hero/combatant.h"

namespace Quor::Weapons {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;

void Weapon::Initialize(Combat::Combatant& owner) { combatant = owner; }

float Weapon::GetCombatAttribute(CombatantAttributes attribute) const {
    return Combat::AttributeTable::TotalOf(combatAttributeTotals, attribute);
}

float Weapon::GetCombatAttributeModifier(CombatantAttributes attribute, CombatantAttributeModType modType) const {
    return combatAttributes.GetModifier(attribute, modType);
}

void Weapon::IncreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    combatAttributes.Increase(attribute, modType, value);
    attributesDirty = true;
}

void Weapon::DecreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    if (!combatAttributes.Decrease(attribute, modType, value)) Engine::Log::Info(Combat::kMissingAttributeEntryMessage);
    attributesDirty = true;
}

void Weapon::RecalculateAttributeTotals() { combatAttributes.ComputeTotals(combatAttributeTotals); }

void Weapon::LateUpdate() {
    if (!attributesDirty) return;
    attributesDirty = false;
    RecalculateAttributeTotals();
    // The owner rebuilds its table combined with this weapon after this frame.
    if (auto* owner = combatant.Get()) owner->AddDirtyAttributeSystem(*this);
    AttributesPropertyChanged.Raise();
}

float Weapon::TimePerAttack() {
    auto* owner = combatant.Get();
    float rate = owner ? owner->GetCombatAttributeWithAdditionalSystem(CombatantAttributes::AttackSpeed, *this)
                       : GetCombatAttribute(CombatantAttributes::AttackSpeed);
    return 1.0f / rate;
}

void Weapon::Trigger(glm::vec3 /*spawnPoint*/, glm::vec3 /*forwardDirection*/) {
    if (!readyToFire) return;
    readyToFire = false;
    shotTimer = TimePerAttack();
}

void Weapon::FixedUpdate() {
    if (readyToFire) return;
    shotTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    if (shotTimer <= 0.0f) readyToFire = true;
}

}  // namespace Quor::Weapons
