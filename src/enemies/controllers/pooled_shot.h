#pragma once
// PooledShots: what the ranged attacks that fire their own shots share:
// leasing a projectile template's copy, initialising it as a shot of the
// attack's weapon (optionally homing on a target) and leasing a muzzle
// flash. The pool refuses an empty template, so an attack whose template
// field is empty logs that once per field and leases nothing for it.

#include "engine/content/content_fwd.h"

#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine
namespace Quor::Combat {
class Combatant;
class Projectile;
}  // namespace Quor::Combat
namespace Quor::Weapons {
class Weapon;
}

namespace Quor::AI::Controllers {

class PooledShots {
public:
    // False (an error naming the owner and the field, once per field) when
    // the template is empty.
    bool Usable(const Engine::TemplateRef& prefab, const std::string& field, const Engine::GameObject& owner);

    // Leases a copy of the shot template at the position and initialises it
    // from the owner combined with the weapon, its target set when given,
    // then turned to face the direction when given. nullptr when the
    // template is empty or has no projectile.
    Combat::Projectile* Fire(const Engine::TemplateRef& prefab, const std::string& field, glm::vec3 position,
                             Combat::Combatant& owner, Weapons::Weapon& weapon, Engine::Transform* target,
                             std::optional<glm::vec3> facing = std::nullopt);
    // Leases the flash at the position looking along the direction, with the
    // scale; nullptr when the template is empty.
    Engine::GameObject* Flash(const Engine::TemplateRef& prefab, const std::string& field,
                              const Engine::GameObject& owner, glm::vec3 position, glm::vec3 direction,
                              glm::vec3 scale);

private:
    std::vector<std::string> loggedFields;
};

}  // namespace Quor::AI::Controllers
