#pragma once
// Trap: a room piece that hurts whatever enters its damage trigger while it
// is active: the hero through its health, anything else with a Health of its
// own (enemies are crushed too). The room's TrapButton arms every trap; a
// trap finds that button before its first frame and joins it. The room is
// the one the builder announced the trap in (a mode reports its room only
// once it is constructed, after the pieces' first frame), else the gameplay
// controller's current level.

#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"

#include <memory>

namespace Engine {
class Collider;
}
namespace Quor::Combat {
class CollisionTriggerDelegator;
}
namespace Quor::Levels {
class Level;
}

namespace Quor::LevelPieces {

class TrapButton;

class Trap : public Engine::Component {
public:
    virtual void Activate() = 0;
    // The trap has finished: the button counts it off and lights up again
    // once every trap has finished.
    void Deactivate();
    // For traps that finish by time: counted down in the physics step.
    void StartCooldown();

    bool IsActive() const { return isActive; }
    bool IsCooldown() const { return isCooldown; }
    int Damage() const { return damage; }
    TrapButton* Button() const;

    static void Describe(Engine::Content::TypeBuilder<Trap>& type);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void SetActive(bool value) { isActive = value; }

private:
    void OnTrapEnter(Engine::Collider& other);

    Engine::Ref<TrapButton> trapButton;
    Engine::Ref<Combat::CollisionTriggerDelegator> triggerDelegator;
    int damage = 0;
    float cooldown = 1.0f;
    float cooldownTimer = 0.0f;
    bool isCooldown = false;
    bool isActive = false;
    Engine::Subscription trapEntered;
    Engine::Subscription populated;
    std::weak_ptr<Levels::Level> room;
};

}  // namespace Quor::LevelPieces
