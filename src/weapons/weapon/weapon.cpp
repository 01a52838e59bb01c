#include "weapons/weapon/weapon.h"

#include "core/gameplay/ability_config.h"
#include "core/gameplay/gameplay_controller.h"
#include "core/quor_math.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "presentation/audio/sound_manager.h"
#include "server/data/entities.h"
#include "server/equipment/gear_rows.h"
#include "weapons/gear/player_weapon_item.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quor::Weapons {

using Combat::CombatAbilityType;
using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;
using Utils::QuorMath;

Weapon::~Weapon() = default;

void Weapon::Describe(Engine::Content::TypeBuilder<Weapon>& type) {
    type.Field("weaponModelPrefab", &Weapon::weaponModelPrefab)
        .Field("compatibleAbilities", &Weapon::compatibleAbilities)
        .Field("weaponName", &Weapon::weaponName)
        .Field("weaponDescription", &Weapon::weaponDescription)
        .Field("damage", &Weapon::damage)
        .Field("range", &Weapon::range)
        .Field("speed", &Weapon::speed)
        .Field("splashDamage", &Weapon::splashDamage)
        .Field("splashRadius", &Weapon::splashRadius)
        .Field("splashKnockback", &Weapon::splashKnockback)
        .Field("applySplashThroughWalls", &Weapon::applySplashThroughWalls)
        .Field("rateOfFire", &Weapon::rateOfFire)
        .Field("projectilesPerShot", &Weapon::projectilesPerShot)
        .Field("stowTime", &Weapon::stowTime)
        .Field("equipTime", &Weapon::equipTime)
        .Field("reloadTime", &Weapon::reloadTime)
        .Field("hasReloadAnimation", &Weapon::hasReloadAnimation)
        .Field("reloadAnimationEndTiming", &Weapon::reloadAnimationEndTiming)
        .Field("playerWeaponType", &Weapon::playerWeaponType)
        .Field("animationLayers", &Weapon::animationLayers)
        .Field("attackTag", &Weapon::attackTag)
        .Field("autoSwapDelay", &Weapon::autoSwapDelay);
}

// --- Binding and values ---------------------------------------------------------

void Weapon::Initialize(Combat::Combatant& owner) {
    combatant = owner;
    if (weaponModelPrefab && !weaponModelInstance) {
        if (Engine::GameObject* model = Engine::Instantiate(weaponModelPrefab, &GetTransform())) {
            model->SetActive(false);
            weaponModelInstance = *model;
        }
    }
    if (auto* gameplay = GameplayController::Instance())
        if (const AbilityConfig* config = gameplay->GetAbilityConfig()) timeToMaxPowerShot = config->TimeToMaxPower;
    SubscribeToOwner();
}

void Weapon::SubscribeToOwner() {
    Combat::Combatant* owner = combatant.Get();
    if (!owner) return;
    abilityGained = owner->AbilityGained.Subscribe([this](const auto& data) { OnAbilityGained(data); });
}

void Weapon::OnEnable() { SubscribeToOwner(); }
void Weapon::OnDisable() { abilityGained.Reset(); }

void Weapon::OnAbilityGained(const Combat::Combatant::AbilityGainedData& data) {
    // An attack-speed gain makes the weapon ready at once, whether or not it lists the kind.
    switch (data.abilityType) {
        case CombatAbilityType::AttackSpeedBoost:
        case CombatAbilityType::AttackSpeedBoostMinor:
        case CombatAbilityType::AttackSpeedPlus:
            shotTimer = 0.0f;
            readyToFire = true;
            break;
        default:
            break;
    }
}

