/*
 * Binds a launcher to its hero, fills its attribute table from the equipped item and decides on
 * each physics step whether to fire. Values flow one way: item row and modifiers into the table,
 * the table joined with the owner's into the cached values, and those into ShotValues for the
 * projectile. LateUpdate refreshes the caches after table changes, and the owner's change event
 * refreshes them directly. Initialize has to run before a launcher fires, and a kind's Fire has to
 * restart the timer, or it runs again on the next step.
 */
#include "weapons/launcher/launcher.h"

#include "combat/combatant.h"
#include "core/pool_manager.h"
#include "core/quor_math.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "server/equipment/gear_rows.h"
#include "server/gear/launcher_item.h"
#include "weapons/launcher/launcher_targeting.h"
#include "weapons/projectiles/instance_id.h"
#include "weapons/projectiles/projectile.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

namespace Quor::Weapons::Launchers {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// Written as a negated comparison so that a NaN length also ends in the identity rotation instead
// of being divided by.
glm::quat LookAlong(glm::vec3 forward) {
    const float length = glm::length(forward);
    if (!(length > 1e-6f)) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const glm::vec3 direction = forward / length;
    // Straight up or down has no yaw to keep: any up that is not parallel will do.
    const glm::vec3 up = std::abs(glm::dot(direction, kUp)) > 0.9999f ? glm::vec3(0.0f, 0.0f, 1.0f) : kUp;
    return glm::quatLookAtLH(direction, up);
}

}  // namespace

Launcher::~Launcher() = default;

LauncherTargeting* Launcher::Targeting() const { return targeting.Get(); }

// Shot speed and the splash rule are not content fields: FinishInitialize takes them from the
// item's resource.
void Launcher::Describe(Engine::Content::TypeBuilder<Launcher>& type) {
    type.Field("modelPrefab", &Launcher::modelPrefab)
        .Field("launcherName", &Launcher::launcherName)
        .Field("launcherDescription", &Launcher::launcherDescription)
        .Field("projectilePrefab", &Launcher::projectilePrefab)
        .Field("playerLauncherType", &Launcher::playerLauncherType);
}

// --- Lifecycle ---------------------------------------------------------------------

void Launcher::Awake() {
    // Looked up before the hook, so a kind's OnAwake can already use Targeting().
    FindTargeting();
    OnAwake();
}

void Launcher::OnEnable() {
    // Takes up the owner's event again after OnDisable dropped it. Before binding there is no
    // owner yet, and BindLauncherOwner subscribes instead.
    if (combatant) SubscribeToOwner();
}

void Launcher::OnDisable() { ownerAttributesChanged.Reset(); }

void Launcher::LateUpdate() {
    if (!attributes.Flush(combatant.Get(), *this)) return;
    // The caches are renewed before the event goes out, so a listener that reads Damage() or
    // Range() gets the new values.
    RecalculateLauncherSpecificAttributes();
    AttributesPropertyChanged.Raise();
}

void Launcher::FindTargeting() {
    if (!targeting) targeting = GetComponent<LauncherTargeting>();
}

void Launcher::SubscribeToOwner() {
    Combat::Combatant* owner = combatant.Get();
    if (!owner) return;
    // Assigning replaces the earlier subscription, so reaching this from both OnEnable and
    // BindLauncherOwner still leaves one callback per change.
    ownerAttributesChanged = owner->AttributesPropertyChanged.Subscribe([this] { RecalculateAttributeTotals(); });
}

// --- Initialize ---------------------------------------------------------------------

void Launcher::BindLauncherOwner(Combat::Combatant& owner) {
    BindOwner(owner);
    SubscribeToOwner();
}

void Launcher::Initialize(Combat::Combatant& owner, const LauncherItem& launcherItem) {
    BindLauncherOwner(owner);
    const auto& resource = launcherItem.Definition().resource;
    // The last Damage/Flat of the row is the base damage; the rest go into the table.
    float baseDamage = 0.0f;
    // Levels count from 1 and rows from 0: level 3 reads row 2, and level 0 or below reads row 0.
    // A level beyond the table adds no row modifiers and leaves the base damage at 0.
    const auto row = static_cast<std::size_t>(std::max(0, launcherItem.Level() - 1));
    if (row < resource.levels.size()) {
        for (const auto& modifier : resource.levels[row].modifiers) {
            // The row stores plain numbers that are cast unchecked, so they must agree with the
            // values of both enums.
            const auto attribute = static_cast<CombatantAttributes>(modifier.statType);
            const auto modType = static_cast<CombatantAttributeModType>(modifier.modType);
            if (attribute == CombatantAttributes::Damage && modType == CombatantAttributeModType::Flat)
                baseDamage = modifier.amount;
            else
                IncreaseCombatAttribute(attribute, modType, modifier.amount);
        }
    }
    const float statBonus = Equipment::GearRows::DisplayTierBonus(launcherItem.Definition().upgradeData,
                                                                  launcherItem.Tier());
    // Tier modifiers enter the table as they are; the tier bonus does not scale them, not even a
    // flat damage entry.
    for (const auto& modifier : launcherItem.TierModifiers())
        IncreaseCombatAttribute(static_cast<CombatantAttributes>(modifier.statType),
                                static_cast<CombatantAttributeModType>(modifier.modType), modifier.amount);
    // The bonus is a factor on the base damage alone: 20 with a bonus of 1.5 enters the table as
    // 30.
    FinishInitialize(launcherItem, baseDamage * statBonus);
}

