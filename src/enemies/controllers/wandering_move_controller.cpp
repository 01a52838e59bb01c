/*
 * Runs one wandering stay as a counted series of legs. OnAwake builds the mover that the tuning
 * asks for, MoveStart draws how many goals to reach and requests the first, and MoveUpdate either
 * moves towards the current goal or counts it and requests the next. Choosing goals and steering
 * belong to the mover; this code keeps the two counts and the doneWandering flag that lets the
 * state end.
 */
#include "enemies/controllers/wandering_move_controller.h"

#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/random/random.h"
#include "levels/level.h"
#include "levels/navigation/wandering_movers.h"

#include <algorithm>

namespace Quor::AI::Controllers {

void WanderingTuning::Describe(Engine::Content::TypeBuilder<WanderingTuning>& type) {
    type.Field("movementType", &WanderingTuning::movementType)
        .Field("minWanderings", &WanderingTuning::minWanderings)
        .Field("maxWanderings", &WanderingTuning::maxWanderings)
        .Field("wanderRadius", &WanderingTuning::wanderRadius)
        .Field("rotationSpeed", &WanderingTuning::rotationSpeed);
}

// Defined here and not in the header because the unique_ptr member needs the complete
// IWanderingMover type to destroy it, and the header only forward-declares that type.
WanderingMoveController::WanderingMoveController() = default;
WanderingMoveController::~WanderingMoveController() = default;

void WanderingMoveController::OnAwake() {
    if (!bodyMover) bodyMover = GetComponent<RigidbodyMover>();
    // There is no default case: a value outside the enum leaves mover null, which the check below
    // turns into a failed set-up.
    switch (tuning.movementType) {
        case WanderMoveType::Grounded: mover = std::make_unique<GroundBasedWanderingMover>(); break;
        case WanderMoveType::Free: mover = std::make_unique<FreeWanderingMover>(); break;
    }
    if (!mover) {
        // An unknown movement type: nothing to wander with, so never entered.
        FailSetUp();
        return;
    }
    WanderingMoverInitParams params;
    params.transform = &GetGameObject();
    params.bodyMover = Engine::InterfaceRef<IBodyMover>(bodyMover.Get());
    params.moveSpeed = MoveSpeed();
    params.wanderRadius = tuning.wanderRadius;
    params.rotationSpeed = tuning.rotationSpeed;
    mover->Init(params);
}

// Init received the speed once, so a later attribute change has to be pushed to the mover. The
// null check covers a controller whose set-up failed.
void WanderingMoveController::OnAttributesUpdated() {
    if (mover) mover->UpdateMoveSpeed(MoveSpeed());
}

void WanderingMoveController::MoveStart() {
    if (Engine::Animator* animator = Animator()) animator->SetBool(MovingAnimId, true);
    // Raises the maximum to the minimum so the draw never gets an inverted range. Minimum 4 with
    // maximum 3 becomes 4 and 4, and the draw is Range(4, 5), which gives 4. The raised value
    // stays in the tuning.
    tuning.maxWanderings = std::max(tuning.maxWanderings, tuning.minWanderings);
    // Both ends included.
    totalWanderCount = Engine::Random::Range(tuning.minWanderings, tuning.maxWanderings + 1);
    currentWanderCount = 0;
    doneWandering = false;
    if (mover) mover->GenerateNewGoalPosition();
}

void WanderingMoveController::MoveUpdate() {
    if (const Levels::Level* level = CurrentLevel()) {
        const glm::vec3 position = GetTransform().Position();
        glm::vec3 clamped = position;
        level->ClampWorldPosToBounds(clamped);
        // Written back only when outside: setting the transform of a moving
        // body drops the move its body has under way.
        if (clamped != position) GetTransform().SetPosition(clamped);
    }
    if (!mover) return;
    // With a total of 2, the first goal reached makes the count 1 and a new goal is requested; the
    // second makes it 2 and sets the flag without requesting another.
    if (mover->HasReachedGoalPosition()) {
        ++currentWanderCount;
        // Only an exact match ends the stay: kept past its count, it wanders on.
        if (currentWanderCount == totalWanderCount) {
            doneWandering = true;
            return;
        }
        mover->GenerateNewGoalPosition();
    } else {
        mover->MoveTowardsGoalPosition();
    }
}

// Only the animation flag is cleared. The counts and doneWandering keep their values until the
// next MoveStart resets them.
void WanderingMoveController::MoveStop() {
    if (Engine::Animator* animator = Animator()) animator->SetBool(MovingAnimId, false);
}

void WanderingMoveController::Describe(Engine::Content::TypeBuilder<WanderingMoveController>& type) {
    type.Inherit<MoveController>()
        .Field("tuning", &WanderingMoveController::tuning)
        .Field("bodyMover", &WanderingMoveController::bodyMover);
}

}  // namespace Quor::AI::Controllers
