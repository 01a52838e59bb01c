#pragma once
// Instantiate: copies a template into the current scene. The copy's root is
// named "<template name>(Clone)"; references inside the template point into
// the copy; every component has its authored fields before its Awake.
//
// Without a pose the root keeps the template's local pose (under parent, if
// any); with one, position and rotation are the root's world pose.

#include "engine/content/content_fwd.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Engine {

class GameObject;
class Transform;

// A template with no objects (the cache never gives one) logs an error and
// gives an empty object named like a copy's root.
GameObject& Instantiate(const Template& original, Transform* parent = nullptr);
GameObject& Instantiate(const Template& original, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);
// Null-safe forms for template fields: nothing (and a logged error) for null.
GameObject* Instantiate(const TemplateRef& original, Transform* parent = nullptr);
GameObject* Instantiate(const TemplateRef& original, glm::vec3 position, glm::quat rotation,
                        Transform* parent = nullptr);

}  // namespace Engine
