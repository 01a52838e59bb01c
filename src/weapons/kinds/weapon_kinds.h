#pragma once
// The weapon kinds: each lays its volleys out its own way; the simple and
// the grenade weapons also fire without the trigger's timer (their callers
// pace them).

#include "weapons/kinds/projectile_weapon.h"

#include <memory>

namespace Quor::Weapons {

// Arc-or-line layout with side spacing 0.5.
class AssaultRifleWeapon : public ProjectileWeapon {
public:
    static constexpr float EvenShotOffset = -0.25f;
    static constexpr float MultishotSpacing = 0.5f;
    void AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) override;
    static void Describe(Engine::Content::TypeBuilder<AssaultRifleWeapon>& type);
};

// The assault rifle's layout; every volley plays the firing sound (so a
// trigger starts it twice) and each shot gets a Harvex pierce after the
// owner's responders.
class HarvexWeapon : public ProjectileWeapon {
public:
    static constexpr float EvenShotOffset = -0.25f;
    static constexpr float MultishotSpacing = 0.5f;
    void AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) override;
    void SpawnProjectiles(glm::vec3 spawnPoint, glm::vec3 forwardDirection) override;
    static void Describe(Engine::Content::TypeBuilder<HarvexWeapon>& type);
};

// Fixed steps or random yaws within the sector, with forward displacement.
class ShotgunWeapon : public ProjectileWeapon {
public:
    void AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) override;
    static void Describe(Engine::Content::TypeBuilder<ShotgunWeapon>& type);

private:
    bool useRandomSpread = true;
    float maxForwardProjectileDisplacement = 0.0f;
};

// Arc-or-line layout with its own spacing; burn values from the owner's
// burn and rockets-burn attributes, cached when the weapon's own totals are
// recomputed.
class RocketLauncherWeapon : public ProjectileWeapon {
public:
    void AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) override;
    int BurnDamagePerSecond() const override { return cachedBurnDamage; }
    float BurnDuration() const override { return cachedBurnDuration; }
    void RecalculateAttributeTotals() override;
    static void Describe(Engine::Content::TypeBuilder<RocketLauncherWeapon>& type);

private:
    float CombineAttributes(Combat::CombatantAttributes a, Combat::CombatantAttributes b) const;

    float multishotSpacing = 0.5f;
    float cachedBurnDuration = 0.0f;
    int cachedBurnDamage = 0;
};

// An enemy gun its attack controller paces: every trigger flashes, sounds
// and spawns, without readiness, timer, multishot or power shot.
class SimpleWeapon : public ProjectileWeapon {
public:
    void AddShotsOfTypeWithinSector(const Combat::ShotSector& sector, int numOfShots) override;
    void Trigger(glm::vec3 spawnPoint, glm::vec3 forwardDirection) override;
    static void Describe(Engine::Content::TypeBuilder<SimpleWeapon>& type);

private:
    float multishotSpacing = 0.5f;
};

}  // namespace Quor::Weapons
