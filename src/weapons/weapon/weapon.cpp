/*
 * Runs a gun for one owner: Initialize binds it and makes the spawner, then one of the two Apply
 * methods loads the gun values, lays out the front volley and writes the values into the weapon's
 * attribute table. Ability gains and losses from the owner later change the slots in the layout or
 * the multishot tier. Trigger starts the shot timer, and FixedUpdate counts it down until the
 * weapon is ready again. Damage, knockback and attack speed are read through Combined, so the
 * owner's attributes count as well as the weapon's. LateUpdate hands table changes on to the
 * owner.
 */
#include "weapons/weapon/weapon.h"

#include "combat/base_combat_ability.h"

#include "core/pool_manager.h"
#include "core/quor_math.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/runtime/time.h"
#include "gameplay/ability_config.h"
#include "gameplay/gameplay_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "server/data/entities.h"
#include "server/equipment/gear_rows.h"
#include "server/gear/player_weapon_item.h"
#include "weapons/weapon/weapon_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quor::Weapons {

using Combat::CombatAbilityType;
using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;
using Utils::QuorMath;

Weapon::~Weapon() = default;

// Binds the content keys to the members. The shot timer, ready flag and power-shot charge are not
// bound and start from their defaults in the class. The gun values bound here hold until one of
// the Apply methods overwrites them.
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
        .Field("shotSectors", &Weapon::shotSectors)
        .Field("multishotTier", &Weapon::multishotTier)
        .Field("projectilePrefab", &Weapon::projectilePrefab)
        .Field("firingSfx", &Weapon::firingSfx)
        .Field("stowSfx", &Weapon::stowSfx)
        .Field("equipSfx", &Weapon::equipSfx)
        .Field("reloadSfx", &Weapon::reloadSfx)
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
    // The order matters: the owner must be set before SubscribeToOwner, and the spawner must exist
    // before abilities are added, because AddShotsOfTypeWithinSector does nothing without one.
    // Subscribing comes last, after the abilities already held have been laid out by the loop.
    combatant = owner;
    projectileSpawner = CreateSpawner();
    // A second call keeps the model copy that is already there. The copy starts hidden, and Show
    // turns it on.
    if (weaponModelPrefab && !weaponModelInstance) {
        if (Engine::GameObject* model = Engine::Instantiate(weaponModelPrefab, &GetTransform())) {
            model->SetActive(false);
            weaponModelInstance = *model;
        }
    }
    if (auto* gameplay = GameplayController::Instance())
        if (const AbilityConfig* config = gameplay->GetAbilityConfig()) timeToMaxPowerShot = config->TimeToMaxPower;
    // Abilities held before the weapon came lay out with the template's shot count.
    for (CombatAbilityType type : std::vector<CombatAbilityType>(owner.WeaponAbilities()))
        if (IsCompatibleWithAbility(type)) AddAbility(type);
    SubscribeToOwner();
}

// The plain layout only stores slots. A weapon kind overrides this to supply its own spawner type.
std::unique_ptr<Combat::ShotLayout> Weapon::CreateSpawner() { return std::make_unique<Combat::ShotLayout>(); }

void Weapon::SubscribeToOwner() {
    Combat::Combatant* owner = combatant.Get();
    // OnEnable can run before Initialize has set an owner. Nothing is subscribed then, and
    // Initialize makes the call again itself.
    if (!owner) return;
    abilityGained = owner->AbilityGained.Subscribe([this](const auto& data) { OnAbilityGained(data); });
    abilityLost = owner->AbilityLost.Subscribe([this](CombatAbilityType type) { OnAbilityLost(type); });
}

void Weapon::OnEnable() { SubscribeToOwner(); }
// The handlers capture this, so the handles are dropped while the component is disabled and
// OnEnable takes new ones.
void Weapon::OnDisable() {
    abilityGained.Reset();
    abilityLost.Reset();
}

void Weapon::OnAbilityLost(CombatAbilityType type) {
    if (!IsCompatibleWithAbility(type)) return;
    RemoveAbility(type);
    if (type == CombatAbilityType::PowerShot) DestroyPowerShotVfx();
}

