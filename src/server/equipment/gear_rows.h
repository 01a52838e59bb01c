#pragma once
// Row lookups in a gear definition's level and tier tables, shared by every
// gear item. Levels and tiers count from 1; row k-1 belongs to level or tier k.

#include "server/data/combatant_attributes.h"

#include <vector>

namespace Quor::GameApi::DataObjects {
struct StatModifier;
struct GearUpgrades;
namespace Resources {
class GearResource;
}
}  // namespace Quor::GameApi::DataObjects

namespace Quor::Equipment::GearRows {

using StatModifiers = std::vector<GameApi::DataObjects::StatModifier>;

const StatModifiers& Empty();
// Row max(0, level-1); beyond the table: the last row when clampToLast, else empty.
const StatModifiers& LevelRow(const GameApi::DataObjects::Resources::GearResource& resource, int level, bool clampToLast);
// Row max(0, tier-1); beyond the table: the last row when clampToLast, else empty.
const StatModifiers& TierRow(const GameApi::DataObjects::Resources::GearResource& resource, int tier, bool clampToLast);
// Row tier-1 when 1 <= tier <= rows, else empty.
const StatModifiers& ModifiersForTier(const GameApi::DataObjects::Resources::GearResource& resource, int tier);
// The tier's stat bonus raised to 1 when below 1; 1 outside the tier table.
float DisplayTierBonus(const GameApi::DataObjects::GearUpgrades& upgrades, int tier);
// Sum of the Flat amounts of one attribute, each rounded first when asked.
float SumFlat(const StatModifiers& modifiers, Combat::CombatantAttributes attribute, bool roundEach);
// Rounds halves away from zero.
int RoundToInt(float value);

}  // namespace Quor::Equipment::GearRows
