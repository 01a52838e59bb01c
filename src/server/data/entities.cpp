/*
 * Reads enemies, level pieces and general entity records from JSON. EnemyEntity is the composite
 * one: its health and attacks are converted by the overloads for EntityHealth and EnemyAttack, and
 * the health in turn reads its resistances by the overload for the nested type.
 */
#include "server/data/entities.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects::Entities {

using JsonFields::Field;
using JsonFields::Json;

// Resistance is nested in EntityHealth, yet its overload stands at namespace level, because
// argument-dependent lookup searches the namespace around the enclosing class.
void from_json(const Json& j, EntityHealth::Resistance& value) {
    Field(j, "damage_type", value.damageType);
    Field(j, "amount", value.amount);
}

void from_json(const Json& j, EntityHealth& value) {
    Field(j, "max_health", value.maxHealth);
    Field(j, "initial_health", value.initialHealth);
    Field(j, "max_armor", value.maxArmor);
    Field(j, "initial_armor", value.initialArmor);
    Field(j, "resistances", value.resistances);
}

// Splash damage has its own keys beside the direct damage and range, so neither is derived from
// the other here.
void from_json(const Json& j, EnemyAttack& value) {
    Field(j, "tag", value.tag);
    Field(j, "damage", value.damage);
    Field(j, "range", value.range);
    Field(j, "speed", value.speed);
    Field(j, "splash_damage", value.splashDamage);
    Field(j, "splash_radius", value.splashRadius);
    Field(j, "splash_knockback", value.splashKnockback);
    Field(j, "splash_through_wall", value.splashThroughWall);
    Field(j, "shot_rate", value.shotRate);
    Field(j, "num_projectiles", value.numProjectiles);
}

void from_json(const Json& j, EnemyEntity& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "health", value.health);
    Field(j, "attacks", value.attacks);
    Field(j, "point_value", value.pointValue);
}

void from_json(const Json& j, LevelPieceEntity& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
}

void from_json(const Json& j, EntityData& value) {
    Field(j, "id", value.id);
    Field(j, "tag", value.tag);
    Field(j, "category", value.category);
}

}  // namespace Quor::GameApi::DataObjects::Entities
