#pragma once
// WanderingMoveController: the enemy walks (or flies) to a random number of
// goal points near it, one after the other, and is then done; large enemies
// use it between their attacks. Choosing and reaching the goals is the
// wandering mover's job: along navigation paths (grounded) or in straight
// lines inside the room (free). A movement type that makes no mover leaves
// the controller unusable.

#include "enemies/controllers/move_controller.h"

#include <cstdint>
#include <memory>

namespace Quor::AI {
class IWanderingMover;
class RigidbodyMover;
}  // namespace Quor::AI

namespace Quor::AI::Controllers {

enum class WanderMoveType : std::int32_t { Free = 0, Grounded = 1 };

struct WanderingTuning {
    WanderMoveType movementType = WanderMoveType::Grounded;
    std::int32_t minWanderings = 1;
    std::int32_t maxWanderings = 3;
    float wanderRadius = 1.0f;
    float rotationSpeed = 10.0f;  // radians per second
    static void Describe(Engine::Content::TypeBuilder<WanderingTuning>& type);
};

class WanderingMoveController : public MoveController {
public:
    WanderingMoveController();
    ~WanderingMoveController() override;

    WanderingTuning& Tuning() { return tuning; }
    int TotalWanderCount() const { return totalWanderCount; }
    int CurrentWanderCount() const { return currentWanderCount; }
    bool IsDoneWandering() const { return doneWandering; }
    IWanderingMover* Mover() const { return mover.get(); }

    static void Describe(Engine::Content::TypeBuilder<WanderingMoveController>& type);

protected:
    void OnAwake() override;
    void MoveStart() override;
    void MoveUpdate() override;
    void MoveStop() override;
    void OnAttributesUpdated() override;
    bool ShouldTransitionOutWhenSetUp() const override { return doneWandering; }

private:
    WanderingTuning tuning;
    Engine::Ref<RigidbodyMover> bodyMover;
    std::unique_ptr<IWanderingMover> mover;
    int totalWanderCount = 0;
    int currentWanderCount = 0;
    bool doneWandering = false;
};

}  // namespace Quor::AI::Controllers
