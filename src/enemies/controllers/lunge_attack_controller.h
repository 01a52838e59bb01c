#pragma once
// LungeAttackController: after a short delay the enemy throws itself along
// its facing for lungeTime seconds, pushed every physics step by a force that
// follows a deceleration curve; a wall or pit close ahead on an axis drops the
// push on that axis, so the enemy slides along it. Touching the hero while
// lunging deals the weapon's melee damage.
//
// Contacts count only while the lunge is the current state: a lunger stunned
// mid-lunge harms no one.

#include "enemies/controllers/attack_controller.h"
#include "engine/anim/animation_curve.h"

#include <cstdint>

namespace Engine {
class Collider;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct LungeAttackTuning {
    // Seconds before the lunge (not scaled by attack speed).
    float lungeDelay = 0.0f;
    float lungeTime = 1.0f;
    // Movement per step at curve value 1.
    float lungeForce = 0.5f;
    // The force's factor over the lunge's normalised time.
    Engine::AnimationCurve decelCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    // Length of the obstacle rays.
    float collisionBuffer = 1.0f;
    static void Describe(Engine::Content::TypeBuilder<LungeAttackTuning>& type);
};

class LungeAttackController : public AttackController {
public:
    enum class LungeState : std::int32_t { Start = 0, Lunging = 1, Finish = 2 };

    LungeState State() const { return static_cast<LungeState>(sequencer.Value()); }
    LungeAttackTuning& Tuning() { return tuning; }

    static void Describe(Engine::Content::TypeBuilder<LungeAttackController>& type);

protected:
    std::string AttackingAnimName() const override { return "LungeAttack"; }
    void OnAwake() override;
    void AttackStart() override;
    void AttackUpdate() override { sequencer.Update(); }
    // "LungeAttack" stays as it is until a later lunge clears it.
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return State() == LungeState::Finish; }
    bool CanTransitionInWhenSetUp() const override { return DistanceToPlayer() < AttackRange(); }
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void Lunge();

    LungeAttackTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    float lungeTimer = 0.0f;
};

}  // namespace Quor::AI::Controllers
