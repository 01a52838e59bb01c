#pragma once
// JetpackMoveController: instead of walking, the enemy takes off straight
// up, flies at a fixed height to a free tile far enough away and lands
// there, showing its jetpack parts and playing take-off, flight and landing
// sounds. Each movement is a tween of its body; one flight per stay. The
// navigation agent stays off and the body keeps flying allowed afterwards
// (a navigation mover switches the agent on again on its own entry).

#include "enemies/controllers/move_controller.h"
#include "engine/anim/animation_curve.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/tween/ease_type.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace Engine::Nav {
class NavAgent;
}
namespace Quor::Tween {
class Tweener;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct JetpackTuning {
    float flyHeight = 2.0f;
    // Least distance from the enemy to the destination tile.
    float minimumDistance = 8.0f;
    Tween::EaseType takeoffEase = Tween::EaseType::Linear;
    Tween::EaseType landingEase = Tween::EaseType::Linear;
    Tween::EaseType flyingEase = Tween::EaseType::Linear;
    Engine::AnimationCurve flyingCurve = Engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float rotationSpeed = 0.0f;  // radians per second
    float startDelay = 0.0f;
    float takeoffTime = 1.0f;
    float postTakeoffTime = 1.0f;
    float postFlyTime = 1.0f;
    float landingTime = 1.0f;
    float cooldownTime = 1.0f;
    static void Describe(Engine::Content::TypeBuilder<JetpackTuning>& type);
};

class JetpackMoveController : public MoveController {
public:
    enum class SubStateValues : std::int32_t {
        Start = 0,
        Takeoff = 1,
        PostTakeoff = 2,
        Fly = 3,
        PostFly = 4,
        Landing = 5,
        Cooldown = 6,
        Finish = 7
    };

    JetpackTuning& Tuning() { return tuning; }
    SubStateValues SubState() const { return static_cast<SubStateValues>(sequencer.Value()); }
    // The first shuffled tile farther than the minimum distance with no level
    // piece on it (looked up by its grid cell); else the enemy's own spot.
    glm::vec3 FindMoveLocation() const;
    glm::vec3 JetpackLocation() const { return jetpackLocation; }
    float FlightDuration() const { return flightDuration; }
    Engine::GameObject* Jetpack() const { return jetpack.Get(); }
    Engine::GameObject* JetpackBoost() const { return jetpackBoost.Get(); }

    static void Describe(Engine::Content::TypeBuilder<JetpackMoveController>& type);

protected:
    void OnAwake() override;
    void OnStart() override;
    void MoveStart() override;
    void MoveUpdate() override { sequencer.Update(); }
    // A tween in flight completes on its own and still moves the sequence on.
    void MoveStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override { return SubState() == SubStateValues::Finish; }

private:
    void BuildSubStates();
    void TweenBody(glm::vec3 destination, float duration, Tween::EaseType ease, const Engine::AnimationCurve* curve,
               std::function<void()> complete);
    void UpdateRotation(glm::vec3 position);
    Engine::GameObject* FindReference(const std::string& key) const;
    void SetAnimBool(const std::string& name, bool value) const;
    static void SetActive(Engine::GameObject* part, bool active);

    JetpackTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    std::string flyAnim = "Fly";
    std::string movingAnim = "Moving";
    Audio::SfxConfig takeoffSfx;
    Audio::SfxConfig flyingLoopSfx;
    Audio::SfxConfig landingSfx;
    std::string jetpackKey = "Jetpack";
    std::string jetpackBoostKey = "JetpackBoost";

    Engine::Ref<Engine::GameObject> jetpack;
    Engine::Ref<Engine::GameObject> jetpackBoost;
    Engine::Ref<Tween::Tweener> tweener;
    Engine::Ref<Engine::Nav::NavAgent> agent;
    glm::vec3 jetpackLocation{0.0f};
    float flightDuration = 0.0f;
    bool loggedNoSpeed = false;
};

}  // namespace Quor::AI::Controllers
