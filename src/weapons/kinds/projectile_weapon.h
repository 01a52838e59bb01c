#pragma once
// ProjectileWeapon: the part every weapon kind shares, turning the layout
// into shots: the spawner leases one projectile per slot, each is
// initialised from the owner combined with this weapon and gets one fresh
// responder per responder type the owner holds. The last volley is kept in a
// reused list, so steady firing allocates no list.

#include "weapons/projectiles/projectile_shot_values.h"
#include "weapons/weapon/weapon.h"

#include <vector>

namespace Quor::Combat {
class Projectile;
class ProjectileSpawner;
}  // namespace Quor::Combat

namespace Quor::Weapons {

class ProjectileWeapon : public Weapon {
public:
    // No owner: an empty volley. No projectile template: logged once, empty.
    void SpawnProjectiles(glm::vec3 spawnPoint, glm::vec3 forwardDirection) override;
    // The firing sound, then a volley whose shots the caller initialises
    // (the responders are still added).
    void SpawnProjectilesNoInit(glm::vec3 spawnPoint, glm::vec3 forwardDirection);
    // The shots of the latest volley, valid until the next one.
    const std::vector<Combat::Projectile*>& Volley() const { return volley; }
    // What this weapon hands every shot besides the attribute totals.
    Combat::WeaponShotValues ShotValues() const;
    // Initialise a shot from the owner and this weapon, as a volley does.
    void InitializeShot(Combat::Projectile& projectile);

    static void Describe(Engine::Content::TypeBuilder<ProjectileWeapon>& type);

protected:
    std::unique_ptr<Combat::ShotLayout> CreateSpawner() override;
    // Leases and places the volley, adds the owner's responders; false when
    // nothing could be spawned.
    bool LeaseVolley(glm::vec3 spawnPoint, glm::vec3 forwardDirection, bool initialize);
    Combat::ProjectileSpawner* ProjectileSpawnerOf() const;

private:
    std::vector<Combat::Projectile*> volley;
    bool missingPrefabLogged = false;
};

}  // namespace Quor::Weapons
