#pragma once
// Small helpers the controllers share: the hero, the enemy's weapon by tag,
// the model's animator, and the turning arithmetic.

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace Engine {
class Animator;
class GameObject;
}  // namespace Engine
namespace Quor {
class VisualController;
}
namespace Quor::Weapons {
class Weapon;
}

namespace Quor::AI::Controllers {

// The hero's object; logs "Failed to find the PlayerController" without one.
Engine::GameObject* FindPlayerOrLog();
// The first of the enemy's weapon instances whose attack tag equals the tag;
// on an object without an enemy root, the first such weapon child (the
// instances are the enemy's weapon children in the order it made them).
Weapons::Weapon* FindWeaponWithTag(const Engine::GameObject& enemy, std::string_view tag);
// The current model's animator; nullptr without one.
Engine::Animator* AnimatorOf(const VisualController* visualController);
// Rotation whose forward is the direction (identity for a zero direction).
glm::quat LookRotation(glm::vec3 direction);
// Turns the unit `from` towards `to` by at most maxRadians.
glm::vec3 RotateTowards(glm::vec3 from, glm::vec3 to, float maxRadians);
// The angle between two directions in degrees (0 when either is zero).
float AngleDegrees(glm::vec3 a, glm::vec3 b);

}  // namespace Quor::AI::Controllers
