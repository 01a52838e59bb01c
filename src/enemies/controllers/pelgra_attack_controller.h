#pragma once
// PelgraAttackController: the burrowed appendage's attack. Hidden in the
// floor it cannot be targeted or hurt; when the hero comes within its reveal
// range it rises, aims, strikes down along its length (a box hit test), and
// strikes again while the hero stays near, else sinks back and hides. None
// of its timings scales with attack speed. The hero is read at each use.

#include "enemies/controllers/attack_controller.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Engine {
class Collider;
}

namespace Quor::AI::Controllers {

struct PelgraAttackTuning {
    float revealTime = 0.5f;
    float startDelay = 0.0f;
    float hitTime = 0.5f;
    float resetTime = 0.75f;
    float cooldownTime = 1.0f;
    float hideTime = 0.5f;
    // The hero must be nearer than this to trigger, and within it to strike again.
    float revealRange = 4.0f;
    // Beyond this the first strike is called off.
    float maxAttackRange = 5.0f;
    // Half size of the hit box.
    glm::vec3 halfExtents{0.3f, 1.0f, 3.0f};
    static void Describe(Engine::Content::TypeBuilder<PelgraAttackTuning>& type);
};

class PelgraAttackController : public AttackController {
public:
    enum SubStateValues : std::int32_t {
        Reveal = 1,
        StartDelay = 2,
        Hitting = 3,
        Resetting = 4,
        Cooldown = 5,
        Hide = 6,
        Finished = 7,
    };
    static const int RevealAnimId;

    int SubState() const { return sequencer.Value(); }
    PelgraAttackTuning& Tuning() { return tuning; }
    bool IsRevealed() const { return revealed; }
    // The hit box as the next strike would test it: centre and rotation.
    glm::vec3 HitBoxCentre() const;
    glm::quat HitBoxRotation() const;

    static void Describe(Engine::Content::TypeBuilder<PelgraAttackController>& type);

protected:
    void OnAwake() override;
    void AttackStart() override { SetSubState(Reveal); }
    void AttackUpdate() override { sequencer.Update(); }
    // Left early it stays revealed until an attack completes again.
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return SubState() == Finished; }
    bool CanTransitionInWhenSetUp() const override;

private:
    void SetRevealed(bool reveal);
    void UpdateAim();
    void DoDamage();
    float DistanceToHero() const;

    PelgraAttackTuning tuning;
    Engine::Ref<Engine::Collider> pelgraCollider;
    bool revealed = true;
};

}  // namespace Quor::AI::Controllers
