/*
 * Puts two ways of wandering behind one interface, so a controller can drive an enemy without
 * knowing whether it flies or walks. Init supplies the enemy's object, body mover and tuning
 * values and has to come before the rest, as the members start empty or zero. After that,
 * GenerateNewGoalPosition, MoveTowardsGoalPosition and HasReachedGoalPosition work on the one goal
 * the mover stores. The ground-based mover also holds an agent, a path and a NavigationGridMover,
 * which the free one does without.
 */
#pragma once
// Wandering movers of the wandering movement controllers: straight lines
// inside the room (flying wanderers) or along navigation paths.

#include "engine/nav/nav_types.h"
#include "engine/object/interface_ref.h"
#include "engine/object/ref.h"
#include "levels/navigation/i_body_mover.h"
#include "levels/navigation/navigation_grid_mover.h"

#include <glm/vec3.hpp>

namespace Engine {
class GameObject;
}
namespace Engine::Nav {
class NavAgent;
}

namespace Quor::AI {

struct WanderingMoverInitParams {
    Engine::GameObject* transform = nullptr;  // the enemy's object
    Engine::InterfaceRef<IBodyMover> bodyMover;
    float moveSpeed = 0.0f;
    float wanderRadius = 0.0f;
    // FreeWanderingMover has no member for this value; GroundBasedWanderingMover keeps it.
    float rotationSpeed = 0.0f;  // radians per second
};

class IWanderingMover {
public:
    // Virtual so that a mover can be destroyed through a pointer to this interface.
    virtual ~IWanderingMover() = default;
    virtual void Init(const WanderingMoverInitParams& initParams) = 0;
    virtual void MoveTowardsGoalPosition() = 0;
    virtual bool HasReachedGoalPosition() const = 0;
    virtual void GenerateNewGoalPosition() = 0;
    virtual void UpdateMoveSpeed(float newMoveSpeed) = 0;
};

// Both movers read the room from GameplayController's current level when
// they need it (they live no longer than the enemies of that room).
class FreeWanderingMover final : public IWanderingMover {
public:
    static constexpr float ReachedTargetDistanceThreshold = 0.5f;
    void Init(const WanderingMoverInitParams& initParams) override;
    void MoveTowardsGoalPosition() override;
    bool HasReachedGoalPosition() const override;
    void GenerateNewGoalPosition() override;
    void UpdateMoveSpeed(float newMoveSpeed) override { moveSpeed = newMoveSpeed; }
    // Not on the interface: reading the goal needs the concrete type.
    glm::vec3 TargetPosition() const { return targetPosition; }

private:
    glm::vec3 Position() const;
    glm::vec3 targetPosition{0.0f};
    Engine::Ref<Engine::GameObject> transform;
    Engine::InterfaceRef<IBodyMover> bodyMover;
    float moveSpeed = 0.0f;
    glm::vec3 startPosition{0.0f};
    struct {
        float x = 0, y = 0, width = 0, height = 0;
    } levelWorldRect;
    float wanderRadius = 0.0f;
};

class GroundBasedWanderingMover final : public IWanderingMover {
public:
    void Init(const WanderingMoverInitParams& initParams) override;
    void MoveTowardsGoalPosition() override;
    // Returns a stored flag instead of measuring a distance, so the answer is as old as the last
    // method that set it. It starts false: a new mover does not count as arrived.
    bool HasReachedGoalPosition() const override { return hasReachedTarget; }
    void GenerateNewGoalPosition() override;
    void UpdateMoveSpeed(float newMoveSpeed) override;
    glm::vec3 TargetPosition() const { return targetPosition; }
    const Pathfinding::NavigationGridMover& Mover() const { return mover; }

private:
    glm::vec3 Position() const;
    Engine::Ref<Engine::GameObject> transform;
    float moveSpeed = 0.0f;
    glm::vec3 startPosition{0.0f};
    glm::vec3 lastPosition{0.0f};
    Engine::Ref<Engine::Nav::NavAgent> agent;
    float wanderRadius = 0.0f;
    glm::vec3 targetPosition{0.0f};
    Engine::InterfaceRef<IBodyMover> bodyMover;
    bool hasReachedTarget = false;
    Engine::Nav::NavPath path;
    Pathfinding::NavigationGridMover mover;
    float rotationSpeed = 0.0f;
};

}  // namespace Quor::AI
