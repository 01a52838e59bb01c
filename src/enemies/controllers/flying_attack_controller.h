#pragma once
// FlyingAttackController: a flying enemy's strafing run. It speeds up along
// its facing while turning towards the hero, fires a homing shot whenever
// its weapon interval has passed and the hero is inside a cone ahead, slows
// by a fixed amount at each shot, and ends once within a stop distance of
// the hero. Shots leave at the combat height below its muzzle; without a
// muzzle on the model, below the enemy itself (reported at each attack start).

#include "enemies/controllers/attack_controller.h"
#include "enemies/controllers/pooled_shot.h"

#include <string>

namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct FlyingAttackTuning {
    float maxSpeed = 4.0f;
    float accel = 5.0f;      // speed gained per second
    float fireDecel = 2.0f;  // speed lost per shot
    float rotationSpeed = 10.0f;  // radians per second
    float stopDistance = 4.0f;
    float validAngle = 15.0f;  // degrees either side of the facing
    static void Describe(Engine::Content::TypeBuilder<FlyingAttackTuning>& type);
};

class FlyingAttackController : public AttackController {
public:
    FlyingAttackTuning& Tuning() { return tuning; }
    float CurrentSpeed() const { return currentSpeed; }
    int ShotsFired() const { return shotsFired; }

    static void Describe(Engine::Content::TypeBuilder<FlyingAttackController>& type);

protected:
    std::string AttackingAnimName() const override { return "shoot"; }
    void OnAwake() override;
    void OnStart() override;
    void AttackStart() override;
    void AttackUpdate() override;
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override;

private:
    void TurnTowardsTarget();
    void Fire();

    FlyingAttackTuning tuning;
    Engine::TemplateRef projectilePrefab;
    std::string muzzleTag = "Muzzle";
    Engine::Ref<Engine::GameObject> muzzle;
    Engine::Ref<RigidbodyMover> bodyMover;
    PooledShots shots;
    float timer = 0.0f;
    float currentSpeed = 0.0f;
    int shotsFired = 0;
};

}  // namespace Quor::AI::Controllers
