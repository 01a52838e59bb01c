/*
 * Turns an ability kind into readable text through a table indexed by the kind's number.
 */
#include "gameplay/combat_ability_type.h"

#include <array>
#include <string_view>

namespace Quor::Combat {

namespace {

// The position in this table is the enum value, so the order must match CombatAbilityType exactly:
// DamageBoost is 8 and its name stands at index 8. A new kind needs a new enum value, a higher
// count and a name at the same position. A name too many does not compile, but a name too few
// does, and leaves an empty string at the end.
constexpr std::array<std::string_view, CombatAbilityTypeCount> kNames = {
    "None",
    "SideShotShotgun",
    "DiagonalShotAssaultRifle",
    "RearShot",
    "BounceChaingun",
    "PierceMellox",
    "RicochetPlasmaRifle",
    "AttackSpeedBoost",
    "DamageBoost",
    "Invulnerable",
    "Berserk",
    "Trebmor",
    "Haste",
    "FireDamageRocketLauncher",
    "MaxHealthIncrease",
    "ExtraLife",
    "AttackSpeedBoostMinor",
    "DamageBoostMinor",
    "HealthPlus",
    "Headshot",
    "AttackSpeedPlus",
    "DamagePlus",
    "CritMaster",
    "CritMasterMinor",
    "CritPlus",
    "FrontShotPlasmaRifle",
    "DodgeBoost",
    "Stagger",
    "ExplosiveDamage",
    "ExplosiveDeathShotgun",
    "Agile",
    "IncreaseRange",
    "Knockback",
    "IncreaseSplash",
    "FasterReload",
    "RapidFire",
    "MultishotRocketLauncher",
    "SpinFast",
    "PowerShot",
    "MagicalDamage",
    "PlasmaRifleStun",
    "HarvexStun",
    "DeathExplosion",
    "FrontShotHarvex",
    "BounceAssaultRifle",
    "FireDamageChaingun",
    "ExplosiveDeathChainGun",
    "MultishotMellox",
    "FrontShotAssaultRifle",
    "FrontShotShotgun",
    "FrontShotChaingun",
    "DiagonalShotShotgun",
    "DiagonalShotPlasmaRifle",
    "DiagonalShotChaingun",
    "SideShotAssaultRifle",
    "SideShotPlasmaRifle",
    "SideShotChaingun",
    "BounceShotgun",
    "BouncePlasmaRifle",
    "RicochetAssaultRifle",
    "RicochetShotgun",
    "RicochetChaingun",
    "PierceAssaultRifle",
    "PierceShotgun",
    "PiercePlasmaRifle",
    "PierceChainGun",
    "MultiShotAssaultRifle",
    "MultiShotShotgun",
    "MultiShotPlasmaRifle",
    "MultiShotChaingun",
    "RearShotAssaultRifle",
    "RearShotShotgun",
    "RearShotPlasmaRifle",
    "RearShotChaingun",
    "Chainsaw",
    "FenwoKillKnockback",
    "FenwoKillSplashDamage",
    "FenwoKillRush",
    "FenwoKillRage",
    "FlameSkorlRangeBoost",
    "FlameSkorlDurationBoost",
    "FlameSkorlDamageBoost",
    "FlameSkorlAttackSpeedBoost",
    "FlameSkorlInferno",
};

}  // namespace

// Works on the number because a value cast from a save or from content may lie outside the
// enumerators.
std::string CombatAbilityTypeName(CombatAbilityType type) {
    const int value = static_cast<int>(type);
    // Keeps the index inside the table: 83 gives "FlameSkorlInferno", while 84 gives "84" and -1
    // gives "-1".
    if (value < 0 || value >= CombatAbilityTypeCount) return std::to_string(value);
    return std::string(kNames[static_cast<std::size_t>(value)]);
}

}  // namespace Quor::Combat
