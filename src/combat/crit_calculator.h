#pragma once
// CritCalculator: whether a hit is critical and how large its critical part
// is, from the attacker's CritChance (a fraction) and CritDamage (a factor)
// with its current weapon and the tier weights of the level's CritConfig.

namespace Quor::Combat {

class Combatant;

class CritCalculator {
public:
    CritCalculator() = delete;

    static constexpr float NormalizedMinDamagePercent = 0.33f;
    static constexpr float NormalizedMidDamagePercent = 0.66f;
    static constexpr float NormalizedMaxDamagePercent = 1.0f;

    // A uniform roll in [0, 1] is at most the attacker's CritChance.
    static bool ShouldApplyCrit(Combatant& spawner);
    // r uniform in [0, wMin + wMid + wMax): r <= wMin gives the lowest tier,
    // r > wMin + wMid the highest, else the middle. Weights summing to 0 or
    // less take r = 0 (no draw from an empty range).
    static float GetCritPercentTier();
    // 0 when the crit roll fails; else round(tier × damage × CritDamage).
    static int CalculateCritDamage(int damage, Combatant& spawner);
    static int CalculateGuaranteedCritDamage(int baseDamage, Combatant& spawner);

    // The weights of the gameplay controller's crit configuration; 0 (logged
    // once) without a controller or configuration.
    static int MinDamageChance();
    static int MidDamageChance();
    static int MaxDamageChance();
};

}  // namespace Quor::Combat