// Two independent steps: the layout and effect change only for a kind this weapon lists, while the
// readiness below applies to the attack-speed kinds in either case.
void Weapon::OnAbilityGained(const Combat::Combatant::AbilityGainedData& data) {
    if (IsCompatibleWithAbility(data.abilityType)) {
        AddAbility(data.abilityType);
        if (data.abilityType == CombatAbilityType::PowerShot && HoldsActivePowerShot()) SpawnPowerShotVfx();
    }
    // An attack-speed gain makes the weapon ready at once, whether or not it lists the kind.
    switch (data.abilityType) {
        case CombatAbilityType::AttackSpeedBoost:
        case CombatAbilityType::AttackSpeedBoostMinor:
        case CombatAbilityType::AttackSpeedPlus:
            // Zeroing the timer along with the flag keeps the two consistent. It also ends the
            // infinite wait that TimePerAttack gives for a rate not above 0.
            shotTimer = 0.0f;
            readyToFire = true;
            break;
        default:
            break;
    }
}

// Builds the base damage in steps: the level row may replace it, the tier bonus scales it, and
// SetupAttributes finally writes it to the table. It needs the spawner from Initialize, or the
// front volley is not laid out. It must run once per weapon, since a second call would add the
// front shots again on top of those already there.
void Weapon::ApplyPlayerWeaponValues(const PlayerWeaponItem& weaponItem) {
    const PlayerWeapon& definition = weaponItem.Definition();
    const auto& resource = definition.resource;
    // Levels count from 1 and rows from 0: level 3 reads row 2. Level 0 or below reads row 0, and
    // a level past the table skips the row modifiers, leaving damage as authored.
    const auto row = static_cast<std::size_t>(std::max(0, weaponItem.Level() - 1));
    if (row < resource.levels.size()) {
        for (const auto& modifier : resource.levels[row].modifiers) {
            const auto attribute = static_cast<CombatantAttributes>(modifier.statType);
            const auto modType = static_cast<CombatantAttributeModType>(modifier.modType);
            // A flat Damage modifier replaces the member instead of going into the table, because
            // SetupAttributes writes the member there later; doing both would count it twice.
            // Being a replacement, the last such modifier in the row wins.
            if (attribute == CombatantAttributes::Damage && modType == CombatantAttributeModType::Flat)
                damage = QuorMath::RoundToInt(modifier.amount);
            else
                IncreaseCombatAttribute(attribute, modType, modifier.amount);
        }
    }
    const float statBonus = Equipment::GearRows::DisplayTierBonus(definition.upgradeData, weaponItem.Tier());
    // Tier modifiers go straight to the table, flat Damage included, so the stat bonus below does
    // not scale them.
    for (const auto& modifier : weaponItem.TierModifiers())
        IncreaseCombatAttribute(static_cast<CombatantAttributes>(modifier.statType),
                                static_cast<CombatantAttributeModType>(modifier.modType), modifier.amount);
    // Scales the level's damage, so it must follow the loop over the level row: damage 20 with a
    // bonus of 1.5 becomes 30.
    damage = QuorMath::RoundToInt(statBonus * static_cast<float>(damage));
    range = resource.range;
    speed = resource.speed;
    splashDamage = resource.splashDamage;
    splashRadius = resource.splashRadius;
    splashKnockback = resource.splashKnockback;
    applySplashThroughWalls = resource.splashThroughWall;
    rateOfFire = resource.shotRate;
    projectilesPerShot = resource.numProjectiles;
    // Uses the projectile count set just above. Front slots that an ability added during
    // Initialize are kept: 1 slot there and 3 projectiles here give 4.
    if (const Combat::ShotSector* front = GetSectorOfType(Combat::ShotSectorType::Front))
        AddShotsOfTypeWithinSector(*front, projectilesPerShot);
    SetupAttributes();
}

// Takes the record's damage as it is, with no level or tier step. As for hero weapons, the
// projectile count must be set before the front volley is laid out, and SetupAttributes must come
// after the gun values it reads.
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
    if (const Combat::ShotSector* front = GetSectorOfType(Combat::ShotSectorType::Front))
        AddShotsOfTypeWithinSector(*front, projectilesPerShot);
    SetupAttributes();
}

// --- Layout and abilities ---------------------------------------------------------

const Combat::ShotSector* Weapon::GetSectorOfType(Combat::ShotSectorType type) const {
    for (const Combat::ShotSector& sector : shotSectors)
        if (sector.sectorType == type) return &sector;
    return nullptr;
}

