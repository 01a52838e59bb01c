#pragma once
// A lobbed arc to the shot's aim point, clamped to its range, passing height
// 5 at half its flight time. A lob with no horizontal distance or no speed
// lands at once at its aim point.

#include "engine/content/content_fwd.h"
#include "weapons/projectiles/projectile_mover.h"

#include <memory>

namespace Engine {
class GameObject;
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Combat {

class ParabolicProjectileMover : public ProjectileMover {
public:
    void Init(Projectile& projectile, int ignoreLayers) override;
    void MoveUpdate() override;
    void SetPosition(glm::vec3 value);
    float FlightTime() const { return flightTime; }
    glm::vec3 Velocity() const { return velocity; }
    Engine::GameObject* HitMarker() const { return hitMarker.Get(); }
    void SetShowHitLocation(bool value, Engine::TemplateRef marker);

    static void Describe(Engine::Content::TypeBuilder<ParabolicProjectileMover>& type);

protected:
    void OnDisable() override;

private:
    // Returns false when the flight has no length (nothing to fly).
    bool CreateTrajectory();
    void ReturnMarker();

    float gravity = 0.0f;
    float velY = 0.0f;
    glm::vec3 velocity{0.0f};
    float range = 0.0f;
    glm::vec3 target{0.0f};
    float speed = 0.0f;
    glm::vec3 position{0.0f};
    bool showHitLocation = false;
    Engine::TemplateRef hitLocationMarker;
    Engine::Ref<Engine::GameObject> hitMarker;
    glm::vec3 dirToTarget{0.0f};
    float moveDistance = 0.0f;
    float flightTime = 0.0f;
};

}  // namespace Quor::Combat
