#pragma once
// ProjectileHitDetector: looks along one movement step of its shot and
// reports what it touches (Projectile::OnProjectileHit), at most once per
// check. Casts reach the step's length + 0.1, touch only the layers of the
// shot's mask, and never report trigger volumes: rooms hold spawn and
// contact triggers that a shot must fly through.

#include "engine/content/content_fwd.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "engine/physics/physics_types.h"

#include <glm/vec3.hpp>

namespace Quor::Combat {

class Projectile;

class ProjectileHitDetector : public Engine::Component {
public:
    enum class OriginLocation { CombatHeight = 0, ProjectileCenter = 1 };

    void Init(Projectile& shot);
    virtual void CheckHit(float moveDistance, glm::vec3 moveDirection, int ignoreLayers) = 0;

    static void Describe(Engine::Content::TypeBuilder<ProjectileHitDetector>& type);

protected:
    static constexpr float kLookAhead = 0.1f;
    static Engine::QueryFilter Filter(int layers) {
        return {.layerMask = layers, .triggers = Engine::QueryTriggerInteraction::Ignore};
    }
    // The position at height 0.5 above the ground, whatever the shot's height.
    glm::vec3 CombatHeightOrigin() const;
    void Report(const Engine::RaycastHit& hit, float moveDistance);

    Engine::Ref<Projectile> projectile;
    OriginLocation originLocation = OriginLocation::CombatHeight;
    glm::vec3 centerOffset{0.0f};
    bool useVerticalDirection = false;  // authored; no detector reads it
};

}  // namespace Quor::Combat
