#pragma once
// JumpPad: throws the hero along an arc to a landing point set relative to
// the pad, then rests for a cooldown, showing its resting material meanwhile.
// It hears the hero through the CollisionTriggerDelegator of its trigger
// volume (its own object's when none is authored).

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/audio/sfx_config.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine
namespace Quor {
class PlayerController;
}
namespace Quor::Combat {
class CollisionTriggerDelegator;
}

namespace Quor::LevelPieces {

class JumpPad : public Engine::Component {
public:
    bool IsActive() const { return isActive; }
    glm::vec3 LandingPoint() const;
    // The material shown now (the ready or the resting copy), or none without a renderer.
    const Engine::Material* ShownMaterial() const;
    const Engine::Material* ActiveMaterial() const { return active.get(); }
    const Engine::Material* DeactiveMaterial() const { return deactive.get(); }

    static void Describe(Engine::Content::TypeBuilder<JumpPad>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTriggerEntered(Engine::Collider& other);
    Engine::Routine CooldownRoutine();
    void Show(const std::shared_ptr<Engine::Material>& material);
    PlayerController* Player();

    glm::vec3 landingOffset{0.0f};
    float height = 10.0f;
    float flightTime = 1.0f;
    std::string ease = "OutQuint";
    float cooldown = 2.0f;
    Audio::SfxConfig jumpPadSfx;
    Engine::Ref<Engine::MeshRenderer> rend;
    std::shared_ptr<Engine::Material> activeMat;
    std::shared_ptr<Engine::Material> active;
    std::shared_ptr<Engine::Material> deactivateMat;
    std::shared_ptr<Engine::Material> deactive;
    Engine::Ref<Combat::CollisionTriggerDelegator> trigger;
    bool isActive = true;
    Engine::Ref<PlayerController> player;
    Engine::Subscription triggerEntered;
};

}  // namespace Quor::LevelPieces
