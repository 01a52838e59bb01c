/*
 * Turns a weapon's layout into live projectiles. Both spawn entry points run through LeaseVolley,
 * which hands the template to the spawner, lets it fill the shared volley list, then optionally
 * initialises the shots and attaches the owner's responders. Derived kinds read that list through
 * Volley() right after spawning, so its content belongs to the latest call only.
 */
#include "weapons/kinds/projectile_weapon.h"

#include "combat/combatant.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "weapons/projectiles/hit_responder_factory.h"
#include "weapons/projectiles/i_projectile_hit_responder.h"
#include "weapons/projectiles/instance_id.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/projectiles/projectile_spawner.h"

namespace Quor::Weapons {

void ProjectileWeapon::Describe(Engine::Content::TypeBuilder<ProjectileWeapon>& type) { type.Inherit<Weapon>(); }

std::unique_ptr<Combat::ShotLayout> ProjectileWeapon::CreateSpawner() {
    return std::make_unique<Combat::ProjectileSpawner>();
}

Combat::ProjectileSpawner* ProjectileWeapon::ProjectileSpawnerOf() const {
    // Null when there is no spawner yet or when a derived kind installed another layout type;
    // LeaseVolley then fires nothing.
    return dynamic_cast<Combat::ProjectileSpawner*>(Spawner());
}

Combat::WeaponShotValues ProjectileWeapon::ShotValues() const {
    Combat::WeaponShotValues values;
    values.sourceId = Combat::SourceIdOf(GetGameObject());
    values.speed = Speed();
    values.splashKnockback = SplashKnockback();
    values.applySplashThroughWalls = ApplySplashThroughWalls();
    values.burnDamagePerSecond = BurnDamagePerSecond();
    values.burnDuration = BurnDuration();
    values.magicDamagePerSecond = MagicDamagePerSecond();
    values.magicDotDuration = MagicDotDuration();
    return values;
}

void ProjectileWeapon::InitializeShot(Combat::Projectile& projectile) {
    Combat::Combatant* owner = Owner();
    // Without an owner the projectile is left exactly as it was leased.
    if (!owner) return;
    projectile.Initialize(Engine::Ref<Combat::Combatant>(owner), *this, ShotValues(), owner->IgnoreLayerMask(), true);
}

bool ProjectileWeapon::LeaseVolley(glm::vec3 spawnPoint, glm::vec3 forwardDirection, bool initialize) {
    // Cleared before the early returns, so a refused volley leaves Volley() empty instead of
    // showing the previous shots again.
    volley.clear();
    Combat::Combatant* owner = Owner();
    Combat::ProjectileSpawner* spawner = ProjectileSpawnerOf();
    if (!owner || !spawner) return false;
    if (!ProjectilePrefab()) {
        // The pool refuses an empty template; a weapon without a shot fires nothing.
        if (!missingPrefabLogged) {
            missingPrefabLogged = true;
            Engine::Log::Error("Weapon {0} has no projectile template: it fires nothing", GetGameObject().Name());
        }
        return false;
    }
    spawner->SetProjectile(ProjectilePrefab());
    spawner->Spawn(spawnPoint, forwardDirection, volley);
    for (Combat::Projectile* projectile : volley) {
        if (initialize) InitializeShot(*projectile);
        // Responders are created anew inside the projectile loop because each one is moved into
        // its shot. Three shots and two owner types ask the factory for six; a type for which it
        // returns null is skipped.
        for (Combat::HitResponderType type : owner->HitResponders())
            if (auto responder = Combat::HitResponderFactory::Create(type))
                projectile->AddHitResponder(std::move(responder));
    }
    return true;
}

void ProjectileWeapon::SpawnProjectiles(glm::vec3 spawnPoint, glm::vec3 forwardDirection) {
    LeaseVolley(spawnPoint, forwardDirection, true);
}

void ProjectileWeapon::SpawnProjectilesNoInit(glm::vec3 spawnPoint, glm::vec3 forwardDirection) {
    // Played before the lease, so the sound starts even when the volley then turns out empty.
    PlayFiringSound();
    LeaseVolley(spawnPoint, forwardDirection, false);
}

}  // namespace Quor::Weapons
