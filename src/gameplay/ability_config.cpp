// The content description of the ability configuration: every field under
// its own name, the rows in their authored order.

#include "engine/content/type_builder.h"
#include "gameplay/ability_config.h"
#include "presentation/effects/default_sfx.h"

namespace Quor {

// Registers the fields of one ability row by handing the builder a name and a pointer to the
// member that holds the value. The pointer carries the member's type, so no type is spelled out
// here. A member added to AbilityData stays unknown to the builder until it gets a Field call of
// its own. No values, defaults or ranges are set here, so a number such as limit is not checked at
// this point.
void AbilityConfig::AbilityData::Describe(Engine::Content::TypeBuilder<AbilityData>& type) {
    // The compiler checks the member pointer but not the string, so a misspelt name still builds.
    // Renaming a member means deciding separately whether its string changes too, because the
    // string is the name the content description uses.
    type.Field("type", &AbilityConfig::AbilityData::type)
        .Field("sprite", &AbilityConfig::AbilityData::sprite)
        .Field("limit", &AbilityConfig::AbilityData::limit)
        .Field("stringKey", &AbilityConfig::AbilityData::stringKey)
        .Field("descriptionKey", &AbilityConfig::AbilityData::descriptionKey)
        .Field("isPowerup", &AbilityConfig::AbilityData::isPowerup)
        .Field("modifiers", &AbilityConfig::AbilityData::modifiers)
        .Field("plusModifiers", &AbilityConfig::AbilityData::plusModifiers)
        .Field("requiredWeaponType", &AbilityConfig::AbilityData::requiredWeaponType)
        .Field("requiredLauncherType", &AbilityConfig::AbilityData::requiredLauncherType)
        .Field("cardCategory", &AbilityConfig::AbilityData::cardCategory);
}

// Does the same for the configuration that surrounds the rows. The two functions divide the work
// by class: abilityData is registered here as a single field, while what a row contains is
// described by AbilityData's own Describe, so a new row member belongs there and a new setting
// shared by the whole configuration belongs here. As above, only names and member pointers are
// passed, and no value is read or checked.
void AbilityConfig::Describe(Engine::Content::TypeBuilder<AbilityConfig>& type) {
    // The whole list is one chained expression, each call made on the result of the one before, so
    // a new field goes in as another .Field line ahead of the final semicolon. Take care when
    // copying a line, since many neighbours look alike: pairing "bounceMaxHits" with the
    // pierceMaxHits pointer could compile and would put one setting's value in the other's place.
    // Each string here repeats its member's spelling exactly, including TimeToMaxPower, the one
    // name that starts with a capital.
    type.Field("abilityData", &AbilityConfig::abilityData)
        .Field("hasteTimeDilation", &AbilityConfig::hasteTimeDilation)
        .Field("hastePlayerEffectPrefab", &AbilityConfig::hastePlayerEffectPrefab)
        .Field("hasteSfx", &AbilityConfig::hasteSfx)
        .Field("berserkMovementSpeedMultiplier", &AbilityConfig::berserkMovementSpeedMultiplier)
        .Field("berserkPlayerEffectPrefab", &AbilityConfig::berserkPlayerEffectPrefab)
        .Field("berserkSfx", &AbilityConfig::berserkSfx)
        .Field("invulnerablePlayerEffectPrefab", &AbilityConfig::invulnerablePlayerEffectPrefab)
        .Field("invulnerableSfx", &AbilityConfig::invulnerableSfx)
        .Field("trebmorPlayerEffectPrefab", &AbilityConfig::trebmorPlayerEffectPrefab)
        .Field("trebmorSfx", &AbilityConfig::trebmorSfx)
        .Field("bounceDamageFalloffPerHit", &AbilityConfig::bounceDamageFalloffPerHit)
        .Field("bounceMaxHits", &AbilityConfig::bounceMaxHits)
        .Field("pierceDamageFalloffPerHit", &AbilityConfig::pierceDamageFalloffPerHit)
        .Field("pierceMaxHits", &AbilityConfig::pierceMaxHits)
        .Field("ricochetDamageFalloffPerHit", &AbilityConfig::ricochetDamageFalloffPerHit)
        .Field("ricochetMaxHits", &AbilityConfig::ricochetMaxHits)
        .Field("fireTickLength", &AbilityConfig::fireTickLength)
        .Field("magicTickLength", &AbilityConfig::magicTickLength)
        .Field("flameSkorlInfernoDistance", &AbilityConfig::flameSkorlInfernoDistance)
        .Field("fireDamageVfxPrefab", &AbilityConfig::fireDamageVfxPrefab)
        .Field("damageOverTimeVfxPrefab", &AbilityConfig::damageOverTimeVfxPrefab)
        .Field("maxHealthIncreaseNormalized", &AbilityConfig::maxHealthIncreaseNormalized)
        .Field("extraLifeRegenPercentage", &AbilityConfig::extraLifeRegenPercentage)
        .Field("extraLifeConsumedSfx", &AbilityConfig::extraLifeConsumedSfx)
        .Field("healthPlusScaler", &AbilityConfig::healthPlusScaler)
        .Field("healthPlusRewardInstanceLimit", &AbilityConfig::healthPlusRewardInstanceLimit)
        .Field("healthPlusVfxPrefab", &AbilityConfig::healthPlusVfxPrefab)
        .Field("damagePlusVfxPrefab", &AbilityConfig::damagePlusVfxPrefab)
        .Field("attackSpeedPlusVfxPrefab", &AbilityConfig::attackSpeedPlusVfxPrefab)
        .Field("critPlusVfxPrefab", &AbilityConfig::critPlusVfxPrefab)
        .Field("headshotPercentChance", &AbilityConfig::headshotPercentChance)
        .Field("explosiveDamageVfxPrefab", &AbilityConfig::explosiveDamageVfxPrefab)
        .Field("explosiveDeathRadius", &AbilityConfig::explosiveDeathRadius)
        .Field("explosiveDeathDamageMultiplier", &AbilityConfig::explosiveDeathDamageMultiplier)
        .Field("explosiveDeathKnockback", &AbilityConfig::explosiveDeathKnockback)
        .Field("explosiveDeathVfxPrefab", &AbilityConfig::explosiveDeathVfxPrefab)
        .Field("TimeToMaxPower", &AbilityConfig::TimeToMaxPower)
        .Field("powerShotVfxPrefab", &AbilityConfig::powerShotVfxPrefab)
        .Field("stunVfxPrefab", &AbilityConfig::stunVfxPrefab)
        .Field("deathExplosionResetTime", &AbilityConfig::deathExplosionResetTime)
        .Field("deathExplosionBuildUpVfxPrefab", &AbilityConfig::deathExplosionBuildUpVfxPrefab)
        .Field("deathExplosionPlasmaVfxPrefab", &AbilityConfig::deathExplosionPlasmaVfxPrefab)
        .Field("deathExplosionDamagePercentThreshold", &AbilityConfig::deathExplosionDamagePercentThreshold)
        .Field("deathExplosionRadius", &AbilityConfig::deathExplosionRadius)
        .Field("reviveInvulnerableTime", &AbilityConfig::reviveInvulnerableTime)
        .Field("weaponIcons", &AbilityConfig::weaponIcons)
        .Field("offensiveCardFrame", &AbilityConfig::offensiveCardFrame)
        .Field("defensiveCardFrame", &AbilityConfig::defensiveCardFrame)
        .Field("weaponCardFrame", &AbilityConfig::weaponCardFrame)
        .Field("chainsawPlayerEffectPrefab", &AbilityConfig::chainsawPlayerEffectPrefab)
        .Field("chainsawSfx", &AbilityConfig::chainsawSfx)
        .Field("chainsawTickTime", &AbilityConfig::chainsawTickTime)
        .Field("chainsawDistance", &AbilityConfig::chainsawDistance)
        .Field("chainsawDamage", &AbilityConfig::chainsawDamage)
        .Field("chainsawPrefab", &AbilityConfig::chainsawPrefab)
        .Field("chainsawGoreFxPrefab", &AbilityConfig::chainsawGoreFxPrefab)
        .Field("chainsawIdleLoop", &AbilityConfig::chainsawIdleLoop)
        .Field("chainsawAttackLoop", &AbilityConfig::chainsawAttackLoop)
        .Field("chainsawAttackIn", &AbilityConfig::chainsawAttackIn)
        .Field("chainsawAttackOut", &AbilityConfig::chainsawAttackOut)
        .Field("enemyKillShakeIntensity", &AbilityConfig::enemyKillShakeIntensity)
        .Field("enemyKillCameraShakeSpeed", &AbilityConfig::enemyKillCameraShakeSpeed)
        .Field("enemyKillShakeDuration", &AbilityConfig::enemyKillShakeDuration)
        .Field("fenwoKillShockwaveHitSfx", &AbilityConfig::fenwoKillShockwaveHitSfx)
        .Field("fenwoKillShockwaveHitVfx", &AbilityConfig::fenwoKillShockwaveHitVfx)
        .Field("fenwoKillBoostDuration", &AbilityConfig::fenwoKillBoostDuration);
}

}  // namespace Quor
