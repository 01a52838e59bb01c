#pragma once
// MissileBarrageAttackController: the enemy rises on its jetpack, hovers
// turning towards the hero and fires a stream of homing missiles, one from
// each muzzle in turn, then lands and cools down. The missiles are its own
// weapon's shots, each told to home on the hero. The barrage fires
// shotsToFire + 1 missiles: the count is checked after each shot. The rise
// and the landing are tweens of the body; they finish (and move the
// sequence on) even when the state was left meanwhile, so the body stays
// where the tween left it and the hover loop plays until a landing.
//
// Muzzles listed but none on the model: it fires from its own position, as
// with no list.

#include "enemies/controllers/attack_controller.h"
#include "enemies/controllers/muzzle_list.h"
#include "enemies/controllers/pooled_shot.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/tween/ease_type.h"

#include <functional>
#include <string>
#include <vector>

namespace Quor::Tween {
class Tweener;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct MissileBarrageTuning {
    float flyHeight = 2.0f;
    Tween::EaseType takeoffEase = Tween::EaseType::Linear;
    Tween::EaseType landingEase = Tween::EaseType::Linear;
    float rotationSpeed = 10.0f;  // radians per second
    float startDelay = 0.0f;
    float takeoffTime = 1.0f;
    float postTakeoffTime = 0.0f;
    float firingCooldown = 0.0f;
    float landingTime = 1.0f;
    float cooldown = 1.0f;
    int shotsToFire = 12;
    static void Describe(Engine::Content::TypeBuilder<MissileBarrageTuning>& type);
};

class MissileBarrageAttackController : public AttackController {
public:
    enum SubStateValues {
        Start = 0,
        Takeoff = 1,
        PostTakeoff = 2,
        Firing = 3,
        FiringCooldown = 4,
        Landing = 5,
        Cooldown = 6,
        Finished = 7
    };

    int SubStateValue() const { return sequencer.Value(); }
    MissileBarrageTuning& Tuning() { return tuning; }
    int ShotsFired() const { return shotsFired; }
    const MuzzleList& Muzzles() const { return muzzles; }
    Engine::GameObject* Jetpack() const { return jetpack.Get(); }
    Engine::GameObject* JetpackBoost() const { return jetpackBoost.Get(); }

    static void Describe(Engine::Content::TypeBuilder<MissileBarrageAttackController>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void AttackStart() override;
    void AttackUpdate() override { sequencer.Update(); }
    void AttackStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return sequencer.Value() == Finished; }

private:
    void BuildSubStates();
    void TweenBody(glm::vec3 destination, float duration, Tween::EaseType ease, std::function<void()> complete);
    void TurnTowardsTarget();
    void FireMissile();
    float TimePerAttack() const;
    void SetFlying(bool flying) const;

    MissileBarrageTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    Engine::Ref<Tween::Tweener> tweener;
    Engine::TemplateRef projectilePrefab;
    Engine::TemplateRef muzzleFlashPrefab;
    std::vector<MuzzleInformation> muzzleInformation;
    Audio::SfxConfig takeoffSfx;
    Audio::SfxConfig hoveringLoopSfx;
    Audio::SfxConfig landingSfx;
    Audio::SfxConfig firingSfx;
    std::string jetpackKey = "Jetpack";
    std::string jetpackBoostKey = "JetpackBoost";
    Engine::Ref<Engine::GameObject> jetpack;
    Engine::Ref<Engine::GameObject> jetpackBoost;

    MuzzleList muzzles;
    PooledShots shots;
    float fireTimer = 0.0f;
    int shotsFired = 0;
};

}  // namespace Quor::AI::Controllers
