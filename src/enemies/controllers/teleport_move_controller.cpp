/*
 * Runs a teleport as a chain of timed sub-states, built once at awake and driven by the sequencer:
 * delay, wind-up, vanishing, hidden glide, reappearing, finish. MoveStart chooses between the
 * whole chain and a jump straight to Finish, and picks the destination before the chain begins.
 * The hidden flag ties the parts together: ActivateTeleport sets it along with targeting,
 * invulnerability, renderer and sounds, and MoveStop reads it to undo a teleport cut short.
 * Entering Finish stamps the time from which CanTransitionInWhenSetUp measures the cooldown.
 */
#include "enemies/controllers/teleport_move_controller.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/invulnerability_sources.h"
#include "combat/line_of_sight.h"
#include "enemies/controllers/controller_support.h"
#include "enemies/enemy_controller.h"
#include "engine/anim/animator.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/nav/nav_agent.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/mesh_renderer.h"
#include "engine/runtime/time.h"
#include "levels/level.h"
#include "levels/navigation/navigation_grid.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/visual/visual_components.h"
#include "presentation/visual/visual_controller.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Quor::AI::Controllers {

using Combat::CombatantAttributes;

namespace {
using Values = TeleportMoveController::SubStateValues;
// The sequencer and the sub-state map take plain ints, so the scoped enum is converted here;
// SubState() in the header casts back.
constexpr int Value(Values value) { return static_cast<int>(value); }
}  // namespace

// A field added to the struct needs its own line here as well to be registered.
void TeleportTuning::Describe(Engine::Content::TypeBuilder<TeleportTuning>& type) {
    type.Field("startDelay", &TeleportTuning::startDelay)
        .Field("teleportWindUpTime", &TeleportTuning::teleportWindUpTime)
        .Field("teleportStartDuration", &TeleportTuning::teleportStartDuration)
        .Field("teleportDuration", &TeleportTuning::teleportDuration)
        .Field("postTeleportDuration", &TeleportTuning::postTeleportDuration)
        .Field("minimumDistance", &TeleportTuning::minimumDistance)
        .Field("playerDistanceTeleportTrigger", &TeleportTuning::playerDistanceTeleportTrigger)
        .Field("teleportCooldown", &TeleportTuning::teleportCooldown)
        .Field("teleportEffectDuration", &TeleportTuning::teleportEffectDuration)
        .Field("isInvulnerableDuringTeleport", &TeleportTuning::isInvulnerableDuringTeleport)
        .Field("needLineOfSight", &TeleportTuning::needLineOfSight);
}

// When no player can be targeted this stops early, with neither agent nor sub-states set up.
void TeleportMoveController::OnAwake() {
    if (!TargetPlayerOrFail()) return;
    agent = &Pathfinding::NavMeshHelper::InitAgent(GetGameObject(), &agentType);
    // Taken once here; while it is false, ActivateTeleport leaves targeting and invulnerability
    // alone.
    hasEnemyController = static_cast<bool>(enemyController);
    BuildSubStates();
}

// A missing visual controller, component set or tag leaves entityRenderer unset; the teleport
// still runs, with that renderer untouched.
void TeleportMoveController::OnStart() {
    const VisualController* visuals = visualController.Get();
    const VisualComponents* components = visuals ? visuals->GetVisualComponents() : nullptr;
    Engine::GameObject* reference = nullptr;
    if (components && components->TryGetReference(entityRendererTag, reference) && reference)
        entityRenderer = reference->GetComponent<Engine::MeshRenderer>();
}

// lastTeleportTime starts at minus infinity, so the first test passes for any finite cooldown. The
// comparison is strict: after finishing at 10 s with a cooldown of 3 s, entry is refused at
// exactly 13 s and allowed just after.
bool TeleportMoveController::CanTransitionInWhenSetUp() const {
    return Engine::Time::GetTime() - lastTeleportTime > tuning.teleportCooldown;
}