const Combat::ShotLayout::SpawnList* Weapon::GetShotDataInSector(Combat::ShotSectorType type) const {
    return projectileSpawner ? projectileSpawner->GetDataInSector(type) : nullptr;
}

// Lays the sector out for old plus new shots: 2 slots present and 3 asked for give 5. An authored
// sector from 80 to 100 degrees gives each slot the yaw range -10 to 10.
void Weapon::AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) {
    if (!projectileSpawner) return;
    const Combat::ShotSectorType type = sector.SectorType();
    int count = numOfShots;
    if (projectileSpawner->HasShotsInSector(type)) {
        count += projectileSpawner->GetShotCountInSector(type);
        // The old slots are already in count, so they must go first; keeping them would give 2 + 5
        // = 7 slots in that example.
        projectileSpawner->ClearShotsInSector(type);
    }
    for (int i = 0; i < count; ++i)
        projectileSpawner->AddShotInSector(type, {sector.MinAngle(), sector.MaxAngle(), 0.0f, 0.0f});
}

void Weapon::AddShotsToSector(Combat::ShotSectorType type, int numOfShots) {
    if (const Combat::ShotSector* sector = GetSectorOfType(type)) AddShotsOfTypeWithinSector(*sector, numOfShots);
}

namespace {

enum class AbilityEffect { None, Sides, Diagonals, Rear, Front, Multishot };

// Folds the ability kinds made for particular guns into one effect each, shared by AddAbility and
// RemoveAbility so that both treat a kind alike. A kind that is not listed, PowerShot for one,
// gives None and changes neither layout nor tier.
AbilityEffect EffectOf(CombatAbilityType type) {
    switch (type) {
        case CombatAbilityType::SideShotShotgun:
        case CombatAbilityType::SideShotAssaultRifle:
        case CombatAbilityType::SideShotPlasmaRifle:
        case CombatAbilityType::SideShotChaingun: return AbilityEffect::Sides;
        case CombatAbilityType::DiagonalShotAssaultRifle:
        case CombatAbilityType::DiagonalShotShotgun:
        case CombatAbilityType::DiagonalShotPlasmaRifle:
        case CombatAbilityType::DiagonalShotChaingun: return AbilityEffect::Diagonals;
        case CombatAbilityType::RearShot:
        case CombatAbilityType::RearShotAssaultRifle:
        case CombatAbilityType::RearShotShotgun:
        case CombatAbilityType::RearShotPlasmaRifle:
        case CombatAbilityType::RearShotChaingun: return AbilityEffect::Rear;
        case CombatAbilityType::FrontShotPlasmaRifle:
        case CombatAbilityType::FrontShotHarvex:
        case CombatAbilityType::FrontShotAssaultRifle:
        case CombatAbilityType::FrontShotShotgun:
        case CombatAbilityType::FrontShotChaingun: return AbilityEffect::Front;
        case CombatAbilityType::MultishotRocketLauncher:
        case CombatAbilityType::MultishotMellox:
        case CombatAbilityType::MultiShotAssaultRifle:
        case CombatAbilityType::MultiShotShotgun:
        case CombatAbilityType::MultiShotPlasmaRifle:
        case CombatAbilityType::MultiShotChaingun: return AbilityEffect::Multishot;
        default: return AbilityEffect::None;
    }
}

}  // namespace

void Weapon::AddAbility(CombatAbilityType type) {
    if (!IsCompatibleWithAbility(type)) return;
    using Combat::ShotSectorType;
    // Side and diagonal sectors get one shot fewer than the front volley, but at least one: 1
    // projectile gives 1 per side, 4 give 3. RemoveAbility repeats this formula, and the two must
    // stay the same.
    const int sideShots = std::max(1, projectilesPerShot - 1);
    switch (EffectOf(type)) {
        case AbilityEffect::Sides:
            // Both sectors of a pair must be authored, or neither gets shots, so the volley stays
            // balanced left and right.
            if (HasSectorOfType(ShotSectorType::LeftSide) && HasSectorOfType(ShotSectorType::RightSide)) {
                AddShotsToSector(ShotSectorType::LeftSide, sideShots);
                AddShotsToSector(ShotSectorType::RightSide, sideShots);
            }
            break;
        case AbilityEffect::Diagonals:
            if (HasSectorOfType(ShotSectorType::LeftDiagonal) && HasSectorOfType(ShotSectorType::RightDiagonal)) {
                AddShotsToSector(ShotSectorType::LeftDiagonal, sideShots);
                AddShotsToSector(ShotSectorType::RightDiagonal, sideShots);
            }
            break;
        case AbilityEffect::Rear: AddShotsToSector(ShotSectorType::Rear, projectilesPerShot); break;
        case AbilityEffect::Front: AddShotsToSector(ShotSectorType::Front, projectilesPerShot); break;
        // Adds to the tier authored on the weapon; Trigger fires that many extra rounds.
        case AbilityEffect::Multishot: ++multishotTier; break;
        case AbilityEffect::None: break;
    }
}

