/*
 * Plans and walks a path to a spot from which the hero can be seen. GeneratePathToTarget fills
 * path from the navigation agent and hands its corners to mover, which moves the body during
 * MoveUpdate; the agent itself only answers queries here. Sight is tested on entry and then at an
 * interval, and the stored result decides both whether to plan anew and whether the state may be
 * left. MoveStart and MoveStop switch the agent and the moving animation on and off as a pair.
 */
#include "enemies/controllers/line_of_sight_move_controller.h"

#include "combat/combat_utility.h"
#include "combat/combatant.h"
#include "combat/line_of_sight.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "enemies/controllers/movement_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/nav/nav_agent.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "levels/navigation/navigation_grid.h"

#include <glm/geometric.hpp>

namespace Quor::AI::Controllers {

namespace {
constexpr const char* kPlayerTag = "Player";
}

void LineOfSightMoveTuning::Describe(Engine::Content::TypeBuilder<LineOfSightMoveTuning>& type) {
    type.Field("lineOfSightCheckTime", &LineOfSightMoveTuning::lineOfSightCheckTime)
        .Field("bestDistanceFromTarget", &LineOfSightMoveTuning::bestDistanceFromTarget)
        .Field("turnSpeedInDegrees", &LineOfSightMoveTuning::turnSpeedInDegrees);
}

RigidbodyMover* LineOfSightMoveController::BodyMover() const { return bodyMover.Get(); }

// The body is held twice: bodyMover takes the look direction, mover does the moving, and both must
// point at the same one. OnAwake builds mover anew from bodyMover, so a body set earlier is kept.
void LineOfSightMoveController::SetBodyMover(RigidbodyMover* value) {
    bodyMover = value;
    mover.BodyMover = Engine::InterfaceRef<IBodyMover>(value);
}

void LineOfSightMoveController::OnAwake() {
    Engine::GameObject* player = FindPlayerOrLog();
    if (!player) {
        FailSetUp();
        return;
    }
    target = player;
    agent = &Pathfinding::NavMeshHelper::InitAgent(GetGameObject(), &agentType);
    path.Clear();
    mover = Pathfinding::NavigationGridMover(Engine::InterfaceRef<IBodyMover>(bodyMover.Get()), MoveSpeed());
}

// mover holds its own copy of the speed, so a changed attribute has to be passed on.
void LineOfSightMoveController::OnAttributesUpdated() { mover.MoveSpeed = MoveSpeed(); }

// A turn speed of 180 with a modifier of 0.5 gives 90; without a combatant the factor is 1.
float LineOfSightMoveController::TurnSpeedInDegrees() const {
    Combat::Combatant* fighter = combatant.Get();
    return tuning.turnSpeedInDegrees * (fighter ? fighter->MoveSpeedModifier() : 1.0f);
}

// Without a combatant the range is 0, which leaves the tile search with nothing but a tile exactly
// at the hero's point.
float LineOfSightMoveController::WeaponRange() const {
    Combat::Combatant* fighter = combatant.Get();
    return fighter ? fighter->GetCombatAttributeWithCurrentWeapon(Combat::CombatantAttributes::WeaponRange) : 0.0f;
}

bool LineOfSightMoveController::SeesTarget(glm::vec3 from, glm::vec3 to) const {
    Combat::Combatant* fighter = combatant.Get();
    const int mask = fighter ? fighter->IgnoreLayerMask() : 0;
    return Combat::LineOfSight::HasLineOfSight(from, to, WeaponRange(), mask, kPlayerTag);
}

bool LineOfSightMoveController::CheckLineOfSight() const {
    const Engine::GameObject* goal = target.Get();
    return goal && SeesTarget(GetTransform().Position(), goal->GetTransform().Position());
}

bool LineOfSightMoveController::TryCalculateLineOfSightPath() {
    const Engine::GameObject* goal = target.Get();
    const Engine::Nav::NavAgent* live = agent.Get();
    const GameplayController* gameplay = GameplayController::Instance();
    const Levels::Level* level = gameplay ? gameplay->CurrentLevel() : nullptr;
    if (!goal || !live || !level) return false;
    glm::vec3 captured = goal->GetTransform().Position();
    captured.y = Combat::CombatUtility::CombatHeight;
    const float range = WeaponRange();
    const auto nearest = static_cast<float>(tuning.bestDistanceFromTarget);
    for (const glm::vec3 tile : Pathfinding::NavigationGrid::GetShuffledGridLocationsInWorldSpace(*level, tileOrder)) {
        // The cheap distance test comes before the sight test, and the path query last. With a
        // least distance of 4 and a range of 10, tiles at 3 and 12 are dropped, while 4, 7 and 10
        // go on to the sight test.
        const float d = glm::distance(tile, captured);
        if (d < nearest || d > range || !SeesTarget(tile, captured)) continue;
        if (live->CalculatePath(tile, path)) return true;
    }
    return false;
}

void LineOfSightMoveController::GeneratePathToTarget() {
    const Engine::Nav::NavAgent* live = agent.Get();
    if (!live || !live->IsOnNavMesh()) {
        // Off the surface (or while it is rebuilt) it stands still.
        mover.HasPathToTarget = false;
        return;
    }
    if (!TryCalculateLineOfSightPath()) {
        const Engine::GameObject* goal = target.Get();
        const glm::vec3 own = GetTransform().Position();
        const glm::vec3 hero = goal ? goal->GetTransform().Position() : own;
        live->CalculatePath({hero.x, own.y, hero.z}, path);
    }
    // Any status but Invalid counts as a path, whichever of the two queries filled it.
    mover.SetPath(path.corners, path.status != Engine::Nav::PathStatus::Invalid);
}

void LineOfSightMoveController::SetAgentEnabled(bool enabled) {
    if (Engine::Nav::NavAgent* live = agent.Get()) live->SetEnabled(enabled);
}

void LineOfSightMoveController::MoveStart() {
    if (Engine::Animator* animator = Animator()) animator->SetBool(MovingAnimId, true);
    // Drops the path of the last stay, so that MoveUpdate stands still unless a new one is
    // planned.
    mover.HasPathToTarget = false;
    // Must come before planning, as GeneratePathToTarget asks the agent whether it is on the mesh.
    SetAgentEnabled(true);
    hasLineOfSightToTarget = CheckLineOfSight();
    if (!hasLineOfSightToTarget) GeneratePathToTarget();
}

void LineOfSightMoveController::MoveUpdate() {
    timer += static_cast<float>(Engine::Time::FixedDeltaTime());
    if (timer >= tuning.lineOfSightCheckTime) {
        timer = 0.0f;
        hasLineOfSightToTarget = CheckLineOfSight();
        // Seeing the hero from beyond weapon range (the ray and the enemy's
        // distance may disagree) replans too, though the state reports done.
        if (!hasLineOfSightToTarget || DistanceToPlayer() > WeaponRange()) GeneratePathToTarget();
    }
    // Between checks the last path is still followed, even when sight has returned.
    if (!mover.HasPathToTarget) return;
    mover.Move();
    // Turns from the current forward towards the movement, rather than snapping to it.
    if (RigidbodyMover* body = bodyMover.Get())
        body->SetLookDirection(TurnedTowards(GetTransform().Forward(), mover.MovementVector(), TurnSpeedInDegrees()));
}

void LineOfSightMoveController::MoveStop() {
    if (Engine::Animator* animator = Animator()) animator->SetBool(MovingAnimId, false);
    SetAgentEnabled(false);
}

void LineOfSightMoveController::Describe(Engine::Content::TypeBuilder<LineOfSightMoveController>& type) {
    type.Inherit<MoveController>()
        .Field("tuning", &LineOfSightMoveController::tuning)
        .Field("bodyMover", &LineOfSightMoveController::bodyMover)
        .Field("agentType", &LineOfSightMoveController::agentType);
}

}  // namespace Quor::AI::Controllers
