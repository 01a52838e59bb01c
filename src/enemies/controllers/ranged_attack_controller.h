#pragma once
// RangedAttackController: the charged shot. The enemy charges with its
// laser sight shown while it turns towards the hero at a capped rate, holds
// still for a pre-fire delay, fires its weapon once or in a burst, waits,
// and charges again; the three phase lengths shrink with attack speed.
// Shots go along the facing, never ahead of the hero. It asks to be left
// when the hero is at AttackRange + 0.5 or farther, nearer than minDistance,
// or (when it requires sight) out of sight at the last check, which is made
// only after a shot or a burst.
//
// Without its target (the hero gone) it does nothing: it may not be entered,
// asks to be left, and neither turns, aims nor fires.

#include "enemies/controllers/attack_controller.h"

#include <glm/vec3.hpp>

namespace Engine {
class Routine;
}
namespace Quor {
class LaserSight;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct RangedAttackTuning {
    float attackChargeTime = 1.0f;  // seconds, before attack-speed scaling
    float preFireDelay = 1.0f;      // seconds, before attack-speed scaling
    float postFireDelay = 0.5f;     // seconds, before attack-speed scaling
    float animationDelay = 0.0f;    // seconds from the attack trigger to the shot
    float turnSpeedInDegrees = 1.0f;
    float minDistance = 0.0f;
    bool requiresLineOfSight = false;
    int shotCount = 1;               // 1: a single shot; any other value: a burst
    float timeBetweenShots = 0.0f;  // seconds after each shot of a burst
    static void Describe(Engine::Content::TypeBuilder<RangedAttackTuning>& type);
};

class RangedAttackController : public AttackController {
public:
    static constexpr float AttackRangeLenience = 0.5f;
    static constexpr float FocusDistance = 20.0f;
    enum class ChargedAttackState { Waiting = 0, Charging = 1, Firing = 2, BurstFiring = 3 };

    ChargedAttackState State() const { return static_cast<ChargedAttackState>(sequencer.Value()); }
    // Time spent in the current phase.
    float TimerDuration() const { return sequencer.Timer(); }
    bool HasLineOfSightToTarget() const { return hasLineOfSightToTarget; }
    // turnSpeedInDegrees × the fighter's movement-speed modifier.
    float TurnSpeedInDegrees() const;

    RangedAttackTuning& Tuning() { return tuning; }
    void SetBodyMover(RigidbodyMover* mover);
    void SetLaserSight(LaserSight* sight);
    void SetAttackPositionTransform(Engine::GameObject* muzzle);
    RigidbodyMover* BodyMover() const;
    LaserSight* GetLaserSight() const;
    Engine::GameObject* AttackPositionTransform() const;

    static void Describe(Engine::Content::TypeBuilder<RangedAttackController>& type);

protected:
    void OnAwake() override;
    void AttackStart() override;
    void AttackUpdate() override;
    void AttackStop() override;
    bool ShouldTransitionOutWhenSetUp() const override;
    bool CanTransitionInWhenSetUp() const override { return target.Get() != nullptr; }

private:
    void TurnTowardsTarget();
    void ShowLaser(bool shown);
    void Fire();
    void RefreshLineOfSight();
    Engine::Routine SingleShot();
    Engine::Routine Burst();

    RangedAttackTuning tuning;
    Engine::Ref<Engine::GameObject> attackPositionTransform;
    Engine::Ref<LaserSight> laserSight;
    Engine::Ref<RigidbodyMover> bodyMover;
    bool hasLineOfSightToTarget = false;
};

}  // namespace Quor::AI::Controllers
