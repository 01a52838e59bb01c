/*
 * Chases the hero by splitting the work in two: the navigation agent plans a path, and a follower
 * built anew on each entry pushes the body along it. Set-up stores the hero and the agent; each
 * physics update then advances the replan timer, moves the follower and turns the body towards the
 * follower's movement. The follower is optional and must exist before a path is generated, so the
 * entry order matters.
 */
#include "enemies/controllers/navigation_grid_move_controller.h"

#include "combat/combatant.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/movement_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"

namespace Quor::AI::Controllers {

const int NavigationGridMoveController::TurnRightAnim = Engine::Animator::StringToHash("TurningRight");
const int NavigationGridMoveController::TurnLeftAnim = Engine::Animator::StringToHash("TurningLeft");

void NavigationGridMoveTuning::Describe(Engine::Content::TypeBuilder<NavigationGridMoveTuning>& type) {
    type.Field("turnSpeedInDegrees", &NavigationGridMoveTuning::turnSpeedInDegrees)
        .Field("updatePathFrequencySeconds", &NavigationGridMoveTuning::updatePathFrequencySeconds);
}

RigidbodyMover* NavigationGridMoveController::BodyMover() const { return bodyMover.Get(); }

void NavigationGridMoveController::SetBodyMover(RigidbodyMover* value) { bodyMover = value; }

void NavigationGridMoveController::OnAwake() {
    GameplayController* gameplay = GameplayController::Instance();
    if (!gameplay) {
        Engine::Log::Error("GameplayController not found");
        FailSetUp();
        return;
    }
    Engine::GameObject* player = gameplay->PlayerObject();
    if (!player) {
        Engine::Log::Error("PlayerController not found");
        FailSetUp();
        return;
    }
    target = player;
    agent = &Pathfinding::NavMeshHelper::InitAgent(GetGameObject(), &agentType);
    path.Clear();
}

float NavigationGridMoveController::TurnSpeedInDegrees() const {
    // A tuned 180 degrees per second with a modifier of 0.5 turns at 90; without a fighter the
    // tuned value is used as it is.
    Combat::Combatant* fighter = combatant.Get();
    return tuning.turnSpeedInDegrees * (fighter ? fighter->MoveSpeedModifier() : 1.0f);
}

glm::vec3 NavigationGridMoveController::GoalPosition() const {
    const Engine::GameObject* goal = target.Get();
    const glm::vec3 own = GetTransform().Position();
    if (!goal) return own;
    const glm::vec3 hero = goal->GetTransform().Position();
    // Taking the enemy's own height keeps the goal level with it: a hero at (3, 5, 7) and an enemy
    // at height 0 give (3, 0, 7).
    return {hero.x, own.y, hero.z};
}

void NavigationGridMoveController::OnAttributesUpdated() {
    // Attributes can change before the first entry, when there is no follower yet; MoveStart reads
    // the speed afresh, so nothing is lost.
    if (mover) mover->MoveSpeed = MoveSpeed();
}

void NavigationGridMoveController::SetAgentEnabled(bool enabled) {
    if (Engine::Nav::NavAgent* live = agent.Get()) live->SetEnabled(enabled);
}

void NavigationGridMoveController::MoveStart() {
    // The agent comes first: MoveStop switched it off, and GeneratePathToTarget below asks it
    // whether it is on the surface.
    SetAgentEnabled(true);
    if (Engine::Animator* animator = Animator()) animator->SetBool(MovingAnimId, true);
    // Replacing the follower drops the path of the previous entry. It has to happen before
    // GeneratePathToTarget, which uses the follower without checking it.
    mover.emplace(Engine::InterfaceRef<IBodyMover>(bodyMover.Get()), MoveSpeed());
    if (!ShouldTransitionOut()) GeneratePathToTarget();
}

void NavigationGridMoveController::GeneratePathToTarget() {
    // Cleared before the early return, so that a failed replan stops the enemy instead of leaving
    // it on an outdated path.
    mover->HasPathToTarget = false;
    const Engine::Nav::NavAgent* live = agent.Get();
    // Off the surface (or while it is rebuilt) the follower keeps no path.
    if (!live || !live->IsOnNavMesh()) return;
    SetPathFromAgent(*live, GoalPosition(), path, *mover);
}

void NavigationGridMoveController::MoveUpdate() {
    const Engine::Nav::NavAgent* live = agent.Get();
    // Only while enabled and on the surface: off it nothing moves and nothing is replanned.
    if (!mover || !live || !live->IsOnNavMesh()) return;
    updatePathTimer += static_cast<float>(Engine::Time::FixedDeltaTime());
    // The comparison is strict and the reset drops any excess: with a period of 0.25 s and steps
    // of 0.125 s, the third step (0.375) replans.
    if (updatePathTimer > tuning.updatePathFrequencySeconds) {
        GeneratePathToTarget();
        updatePathTimer = 0.0f;
    }
    if (!mover->HasPathToTarget) return;
    mover->Move();
    RotateTowardsMoveDirection(mover->MovementVector());
}

void NavigationGridMoveController::RotateTowardsMoveDirection(glm::vec3 direction) {
    const glm::vec3 forward = GetTransform().Forward();
    const glm::vec3 to = TurnedTowards(forward, direction, TurnSpeedInDegrees());
    // Measured between the old facing and the capped new one, so it is this step's turn. Both
    // flags come from the one angle: at most one is set, and no turn clears both.
    const float angle = SignedAngleAboutUp(forward, to);
    if (Engine::Animator* animator = Animator()) {
        animator->SetBool(TurnRightAnim, angle > 0.0f);
        animator->SetBool(TurnLeftAnim, angle < 0.0f);
    }
    if (RigidbodyMover* body = bodyMover.Get()) body->SetLookDirection(to);
}

void NavigationGridMoveController::MoveStop() {
    SetAgentEnabled(false);
    if (Engine::Animator* animator = Animator()) animator->SetBool(MovingAnimId, false);
}

void NavigationGridMoveController::Describe(Engine::Content::TypeBuilder<NavigationGridMoveController>& type) {
    type.Inherit<MoveController>()
        .Field("tuning", &NavigationGridMoveController::tuning)
        .Field("agentType", &NavigationGridMoveController::agentType)
        .Field("bodyMover", &NavigationGridMoveController::bodyMover);
}

}  // namespace Quor::AI::Controllers
