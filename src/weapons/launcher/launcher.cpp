#include "weapons/launcher/launcher.h"

#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "hero/combatant.h"
#include "weapons/gear/launcher_item.h"

namespace Quor::Weapons::Launchers {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;

void Launcher::Describe(Engine::Content::TypeBuilder<Launcher>& type) {
    type.Field("playerLauncherType", &Launcher::playerLauncherType);
}

void Launcher::Initialize(Combat::Combatant& owner, const LauncherItem& /*launcherItem*/) { combatant = owner; }

float Launcher::GetCombatAttribute(CombatantAttributes attribute) const { return attributes.Total(attribute); }

float Launcher::GetCombatAttributeModifier(CombatantAttributes attribute, CombatantAttributeModType modType) const {
    return attributes.Modifier(attribute, modType);
}

void Launcher::IncreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    attributes.Increase(attribute, modType, value);
}

void Launcher::DecreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    attributes.Decrease(attribute, modType, value);
}

void Launcher::LateUpdate() {
    if (attributes.Flush(combatant.Get(), *this)) AttributesPropertyChanged.Raise();
}

void RegisterLauncherContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<Launcher>("Launcher");
}

}  // namespace Quor::Weapons::Launchers
