#pragma once
// Launcher: the hero's secondary device, copied from the template of the
// equipped launcher item and bound to the hero. So far it carries its own
// attribute table and its kind; its firing and targeting come with the
// launcher kinds.

#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "hero/combatant.h"
#include "hero/i_combat_attribute_system.h"
#include "weapons/gear/weapon_types.h"
#include "weapons/weapon/owned_attribute_table.h"

namespace Quor::Weapons::Launchers {

class LauncherItem;

class Launcher : public Engine::Component, public ICombatAttributeSystem {
public:
    Engine::MulticastEvent<> AttributesPropertyChanged;

    // Binds the copied launcher to the hero.
    virtual void Initialize(Combat::Combatant& combatant, const LauncherItem& launcherItem);
    Combat::Combatant* Owner() const { return combatant.Get(); }
    PlayerLauncherType GetPlayerLauncherType() const { return playerLauncherType; }

    float GetCombatAttribute(Combat::CombatantAttributes attribute) const override;
    float GetCombatAttributeModifier(Combat::CombatantAttributes attribute,
                                     Combat::CombatantAttributeModType modType) const override;
    void IncreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                 float value) override;
    void DecreaseCombatAttribute(Combat::CombatantAttributes attribute, Combat::CombatantAttributeModType modType,
                                 float value) override;

    static void Describe(Engine::Content::TypeBuilder<Launcher>& type);

protected:
    void LateUpdate() override;

private:
    Engine::Ref<Combat::Combatant> combatant;
    PlayerLauncherType playerLauncherType = PlayerLauncherType::None;
    OwnedAttributeTable attributes;
};

}  // namespace Quor::Weapons::Launchers

namespace Engine::Content {
class Registry;
}
namespace Quor::Weapons::Launchers {
// Registers the Launcher component of launcher templates.
void RegisterLauncherContent(Engine::Content::Registry& registry);
}  // namespace Quor::Weapons::Launchers
