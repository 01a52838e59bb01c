/*
 * Gives each weapon kind its volley layout and the few behaviours that differ from the shared
 * projectile weapon. When shots are added, a kind passes its spawner and its own spacing or spread
 * to a ShotLayouts function; firing later reads those slots through the inherited volley code. The
 * rocket launcher also caches burn values at recalculation time, and the simple weapon replaces
 * the trigger.
 */
#include "weapons/kinds/weapon_kinds.h"

#include "combat/combatant.h"
#include "core/quor_math.h"
#include "engine/content/type_builder.h"
#include "weapons/kinds/shot_layouts.h"
#include "weapons/projectiles/hit_responder_factory.h"
#include "weapons/projectiles/i_projectile_hit_responder.h"
#include "weapons/projectiles/projectile.h"

namespace Quor::Weapons {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;

// --- Assault rifle and Harvex ----------------------------------------------------

void AssaultRifleWeapon::Describe(Engine::Content::TypeBuilder<AssaultRifleWeapon>& type) {
    type.Inherit<ProjectileWeapon>();
}

void AssaultRifleWeapon::AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) {
    // With no spawner the request is dropped, and the shots are not remembered for later.
    if (Combat::ShotLayout* layout = Spawner()) ShotLayouts::ArcOrLine(*layout, sector, numOfShots, MultishotSpacing);
}

void HarvexWeapon::Describe(Engine::Content::TypeBuilder<HarvexWeapon>& type) { type.Inherit<ProjectileWeapon>(); }

void HarvexWeapon::AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) {
    if (Combat::ShotLayout* layout = Spawner()) ShotLayouts::ArcOrLine(*layout, sector, numOfShots, MultishotSpacing);
}

void HarvexWeapon::SpawnProjectiles(glm::vec3 spawnPoint, glm::vec3 forwardDirection) {
    PlayFiringSound();
    // The qualified call runs the shared volley first, which fills Volley() and attaches the
    // owner's responders. Looping before it would touch the previous volley's shots.
    ProjectileWeapon::SpawnProjectiles(spawnPoint, forwardDirection);
    for (Combat::Projectile* projectile : Volley())
        projectile->AddHitResponder(Combat::HitResponderFactory::Create(Combat::HitResponderType::HarvexPierce));
}

// --- Shotgun ------------------------------------------------------------------------

void ShotgunWeapon::Describe(Engine::Content::TypeBuilder<ShotgunWeapon>& type) {
    type.Inherit<ProjectileWeapon>()
        .Field("useRandomSpread", &ShotgunWeapon::useRandomSpread)
        .Field("maxForwardProjectileDisplacement", &ShotgunWeapon::maxForwardProjectileDisplacement);
}

void ShotgunWeapon::AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) {
    if (Combat::ShotLayout* layout = Spawner())
        ShotLayouts::Shotgun(*layout, sector, numOfShots, useRandomSpread, maxForwardProjectileDisplacement);
}

// --- Rocket launcher ----------------------------------------------------------------

void RocketLauncherWeapon::Describe(Engine::Content::TypeBuilder<RocketLauncherWeapon>& type) {
    type.Inherit<ProjectileWeapon>().Field("multishotSpacing", &RocketLauncherWeapon::multishotSpacing);
}

void RocketLauncherWeapon::AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) {
    if (Combat::ShotLayout* layout = Spawner()) ShotLayouts::ArcOrLine(*layout, sector, numOfShots, multishotSpacing);
}

// Caches both burn values so that the getters, which ShotValues reads for every initialised shot,
// need no attribute lookups. A change to burn attributes shows in shots only after this has run
// again.
void RocketLauncherWeapon::RecalculateAttributeTotals() {
    // The base totals come first because CombineAttributes reads this weapon's modifiers, directly
    // or through the owner.
    ProjectileWeapon::RecalculateAttributeTotals();
    cachedBurnDamage = Utils::QuorMath::RoundToInt(
        CombineAttributes(CombatantAttributes::BurnDamagePerSecond, CombatantAttributes::RocketsBurnDamagePerSecond));
    cachedBurnDuration = CombineAttributes(CombatantAttributes::BurnDuration, CombatantAttributes::RocketsBurnDuration);
}

// Merges a general attribute with its rocket-specific partner as if they were one: flats, percents
// and multipliers are each summed across the pair before being combined.
float RocketLauncherWeapon::CombineAttributes(CombatantAttributes a, CombatantAttributes b) const {
    Combat::Combatant* owner = Owner();
    // Without an owner the weapon's own modifier is used, and a multiplier is lowered by 1 so that
    // a neutral 1 contributes 0 to the sum below.
    auto v = [&](CombatantAttributes x, CombatantAttributeModType m) {
        return owner ? owner->GetCombatAttributeModifierWithAdditionalSystem(x, m, *this)
                     : GetCombatAttributeModifier(x, m) - (m == CombatantAttributeModType::Multiplier ? 1.0f : 0.0f);
    };
    using M = CombatantAttributeModType;
    const float multiplier = v(a, M::Multiplier) + v(b, M::Multiplier);
    // Flats 10 and 5, percents 20 and 10 and a multiplier sum of 2 give 15 × 1.3 × 2 = 39. A
    // multiplier sum of zero or less counts as 1, so the absence of multipliers does not wipe out
    // the result.
    return (v(a, M::Flat) + v(b, M::Flat)) * (1.0f + v(a, M::Percent) / 100.0f + v(b, M::Percent) / 100.0f) *
           (multiplier > 0.0f ? multiplier : 1.0f);
}

// --- Simple -------------------------------------------------------------------------

void SimpleWeapon::Describe(Engine::Content::TypeBuilder<SimpleWeapon>& type) {
    type.Inherit<ProjectileWeapon>().Field("multishotSpacing", &SimpleWeapon::multishotSpacing);
}

void SimpleWeapon::AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) {
    if (Combat::ShotLayout* layout = Spawner()) ShotLayouts::ArcOrLine(*layout, sector, numOfShots, multishotSpacing);
}

// Fires on every call, so the pace of fire is entirely the caller's.
void SimpleWeapon::Trigger(glm::vec3 spawnPoint, glm::vec3 forwardDirection) {
    PlayMuzzleFlash();
    PlayFiringSound();
    SpawnProjectiles(spawnPoint, forwardDirection);
}

}  // namespace Quor::Weapons
