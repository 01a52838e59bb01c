/*
 * Moves the enemy once per entry into the state, by a tween instead of steering. MoveStart picks a
 * tile through FindNextPosition, turns the body towards it and hands the body to the tweener;
 * MoveUpdate has nothing to do. The tween's callback sets isFinishedMoving, which
 * ShouldTransitionOutWhenSetUp reports to end the state. A second controller that stays in place
 * and relies on the base class's exit test is also defined here.
 */
#include "enemies/controllers/move_away_move_controller.h"

#include "combat/combatant.h"
#include "combat/line_of_sight.h"
#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "levels/level.h"
#include "levels/navigation/navigation_grid.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/tween/tween_params.h"
#include "presentation/tween/tweener.h"

#include <glm/geometric.hpp>

#include <optional>

namespace Quor::AI::Controllers {

void MoveAwayTuning::Describe(Engine::Content::TypeBuilder<MoveAwayTuning>& type) {
    type.Field("minMoveDistance", &MoveAwayTuning::minMoveDistance)
        .Field("minDistanceFromPlayer", &MoveAwayTuning::minDistanceFromPlayer)
        .Field("requireLineOfSightToTarget", &MoveAwayTuning::requireLineOfSightToTarget)
        .Field("moveToPositionEase", &MoveAwayTuning::moveToPositionEase);
}

void MoveAwayMoveController::OnAwake() {
    if (!TargetPlayerOrFail()) return;
    tweener = GetComponent<Tween::Tweener>();
    bodyMover = GetComponent<RigidbodyMover>();
}

// Replaces the base class's weapon range test, so coming near the hero does not cut a dash short.
// The dashing flag keeps a body that was not yet given a tween from counting as done.
bool MoveAwayMoveController::ShouldTransitionOutWhenSetUp() const {
    if (isFinishedMoving) return true;
    // A dash stopped from outside (a shockwave push) never completes: done
    // once the body is out of tween control.
    const RigidbodyMover* body = bodyMover.Get();
    return dashing && body && !body->IsUnderTweenControl();
}

glm::vec3 MoveAwayMoveController::FindNextPosition() const {
    const glm::vec3 own = GetTransform().Position();
    const std::optional<HeroTileSearch> search = TileSearchAroundHero();
    if (!search) return own;
    const glm::vec3 sightPoint = search->sightPoint;
    const Combat::Combatant* fighter = combatant.Get();
    std::optional<glm::vec3> fallback;
    // The tiles come shuffled, so taking the first that fits gives a varied choice without
    // collecting the candidates.
    for (const glm::vec3 tile : Pathfinding::NavigationGrid::GetShuffledGridLocationsInWorldSpace(*search->level)) {
        const float d1 = glm::distance(tile, sightPoint);
        // A tile must pass both limits, and one exactly at a limit passes. With limits of 4 and 6,
        // a tile 5 away from the hero passes the first and fails the second.
        if (d1 < tuning.minMoveDistance || glm::distance(tile, search->hero) < tuning.minDistanceFromPlayer)
            continue;
        // Remembered before the sight test, so that a room with no clear view still yields a tile
        // far enough away.
        if (!fallback) fallback = tile;
        if (!tuning.requireLineOfSightToTarget) return tile;
        if (Combat::LineOfSight::HasLineOfSight(tile, sightPoint, d1, fighter ? fighter->IgnoreLayerMask() : 0,
                                                "Player"))
            return tile;
    }
    // If no tile passed, the target is the enemy's own position, which gives a dash of almost no
    // length.
    return fallback.value_or(own);
}

void MoveAwayMoveController::MoveStart() {
    const glm::vec3 next = FindNextPosition();
    RigidbodyMover* body = bodyMover.Get();
    // The flags still hold the result of the previous dash, and a stale isFinishedMoving would end
    // this one at once.
    isFinishedMoving = false;
    dashing = false;
    if (!body) {
        isFinishedMoving = true;
        return;
    }
    body->SetLookDirection(GroundDirection(body->Position(), next));
    // Set ahead of the speed check, so an enemy that then stays put has the immunity too.
    body->SetHasKnockbackImmunity(true);
    const float speed = MoveSpeed();
    const float distance = glm::distance(body->Position(), next);
    Tween::Tweener* runner = tweener.Get();
    if (speed <= 0.0f || !runner) {
        // No speed to dash with: it stays put and is done at once.
        if (!loggedNoSpeed) {
            loggedNoSpeed = true;
            Engine::Log::Warning("Move speed {0} is not above 0 on {1}; it stays where it is", speed,
                                 GetGameObject().Name());
        }
        dashDuration = 0.0f;
        isFinishedMoving = true;
        return;
    }
    // The duration follows from the distance, so 12 units at speed 4 take 3 seconds; the ease only
    // shapes the pace within that time. The check above keeps the divisor above 0.
    dashDuration = distance / speed;
    Tween::MoveTweenParams params;
    params.targetPosition = next;
    params.duration = dashDuration;
    params.easeType = tuning.moveToPositionEase;
    // The tween can outlast this controller, so the callback goes through a Ref instead of a bare
    // pointer.
    params.onComplete = [self = Engine::Ref<MoveAwayMoveController>(this)] {
        if (MoveAwayMoveController* mover = self.Get()) mover->isFinishedMoving = true;
    };
    body->MoveTween(*runner, std::move(params));
    dashing = true;
    Audio::SoundManager::Instance().PlaySfx(&moveToPositionSfx, GetGameObject());
}

void MoveAwayMoveController::Describe(Engine::Content::TypeBuilder<MoveAwayMoveController>& type) {
    type.Inherit<MoveController>()
        .Field("tuning", &MoveAwayMoveController::tuning)
        .Field("moveToPositionSfx", &MoveAwayMoveController::moveToPositionSfx);
}

// The result can be ignored because there is nothing further to fetch; the call matters for
// setting the target or failing the setup.
void StationaryMoveController::OnAwake() { TargetPlayerOrFail(); }

void StationaryMoveController::Describe(Engine::Content::TypeBuilder<StationaryMoveController>& type) {
    type.Inherit<MoveController>();
}

}  // namespace Quor::AI::Controllers
