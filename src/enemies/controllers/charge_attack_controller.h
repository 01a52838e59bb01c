#pragma once
// ChargeAttackController: a dash and a strike. The enemy tracks the hero,
// captures where it stands, winds up, dashes (a tween of its body) to just
// short of that spot and strikes with a combat collider copied in front of
// itself, then cools down. Tracking, preparation and cooldown scale with
// attack speed; the dash and the collider's delay do not.

#include "enemies/controllers/attack_controller.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/tween/ease_type.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>

namespace Quor::Tween {
class Tweener;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct ChargeAttackTuning {
    // How far short of the captured spot the dash ends, and the collider's
    // distance ahead.
    float attackEffectDistance = 0.0f;
    float combatColliderSpawnTime = 0.0f;
    float postAttackCooldown = 0.0f;
    float trackTime = 0.0f;
    float prepTime = 0.0f;
    Tween::EaseType chargeEaseType = Tween::EaseType::InOutQuint;
    bool requiresLineOfSightToAttack = false;
    float ignoreLosDistance = 0.25f;
    static void Describe(Engine::Content::TypeBuilder<ChargeAttackTuning>& type);
};

class ChargeAttackController : public AttackController {
public:
    enum class SubStateValues : std::int32_t {
        Tracking = 0,
        Preparing = 1,
        Charge = 2,
        Attacking = 3,
        Cooldown = 4,
        Finished = 5,
    };
    static constexpr float MinChargeDuration = 0.1f;
    static constexpr float MaxChargeDuration = 3.0f;

    SubStateValues SubState() const { return static_cast<SubStateValues>(sequencer.Value()); }
    ChargeAttackTuning& Tuning() { return tuning; }
    float ChargeDuration() const { return chargeDuration; }
    // The signed length of the dash (negative: backing off).
    float ChargeDistance() const { return chargeDistance; }
    glm::vec3 CapturedTarget() const { return capturedChargeTargetPosition; }

    static void Describe(Engine::Content::TypeBuilder<ChargeAttackController>& type);

protected:
    void OnAwake() override;
    void AttackStart() override { sequencer.Begin(static_cast<int>(SubStateValues::Tracking)); }
    void AttackUpdate() override { sequencer.Update(); }
    // A dash still running finishes on its own.
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return SubState() == SubStateValues::Finished; }
    bool CanTransitionInWhenSetUp() const override;

private:
    void FacePlayer();
    void StartCharge(std::function<void()> complete);
    void SpawnAttackObject();

    ChargeAttackTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    Engine::TemplateRef combatColliderPrefab;
    Audio::SfxConfig chargePrepSfx;
    Audio::SfxConfig chargeSfx;
    Audio::SfxConfig attackSfx;

    glm::vec3 capturedChargeTargetPosition{0.0f};
    float chargeDuration = 0.0f;
    float chargeDistance = 0.0f;
    Engine::Ref<Tween::Tweener> tweener;
};

}  // namespace Quor::AI::Controllers
