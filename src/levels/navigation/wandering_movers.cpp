/*
 * Two ways for an enemy to wander around the place where it was initialised. Both pick a random
 * goal within wanderRadius of that start, move towards it step by step and report arrival, after
 * which a new goal can be requested. The free mover heads straight for its goal; the ground-based
 * one asks its navigation agent for a path and lets a NavigationGridMover follow it. Init must
 * come first, since it stores the start position and the body that the other calls use.
 */
#include "levels/navigation/wandering_movers.h"

#include "engine/nav/nav_agent.h"
#include "engine/object/game_object.h"
#include "engine/random/random.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "levels/level.h"
#include "levels/level_piece.h"
#include "levels/navigation/nav_mesh_helper.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quor::AI {

namespace {

Levels::Level* CurrentLevel() {
    GameplayController* gameplay = GameplayController::Instance();
    return gameplay ? gameplay->CurrentLevel() : nullptr;
}

glm::vec3 PositionOf(const Engine::Ref<Engine::GameObject>& object) {
    Engine::GameObject* live = object.Get();
    // A destroyed object reads as the world origin.
    return live ? live->GetTransform().Position() : glm::vec3(0.0f);
}

// A uniform point inside the unit circle, drawn through the game's random source.
glm::vec2 InsideUnitCircle() {
    for (;;) {
        // Two statements: the draws must come in a fixed order (x, then y).
        const float x = Engine::Random::Range(-1.0f, 1.0f);
        const float y = Engine::Random::Range(-1.0f, 1.0f);
        const glm::vec2 p(x, y);
        // Points in the corners of the square are thrown away and drawn again, which keeps the
        // spread even; about 79% of the draws are accepted. The number of random draws per call
        // therefore varies.
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace

// --- Free wandering ------------------------------------------------------------

glm::vec3 FreeWanderingMover::Position() const { return PositionOf(transform); }

void FreeWanderingMover::Init(const WanderingMoverInitParams& p) {
    transform = p.transform;
    bodyMover = p.bodyMover;
    moveSpeed = p.moveSpeed;
    wanderRadius = p.wanderRadius;
    // Position() reads transform, so this must follow its assignment.
    startPosition = Position();
    if (Levels::Level* level = CurrentLevel()) {
        const glm::vec3 root = level->RootPosition();
        const float half = level->TileSize() * 0.5f;
        const glm::vec2 size = level->WorldDimensions();
        // The rectangle starts half a tile before the root, and its y and height hold world z.
        // With the root at 0, tiles of size 1 and a 10 by 8 level, it spans x from -0.5 to 9.5 and
        // z from -0.5 to 7.5.
        levelWorldRect = {root.x - half, root.z - half, size.x, size.y};
    } else {
        // No room: the wander square itself bounds the goals.
        levelWorldRect = {startPosition.x - wanderRadius, startPosition.z - wanderRadius, 2 * wanderRadius,
                          2 * wanderRadius};
    }
}

void FreeWanderingMover::MoveTowardsGoalPosition() {
    IBodyMover* body = bodyMover.Get();
    if (!body) return;
    const glm::vec3 offset = targetPosition - Position();
    const float length = glm::length(offset);
    // Already at the goal: normalising a zero offset would divide by zero.
    if (length < 1e-6f) return;
    // Scaled by the fixed time step, so it is meant to be called once per physics step.
    body->AddMovement(offset / length * static_cast<float>(Engine::Time::FixedDeltaTime()) * moveSpeed);
}

bool FreeWanderingMover::HasReachedGoalPosition() const {
    return glm::distance(Position(), targetPosition) < ReachedTargetDistanceThreshold;
}

void FreeWanderingMover::GenerateNewGoalPosition() {
    float x = Engine::Random::Range(startPosition.x - wanderRadius, startPosition.x + wanderRadius);
    float z = Engine::Random::Range(startPosition.z - wanderRadius, startPosition.z + wanderRadius);
    // Goals outside the room move to its edge instead of being redrawn. With the start at x = 9, a
    // radius of 3 and an edge at 9.5, a draw of 11 becomes 9.5.
    x = std::clamp(x, levelWorldRect.x, levelWorldRect.x + levelWorldRect.width);
    z = std::clamp(z, levelWorldRect.y, levelWorldRect.y + levelWorldRect.height);
    // Takes the current height, so the goal asks for no vertical movement when it is chosen.
    targetPosition = {x, Position().y, z};
}

// --- Ground-based wandering ----------------------------------------------------

glm::vec3 GroundBasedWanderingMover::Position() const { return PositionOf(transform); }

void GroundBasedWanderingMover::Init(const WanderingMoverInitParams& p) {
    transform = p.transform;
    bodyMover = p.bodyMover;
    moveSpeed = p.moveSpeed;
    wanderRadius = p.wanderRadius;
    rotationSpeed = p.rotationSpeed;
    path.Clear();
    startPosition = lastPosition = Position();
    hasReachedTarget = false;
    // A fresh mover drops the corners and progress of any earlier path.
    mover = Pathfinding::NavigationGridMover(bodyMover, moveSpeed);
    // No agent type is passed, so an agent already on the object keeps its own.
    if (p.transform) agent = &Pathfinding::NavMeshHelper::InitAgent(*p.transform, nullptr);
}

void GroundBasedWanderingMover::GenerateNewGoalPosition() {
    Engine::Nav::NavAgent* navAgent = agent.Get();
    // Enabled before the IsOnNavMesh query below.
    if (navAgent) navAgent->SetEnabled(true);
    const glm::vec2 u = InsideUnitCircle() * wanderRadius;
    targetPosition = startPosition + glm::vec3(u.x, 0.0f, u.y);
    targetPosition.y = Position().y;
    if (Levels::Level* level = CurrentLevel()) {
        level->ClampWorldPosToBounds(targetPosition);
        const glm::ivec2 cell = level->ClampedGridPosFromWorldPos(targetPosition);
        const Levels::LevelPiece* piece = level->GetPieceAtPosition(cell.x, cell.y);
        // A blocked tile is not redrawn; the goal falls back to where the object stood when the
        // previous goal was chosen, or at Init for the first one.
        if (piece && piece->BlocksNavigation()) targetPosition = lastPosition;
    }
    mover.HasPathToTarget = false;
    if (navAgent && navAgent->IsOnNavMesh()) {
        if (!navAgent->CalculatePath(targetPosition, path)) {
            // The same fallback serves when no path can be computed. The second result is not
            // checked here, because the path's status decides below whether there is a path.
            targetPosition = lastPosition;
            navAgent->CalculatePath(targetPosition, path);
        }
        mover.SetPath(path.corners, path.status != Engine::Nav::PathStatus::Invalid);
    }
    hasReachedTarget = false;
    // Updated last, since both fallbacks above need the older position.
    lastPosition = Position();
}

void GroundBasedWanderingMover::MoveTowardsGoalPosition() {
    mover.Move();
    // Turning follows Move so that it uses this step's direction; once the path is done, the last
    // direction still applies.
    if (IBodyMover* body = bodyMover.Get()) body->RotateTowardsDirection(mover.MovementVector(), rotationSpeed);
    // The flag stays set until the next goal is generated or Init runs.
    if (mover.CurrentMoveState() == Pathfinding::NavigationGridMover::MoveState::Done) hasReachedTarget = true;
}

void GroundBasedWanderingMover::UpdateMoveSpeed(float newMoveSpeed) {
    moveSpeed = newMoveSpeed;
    // The path follower holds its own copy of the speed, so both must change together.
    mover.MoveSpeed = newMoveSpeed;
}

}  // namespace Quor::AI
