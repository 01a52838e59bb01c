#pragma once
// RippleAttackController: concentric rings of fire, one after another, each
// a ring's width further out. A pilot flame marks the next ring while it
// charges; then the ring bursts and, for a while, burns the hero standing
// within its band of distance from where the enemy stood at the burst. The
// rings are particle effects set to the ring's radius and band; the damage
// is a distance test. Ring routines outlive the attack, and all rings share
// one damage cooldown, which runs down only while the attack charges, rests
// after a burst or cools down.

#include "enemies/controllers/attack_controller.h"
#include "enemies/controllers/pooled_shot.h"
#include "presentation/audio/sfx_config.h"

#include <glm/vec3.hpp>

#include <string>

namespace Engine {
class Routine;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct RippleTuning {
    float width = 2.0f;  // of each ring; 2 when not above 0
    int numberOfRipples = 5;
    float startDelay = 0.0f;
    float chargingDelay = 0.0f;
    float postFireCooldown = 0.0f;
    float cooldown = 0.0f;
    float fireDamageDuration = 1.0f;  // seconds a burst ring can hurt
    float fireDamageCooldown = 1.0f;  // least seconds between two ring hits
    bool rotateTowardsPlayer = true;
    float rotationSpeed = 50.0f;  // radians per second
    static void Describe(Engine::Content::TypeBuilder<RippleTuning>& type);
};

class RippleAttackController : public AttackController {
public:
    enum SubStateValues { Start = 0, Charging = 1, PostFireCooldown = 2, Cooldown = 3, Finish = 4 };

    // Stops every ring routine and clears the shared cooldown (for content,
    // such as an animation event).
    void StopDamageRoutine();

    int SubStateValue() const { return sequencer.Value(); }
    RippleTuning& Tuning() { return tuning; }
    int RippleIndex() const { return rippleIndex; }
    float CurrentRadius() const { return currentRadius; }
    float DamageCooldown() const { return damageCooldown; }
    // The width rings are laid out with (the authored one, or 2).
    float Width() const;

    static void Describe(Engine::Content::TypeBuilder<RippleAttackController>& type);

protected:
    std::string AttackingAnimName() const override { return "Ripple"; }
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    void AttackStart() override { sequencer.Begin(Start); }
    void AttackUpdate() override { sequencer.Update(); }
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return sequencer.Value() == Finish; }

private:
    void BuildSubStates();
    void TickDamageCooldown();
    void TurnTowardsTarget();
    Engine::GameObject* LeaseRing(const Engine::TemplateRef& prefab, const std::string& field);
    void Burst();
    Engine::Routine RingDamage(glm::vec3 origin, float inner, float outer, float duration);

    RippleTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    Engine::TemplateRef fireBurstHookup;
    Engine::TemplateRef pilotFireHookup;
    Audio::SfxConfig pilotFireSfx;
    Audio::SfxConfig burstSfx;
    Engine::Ref<Engine::GameObject> pilotFiresObj;
    PooledShots shots;
    int rippleIndex = 0;
    float currentRadius = 0.0f;
    float damageCooldown = 0.0f;
    mutable bool loggedWidth = false;
};

}  // namespace Quor::AI::Controllers