// Falls back to the enemy's own position when the search gives nothing or no tile passes, so the
// caller gets a position either way and the glide leads back to that spot.
glm::vec3 TeleportMoveController::FindTeleportLocation() const {
    const glm::vec3 own = GetTransform().Position();
    const std::optional<HeroTileSearch> search = TileSearchAroundHero();
    if (!search) return own;
    const glm::vec3 sightPoint = search->sightPoint;
    Combat::Combatant* fighter = combatant.Get();
    // Without a combatant the reach is infinite, so the cap below has no effect and the plain tile
    // distance counts.
    const float weaponRange = fighter ? fighter->GetCombatAttributeWithCurrentWeapon(CombatantAttributes::WeaponRange)
                                      : std::numeric_limits<float>::infinity();
    const Engine::Nav::NavAgent* navAgent = agent.Get();
    for (const glm::vec3 tile : Pathfinding::NavigationGrid::GetShuffledGridLocationsInWorldSpace(*search->level)) {
        // Capped by the weapon's reach: a range below the minimum rejects every tile.
        const float range = std::min(weaponRange, glm::distance(tile, sightPoint));
        // With a minimum of 8 and a weapon range of 10, a tile 12 away gives a range of 10 and
        // passes; a tile 7 away gives 7 and is skipped.
        if (range < tuning.minimumDistance) continue;
        // Turning line of sight off skips the path test too: the first tile far enough away wins.
        if (!tuning.needLineOfSight) return tile;
        if (!Combat::LineOfSight::HasLineOfSight(tile, sightPoint, range, fighter ? fighter->IgnoreLayerMask() : 0,
                                                "Player"))
            continue;
        // Without an agent no tile can pass here, and the search ends at the enemy's own position.
        // The path member is mutable so that this const search can use it.
        if (navAgent && navAgent->CalculatePath(tile, path)) return tile;
    }
    return own;
}

// Show reverses what Hide switched, item by item, so anything new that is turned off while hidden
// has to follow the show flag as well.
void TeleportMoveController::ActivateTeleport(TeleportAction action) {
    const bool show = action == TeleportAction::Show;
    hidden = !show;
    if (hasEnemyController) {
        if (EnemyController* enemy = enemyController.Get()) enemy->SetTargetable(show);
        Combat::Health* health = combatant ? combatant->GetHealth() : nullptr;
        if (tuning.isInvulnerableDuringTeleport && health)
            health->SetInvulnerability(!show, Combat::InvulnerabilitySources::Teleport);
    }
    // Without a renderer reference there is nothing to switch.
    if (Engine::MeshRenderer* renderer = entityRenderer.Get()) renderer->SetEnabled(show);
    for (const Engine::Ref<Engine::Component>& component : hideDuringTeleport)
        if (Engine::Component* behaviour = component.Get()) behaviour->SetEnabled(show);
    Audio::SoundManager& sounds = Audio::SoundManager::Instance();
    if (show) {
        sounds.PlaySfx(&teleportEndSfx, GetGameObject());
        sounds.StopSfx(teleportInProgressSfx, GetGameObject());
    } else {
        sounds.PlaySfx(&teleportInProgressSfx, GetGameObject());
    }
}

// With the trigger at 6, a hero at 6 or nearer starts the chain; at 6.1 it goes directly to
// Finish, which restarts the cooldown although nothing moved.
void TeleportMoveController::MoveStart() {
    doneTeleporting = DistanceToPlayer() > tuning.playerDistanceTeleportTrigger;
    if (doneTeleporting) {
        sequencer.Begin(Value(Values::Finish));
        return;
    }
    // Chosen from the hero's position now, before the start delay and wind-up; a hero who moves
    // meanwhile does not change the destination.
    teleportLocation = FindTeleportLocation();
    sequencer.Begin(Value(Values::Start));
}

// After a full run EndTeleport has already shown the enemy and cleared hidden, so this returns at
// once. It acts when the state is left between the vanishing and the reappearing.
void TeleportMoveController::MoveStop() {
    if (!hidden) return;
    // Left while hidden: show it again where it stands now.
    ActivateTeleport(TeleportAction::Show);
    if (Engine::Animator* animator = Animator()) animator->SetBool(Engine::Animator::StringToHash(teleportAnim), false);
    DestroyTrail();
}

void TeleportMoveController::ShowEffectAt(glm::vec3 position) {
    if (Engine::GameObject* effect = InstantiateEffectAt(teleportEffectPrefab, position))
        Engine::Destroy(*effect, tuning.teleportEffectDuration);
}

// Clearing the reference makes a repeated call do nothing, which lets several steps and MoveStop
// call this without checking first.
void TeleportMoveController::DestroyTrail() {
    if (Engine::GameObject* trail = teleportTrailEffect.Get()) Engine::Destroy(*trail);
    teleportTrailEffect = nullptr;
}

// Works out the position afresh from the two end points, so rounding does not add up over the
// steps. With a duration of 0.5, a step of 0.02 and the timer at 0.26, remaining is 0.24 and t is
// 0.52.
void TeleportMoveController::Glide() {
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    // The timer after this step's countdown; a duration of 0 or less reads as elapsed.
    const float remaining = sequencer.Timer() - step;
    float t = tuning.teleportDuration > 0.0f ? std::clamp(1.0f - remaining / tuning.teleportDuration, 0.0f, 1.0f)
                                             : 1.0f;
    // The curve reshapes the even progress. Its result is clamped again below, so a curve that
    // overshoots cannot carry the enemy past either end.
    if (teleportTrailMovementCurve.Length() > 0) t = teleportTrailMovementCurve.Evaluate(t);
    GetTransform().SetPosition(startLocation + (teleportLocation - startLocation) * std::clamp(t, 0.0f, 1.0f));
}

