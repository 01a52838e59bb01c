#pragma once
// AbilityConfig: the run-ability tuning data asset. The one on the gameplay
// controller is read during a run; the game controller holds one from which
// it builds the per-kind ability data once per process. Every field has a
// default, so a scene without an authored configuration still plays.

#include "engine/content/content_fwd.h"
#include "engine/content/data_asset.h"
#include "server/data/ability_attribute_modifier.h"
#include "gameplay/ability_card_type.h"
#include "gameplay/combat_ability_type.h"
#include "presentation/audio/sfx_config.h"
#include "server/equipment/item_visual_references.h"
#include "server/gear/weapon_types.h"

#include <memory>
#include <vector>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor {

class AbilityConfig : public Engine::DataAsset {
public:
    // One authored row of a kind's data.
    struct AbilityData {
        Combat::CombatAbilityType type = Combat::CombatAbilityType::None;
        Registries::SpriteRef sprite;  // the card icon
        int limit = 0;                 // how many times a run may pick the kind
        std::string stringKey;         // string-table key of the name
        std::string descriptionKey;    // string-table key of the description
        bool isPowerup = false;
        std::vector<Combat::AbilityAttributeModifier> modifiers;
        std::vector<Combat::PlusAbilityAttributeModifier> plusModifiers;
        Weapons::PlayerWeaponType requiredWeaponType = Weapons::PlayerWeaponType::None;
        Weapons::Launchers::PlayerLauncherType requiredLauncherType = Weapons::Launchers::PlayerLauncherType::None;
        Combat::AbilityCardType cardCategory = Combat::AbilityCardType::None;

        static void Describe(Engine::Content::TypeBuilder<AbilityData>& type);
    };

    // One row per kind; a fresh configuration has an empty row for each.
    std::vector<AbilityData> abilityData = std::vector<AbilityData>(Combat::CombatAbilityTypeCount);

    float hasteTimeDilation = 0.75f;
    Engine::TemplateRef hastePlayerEffectPrefab;
    Audio::SfxConfig hasteSfx;
    float berserkMovementSpeedMultiplier = 1.2f;
    Engine::TemplateRef berserkPlayerEffectPrefab;
    Audio::SfxConfig berserkSfx;
    Engine::TemplateRef invulnerablePlayerEffectPrefab;
    Audio::SfxConfig invulnerableSfx;
    Engine::TemplateRef trebmorPlayerEffectPrefab;
    Audio::SfxConfig trebmorSfx;

    // The hit responders' falloff per further hit and their hit limits.
    float bounceDamageFalloffPerHit = 0.5f;
    int bounceMaxHits = 3;
    float pierceDamageFalloffPerHit = 0.66f;
    int pierceMaxHits = 3;
    float ricochetDamageFalloffPerHit = 0.8f;
    int ricochetMaxHits = 3;

    // Seconds between two damage-over-time ticks of each kind.
    float fireTickLength = 0.5f;
    float magicTickLength = 0.5f;
    float flameSkorlInfernoDistance = 3.0f;
    // Visuals attached to a fighter while fire or magic damage over time runs.
    Engine::TemplateRef fireDamageVfxPrefab;
    Engine::TemplateRef damageOverTimeVfxPrefab;

    float maxHealthIncreaseNormalized = 0.0f;
    float extraLifeRegenPercentage = 1.0f;
    Audio::SfxConfig extraLifeConsumedSfx;
    float healthPlusScaler = 0.1f;
    int healthPlusRewardInstanceLimit = 16;
    // Shown on the owner when a room cleared without a hit grants a plus reward.
    Engine::TemplateRef healthPlusVfxPrefab;
    Engine::TemplateRef damagePlusVfxPrefab;
    Engine::TemplateRef attackSpeedPlusVfxPrefab;
    Engine::TemplateRef critPlusVfxPrefab;

