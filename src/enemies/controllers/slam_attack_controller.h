#pragma once
// SlamAttackController: a slam through a trigger collider on the model. The
// enemy faces the hero for a start delay, plays the slam, and when the slam
// lands opens the collider for a short damage window with a ground effect at
// the collider; each entry of the hero into the open collider is one hit.
// The delay and the cooldown after the window scale with attack speed; the
// slam's hit time and its window do not.
//
// Leaving the state early (a stun or a stagger) closes the collider, so a
// hero touching a stunned or staggered slammer is not hit.

#include "enemies/controllers/attack_controller.h"
#include "engine/event/subscription.h"

#include <cstdint>

namespace Engine {
class Collider;
}
namespace Quor::Combat {
class CollisionTriggerDelegator;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct SlamAttackTuning {
    // Seconds of facing the hero before the slam, scaled by AttackSpeedModifier.
    float slamStartDelay = 0.0f;
    // Seconds from the slam animation to the impact.
    float slamHitTime = 1.0f;
    // Seconds the collider stays open.
    float slamShockwaveTime = 0.1f;
    // Seconds after the window, scaled by AttackSpeedModifier.
    float slamCooldownTime = 0.5f;
    static void Describe(Engine::Content::TypeBuilder<SlamAttackTuning>& type);
};

class SlamAttackController : public AttackController {
public:
    enum class SlamState : std::int32_t {
        Waiting = 0,
        Starting = 1,
        Slamming = 2,
        DamagePhase = 3,
        Cooldown = 4,
        Finished = 5,
    };

    SlamState State() const { return static_cast<SlamState>(sequencer.Value()); }
    SlamAttackTuning& Tuning() { return tuning; }
    Engine::Collider* SlamCollider() const;
    // For enemies built in code; set before the object wakes.
    void SetParts(RigidbodyMover* mover, Engine::Collider* collider, Combat::CollisionTriggerDelegator* relay);
    void SetJumpAttackFx(Engine::TemplateRef fx) { jumpAttackFx = std::move(fx); }

    static void Describe(Engine::Content::TypeBuilder<SlamAttackController>& type);

protected:
    std::string AttackingAnimName() const override { return "SlamAttacking"; }
    void OnAwake() override;
    void AttackStart() override;
    void AttackUpdate() override { sequencer.Update(); }
    void AttackStop() override;
    bool ShouldTransitionOutWhenSetUp() const override { return State() == SlamState::Finished; }
    bool CanTransitionInWhenSetUp() const override { return DistanceToPlayer() < AttackRange(); }

private:
    void FacePlayer();
    void Land();
    void SetSlamColliderEnabled(bool enabled);
    void OnSlamTriggerEntered(Engine::Collider& other);

    SlamAttackTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    Engine::Ref<Engine::Collider> slamCollider;
    Engine::Ref<Combat::CollisionTriggerDelegator> delegator;
    Engine::TemplateRef jumpAttackFx;
    Engine::Subscription slamEntered;
};

}  // namespace Quor::AI::Controllers
