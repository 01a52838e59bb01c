/*
 * Rolls critical hits for a fighter and works out their damage. A chance roll against the
 * fighter's crit chance comes first, then a weighted roll picks one of three tiers, which scales
 * the damage together with the fighter's multiplier. The weights are read from the gameplay
 * controller's config on every call.
 */
#include "combat/crit_calculator.h"

#include "gameplay/gameplay_controller.h"
#include "core/quor_math.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/runtime/runtime.h"
#include "combat/combatant.h"
#include "gameplay/crit_config.h"

namespace Quor::Combat {

namespace {
bool& MissingConfigLogged() {
    static bool logged = false;
    // Registers the hook once, on the first call; the comma expression only supplies a value for
    // the static. Resetting the flag lets a later run report a missing config again.
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("CritCalculator", [] { logged = false; }), true);
    return logged;
}

const CritConfig* Config() {
    const auto* gameplay = GameplayController::Instance();
    const CritConfig* config = gameplay ? gameplay->GetCritConfig() : nullptr;
    if (!config && !MissingConfigLogged()) {
        MissingConfigLogged() = true;
        Engine::Log::Error("No CritConfig set on the GameplayController. Critical tiers use weights of 0.");
    }
    return config;
}
}  // namespace

int CritCalculator::MinDamageChance() {
    const CritConfig* config = Config();
    return config ? config->minDamageChanceWeight : 0;
}
int CritCalculator::MidDamageChance() {
    const CritConfig* config = Config();
    return config ? config->midDamageChanceWeight : 0;
}
int CritCalculator::MaxDamageChance() {
    const CritConfig* config = Config();
    return config ? config->maxDamageChanceWeight : 0;
}

// The chance is a fraction, not 0 to 100: 0.25 crits on about a quarter of rolls.
bool CritCalculator::ShouldApplyCrit(Combatant& spawner) {
    return Engine::Random::Range(0.0f, 1.0f) <= spawner.CritPercentChance();
}

float CritCalculator::GetCritPercentTier() {
    const CritConfig* config = Config();
    int low = config ? config->minDamageChanceWeight : 0;
    int mid = config ? config->midDamageChanceWeight : 0;
    int high = config ? config->maxDamageChanceWeight : 0;
    int total = low + mid + high;
    // Without a config the total is 0, so r stays 0 and the minimum tier is chosen.
    int r = total > 0 ? Engine::Random::Range(0, total) : 0;
    if (r <= low) return NormalizedMinDamagePercent;
    if (r > low + mid) return NormalizedMaxDamagePercent;
    return NormalizedMidDamagePercent;
}

// A failed roll gives 0, not the unchanged damage.
int CritCalculator::CalculateCritDamage(int damage, Combatant& spawner) {
    if (!ShouldApplyCrit(spawner)) return 0;
    return CalculateGuaranteedCritDamage(damage, spawner);
}

int CritCalculator::CalculateGuaranteedCritDamage(int baseDamage, Combatant& spawner) {
    float tier = GetCritPercentTier();
    // Rounded once, after all factors: tier 0.5, damage 40 and multiplier 1.5 give 30.
    return Utils::QuorMath::RoundToInt(tier * static_cast<float>(baseDamage) * spawner.CritPercentDamageMultiplier());
}

}  // namespace Quor::Combat
