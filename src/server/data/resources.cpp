/*
 * Reads catalogue definitions from flat JSON objects. Shared helpers fill the base parts, and each
 * from_json combines those its class inherits, then adds its own keys. All parts of one resource
 * therefore sit side by side in the same object, with no nesting by base class.
 */
#include "server/data/resources.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects::Resources {

using JsonFields::Field;
using JsonFields::Json;

namespace {
void ReadBase(const Json& j, Resource& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
}

// Takes the gear base by reference, so all four gear kinds share one set of keys. A key added here
// reaches each of them.
void ReadGear(const Json& j, GearResource& value) {
    ReadBase(j, value);
    Field(j, "slot", value.equipSlot);
    Field(j, "token", value.upgradeTokenId);
    Field(j, "levels", value.levels);
    Field(j, "tiers", value.tiers);
}

void ReadGun(const Json& j, GunValues& value) {
    Field(j, "range", value.range);
    Field(j, "speed", value.speed);
    Field(j, "splash_damage", value.splashDamage);
    Field(j, "splash_radius", value.splashRadius);
    Field(j, "splash_knockback", value.splashKnockback);
    Field(j, "splash_through_wall", value.splashThroughWall);
    Field(j, "shot_rate", value.shotRate);
    Field(j, "num_projectiles", value.numProjectiles);
}
}  // namespace

void from_json(const Json& j, GearLevelStats& value) { Field(j, "modifiers", value.modifiers); }
void from_json(const Json& j, GearTierStats& value) { Field(j, "modifiers", value.modifiers); }
void from_json(const Json& j, CurrencyResource& value) { ReadBase(j, value); }

void from_json(const Json& j, EnergyResource& value) {
    ReadBase(j, value);
    Field(j, "regen_cap", value.regenCap);
    Field(j, "regen_minutes", value.regenMinutes);
}

void from_json(const Json& j, WeaponResource& value) {
    // The same object is passed twice, once as its GearResource base and once as its GunValues
    // base; leaving out either call would keep that half at its defaults.
    ReadGear(j, value);
    ReadGun(j, value);
}

void from_json(const Json& j, LauncherResource& value) {
    ReadGear(j, value);
    ReadGun(j, value);
}

void from_json(const Json& j, EquipmentResource& value) { ReadGear(j, value); }

void from_json(const Json& j, UltimateResource& value) {
    ReadGear(j, value);
    Field(j, "base_attributes", value.baseAttributes);
}

// Reads just three keys, so it accepts an entry of any category.
void from_json(const Json& j, ResourceData& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "category", value.category);
}

}  // namespace Quor::GameApi::DataObjects::Resources
