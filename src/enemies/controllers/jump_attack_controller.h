#pragma once
// JumpAttackController: the enemy crouches facing the hero, leaps in an arc
// onto where the hero stood (a jump tween of its body) and lands with a
// shake, a sound and a ground effect. Touching the hero in the air or in the
// 0.1 s landing window deals melee damage. The waits before and after scale
// with attack speed; a jump-animation delay is taken out of the rise and of
// the wait after the landing.
//
// Contacts count only while the attack is the current state; a leap taken
// over by a shockwave push lands once the push releases the body.

#include "enemies/controllers/attack_controller.h"
#include "engine/anim/animation_curve.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/tween/ease_type.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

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

struct JumpAttackTuning {
    // The landing point lies this far beyond the hero (negative: short of it).
    float targetOffset = 0.01f;
    float jumpHeight = 1.0f;
    float jumpDuration = 1.0f;
    Tween::EaseType jumpEaseType = Tween::EaseType::InOutQuint;
    Engine::AnimationCurve jumpCustomCurve;
    float fallDuration = 1.0f;
    Tween::EaseType fallEaseType = Tween::EaseType::InOutQuint;
    Engine::AnimationCurve fallCustomCurve;
    // Both scaled by AttackSpeedModifier.
    float preJumpDelay = 1.0f;
    float postJumpDelay = 1.0f;
    // From the jump animation to the take-off.
    float jumpAnimationDelay = 0.0f;
    // 0 for no shake.
    float onJumpShakeDuration = 0.0f;
    float onJumpShakeIntensity = 0.0f;
    float onLandShakeDuration = 0.0f;
    float onLandShakeIntensity = 0.0f;
    static void Describe(Engine::Content::TypeBuilder<JumpAttackTuning>& type);
};

class JumpAttackController : public AttackController {
public:
    enum class JumpState : std::int32_t {
        Waiting = 0,
        Starting = 1,
        Jumping = 2,
        JumpAnimationDelay = 3,
        Landed = 4,
        Cooldown = 5,
        Finished = 6,
    };
    // The landing window in which a touch still hurts.
    static constexpr float LandedWindow = 0.1f;

    JumpState State() const { return static_cast<JumpState>(sequencer.Value()); }
    JumpAttackTuning& Tuning() { return tuning; }
    glm::vec3 CapturedTarget() const { return capturedJumpTargetPosition; }
    // The rise's duration of the last jump.
    float RiseDuration() const { return riseDuration; }

    static void Describe(Engine::Content::TypeBuilder<JumpAttackController>& type);

protected:
    std::string AttackingAnimName() const override { return "JumpAttacking"; }
    void OnAwake() override;
    void AttackStart() override;
    void AttackUpdate() override;
    // A leap in flight lands on its own.
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return hasFinishedJump; }
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void FacePlayer();
    void CaptureTarget();
    void Jump(std::function<void()> complete);
    void Land();

    JumpAttackTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    Engine::TemplateRef jumpAttackFx;
    Audio::SfxConfig preJumpSfx;
    Audio::SfxConfig jumpSfx;
    Audio::SfxConfig landingSfx;

    Engine::Ref<Tween::Tweener> tweener;
    glm::vec3 capturedJumpTargetPosition{0.0f};
    float transformHeight = 0.0f;
    // Time in the animation delay; it also counts into the wait after the landing.
    float jumpDelayTimer = 0.0f;
    float riseDuration = 0.0f;
    bool jumpAttackFxFired = false;
    bool hasFinishedJump = false;
};

}  // namespace Quor::AI::Controllers