// Mirrors AddAbility but takes slots off the start of the list instead of laying the sector out
// anew, so the remaining slots keep their yaw ranges. It does not test compatibility itself;
// OnAbilityLost does so before calling.
void Weapon::RemoveAbility(CombatAbilityType type) {
    using Combat::ShotSectorType;
    Combat::ShotLayout* spawner = projectileSpawner.get();
    const int sideShots = std::max(1, projectilesPerShot - 1);
    auto removePair = [&](ShotSectorType left, ShotSectorType right) {
        if (!spawner || !HasSectorOfType(left) || !HasSectorOfType(right)) return;
        spawner->RemoveShotsFromSector(left, sideShots);
        spawner->RemoveShotsFromSector(right, sideShots);
    };
    switch (EffectOf(type)) {
        case AbilityEffect::Sides: removePair(ShotSectorType::LeftSide, ShotSectorType::RightSide); break;
        case AbilityEffect::Diagonals: removePair(ShotSectorType::LeftDiagonal, ShotSectorType::RightDiagonal); break;
        case AbilityEffect::Rear:
            if (spawner && HasSectorOfType(ShotSectorType::Rear))
                spawner->RemoveShotsFromSector(ShotSectorType::Rear, projectilesPerShot);
            break;
        case AbilityEffect::Front:
            if (spawner && HasSectorOfType(ShotSectorType::Front))
                spawner->RemoveShotsFromSector(ShotSectorType::Front, projectilesPerShot);
            break;
        case AbilityEffect::Multishot: multishotTier = std::max(0, multishotTier - 1); break;
        case AbilityEffect::None: break;
    }
}

// Copies the members into the table as flat values, which is what Combined reads later, so it runs
// after the members have their final values. Projectile speed and splash through walls have no
// entry here and are read from the members.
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

float Weapon::GetCombatAttribute(CombatantAttributes attribute) const { return attributes.Total(attribute); }

float Weapon::GetCombatAttributeModifier(CombatantAttributes attribute, CombatantAttributeModType modType) const {
    return attributes.Modifier(attribute, modType);
}

void Weapon::IncreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    attributes.Increase(attribute, modType, value);
}

void Weapon::DecreaseCombatAttribute(CombatantAttributes attribute, CombatantAttributeModType modType, float value) {
    attributes.Decrease(attribute, modType, value);
}

void Weapon::RecalculateAttributeTotals() { attributes.Recalculate(); }

void Weapon::LateUpdate() {
    // Ends here on frames without a table change, so several changes within a frame cost one
    // rebuild.
    if (!attributes.TakeDirty()) return;
    RecalculateAttributeTotals();
    // The owner rebuilds its table combined with this weapon after this frame.
    if (auto* owner = combatant.Get()) owner->AddDirtyAttributeSystem(*this);
    // Raised last, so listeners run after the weapon's totals are rebuilt and the owner has been
    // told.
    AttributesPropertyChanged.Raise();
}

// Without an owner the weapon's own total stands in, so the readers below need no owner check. The
// cast is there because the owner takes the weapon by non-const reference.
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
    if (rate > 0.0f) return 1.0f / rate;
    // This is reached repeatedly while such a weapon waits, since FixedUpdate and
    // ShotCooldownPercent may ask on every step; the flag keeps it to one warning per weapon.
    if (!attackSpeedLogged) {
        attackSpeedLogged = true;
        Engine::Log::Warning("Weapon {0} has an attack speed of {1}: it cannot fire", GetGameObject().Name(), rate);
    }
    return std::numeric_limits<float>::infinity();
}

