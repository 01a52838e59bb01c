#pragma once
// SweepShotAttackController: an animation-driven sweep. The attack plays the
// "Sweep" animation; the animation's events, forwarded by the model's
// AnimationEventProjectile, say when and from which muzzle each shot
// leaves, along that muzzle's ground facing at that moment, so a muzzle the
// animation swings sprays an arc. Shots fire on every event, whatever the
// attack's state. After the attack the enemy may be locked out of it for a
// while.

#include "enemies/controllers/attack_controller.h"
#include "enemies/controllers/pooled_shot.h"
#include "engine/event/subscription.h"

#include <string>

namespace Quor::Animation {
class AnimationEventProjectile;
struct ProjectileInformation;
}  // namespace Quor::Animation
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct SweepShotTuning {
    float startDelay = 0.0f;   // seconds
    float cooldown = 0.0f;     // seconds
    float lockoutTime = 0.0f;  // seconds the attack stays refused after it ends
    float firingTime = 0.0f;   // seconds allowed for the sweep animation
    static void Describe(Engine::Content::TypeBuilder<SweepShotTuning>& type);
};

// One shot of an authored sweep; kept beside the attack for content, which it does not read.
struct SweepShot {
    int muzzleId = 0;
    float time = 0.0f;
    Engine::Ref<Engine::GameObject> muzzle;
};

class SweepShotAttackController : public AttackController {
public:
    static constexpr const char* MuzzleKey = "Muzzle";
    static constexpr const char* AnimationEventProjectileKey = "AnimationEventProjectile";
    enum class AttackState { Start = 0, Firing = 1, Cooldown = 2, Finish = 3 };

    // Fires one shot from the event's muzzle.
    void FireProjectile(const Animation::ProjectileInformation& information);

    AttackState State() const { return attackState; }
    SweepShotTuning& Tuning() { return tuning; }
    bool IsLockedOut() const;

    static void Describe(Engine::Content::TypeBuilder<SweepShotAttackController>& type);

protected:
    std::string AttackingAnimName() const override { return "Sweep"; }
    void OnAwake() override;
    void OnStart() override;
    void AttackStart() override;
    void AttackUpdate() override;
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return attackState == AttackState::Finish; }
    bool CanTransitionInWhenSetUp() const override;

private:
    SweepShotTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    Engine::TemplateRef projectile;
    Engine::TemplateRef muzzleFlashPrefab;
    Engine::Ref<Animation::AnimationEventProjectile> animationEventProjectile;
    Engine::Subscription fireProjectile;
    PooledShots shots;
    AttackState attackState = AttackState::Finish;
    float timer = 0.0f;
    double lockedOutUntil = -1.0;
};

}  // namespace Quor::AI::Controllers
