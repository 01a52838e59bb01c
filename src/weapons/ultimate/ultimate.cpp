#include "weapons/ultimate/ultimate.h"

#include "core/gameplay_events.h"
#include "core/quor_math.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "hero/combatant.h"
#include "weapons/gear/ultimate_item.h"

namespace Quor::Weapons::Ultimates {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;

void Ultimate::Describe(Engine::Content::TypeBuilder<Ultimate>& type) {
    type.Field("ultimateType", &Ultimate::ultimateType);
}

void Ultimate::Initialize(Combat::Combatant& owner, const UltimateItem& /*ultimateItem*/) {
    combatant = owner;
    charge = 0;
}

void Ultimate::Activate() {
    ultimateActive = true;
    GameplayEvents::UltimateStart(ultimateType);
    OnActivate();
}

void Ultimate::Deactivate() {
    charge = 0;
    GameplayEvents::UltimateEnd(ultimateType);
    ultimateActive = false;
    OnDeactivate();
}

void Ultimate::SetCharge(int value) {
    charge = value;
    const int maxCharge = MaxCharge();
    // Without a point target the charge reads as full rather than dividing by zero.
    UltimateChargeUpdate.Raise(maxCharge > 0 ? static_cast<float>(charge) / static_cast<float>(maxCharge) : 1.0f);
}

float Ultimate::Combined(CombatantAttributes attribute) {
    auto* owner = combatant.Get();
    return owner ? owner->GetCombatAttributeWithAdditionalSystem(attribute, *this) : GetCombatAttribute(attribute);
}

int Ultimate::MaxCharge() { return Utils::QuorMath::RoundToInt(Combined(CombatantAttributes::UltimatePointsToCharge)); }

float Ultimate::Duration() { return Combined(CombatantAttributes::UltimateDuration); }

float Ultimate::GetCombatAttribute(CombatantAttributes attribute) const { return attributes.Total(attribute); }

float Ultimate::GetCombatAttributeModifier(CombatantAttributes attribute, CombatantAttributeModType modType) const {
    return attributes.Modifier(attribute, modType);
}

void Ultimate::IncreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    attributes.Increase(attribute, modType, value);
}

void Ultimate::DecreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    attributes.Decrease(attribute, modType, value);
}

void Ultimate::LateUpdate() {
    if (attributes.Flush(combatant.Get(), *this)) AttributesPropertyChanged.Raise();
}

void RegisterUltimateContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<Ultimate>("Ultimate");
}

}  // namespace Quor::Weapons::Ultimates
