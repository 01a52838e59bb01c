#pragma once
// ImpactChargeAttackController: the bull-rush. The enemy tracks the hero,
// winds up, then charges straight ahead over its whole weapon range (a tween
// of its body, cut at the room's edge). Touching the hero hurts it; touching
// the hero, or a wall or pit close ahead, is an impact: the charge stops with
// a shake, and the charger is dazed ("Staggered") for the cooldown, or dies
// when it is a kamikaze. A charge that runs its full length dazes it as well.
// Tracking, preparation and cooldown scale with attack speed.
//
// Contacts count only while the charge is the current state, so a stunned
// charger harms no one.

#include "combat/line_of_sight.h"
#include "enemies/controllers/attack_controller.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/tween/ease_type.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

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

enum class TargetImpactAction : std::int32_t { Stun = 0, Die = 1 };

struct ImpactChargeTuning {
    float postAttackCooldown = 0.0f;
    float trackTime = 0.0f;
    float prepTime = 0.0f;
    // Length of the look-ahead ray while charging; 0 turns it off.
    float endChargeDistanceFromImpactPoint = 0.0f;
    Tween::EaseType chargeEaseType = Tween::EaseType::InOutQuint;
    TargetImpactAction impactAction = TargetImpactAction::Stun;
    // The wind-up clip, looked up in the model's clip list; empty for none.
    std::string attackInClip;
    // Reach of the wall and pit test and width of the ground-path box.
    float collisionBodyWidth = 1.0f;
    // DamageType flags of the hit on the hero (4: physical).
    std::int32_t damageType = 4;
    // Nearer than this the ground-path test is skipped.
    float ignoreLosDistance = 0.25f;
    float impactShakeDuration = 0.1f;
    float impactShakeIntensity = 5.0f;
    static void Describe(Engine::Content::TypeBuilder<ImpactChargeTuning>& type);
};

class ImpactChargeAttackController : public AttackController {
public:
    enum class SubStateValues : std::int32_t { Tracking = 0, Preparing = 1, Charging = 2, Impact = 3, Cooldown = 4, Done = 5 };
    static constexpr float MinChargeDuration = 0.1f;
    static constexpr float MaxChargeDuration = 5.0f;
    static constexpr float ForwardCollisionAngleWidth = 45.0f;
    static const int StaggeredAnimId;
    static const int AttackInSpeedMultiplierAnimId;

    SubStateValues SubState() const { return static_cast<SubStateValues>(sequencer.Value()); }
    ImpactChargeTuning& Tuning() { return tuning; }
    // Whatever the charging enemy touched.
    void ImpactCheck(Engine::Collider& other);
    // The charge's planned length in seconds (set when it begins).
    float ChargeDuration() const { return chargeDuration; }
    glm::vec3 ChargeDestination() const { return chargeDestination; }

    static void Describe(Engine::Content::TypeBuilder<ImpactChargeAttackController>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void AttackStart() override;
    void AttackUpdate() override { sequencer.Update(); }
    void AttackStop() override;
    bool ShouldTransitionOutWhenSetUp() const override { return SubState() == SubStateValues::Done; }
    bool CanTransitionInWhenSetUp() const override;
    void OnTriggerEnter(Engine::Collider& other) override;

private:
    void FacePlayer();
    bool HasClearPath() const;
    void StartCharge(std::function<void()> complete);
    void LookAhead();
    void StopCharging();
    void Impact();
    void SetStaggered(bool value);
    void ShowChargeVfx(bool show);

    ImpactChargeTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    Engine::Ref<Engine::GameObject> chargeVfx;
    Engine::TemplateRef impactVfx;
    Audio::SfxConfig chargePrepSfx;
    Audio::SfxConfig chargeSfx;
    Audio::SfxConfig impactSfx;

    float chargeSpeed = 1.0f;
    int chargeImpactDamage = 0;
    float chargeRange = 1.0f;
    float chargeDuration = 0.0f;
    glm::vec3 chargeDestination{0.0f};
    Engine::Ref<Tween::Tweener> tweener;
    Combat::GroundRect levelBounds{};
    bool isFlying = false;
    glm::vec3 halfExtents{0.5f};
};

}  // namespace Quor::AI::Controllers