// The durations are lambdas, so the tuning is read when the sequencer asks for it and not fixed at
// awake.
void TeleportMoveController::BuildSubStates() {
    TimedSubState start;
    start.value = Value(Values::Start);
    start.next = Value(Values::TeleportWindUp);
    start.duration = [this] { return tuning.startDelay; };
    sequencer.Add(std::move(start));

    TimedSubState windUp;
    windUp.value = Value(Values::TeleportWindUp);
    windUp.next = Value(Values::StartTeleport);
    windUp.duration = [this] { return tuning.teleportWindUpTime; };
    windUp.onEnter = [this] {
        if (Engine::Animator* animator = Animator())
            animator->SetBool(Engine::Animator::StringToHash(teleportAnim), true);
        ShowEffectAt(GetTransform().Position());
        Audio::SoundManager::Instance().PlaySfx(&teleportSfx, GetGameObject());
    };
    sequencer.Add(std::move(windUp));

    TimedSubState startTeleport;
    startTeleport.value = Value(Values::StartTeleport);
    startTeleport.next = Value(Values::Teleport);
    startTeleport.duration = [this] { return tuning.teleportStartDuration; };
    startTeleport.onEnter = [this] {
        // Taken after the delay and wind-up, so the glide starts from where the enemy stands now
        // even if it was moved since MoveStart.
        startLocation = GetTransform().Position();
        teleportLocation.y = startLocation.y;  // the glide stays level
        DestroyTrail();
        if (teleportTrailEffectPrefab) {
            teleportTrailEffect = Engine::Instantiate(teleportTrailEffectPrefab, &GetTransform());
            if (Engine::GameObject* trail = teleportTrailEffect.Get())
                trail->GetTransform().SetLocalPosition(trail->GetTransform().LocalPosition() +
                                                       glm::vec3(0.0f, 0.5f, 0.0f));
        }
        // The enemy stays hidden from here until EndTeleport is done: with durations of 0.2, 0.5
        // and 0.3 for the three steps, about one second.
        ActivateTeleport(TeleportAction::Hide);
    };
    sequencer.Add(std::move(startTeleport));

    TimedSubState teleport;
    teleport.value = Value(Values::Teleport);
    teleport.next = Value(Values::EndTeleport);
    teleport.duration = [this] { return tuning.teleportDuration; };
    teleport.onStep = [this] { Glide(); };
    // Lands exactly on the destination, even if the curve ends below 1.
    teleport.onDone = [this] { GetTransform().SetPosition(teleportLocation); };
    teleport.onExit = [this] { DestroyTrail(); };
    sequencer.Add(std::move(teleport));

    TimedSubState endTeleport;
    endTeleport.value = Value(Values::EndTeleport);
    endTeleport.next = Value(Values::Finish);
    endTeleport.duration = [this] { return tuning.postTeleportDuration; };
    // Showing waits for onDone, not onEnter, so the enemy stays hidden at its destination for the
    // whole post-teleport time.
    endTeleport.onDone = [this] {
        ActivateTeleport(TeleportAction::Show);
        if (Engine::Animator* animator = Animator())
            animator->SetBool(Engine::Animator::StringToHash(teleportAnim), false);
        ShowEffectAt(GetTransform().Position());
    };
    sequencer.Add(std::move(endTeleport));

    // Finish: no steps; entering it restarts the cooldown, skipped teleport or not.
    subStates.SubStateMap[Value(Values::Finish)].Enter = [this] { lastTeleportTime = Engine::Time::GetTime(); };
}

// Settings and assets are registered; running state such as hidden, teleportLocation and
// lastTeleportTime is left out.
void TeleportMoveController::Describe(Engine::Content::TypeBuilder<TeleportMoveController>& type) {
    type.Inherit<MoveController>()
        .Field("tuning", &TeleportMoveController::tuning)
        .Field("teleportEffectPrefab", &TeleportMoveController::teleportEffectPrefab)
        .Field("teleportTrailEffectPrefab", &TeleportMoveController::teleportTrailEffectPrefab)
        .Field("teleportTrailMovementCurve", &TeleportMoveController::teleportTrailMovementCurve)
        .Field("entityRendererTag", &TeleportMoveController::entityRendererTag)
        .Field("hideDuringTeleport", &TeleportMoveController::hideDuringTeleport)
        .Field("agentType", &TeleportMoveController::agentType)
        .Field("teleportSfx", &TeleportMoveController::teleportSfx)
        .Field("teleportInProgressSfx", &TeleportMoveController::teleportInProgressSfx)
        .Field("teleportEndSfx", &TeleportMoveController::teleportEndSfx)
        .Field("teleportAnim", &TeleportMoveController::teleportAnim);
}

}  // namespace Quor::AI::Controllers
