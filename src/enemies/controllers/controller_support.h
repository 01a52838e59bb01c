#pragma once
// Small helpers the controllers share: the hero, the enemy's weapon by tag,
// the model's animator, the attack objects they copy, and the turning
// arithmetic.

#include "core/vector_turn.h"
#include "engine/content/content_fwd.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class Animator;
class GameObject;
class Transform;
}  // namespace Engine
namespace Quor {
class VisualController;
}
namespace Quor::Combat {
class Combatant;
struct GroundRect;
}
namespace Quor::Levels {
class Level;
}
namespace Quor::Weapons {
class Weapon;
}

namespace Quor::AI::Controllers {

// The hero's object; logs "Failed to find the PlayerController" without one.
Engine::GameObject* FindPlayerOrLog();
// The hero's object now, without logging; nullptr without one.
Engine::GameObject* CurrentPlayerObject();
// The gameplay's current level; nullptr without one.
Levels::Level* CurrentLevel();
// The current level's bounds on the ground (unbounded without a level).
Combat::GroundRect CurrentLevelBounds();
// The first of the enemy's weapon instances whose attack tag equals the tag;
// on an object without an enemy root, the first such weapon child (the
// instances are the enemy's weapon children in the order it made them).
Weapons::Weapon* FindWeaponWithTag(const Engine::GameObject& enemy, std::string_view tag);
// As above; without one, logs "Attack with tag <tag> cannot be found on: <enemy>".
Weapons::Weapon* FindWeaponWithTagOrLog(const Engine::GameObject& enemy, std::string_view tag);
// The current model's reference under the key (the model's lookup reports a
// missing one as an error); missing, also the plain line "No reference with
// tag <key> found on <model>". nullptr without one.
Engine::GameObject* FindModelReference(const VisualController* visualController, const std::string& key,
                                       const Engine::GameObject& owner);
// The current model's animator; nullptr without one.
Engine::Animator* AnimatorOf(const VisualController* visualController);
// Copies a combat-collider template under the parent, starts it again (its
// own collider off, its owner from the parents), sets the damage of a
// contact and puts it on the owner's combat-effect layer; the caller places
// it. nullptr when the copy fails.
Engine::GameObject* SpawnCombatCollider(const Engine::TemplateRef& prefab, Engine::Transform& parent,
                                        const Combat::Combatant* owner, int damage);
// As above, with the copy leased from the pool and seated under the parent
// with the template root's local pose; a strike goes back to the pool when
// its window closes, so striking makes no new objects once warm.
Engine::GameObject* LeaseCombatCollider(const Engine::TemplateRef& prefab, Engine::Transform& parent,
                                        const Combat::Combatant* owner, int damage);
// Copies an effect template at the position, keeping the template's own
// rotation; not pooled. nullptr when the template is unset.
Engine::GameObject* InstantiateEffectAt(const Engine::TemplateRef& prefab, glm::vec3 position);
// As above, for an effect nothing else removes: it destroys itself when its
// particles stop (at this frame's end without particles).
Engine::GameObject* InstantiateOneShotEffectAt(const Engine::TemplateRef& prefab, glm::vec3 position);
// The unit ground-plane direction from one point to another; zero when both
// stand on one spot.
glm::vec3 GroundDirection(glm::vec3 from, glm::vec3 to);
// The facing `own` turns to this physics step on its way to face the goal on
// the ground plane, at most `radiansPerSecond` a second; none without a goal
// or with the goal on the same spot.
std::optional<glm::vec3> StepTurnTowards(const Engine::Transform& own, const Engine::GameObject* goal,
                                         float radiansPerSecond);
// Rotation whose forward is the direction (identity for a zero direction).
glm::quat LookRotation(glm::vec3 direction);
using Utils::RotateTowards;
// The angle between two directions in degrees (0 when either is zero).
float AngleDegrees(glm::vec3 a, glm::vec3 b);

}  // namespace Quor::AI::Controllers
