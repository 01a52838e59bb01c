/*
 * Fixes the numbers of the attributes and modifier kinds that data and code share. The hero's
 * attribute table casts the statType and modType of an item's modifiers to these enums, so values
 * may be added but not renumbered.
 */
#pragma once
// The attribute kinds of every fighter and how a modifier combines into a
// total: Multiplier (1 when not above 0) × Flat × (1 + Percent / 100).

namespace Quor::Combat {

enum class CombatantAttributes : int {
    None = 0,
    Damage = 1,
    AttackSpeed = 2,
    CritDamage = 3,
    CritChance = 4,
    MovementSpeed = 5,
    ProjectileDodge = 6,
    MeleeDodge = 7,
    Stagger = 8,
    SplashDamage = 9,
    SplashRadius = 10,
    WeaponRange = 11,
    WeaponKnockback = 12,
    StunChance = 13,
    SpinUpReduction = 14,
    PowerShotBoost = 15,
    MaxHealth = 16,
    MaxArmor = 17,
    InitialArmor = 18,
    PercentHealthGainOnLevel = 19,
    HealingBoostPercent = 20,
    ArmorGainBoost = 21,
    FenwoKillKnockback = 22,
    FenwoKillSplashDamage = 23,
    BurnDamagePerSecond = 24,
    BurnDuration = 25,
    LauncherBurnDamagePerSecond = 26,
    LauncherBurnDuration = 27,
    LauncherAttackSpeed = 28,
    LauncherDamage = 29,
    LauncherRange = 30,
    RocketsBurnDamagePerSecond = 31,
    RocketsBurnDuration = 32,
    MagicDamagePerSecond = 33,
    MagicDotDuration = 34,
    MagicDamageResist = 35,
    BossDamageResist = 36,
    PhysicalDamageResist = 37,
    FireDamageResist = 38,
    PlasmaDamageResist = 39,
    RadiationDamageResist = 40,
    ProjectileDamageResist = 41,
    MeleeDamageResist = 42,
    GlobalDamageResist = 43,
    UltimatePointsToCharge = 44,
    UltimateDuration = 45,
    UltimateShotCount = 46,
};

// One more than the last value, 46, with None counted too. The values run from 0 without gaps, so
// this has to grow with each added attribute.
inline constexpr int CombatantAttributesCount = 47;

// There is no kind 0. With Flat 50, Percent 20 and Multiplier 2 the total is 2 × 50 × 1.2 = 120;
// without a Multiplier it is 60.
enum class CombatantAttributeModType : int { Flat = 1, Percent = 2, Multiplier = 3 };

}  // namespace Quor::Combat