float Weapon::ShotCooldownPercent() const {
    if (readyToFire || shotTimer <= 0.0f) return 1.0f;
    const float perAttack = TimePerAttack();
    // An infinite timer divided by an infinite interval is not a number, and clamp would not
    // repair it, so a weapon that cannot fire reports 0.
    if (!std::isfinite(perAttack)) return 0.0f;
    // With 0.125 seconds left of 0.5 this gives 0.75. The clamp matters when the attack speed
    // rises during the cooldown: 0.5 left of a new 0.25 would give -1.
    return std::clamp(1.0f - shotTimer / perAttack, 0.0f, 1.0f);
}

float Weapon::PowerShotFraction() const {
    // A charge time of 0 counts as fully charged and avoids the division by zero below.
    if (timeToMaxPowerShot <= 0.0f) return 1.0f;
    return std::clamp(maxPowerShotTimer / timeToMaxPowerShot, 0.01f, 1.0f);
}

int Weapon::Damage() const {
    const float base = Combined(CombatantAttributes::Damage);
    const float boost = Combined(CombatantAttributes::PowerShotBoost);
    if (boost <= 0.0f) return QuorMath::RoundToInt(base);
    // Base 10 with a boost of 1 at half charge gives 10 + 10 * 1 * 0.5 = 15; at full charge it
    // gives 20.
    return QuorMath::RoundToInt(base + base * boost * PowerShotFraction());
}

float Weapon::SplashKnockback() const {
    const float knockback = Combined(CombatantAttributes::WeaponKnockback);
    const float boost = Combined(CombatantAttributes::PowerShotBoost);
    // Unlike in Damage, the plain value is not added on top: knockback 4 with a boost of 1 at half
    // charge gives 2.
    return boost > 0.0f ? knockback * boost * PowerShotFraction() : knockback;
}

int Weapon::BurnDamagePerSecond() const {
    return QuorMath::RoundToInt(Combined(CombatantAttributes::BurnDamagePerSecond));
}
float Weapon::BurnDuration() const { return Combined(CombatantAttributes::BurnDuration); }
int Weapon::MagicDamagePerSecond() const {
    return QuorMath::RoundToInt(Combined(CombatantAttributes::MagicDamagePerSecond));
}
float Weapon::MagicDotDuration() const { return Combined(CombatantAttributes::MagicDotDuration); }

// The base only paces the shot and plays its flash and sound; the projectiles come from the
// SpawnProjectiles of the weapon kind. The ready flag drops first, so a second call during the
// cooldown has no effect.
void Weapon::Trigger(glm::vec3 spawnPoint, glm::vec3 forwardDirection) {
    if (!readyToFire) return;
    readyToFire = false;
    shotTimer = TimePerAttack();
    // Arms the reload sound, which FixedUpdate plays once in this cooldown.
    reloadPlayed = false;
    PlayMuzzleFlash();
    PlaySound(firingSfx, GetGameObject());
    SpawnProjectiles(spawnPoint, forwardDirection);
    if (multishotTier > 0) StartRoutine(SpawnMultishotRounds());
    if (Combined(CombatantAttributes::PowerShotBoost) > 0.0f) {
        // Reset only after SpawnProjectiles, so a kind that reads Damage there still sees the
        // charge built up for this shot. The effect is replaced at the same moment and so starts
        // over with the charge.
        maxPowerShotTimer = 0.0f;
        SpawnPowerShotVfx();
    }
}

void Weapon::Activate() {
    // A repeated call must not restart an effect that is already showing.
    if (isActive) return;
    isActive = true;
    // The same test as a gain's: a power shot from a timed power-up charges
    // the shots as a lasting one does, so it shows in hand as well.
    if (HoldsActivePowerShot()) SpawnPowerShotVfx();
}

bool Weapon::HoldsActivePowerShot() const {
    const Combat::Combatant* owner = combatant.Get();
    const Combat::BaseCombatAbility* powerShot = owner ? owner->FindCombatAbility(CombatAbilityType::PowerShot) : nullptr;
    // A suspended ability stays on the owner but counts here as not held.
    return powerShot && !powerShot->AbilitySuspended();
}

