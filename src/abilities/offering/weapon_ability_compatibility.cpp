/*
 * Finds which ability kinds a weapon item accepts by asking the Weapon component on a throwaway
 * copy of its template. A missing template or component is logged and gives an empty list, so the
 * item simply contributes no weapon abilities.
 */
#include "abilities/offering/weapon_ability_compatibility.h"

#include "engine/content/content.h"
#include "engine/content/instantiate.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "server/gear/player_weapon_item.h"
#include "weapons/weapon/weapon.h"

namespace Quor {

std::vector<Combat::CombatAbilityType> WeaponCompatibleAbilities(const Weapons::PlayerWeaponItem& item) {
    std::vector<Combat::CombatAbilityType> accepted;
    const std::string& path = item.Definition().weapon().templatePath;
    const Engine::TemplateRef weaponTemplate = Engine::Content::LoadTemplate(path);
    if (!weaponTemplate) {
        Engine::Log::Error("No weapon template {0}; its weapon abilities are not offered", path);
        return accepted;
    }
    // Under an inactive holder the copy's components never wake, so reading
    // the authored list starts nothing of the weapon.
    Engine::GameObject& holder = Engine::GameObject::Create("WeaponAbilityCheck");
    // Has to happen before Instantiate, because a copy made under an active holder could wake at
    // once.
    holder.SetActive(false);
    Engine::GameObject& copy = Engine::Instantiate(*weaponTemplate, &holder.GetTransform());
    if (const auto* weapon = copy.GetComponentInChildren<Weapons::Weapon>(true)) {
        for (int value = 1; value < Combat::CombatAbilityTypeCount; ++value) {
            const auto type = static_cast<Combat::CombatAbilityType>(value);
            if (weapon->IsCompatibleWithAbility(type)) accepted.push_back(type);
        }
    } else {
        Engine::Log::Error("The weapon template {0} has no Weapon; its weapon abilities are not offered", path);
    }
    // Takes the copy with it as its child, on the path without a Weapon too.
    Engine::DestroyImmediate(holder);
    return accepted;
}

}  // namespace Quor
