#pragma once
// SawHazard: a spinning blade sliding back and forth along its piece, from
// the middle of its run first, hurting the hero on a cooldown while it
// touches the blade's trigger. The run is the piece's width in cells, taken
// as world units, less the blade's radius.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "presentation/audio/sfx_config.h"

namespace Engine {
class GameObject;
}
namespace Quor::Combat {
class CollisionTriggerDelegator;
class Health;
}  // namespace Quor::Combat

namespace Quor::LevelPieces {

class SawHazard : public Engine::Component {
public:
    float Length() const { return length; }
    float DistanceToMove() const { return distanceToMove; }
    bool MovingLeft() const { return moveLeft; }
    bool ShouldDamagePlayer() const { return shouldDamagePlayer; }
    Engine::GameObject* Saw() const { return saw.Get(); }

    static void Describe(Engine::Content::TypeBuilder<SawHazard>& type);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    void OnSawEntered(Engine::Collider& other);
    void OnSawExited(Engine::Collider& other);

    Engine::Ref<Engine::GameObject> saw;
    Engine::Ref<Combat::CollisionTriggerDelegator> sawTrigger;
    int damage = 10;
    float damageCooldown = 1.0f;
    float cooldownTimer = 0.0f;
    float movementSpeed = 0.5f;
    float rotationSpeed = 720.0f;
    float sawRadius = 0.0f;
    Audio::SfxConfig damageSfx;
    float length = 0.0f;
    bool moveLeft = true;
    float distanceToMove = 0.0f;
    Engine::Ref<Combat::Health> playerHealth;
    bool shouldDamagePlayer = false;
    Engine::Subscription entered;
    Engine::Subscription exited;
};

}  // namespace Quor::LevelPieces
