/*
 * Keeps the reference to the overheating weapon and describes the indicator's authored height and
 * colours. It also holds the field description of PlayerSkinList.
 */
#include "hero/player/overheat_indicator.h"

#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "hero/player/hero_weapon_link.h"
#include "hero/player/player_skin_list.h"
#include "engine/render/material.h"
#include "hero/combatant.h"
#include "weapons/weapon/weapon.h"

namespace Quor {

Weapons::Weapon* OverheatIndicator::BoundWeapon() const { return weapon.Get(); }

void OverheatIndicator::SetOverheat(Weapons::Weapon& bound) {
    // A refused weapon returns before both assignments, so an earlier binding and weaponSet stay
    // as they were.
    if (!HeroWeapon::CanOverheat(bound)) {
        Engine::Log::Info("Weapon " + bound.Name() + " does not overheat.");
        return;
    }
    weapon = &bound;
    weaponSet = true;
}

void OverheatIndicator::Describe(Engine::Content::TypeBuilder<OverheatIndicator>& type) {
    type.Field("height", &OverheatIndicator::height)
        .Field("minOverheatColor", &OverheatIndicator::minOverheatColor)
        .Field("maxOverheatColor", &OverheatIndicator::maxOverheatColor);
}

// Defined here although the type is declared in player_skin_list.h, so a build that describes skin
// lists needs this source too.
void PlayerSkinList::Describe(Engine::Content::TypeBuilder<PlayerSkinList>& type) {
    type.Field("skins", &PlayerSkinList::skins);
}

}  // namespace Quor
