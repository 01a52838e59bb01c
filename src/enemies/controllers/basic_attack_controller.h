#pragma once
// BasicAttackController: turns towards the hero until its weapon's time per
// attack has passed with the hero less than 2 degrees off its facing, then
// strikes: the attack trigger and an attack object placed at attack range
// towards the hero, in every step while the state stays current.

#include "enemies/controllers/attack_controller.h"
#include "enemies/controllers/controller_tuning.h"

#include <memory>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::AI::Controllers {

class BasicAttackController : public AttackController {
public:
    static constexpr float AttackObjectHeight = 0.1f;
    static constexpr float CloseAngleThreshold = 2.0f;  // degrees
    enum class AttackPhase { Preparing = 0, Attacking = 1 };

    AttackPhase Phase() const { return attackPhase; }
    bool HasFinishedAttack() const { return hasFinishedAttack; }
    float AngleToTarget() const { return angleToTarget; }
    BasicAttackTuning& Tuning() { return tuning; }
    void SetCombatColliderPrefab(Engine::TemplateRef prefab) { combatColliderPrefab = std::move(prefab); }

    static void Describe(Engine::Content::TypeBuilder<BasicAttackController>& type);

protected:
    void OnAwake() override;
    void AttackStart() override;
    void AttackUpdate() override;
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return hasFinishedAttack; }

private:
    float TurnSpeedInDegrees() const;
    void RotateTowardsTarget();
    float TimePerAttack() const;
    void Strike();
    void SpawnAttackObject();

    BasicAttackTuning tuning;
    Engine::TemplateRef combatColliderPrefab;
    bool hasFinishedAttack = false;
    AttackPhase attackPhase = AttackPhase::Preparing;
    float angleToTarget = 0.0f;
};

}  // namespace Quor::AI::Controllers