void Launcher::FinishInitialize(const LauncherItem& launcherItem, float damage) {
    const auto& resource = launcherItem.Definition().resource;
    applySplashThroughWalls = resource.splashThroughWall;
    speed = resource.speed;
    constexpr auto Flat = CombatantAttributeModType::Flat;
    IncreaseCombatAttribute(CombatantAttributes::Damage, Flat, damage);
    IncreaseCombatAttribute(CombatantAttributes::AttackSpeed, Flat, resource.shotRate);
    IncreaseCombatAttribute(CombatantAttributes::SplashDamage, Flat, resource.splashDamage);
    IncreaseCombatAttribute(CombatantAttributes::SplashRadius, Flat, resource.splashRadius);
    IncreaseCombatAttribute(CombatantAttributes::WeaponRange, Flat, resource.range);
    // Splash knockback is stored as WeaponKnockback, which is why Knockback() and
    // SplashKnockback() return the same total.
    IncreaseCombatAttribute(CombatantAttributes::WeaponKnockback, Flat, resource.splashKnockback);
    initialized = true;
    // 0 until the first refresh: the first attempt comes on the first step.
    attackTimer = cachedTimePerAttack;
    // Searches again only if Awake found nothing, for a targeting component added in between.
    FindTargeting();
    if (LauncherTargeting* aim = targeting.Get()) {
        if (Combat::Combatant* owner = combatant.Get()) aim->Initialize(owner->GetTransform());
    } else {
        Engine::Log::Error("Launcher {0} has no LauncherTargeting: it never has a target", GetGameObject().Name());
    }
}

// --- Attributes ---------------------------------------------------------------------

void Launcher::RecalculateAttributeTotals() {
    // The totals come first because the cached values are computed from them. Unlike LateUpdate,
    // this path does not raise AttributesPropertyChanged.
    attributes.Recalculate();
    RecalculateLauncherSpecificAttributes();
}

void Launcher::RecalculateLauncherSpecificAttributes() {
    const float rate = CombineAttributes(CombatantAttributes::AttackSpeed, CombatantAttributes::LauncherAttackSpeed);
    // The rate is in shots per second, so 4 gives 0.25 seconds. A rate of 0, below 0 or NaN gives
    // infinity, which CanAttack turns away.
    cachedTimePerAttack = rate > 0.0f ? 1.0f / rate : std::numeric_limits<float>::infinity();
    // Rounded once, after the joining, so fractions add up first: flats of 10.4 and 10.4 with no
    // other modifiers give 21, not 20.
    cachedDamage =
        Utils::QuorMath::RoundToInt(CombineAttributes(CombatantAttributes::Damage, CombatantAttributes::LauncherDamage));
    cachedRange = CombineAttributes(CombatantAttributes::WeaponRange, CombatantAttributes::LauncherRange);
    cachedBurnDamagePerSecond = Utils::QuorMath::RoundToInt(
        CombineAttributes(CombatantAttributes::BurnDamagePerSecond, CombatantAttributes::LauncherBurnDamagePerSecond));
    cachedBurnDuration = CombineAttributes(CombatantAttributes::BurnDuration, CombatantAttributes::LauncherBurnDuration);
}

// Joins a general attribute with its launcher-only counterpart as if they were one. Flats of 10
// and 5 with percents of 20 and 10 give 15 * 1.3 = 19.5. The multiplier sum is itself the factor;
// a sum of 0 or less counts as 1, so having no multipliers does not wipe out the value.
float Launcher::CombineAttributes(CombatantAttributes a, CombatantAttributes b) const {
    Combat::Combatant* owner = combatant.Get();
    // Without an owner only this table counts, and 1 is taken off its multiplier so that a neutral
    // 1 adds nothing to the sum.
    auto v = [&](CombatantAttributes x, CombatantAttributeModType m) {
        return owner ? owner->GetCombatAttributeModifierWithAdditionalSystem(x, m, *this)
                     : GetCombatAttributeModifier(x, m) - (m == CombatantAttributeModType::Multiplier ? 1.0f : 0.0f);
    };
    using M = CombatantAttributeModType;
    const float multiplier = v(a, M::Multiplier) + v(b, M::Multiplier);
    return (v(a, M::Flat) + v(b, M::Flat)) * (1.0f + v(a, M::Percent) / 100.0f + v(b, M::Percent) / 100.0f) *
           (multiplier > 0.0f ? multiplier : 1.0f);
}

