#pragma once
// MoveAwayMoveController: one tweened dash to a room tile chosen away from
// the hero (at least the set distances from it, and optionally one from which
// the hero is in sight); a boss repositions with it between attacks. It is
// done when the dash is. The dash keeps the knockback immunity it sets.
//
// StationaryMoveController: a move state that does not move; the machine
// leaves it as soon as the hero is within weapon range.

#include "enemies/controllers/move_controller.h"
#include "presentation/audio/sfx_config.h"
#include "presentation/tween/ease_type.h"

#include <glm/vec3.hpp>

namespace Quor::Tween {
class Tweener;
}
namespace Quor::AI {
class RigidbodyMover;
}

namespace Quor::AI::Controllers {

struct MoveAwayTuning {
    // Both measured from the candidate tile to the hero.
    float minMoveDistance = 0.0f;
    float minDistanceFromPlayer = 0.0f;
    bool requireLineOfSightToTarget = false;
    Tween::EaseType moveToPositionEase = Tween::EaseType::Linear;
    static void Describe(Engine::Content::TypeBuilder<MoveAwayTuning>& type);
};

class MoveAwayMoveController : public MoveController {
public:
    MoveAwayTuning& Tuning() { return tuning; }
    // The first tile passing the thresholds (and the sight test when asked
    // for), else the first passing the thresholds, else the enemy's own spot.
    glm::vec3 FindNextPosition() const;
    bool IsFinishedMoving() const { return isFinishedMoving; }
    float DashDuration() const { return dashDuration; }

    static void Describe(Engine::Content::TypeBuilder<MoveAwayMoveController>& type);

protected:
    void OnAwake() override;
    void MoveStart() override;
    void MoveUpdate() override {}
    // A dash in flight ends on its own.
    void MoveStop() override {}
    bool ShouldTransitionOutWhenSetUp() const override;

private:
    MoveAwayTuning tuning;
    Audio::SfxConfig moveToPositionSfx;
    Engine::Ref<RigidbodyMover> bodyMover;
    Engine::Ref<Tween::Tweener> tweener;
    bool isFinishedMoving = false;
    bool dashing = false;
    float dashDuration = 0.0f;
    mutable bool loggedNoSpeed = false;
};

class StationaryMoveController : public MoveController {
public:
    static void Describe(Engine::Content::TypeBuilder<StationaryMoveController>& type);

protected:
    void OnAwake() override;
    void MoveStart() override {}
    void MoveUpdate() override {}
    void MoveStop() override {}
};

}  // namespace Quor::AI::Controllers
