#pragma once
// MeleeAttackController: a single strike. The enemy turns towards the hero
// for its preparation time, plays the strike animation and sound, and after
// a delay copies a short-lived combat collider in front of itself; it then
// waits out a cooldown and reports that it is done. Preparation and cooldown
// scale with attack speed, the collider's delay does not.

#include "enemies/controllers/attack_controller.h"
#include "presentation/audio/sfx_config.h"

#include <cstdint>
#include <string>

namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct MeleeAttackTuning {
    // How far ahead of the enemy the collider is placed.
    float attackEffectDistance = 0.0f;
    // Seconds from the strike animation to the collider (not scaled).
    float combatColliderSpawnTime = 0.0f;
    // Seconds after the collider, scaled by AttackSpeedModifier.
    float postAttackCooldown = 0.0f;
    // Seconds of turning before the strike, scaled by AttackSpeedModifier.
    float prepTime = 0.0f;
    bool requiresLineOfSightToAttack = false;
    // Radians per second.
    float rotationSpeed = 10.0f;
    // The animator trigger of the strike.
    std::string meleeAnim = "Melee";
    static void Describe(Engine::Content::TypeBuilder<MeleeAttackTuning>& type);
};

class MeleeAttackController : public AttackController {
public:
    enum class SubStateValues : std::int32_t { Start = 1, Attacking = 2, Cooldown = 3, Finished = 4 };

    SubStateValues SubState() const { return static_cast<SubStateValues>(sequencer.Value()); }
    MeleeAttackTuning& Tuning() { return tuning; }
    // For enemies built in code; set before the object wakes.
    void SetBodyMover(RigidbodyMover* mover);
    void SetCombatColliderPrefab(Engine::TemplateRef prefab) { combatColliderPrefab = std::move(prefab); }
    void SetAttackSfx(Audio::SfxConfig sfx) { attackSfx = std::move(sfx); }

    static void Describe(Engine::Content::TypeBuilder<MeleeAttackController>& type);

protected:
    void OnAwake() override;
    void AttackStart() override;
    void AttackUpdate() override { sequencer.Update(); }
    // A collider already copied finishes on its own.
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return SubState() == SubStateValues::Finished; }
    // The hero nearer than the weapon's range and, when asked for, in sight.
    bool CanTransitionInWhenSetUp() const override;

private:
    void TurnTowardsPlayer();
    void BeginStrike();
    void SpawnAttackObject();

    MeleeAttackTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    Engine::TemplateRef combatColliderPrefab;
    Audio::SfxConfig attackSfx;
};

}  // namespace Quor::AI::Controllers
