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

void Launcher::Initialize(Combat::Combatant& owner, const LauncherItem& /*launcherItem*/) { BindOwner(owner); }

void RegisterLauncherContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<Launcher>("Launcher");
}

}  // namespace Quor::Weapons::Launchers
