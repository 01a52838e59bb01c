#pragma once
// TimedAttackController: a fixed-length firing pattern. After a start delay
// it repeats a wind-up (the attack trigger, turning its facing towards the
// hero), one shot from its muzzle along its facing, and a cooldown, until
// totalTime (start delay included) has run out at the end of a cooldown; so
// it always fires at least once. It does not wait for its weapon: a shot
// that finds the weapon still cooling is lost.
//
// The muzzle is the model's reference named projectileSpawnTag, looked up at
// start. Without it the shot leaves from the enemy's own position at combat
// height; the missing muzzle is reported once (by the lookup when the model
// has a reference table).

#include "enemies/controllers/attack_controller.h"

#include <glm/vec3.hpp>

#include <string>

namespace Quor::AI::Controllers {

struct TimedAttackTuning {
    float rotationSpeed = 0.0f;  // radians per second, during the wind-up
    float startDelay = 0.0f;     // seconds
    float windUpTime = 0.0f;     // seconds
    float cooldownTime = 0.0f;   // seconds
    float totalTime = 0.0f;      // seconds the pattern keeps repeating
    std::string attackAnim;      // animator trigger of each wind-up
    std::string projectileSpawnTag = "ProjectileSpawn";
    static void Describe(Engine::Content::TypeBuilder<TimedAttackTuning>& type);
};

class TimedAttackController : public AttackController {
public:
    static constexpr float FocusDistance = 20.0f;
    enum SubStateValues { Start = 0, WindUp = 1, Attacking = 2, Cooldown = 3, Finish = 4 };

    int SubStateValue() const { return sequencer.Value(); }
    float TotalTimer() const { return totalTimer; }
    TimedAttackTuning& Tuning() { return tuning; }
    Engine::GameObject* ProjectileSpawn() const { return projectileSpawn.Get(); }

    static void Describe(Engine::Content::TypeBuilder<TimedAttackController>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void AttackStart() override;
    void AttackUpdate() override;
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return sequencer.Value() == Finish; }

private:
    void TurnTowardsTarget();
    void Shoot();
    glm::vec3 SpawnPoint();
    void LogMissingSpawn();

    TimedAttackTuning tuning;
    float totalTimer = 0.0f;
    Engine::Ref<Engine::GameObject> projectileSpawn;
    bool loggedMissingSpawn = false;
};

}  // namespace Quor::AI::Controllers