    float headshotPercentChance = 0.1f;
    Engine::TemplateRef explosiveDamageVfxPrefab;
    float explosiveDeathRadius = 2.0f;
    float explosiveDeathDamageMultiplier = 4.0f;
    // Push of a splash on the enemies it hits.
    float explosiveDeathKnockback = 1.0f;
    Engine::TemplateRef explosiveDeathVfxPrefab;

    // Seconds from a shot to a full power-shot charge.
    float TimeToMaxPower = 5.0f;
    // Shown on a fighter holding the power shot while its weapon is in hand,
    // made anew at every shot (may be absent).
    Engine::TemplateRef powerShotVfxPrefab;
    // Shown on an enemy while it is stunned (may be absent).
    Engine::TemplateRef stunVfxPrefab;

    float deathExplosionResetTime = 0.15f;
    Engine::TemplateRef deathExplosionBuildUpVfxPrefab;
    Engine::TemplateRef deathExplosionPlasmaVfxPrefab;
    float deathExplosionDamagePercentThreshold = 0.75f;
    float deathExplosionRadius = 2.0f;

    // Seconds of invulnerability after a revive.
    float reviveInvulnerableTime = 2.0f;

    std::vector<Registries::SpriteRef> weaponIcons;
    Registries::SpriteRef offensiveCardFrame;
    Registries::SpriteRef defensiveCardFrame;
    Registries::SpriteRef weaponCardFrame;

    Engine::TemplateRef chainsawPlayerEffectPrefab;
    Audio::SfxConfig chainsawSfx;
    float chainsawTickTime = 0.1f;
    float chainsawDistance = 2.0f;
    float chainsawDamage = 10.0f;
    Engine::TemplateRef chainsawPrefab;
    Engine::TemplateRef chainsawGoreFxPrefab;
    Audio::SfxConfig chainsawIdleLoop;
    Audio::SfxConfig chainsawAttackLoop;
    Audio::SfxConfig chainsawAttackIn;
    Audio::SfxConfig chainsawAttackOut;
    float enemyKillShakeIntensity = 0.0f;
    float enemyKillCameraShakeSpeed = 0.0f;
    float enemyKillShakeDuration = 0.0f;
    Audio::SfxConfig fenwoKillShockwaveHitSfx;
    Engine::TemplateRef fenwoKillShockwaveHitVfx;
    float fenwoKillBoostDuration = 4.0f;

    const Engine::TemplateRef& ChainsawPlayerEffectPrefab() const { return chainsawPlayerEffectPrefab; }
    const Audio::SfxConfig& ChainsawSfx() const { return chainsawSfx; }
    float ChainsawTickTime() const { return chainsawTickTime; }
    float ChainsawDistance() const { return chainsawDistance; }
    float ChainsawDamage() const { return chainsawDamage; }
    const Engine::TemplateRef& ChainsawPrefab() const { return chainsawPrefab; }
    const Engine::TemplateRef& ChainsawGoreFxPrefab() const { return chainsawGoreFxPrefab; }
    const Audio::SfxConfig& ChainsawIdleLoop() const { return chainsawIdleLoop; }
    const Audio::SfxConfig& ChainsawAttackLoop() const { return chainsawAttackLoop; }
    const Audio::SfxConfig& ChainsawAttackIn() const { return chainsawAttackIn; }
    const Audio::SfxConfig& ChainsawAttackOut() const { return chainsawAttackOut; }
    float EnemyKillShakeIntensity() const { return enemyKillShakeIntensity; }
    float EnemyKillShakeSpeed() const { return enemyKillCameraShakeSpeed; }
    float EnemyKillShakeDuration() const { return enemyKillShakeDuration; }
    const Audio::SfxConfig& FenwoKillShockwaveHitSfx() const { return fenwoKillShockwaveHitSfx; }
    const Engine::TemplateRef& FenwoKillShockwaveHitVfx() const { return fenwoKillShockwaveHitVfx; }
    float FenwoKillBoostDuration() const { return fenwoKillBoostDuration; }

    static void Describe(Engine::Content::TypeBuilder<AbilityConfig>& type);
};

}  // namespace Quor