void Weapon::ApplyPlayerWeaponValues(const PlayerWeaponItem& weaponItem) {
    const PlayerWeapon& definition = weaponItem.Definition();
    const auto& resource = definition.resource;
    const auto row = static_cast<std::size_t>(std::max(0, weaponItem.Level() - 1));
    if (row < resource.levels.size()) {
        for (const auto& modifier : resource.levels[row].modifiers) {
            const auto attribute = static_cast<CombatantAttributes>(modifier.statType);
            const auto modType = static_cast<CombatantAttributeModType>(modifier.modType);
            if (attribute == CombatantAttributes::Damage && modType == CombatantAttributeModType::Flat)
                damage = QuorMath::RoundToInt(modifier.amount);
            else
                IncreaseCombatAttribute(attribute, modType, modifier.amount);
        }
    }
    const float statBonus = Equipment::GearRows::DisplayTierBonus(definition.upgradeData, weaponItem.Tier());
    for (const auto& modifier : weaponItem.TierModifiers())
        IncreaseCombatAttribute(static_cast<CombatantAttributes>(modifier.statType),
                                static_cast<CombatantAttributeModType>(modifier.modType), modifier.amount);
    damage = QuorMath::RoundToInt(statBonus * static_cast<float>(damage));
    range = resource.range;
    speed = resource.speed;
    splashDamage = resource.splashDamage;
    splashRadius = resource.splashRadius;
    splashKnockback = resource.splashKnockback;
    applySplashThroughWalls = resource.splashThroughWall;
    rateOfFire = resource.shotRate;
    projectilesPerShot = resource.numProjectiles;
    SetupAttributes();
}

void Weapon::ApplyEnemyAttackValues(const GameApi::DataObjects::Entities::EnemyAttack& attack) {
    attackTag = attack.tag;
    damage = attack.damage;
    range = attack.range;
    speed = attack.speed;
    splashDamage = attack.splashDamage;
    splashRadius = attack.splashRadius;
    splashKnockback = attack.splashKnockback;
    applySplashThroughWalls = attack.splashThroughWall;
    rateOfFire = attack.shotRate;
    projectilesPerShot = attack.numProjectiles;
    SetupAttributes();
}

void Weapon::SetupAttributes() {
    IncreaseCombatAttribute(CombatantAttributes::Damage, CombatantAttributeModType::Flat, static_cast<float>(damage));
    IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, CombatantAttributeModType::Flat, rateOfFire);
    IncreaseCombatAttribute(CombatantAttributes::SplashDamage, CombatantAttributeModType::Flat, splashDamage);
    IncreaseCombatAttribute(CombatantAttributes::SplashRadius, CombatantAttributeModType::Flat, splashRadius);
    IncreaseCombatAttribute(CombatantAttributes::WeaponRange, CombatantAttributeModType::Flat, range);
    IncreaseCombatAttribute(CombatantAttributes::WeaponKnockback, CombatantAttributeModType::Flat, splashKnockback);
}

bool Weapon::IsCompatibleWithAbility(CombatAbilityType abilityType) const {
    return std::find(compatibleAbilities.begin(), compatibleAbilities.end(), abilityType) != compatibleAbilities.end();
}

void Weapon::SetSounds(Audio::SfxConfig firing, Audio::SfxConfig stow, Audio::SfxConfig equip,
                       Audio::SfxConfig reload) {
    firingSfx = std::move(firing);
    stowSfx = std::move(stow);
    equipSfx = std::move(equip);
    reloadSfx = std::move(reload);
}

// --- Attributes -------------------------------------------------------------------

float Weapon::GetCombatAttribute(CombatantAttributes attribute) const {
    return Combat::AttributeTable::TotalOf(combatAttributeTotals, attribute);
}

float Weapon::GetCombatAttributeModifier(CombatantAttributes attribute, CombatantAttributeModType modType) const {
    return combatAttributes.GetModifier(attribute, modType);
}

void Weapon::IncreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    combatAttributes.Increase(attribute, modType, value);
    attributesDirty = true;
}

void Weapon::DecreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    if (!combatAttributes.Decrease(attribute, modType, value)) Engine::Log::Info(Combat::kMissingAttributeEntryMessage);
    attributesDirty = true;
}

void Weapon::RecalculateAttributeTotals() { combatAttributes.ComputeTotals(combatAttributeTotals); }

