/*
 * Moves an enemy by air to a free tile in a fixed chain: delay, rise, hover, flight, hover,
 * descent, rest. BuildSubStates registers that chain once from OnAwake, and MoveStart picks the
 * landing spot and begins it. jetpackLocation ties the steps together: it is set before the chain
 * begins, then read for the turning, the flight and the landing. The three moving steps go through
 * TweenBody, which hands their completion callback to the body's tween. Sounds, animator flags and
 * the jetpack parts change as the steps begin, run and end.
 */
#include "enemies/controllers/jetpack_move_controller.h"

#include "enemies/body/rigidbody_mover.h"
#include "enemies/controllers/controller_support.h"
#include "engine/anim/animator.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/nav/nav_agent.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "levels/level.h"
#include "levels/navigation/navigation_grid.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/tween/tween_params.h"
#include "presentation/tween/tweener.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

#include <glm/geometric.hpp>

namespace Quor::AI::Controllers {

namespace {
using Values = JetpackMoveController::SubStateValues;
constexpr int Value(Values value) { return static_cast<int>(value); }
constexpr glm::vec3 Up(0.0f, 1.0f, 0.0f);
}  // namespace

void JetpackTuning::Describe(Engine::Content::TypeBuilder<JetpackTuning>& type) {
    type.Field("flyHeight", &JetpackTuning::flyHeight)
        .Field("minimumDistance", &JetpackTuning::minimumDistance)
        .Field("takeoffEase", &JetpackTuning::takeoffEase)
        .Field("landingEase", &JetpackTuning::landingEase)
        .Field("flyingEase", &JetpackTuning::flyingEase)
        .Field("flyingCurve", &JetpackTuning::flyingCurve)
        .Field("rotationSpeed", &JetpackTuning::rotationSpeed)
        .Field("startDelay", &JetpackTuning::startDelay)
        .Field("takeoffTime", &JetpackTuning::takeoffTime)
        .Field("postTakeoffTime", &JetpackTuning::postTakeoffTime)
        .Field("postFlyTime", &JetpackTuning::postFlyTime)
        .Field("landingTime", &JetpackTuning::landingTime)
        .Field("cooldownTime", &JetpackTuning::cooldownTime);
}

void JetpackMoveController::OnAwake() {
    if (!bodyMover) bodyMover = GetComponent<RigidbodyMover>();
    tweener = GetComponent<Tween::Tweener>();
    BuildSubStates();
}

// Gives null, after a log entry, when the visuals, their components or the key are missing, and
// also when the key leads to an empty reference. OnStart can pass that null straight on to
// SetActive.
Engine::GameObject* JetpackMoveController::FindReference(const std::string& key) const {
    const VisualController* visuals = visualController.Get();
    const VisualComponents* components = visuals ? visuals->GetVisualComponents() : nullptr;
    Engine::GameObject* reference = nullptr;
    if (components && components->TryGetReference(key, reference) && reference) return reference;
    Engine::Log::Info("No reference with tag {0} found on {1}", key,
                      components ? components->GetGameObject().Name() : GetGameObject().Name());
    return nullptr;
}

// Both parts start hidden, and takeoff.start shows them.
void JetpackMoveController::OnStart() {
    target = CurrentPlayerObject();
    agent = GetComponent<Engine::Nav::NavAgent>();
    jetpack = FindReference(jetpackKey);
    SetActive(jetpack.Get(), false);
    jetpackBoost = FindReference(jetpackBoostKey);
    SetActive(jetpackBoost.Get(), false);
}

void JetpackMoveController::SetActive(Engine::GameObject* part, bool active) {
    // A missing part has nothing to show or hide.
    if (part) part->SetActive(active);
}

void JetpackMoveController::SetAnimBool(const std::string& name, bool value) const {
    if (Engine::Animator* animator = Animator()) animator->SetBool(name, value);
}

// Takes the first tile of a shuffled list that is far enough away and holds no piece, so the order
// of the list makes the choice. The distance must be above minimumDistance: with 5, a tile exactly
// 5 away is passed over. With no level or no fitting tile the enemy's own position comes back, and
// the move rises and lands on the spot.
glm::vec3 JetpackMoveController::FindMoveLocation() const {
    const glm::vec3 own = GetTransform().Position();
    const Levels::Level* level = CurrentLevel();
    if (!level) return own;
    for (const glm::vec3 tile : Pathfinding::NavigationGrid::GetShuffledGridLocationsInWorldSpace(*level)) {
        if (glm::distance(tile, own) <= tuning.minimumDistance) continue;
        // The piece lookup is keyed by grid cell, so the tile's world spot is converted first.
        const glm::ivec2 cell = level->GridPosFromWorldPos(tile);
        if (!level->GetPieceAtPosition(cell.x, cell.y)) return tile;
    }
    return own;
}

void JetpackMoveController::UpdateRotation(glm::vec3 position) {
    const glm::vec3 direction = GroundDirection(GetTransform().Position(), position);
    if (direction == glm::vec3(0.0f)) return;
    // Caps the turn of one fixed step: a rotationSpeed of 5 with a 0.02 s step allows 0.1 radians,
    // about 5.7 degrees, so a half turn takes about 32 steps.
    const float maxRadians = tuning.rotationSpeed * static_cast<float>(Engine::Time::FixedDeltaTime());
    const glm::vec3 turned = RotateTowards(GetTransform().Forward(), direction, maxRadians);
    // A zero vector cannot be normalized, so the old facing stays in that case.
    if (glm::length(turned) > 0.0f) GetTransform().SetRotation(LookRotation(glm::normalize(turned)));
}

void JetpackMoveController::MoveStart() {
    if (RigidbodyMover* body = bodyMover.Get()) body->SetCanFly(true);
    const glm::vec3 location = FindMoveLocation();
    // The height is set to 0 because the flight adds its own: with a flyHeight of 3, Fly aims at y
    // = 3 and Landing at y = 0. This must be set before Begin, as the sub-states read it.
    jetpackLocation = glm::vec3(location.x, 0.0f, location.z);
    if (Engine::Nav::NavAgent* navAgent = agent.Get()) navAgent->SetEnabled(false);
    sequencer.Begin(Value(Values::Start));
}

// The curve is optional and is copied into the parameters, so the pointer need only be valid
// during the call.
void JetpackMoveController::TweenBody(glm::vec3 destination, float duration, Tween::EaseType ease,
                                  const Engine::AnimationCurve* curve, std::function<void()> complete) {
    RigidbodyMover* body = bodyMover.Get();
    Tween::Tweener* runner = tweener.Get();
    if (!body || !runner) return;  // not under tween control: the entry goes on by itself
    Tween::MoveTweenParams params;
    params.targetPosition = destination;
    params.duration = duration;
    params.easeType = ease;
    if (curve) params.curve = *curve;
    params.onComplete = std::move(complete);
    body->MoveTween(*runner, std::move(params));
}

// The callbacks read tuning when they are called, not while the chain is built. They hold this and
// the SoundManager pointer, so both must live as long as the sequencer may call them.
void JetpackMoveController::BuildSubStates() {
    const auto tweenRunning = [this] {
        const RigidbodyMover* body = bodyMover.Get();
        return body && body->IsUnderTweenControl();
    };
    Audio::SoundManager* sounds = &Audio::SoundManager::Instance();

    TimedSubState start;
    start.value = Value(Values::Start);
    start.next = Value(Values::Takeoff);
    start.duration = [this] { return tuning.startDelay; };
    start.onStep = [this] { SetAnimBool(flyAnim, true); };
    sequencer.Add(std::move(start));

    TweenedSubState takeoff;
    takeoff.value = Value(Values::Takeoff);
    takeoff.next = Value(Values::PostTakeoff);
    takeoff.start = [this, sounds](std::function<void()> complete) {
        // The rise is added to the current height, while Fly aims at flyHeight above 0: from y =
        // 0.5 with a flyHeight of 3 the enemy rises to 3.5, then sinks to 3 during the flight.
        TweenBody(GetTransform().Position() + Up * tuning.flyHeight, tuning.takeoffTime, tuning.takeoffEase, nullptr,
              std::move(complete));
        sounds->PlaySfx(&takeoffSfx, GetGameObject());
        SetActive(jetpack.Get(), true);
        SetActive(jetpackBoost.Get(), true);
    };
    takeoff.tweenRunning = tweenRunning;
    takeoff.onStep = [this] { UpdateRotation(jetpackLocation); };
    // The loop begins as the rise ends, so it also sounds through the hover of PostTakeoff;
    // fly.onExit stops it.
    takeoff.onExit = [this, sounds] { sounds->PlaySfx(&flyingLoopSfx, GetGameObject()); };
    sequencer.Add(std::move(takeoff));

    TimedSubState postTakeoff;
    postTakeoff.value = Value(Values::PostTakeoff);
    postTakeoff.next = Value(Values::Fly);
    postTakeoff.duration = [this] { return tuning.postTakeoffTime; };
    sequencer.Add(std::move(postTakeoff));

    TweenedSubState fly;
    fly.value = Value(Values::Fly);
    fly.next = Value(Values::PostFly);
    fly.start = [this](std::function<void()> complete) {
        glm::vec3 destination = jetpackLocation + Up * tuning.flyHeight;
        const float speed = MoveSpeed();
        if (speed > 0.0f) {
            // The duration follows from the distance, which keeps the average speed the same for
            // near and far tiles: 12 units at speed 4 take 3 seconds. A speed of 0 would give no
            // finite duration, hence the other branch.
            flightDuration = glm::distance(GetTransform().Position(), destination) / speed;
        } else {
            // No speed to fly with: it stays where it hovers, at once.
            if (!loggedNoSpeed) {
                // Keeps the warning to one entry per controller, however many moves are made
                // without speed.
                loggedNoSpeed = true;
                Engine::Log::Warning("Move speed {0} is not above 0 on {1}; it stays where it is", speed,
                                     GetGameObject().Name());
            }
            flightDuration = 0.0f;
            destination = GetTransform().Position();
        }
        TweenBody(destination, flightDuration, tuning.flyingEase, &tuning.flyingCurve, std::move(complete));
        SetAnimBool(movingAnim, true);
        SetActive(jetpackBoost.Get(), true);
    };
    fly.tweenRunning = tweenRunning;
    fly.onStep = [this] { UpdateRotation(jetpackLocation); };
    fly.onExit = [this, sounds] { sounds->StopSfx(flyingLoopSfx, GetGameObject()); };
    sequencer.Add(std::move(fly));

    TimedSubState postFly;
    postFly.value = Value(Values::PostFly);
    postFly.next = Value(Values::Landing);
    postFly.duration = [this] { return tuning.postFlyTime; };
    // Takes back what the earlier steps set: movingAnim, raised by Fly, goes off once on entry,
    // and flyAnim, raised by Start, is cleared on the steps that follow.
    postFly.onEnter = [this, sounds] {
        sounds->PlaySfx(&landingSfx, GetGameObject());
        SetAnimBool(movingAnim, false);
    };
    postFly.onStep = [this] { SetAnimBool(flyAnim, false); };
    sequencer.Add(std::move(postFly));

    TweenedSubState landing;
    landing.value = Value(Values::Landing);
    landing.next = Value(Values::Cooldown);
    landing.start = [this](std::function<void()> complete) {
        TweenBody(jetpackLocation, tuning.landingTime, tuning.landingEase, nullptr, std::move(complete));
        SetActive(jetpack.Get(), false);
    };
    landing.tweenRunning = tweenRunning;
    // The rise and the flight turn towards the landing spot; during the descent the enemy turns to
    // the hero instead, following its current position. With no hero the facing stays as it was.
    landing.onStep = [this] {
        if (const Engine::GameObject* hero = target.Get()) UpdateRotation(hero->GetTransform().Position());
    };
    sequencer.Add(std::move(landing));

    // Finish has no entry in the sequencer; reaching it marks the end of the chain.
    TimedSubState cooldown;
    cooldown.value = Value(Values::Cooldown);
    cooldown.next = Value(Values::Finish);
    cooldown.duration = [this] { return tuning.cooldownTime; };
    sequencer.Add(std::move(cooldown));
}

// The landing spot and the flight duration are worked out for each move and are not listed. The
// two keys are, because OnStart finds the jetpack parts through them.
void JetpackMoveController::Describe(Engine::Content::TypeBuilder<JetpackMoveController>& type) {
    type.Inherit<MoveController>()
        .Field("tuning", &JetpackMoveController::tuning)
        .Field("bodyMover", &JetpackMoveController::bodyMover)
        .Field("flyAnim", &JetpackMoveController::flyAnim)
        .Field("movingAnim", &JetpackMoveController::movingAnim)
        .Field("takeoffSfx", &JetpackMoveController::takeoffSfx)
        .Field("flyingLoopSfx", &JetpackMoveController::flyingLoopSfx)
        .Field("landingSfx", &JetpackMoveController::landingSfx)
        .Field("jetpackKey", &JetpackMoveController::jetpackKey)
        .Field("jetpackBoostKey", &JetpackMoveController::jetpackBoostKey);
}

}  // namespace Quor::AI::Controllers