void Weapon::Deactivate() {
    if (!isActive) return;
    isActive = false;
    DestroyPowerShotVfx();
}

// Removes the old effect before the checks, so at most one is tracked, and none remains when the
// owner, the configuration or the template is absent.
void Weapon::SpawnPowerShotVfx() {
    DestroyPowerShotVfx();
    Combat::Combatant* owner = combatant.Get();
    auto* gameplay = GameplayController::Instance();
    const AbilityConfig* config = gameplay ? gameplay->GetAbilityConfig() : nullptr;
    if (!owner || !config || !config->powerShotVfxPrefab) return;
    Engine::Transform& at = owner->GetTransform();
    if (Engine::GameObject* effect = Engine::Instantiate(config->powerShotVfxPrefab, &at)) {
        // Puts the effect exactly at the owner's position, overriding any offset from the
        // template.
        effect->GetTransform().SetPosition(at.Position());
        powerShotVfx = *effect;
    }
}

void Weapon::DestroyPowerShotVfx() {
    if (Engine::GameObject* effect = powerShotVfx.Get()) Engine::Destroy(*effect);
    powerShotVfx.Reset();
}

void Weapon::SpawnProjectiles(glm::vec3 /*spawnPoint*/, glm::vec3 /*forwardDirection*/) {}

// Tier 2 fires extra rounds about 0.15 and 0.3 seconds after the trigger. They call
// SpawnProjectiles directly, so they neither need the ready flag nor restart the shot timer. The
// tier is read again before each round, so a change while the routine runs counts.
Engine::Routine Weapon::SpawnMultishotRounds() {
    // The extra volleys leave from wherever the owner then stands.
    for (int counter = 0; counter < multishotTier; ++counter) {
        co_await Engine::Seconds{0.15f};
        // Looked up again after each wait, because the owner may have gone in the meantime; the
        // remaining rounds are then dropped.
        Combat::Combatant* owner = combatant.Get();
        if (!owner) co_return;
        Engine::Transform& transform = owner->GetTransform();
        SpawnProjectiles(transform.Position(), transform.Forward());
    }
}

void Weapon::PlayMuzzleFlash() {
    Engine::GameObject* model = weaponModelInstance.Get();
    if (!model) return;
    if (auto* gunModel = model->GetComponent<Quor::Weapons::WeaponModel>()) gunModel->Trigger();
}

// Advances the cooldown and the power-shot charge by one fixed step, then lets the weapon kind act
// on the updated timers.
void Weapon::FixedUpdate() {
    const auto step = static_cast<float>(Engine::Time::FixedDeltaTime());
    if (!readyToFire) {
        shotTimer -= step;
        if (reloadSfx.IsSet() && !reloadPlayed) {
            const float perAttack = TimePerAttack();
            auto* owner = combatant.Get();
            const bool current = owner && owner->CurrentWeapon() == this;
            // reloadTime is a share of the interval: with 0.5 seconds per attack and 0.8, the
            // sound starts once 0.5 - 0.4 = 0.1 seconds remain. With an infinite interval the
            // right side is not a number, the comparison is false and no sound plays. Only the
            // weapon in the owner's hand sounds.
            if (current && shotTimer <= perAttack - perAttack * reloadTime) {
                if (Engine::GameObject* model = weaponModelInstance.Get()) PlaySound(reloadSfx, *model);
                // Set even when there is no model to play from, so the test is over for this
                // cooldown.
                reloadPlayed = true;
            }
        }
        // Comes after the sound test, so a sound that falls due on the last step is still played.
        if (shotTimer <= 0.0f) readyToFire = true;
    }
    // Charges whether or not the weapon is ready. The last step may overshoot the limit slightly,
    // which the clamp in PowerShotFraction absorbs.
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
    // Played on the weapon's own object, not the model copy, so it needs no model.
    PlaySound(equipSfx, GetGameObject());
    Show();
}

void Weapon::OnStowed() {
    PlaySound(stowSfx, GetGameObject());
    Hide();
}

void Weapon::PlaySound(const Audio::SfxConfig& config, Engine::GameObject& source) {
    // A sound that was not authored is skipped here, so callers can pass any of the configurations
    // unchecked.
    if (!config.IsSet()) return;
    Audio::SoundManager::Instance().PlaySfx(&config, source);
}

}  // namespace Quor::Weapons