void Weapon::LateUpdate() {
    if (!attributesDirty) return;
    attributesDirty = false;
    RecalculateAttributeTotals();
    // The owner rebuilds its table combined with this weapon after this frame.
    if (auto* owner = combatant.Get()) owner->AddDirtyAttributeSystem(*this);
    AttributesPropertyChanged.Raise();
}

float Weapon::Combined(CombatantAttributes attribute) const {
    auto* owner = combatant.Get();
    return owner ? owner->GetCombatAttributeWithAdditionalSystem(attribute, const_cast<Weapon&>(*this))
                 : GetCombatAttribute(attribute);
}

// --- Fire cycle ---------------------------------------------------------------------

float Weapon::TimePerAttack() const {
    const float rate = Combined(CombatantAttributes::AttackSpeed);
    // A rate that is not positive never readies the weapon again, rather
    // than dividing by zero or turning the timer negative.
    return rate > 0.0f ? 1.0f / rate : std::numeric_limits<float>::infinity();
}

float Weapon::ShotCooldownPercent() const {
    if (readyToFire || shotTimer <= 0.0f) return 1.0f;
    const float perAttack = TimePerAttack();
    if (!std::isfinite(perAttack)) return 0.0f;
    return std::clamp(1.0f - shotTimer / perAttack, 0.0f, 1.0f);
}

float Weapon::PowerShotFraction() const {
    if (timeToMaxPowerShot <= 0.0f) return 1.0f;
    return std::clamp(maxPowerShotTimer / timeToMaxPowerShot, 0.01f, 1.0f);
}

int Weapon::Damage() const {
    const float base = Combined(CombatantAttributes::Damage);
    const float boost = Combined(CombatantAttributes::PowerShotBoost);
    if (boost <= 0.0f) return QuorMath::RoundToInt(base);
    return QuorMath::RoundToInt(base + base * boost * PowerShotFraction());
}

void Weapon::Trigger(glm::vec3 /*spawnPoint*/, glm::vec3 /*forwardDirection*/) {
    if (!readyToFire) return;
    readyToFire = false;
    shotTimer = TimePerAttack();
    reloadPlayed = false;
    PlaySound(firingSfx, GetGameObject());
    if (Combined(CombatantAttributes::PowerShotBoost) > 0.0f) maxPowerShotTimer = 0.0f;
}

void Weapon::FixedUpdate() {
    const auto step = static_cast<float>(Engine::Time::FixedDeltaTime());
    if (!readyToFire) {
        shotTimer -= step;
        if (reloadSfx.IsSet() && !reloadPlayed) {
            const float perAttack = TimePerAttack();
            auto* owner = combatant.Get();
            const bool current = owner && owner->CurrentWeapon() == this;
            if (current && shotTimer <= perAttack - perAttack * reloadTime) {
                if (Engine::GameObject* model = weaponModelInstance.Get()) PlaySound(reloadSfx, *model);
                reloadPlayed = true;
            }
        }
        if (shotTimer <= 0.0f) readyToFire = true;
    }
    if (maxPowerShotTimer < timeToMaxPowerShot) maxPowerShotTimer += step;
    OnFixedUpdate();
}

// --- Model and sounds -------------------------------------------------------------------

void Weapon::Show() {
    if (Engine::GameObject* model = weaponModelInstance.Get()) model->SetActive(true);
}

void Weapon::Hide() {
    if (Engine::GameObject* model = weaponModelInstance.Get()) model->SetActive(false);
}

void Weapon::OnEquipped() {
    PlaySound(equipSfx, GetGameObject());
    Show();
}

void Weapon::OnStowed() {
    PlaySound(stowSfx, GetGameObject());
    Hide();
}

void Weapon::PlaySound(const Audio::SfxConfig& config, Engine::GameObject& source) {
    if (!config.IsSet()) return;
    Audio::SoundManager::Instance().PlaySfx(&config, source);
}

}  // namespace Quor::Weapons
