#pragma once
// LungeMoveController: the enemy closes in on the hero in a series of hops,
// each a tween of its body to where the hero stood, separated by pauses in
// which it turns towards the hero. Touching the hero during a hop deals a
// fixed collision damage. It reports done when the set number of hops is
// reached and goes on hopping while the machine keeps it.
//
// Contacts count only while the mover is the current state; a hop taken over
// by a shockwave push counts as ended once the push releases the body.

#include "enemies/controllers/move_controller.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {
class Collider;
}
namespace Quor::Tween {
class Tweener;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct LungeMoveTuning {
    std::int32_t lunges = 3;
    float postLungePauseSeconds = 1.0f;
    std::int32_t collisionDamage = 1;
    // Degrees per second before the fighter's movement-speed modifier.
    float turnSpeedInDegrees = 1.0f;
    static void Describe(Engine::Content::TypeBuilder<LungeMoveTuning>& type);
};

class LungeMoveController : public MoveController {
public:
    enum class LungeState : std::int32_t { Lunging = 0, Waiting = 1 };
    static constexpr float MinLungeDuration = 0.5f;
    static constexpr float MaxLungeDuration = 3.0f;

    LungeState State() const { return static_cast<LungeState>(sequencer.Value()); }
    LungeMoveTuning& Tuning() { return tuning; }
    bool HasFinishedLunges() const { return hasFinishedLunges; }
    int LungeCount() const { return lungeCount; }
    float LastLungeDuration() const { return lastLungeDuration; }

    static void Describe(Engine::Content::TypeBuilder<LungeMoveController>& type);

protected:
    void OnAwake() override;
    void MoveStart() override;
    void MoveUpdate() override;
    // A hop in flight ends on its own and still counts.
    void MoveStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return hasFinishedLunges; }
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void TurnTowardsPlayer();
    void SnapLookAtTarget();
    void Hop(std::function<void()> complete);

    LungeMoveTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    Engine::Ref<Tween::Tweener> tweener;
    int lungeCount = 0;
    bool hasFinishedLunges = false;
    glm::vec3 capturedLungeTargetPosition{0.0f};
    float transformHeight = 0.0f;
    float lastLungeDuration = 0.0f;
};

}  // namespace Quor::AI::Controllers
