#pragma once
// Launcher: the hero's secondary device, copied from the template of the
// equipped launcher item and bound to the hero. So far it carries its own
// attribute table and its kind; its firing and targeting come with the
// launcher kinds.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "hero/combatant.h"
#include "weapons/gear/weapon_types.h"
#include "weapons/weapon/owned_attribute_table.h"

namespace Quor::Weapons::Launchers {

class LauncherItem;

class Launcher : public AttributeOwnerComponent {
public:
    // Binds the copied launcher to the hero.
    virtual void Initialize(Combat::Combatant& combatant, const LauncherItem& launcherItem);
    PlayerLauncherType GetPlayerLauncherType() const { return playerLauncherType; }

    static void Describe(Engine::Content::TypeBuilder<Launcher>& type);

private:
    PlayerLauncherType playerLauncherType = PlayerLauncherType::None;
};

}  // namespace Quor::Weapons::Launchers

namespace Engine::Content {
class Registry;
}
namespace Quor::Weapons::Launchers {
// Registers the Launcher component of launcher templates.
void RegisterLauncherContent(Engine::Content::Registry& registry);
}  // namespace Quor::Weapons::Launchers
