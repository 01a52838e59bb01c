#pragma once
// CombatAbilityType: the kinds of run ability a fighter can hold. The values
// are stored in run saves and authored in content by number, so they never
// change.

#include <string>

namespace Quor::Combat {

// The run-ability kinds; the values are stored in run saves.
enum class CombatAbilityType : int {
    None = 0, SideShotShotgun = 1, DiagonalShotAssaultRifle = 2, RearShot = 3, BounceChaingun = 4, PierceMellox = 5,
    RicochetPlasmaRifle = 6, AttackSpeedBoost = 7, DamageBoost = 8, Invulnerable = 9, Berserk = 10, Trebmor = 11,
    Haste = 12, FireDamageRocketLauncher = 13, MaxHealthIncrease = 14, ExtraLife = 15, AttackSpeedBoostMinor = 16,
    DamageBoostMinor = 17, HealthPlus = 18, Headshot = 19, AttackSpeedPlus = 20, DamagePlus = 21, CritMaster = 22,
    CritMasterMinor = 23, CritPlus = 24, FrontShotPlasmaRifle = 25, DodgeBoost = 26, Stagger = 27,
    ExplosiveDamage = 28, ExplosiveDeathShotgun = 29, Agile = 30, IncreaseRange = 31, Knockback = 32,
    IncreaseSplash = 33, FasterReload = 34, RapidFire = 35, MultishotRocketLauncher = 36, SpinFast = 37,
    PowerShot = 38, MagicalDamage = 39, PlasmaRifleStun = 40, HarvexStun = 41, DeathExplosion = 42,
    FrontShotHarvex = 43, BounceAssaultRifle = 44, FireDamageChaingun = 45, ExplosiveDeathChainGun = 46,
    MultishotMellox = 47, FrontShotAssaultRifle = 48, FrontShotShotgun = 49, FrontShotChaingun = 50,
    DiagonalShotShotgun = 51, DiagonalShotPlasmaRifle = 52, DiagonalShotChaingun = 53, SideShotAssaultRifle = 54,
    SideShotPlasmaRifle = 55, SideShotChaingun = 56, BounceShotgun = 57, BouncePlasmaRifle = 58,
    RicochetAssaultRifle = 59, RicochetShotgun = 60, RicochetChaingun = 61, PierceAssaultRifle = 62,
    PierceShotgun = 63, PiercePlasmaRifle = 64, PierceChainGun = 65, MultiShotAssaultRifle = 66,
    MultiShotShotgun = 67, MultiShotPlasmaRifle = 68, MultiShotChaingun = 69, RearShotAssaultRifle = 70,
    RearShotShotgun = 71, RearShotPlasmaRifle = 72, RearShotChaingun = 73, Chainsaw = 74, FenwoKillKnockback = 75,
    FenwoKillSplashDamage = 76, FenwoKillRush = 77, FenwoKillRage = 78, FlameSkorlRangeBoost = 79,
    FlameSkorlDurationBoost = 80, FlameSkorlDamageBoost = 81, FlameSkorlAttackSpeedBoost = 82,
    FlameSkorlInferno = 83,
};

// How many kinds there are (None included); valid values are 0 to Count - 1.
inline constexpr int CombatAbilityTypeCount = 84;

// The kind's name as written above ("DamageBoost"); a value outside the
// kinds gives its number as text.
std::string CombatAbilityTypeName(CombatAbilityType type);

}  // namespace Quor::Combat
