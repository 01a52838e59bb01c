/*
 * Leases shots and muzzle flashes from the shared pool and prepares them for an enemy's weapon.
 * Both paths first pass the same template check, which keeps the only state here: the fields
 * already reported. What they return is a leased pool object, or null when there was nothing to
 * lease.
 */
#include "enemies/controllers/pooled_shot.h"

#include "combat/combatant.h"
#include "core/pool_manager.h"
#include "enemies/controllers/controller_support.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "weapons/kinds/projectile_weapon.h"
#include "weapons/projectiles/projectile.h"
#include "weapons/projectiles/instance_id.h"
#include "weapons/projectiles/projectile_shot_values.h"

#include <algorithm>

namespace Quor::AI::Controllers {

bool PooledShots::Usable(const Engine::TemplateRef& prefab, const std::string& field,
                         const Engine::GameObject& owner) {
    if (prefab) return true;
    // Remembered by field name alone, so an attack that fires repeatedly logs a missing template
    // once, not on each shot.
    if (std::find(loggedFields.begin(), loggedFields.end(), field) == loggedFields.end()) {
        loggedFields.push_back(field);
        Engine::Log::Error("{0} has no {1} template: nothing is leased for it", owner.Name(), field);
    }
    return false;
}

Combat::Projectile* PooledShots::Fire(const Engine::TemplateRef& prefab, const std::string& field,
                                      glm::vec3 position, Combat::Combatant& owner, Weapons::Weapon& weapon,
                                      Engine::Transform* target, std::optional<glm::vec3> facing) {
    if (!Usable(prefab, field, owner.GetGameObject())) return nullptr;
    Engine::GameObject& copy = Utils::PoolManager::Instance().LeasePooledObj(prefab, position);
    auto* shot = copy.GetComponent<Combat::Projectile>();
    if (!shot) {
        // A template that is no shot: handed back, reported as an empty one.
        Utils::PoolManager::Instance().ReturnLeasedObj(copy);
        // The null template forces the failing branch of the check, so this case shares its
        // message and its once-per-field limit.
        Usable(nullptr, field, owner.GetGameObject());
        return nullptr;
    }
    copy.GetTransform().SetPosition(position);
    shot->SetTarget(target);
    // A projectile weapon fills in the shot itself. Other kinds take the branch below, where the
    // weapon is passed along with a source id and its speed.
    if (auto* gun = dynamic_cast<Weapons::ProjectileWeapon*>(&weapon)) {
        gun->InitializeShot(*shot);
    } else {
        // A weapon kind without shots of its own: the totals and its speed.
        Combat::WeaponShotValues values;
        values.sourceId = Combat::SourceIdOf(weapon.GetGameObject());
        values.speed = weapon.Speed();
        shot->Initialize(Engine::Ref<Combat::Combatant>(&owner), weapon, values, owner.IgnoreLayerMask(), true);
    }
    // Applied last, so that nothing done while initialising the shot can overwrite the requested
    // facing.
    if (facing) copy.GetTransform().SetRotation(LookRotation(*facing));
    return shot;
}

Engine::GameObject* PooledShots::Flash(const Engine::TemplateRef& prefab, const std::string& field,
                                       const Engine::GameObject& owner, glm::vec3 position, glm::vec3 direction,
                                       glm::vec3 scale) {
    if (!Usable(prefab, field, owner)) return nullptr;
    return &Utils::PoolManager::Instance().LeasePooledObj(prefab, position, LookRotation(direction), scale);
}

}  // namespace Quor::AI::Controllers