// Handles a single attribute and leaves the joining formula to the owner; without one it returns
// this table's own total.
float Launcher::Combined(CombatantAttributes attribute) {
    Combat::Combatant* owner = combatant.Get();
    return owner ? owner->GetCombatAttributeWithAdditionalSystem(attribute, *this) : GetCombatAttribute(attribute);
}

float Launcher::MagicDotDuration() { return Combined(CombatantAttributes::MagicDotDuration); }
int Launcher::MagicDamagePerSecond() {
    return Utils::QuorMath::RoundToInt(Combined(CombatantAttributes::MagicDamagePerSecond));
}
float Launcher::Knockback() { return Combined(CombatantAttributes::WeaponKnockback); }
float Launcher::SplashDamage() { return Combined(CombatantAttributes::SplashDamage); }
float Launcher::SplashRadius() { return Combined(CombatantAttributes::SplashRadius); }
float Launcher::SplashKnockback() { return Combined(CombatantAttributes::WeaponKnockback); }

// Mixes two ages of data: range, damage and burn are as of the last refresh, while splash and
// magic values are computed at this call. Speed comes straight from the item and takes no
// modifiers.
Combat::LauncherShotValues Launcher::ShotValues() {
    Combat::LauncherShotValues values;
    values.sourceId = Combat::SourceIdOf(GetGameObject());
    values.range = cachedRange;
    values.damage = cachedDamage;
    values.speed = speed;
    values.splashDamage = SplashDamage();
    values.splashRadius = SplashRadius();
    values.splashKnockback = SplashKnockback();
    values.applySplashThroughWalls = applySplashThroughWalls;
    values.burnDamagePerSecond = cachedBurnDamagePerSecond;
    values.burnDuration = cachedBurnDuration;
    values.magicDamagePerSecond = MagicDamagePerSecond();
    values.magicDotDuration = MagicDotDuration();
    return values;
}

// --- Firing -------------------------------------------------------------------------

void Launcher::OnFixedUpdate() {
    if (!initialized) return;
    // The timer keeps falling below 0 while CanAttack refuses, so the launcher fires on the first
    // step that allows it. A restart sets the full interval and does not carry the overshoot over.
    attackTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    if (attackTimer <= kLauncherTimerSlack && CanAttack()) Fire();
}

bool Launcher::CanAttack() {
    // Computed afresh rather than read from the cache, so a rate that has dropped to 0 stops the
    // firing before the next refresh.
    const float rate = CombineAttributes(CombatantAttributes::AttackSpeed, CombatantAttributes::LauncherAttackSpeed);
    // A rate that just turned positive waits for the refresh after its frame.
    if (rate > 0.0f) return std::isfinite(cachedTimePerAttack);
    // The flag is not cleared when the rate recovers, so a later drop stays silent.
    if (!attackSpeedLogged) {
        attackSpeedLogged = true;
        Engine::Log::Warning("Launcher {0} has a combined attack speed of {1}: it does not fire",
                             GetGameObject().Name(), rate);
    }
    return false;
}

// Both failures share one flag, so a launcher reports only the first it meets. The caller gets a
// posed copy and still has to initialize it.
Combat::Projectile* Launcher::LeaseProjectile() {
    if (!projectilePrefab) {
        if (!missingProjectileLogged) {
            missingProjectileLogged = true;
            Engine::Log::Error("Launcher {0} has no projectile template: it fires nothing", GetGameObject().Name());
        }
        return nullptr;
    }
    const Engine::Transform& own = GetTransform();
    auto& pool = Utils::PoolManager::Instance();
    Engine::GameObject& copy = pool.LeasePooledObj(projectilePrefab, own.Position(), LookAlong(own.Forward()));
    auto* projectile = copy.GetComponent<Combat::Projectile>();
    if (!projectile) {
        // The copy is already leased, so it has to go back here; the caller sees only nullptr and
        // could not return it.
        pool.ReturnLeasedObj(copy);
        if (!missingProjectileLogged) {
            missingProjectileLogged = true;
            Engine::Log::Error("The projectile template of launcher {0} has no Projectile", GetGameObject().Name());
        }
    }
    return projectile;
}

}  // namespace Quor::Weapons::Launchers
