// The hero's frame and physics-step loops and its movement: the visual hero
// chasing the body, the per-axis wall casts, knockback, jump pads, teleports
// and hiding.

#include "hero/player/player_controller.h"

#include "combat/combatant.h"
#include "combat/health.h"
#include "combat/i_combat_enemy.h"
#include "core/gameplay_events.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/routine/routine.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/gameplay_state.h"
#include "hero/player/hero_weapon_link.h"
#include "hero/player/player_easing.h"
#include "hero/player/visual_follow.h"
#include "levels/level.h"
#include "levels/level_entry_point.h"
#include "levels/level_piece.h"
#include "weapons/weapon/weapon.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Quor {

namespace {

// World up: the axis of the hero's turns and the up direction handed to glm's look rotation.
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// The wall casts start half a unit above y = 0, whatever the body's own height.
constexpr float kCastHeight = 0.5f;

// A unit vector along v, or zero for a vanishing one (never NaN).
glm::vec3 SafeNormalize(glm::vec3 v) {
    float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec3(0.0f);
}

// The rotation looking along the ground direction; `fallback` for a vanishing one.
glm::quat LookAlong(glm::vec3 direction, glm::quat fallback) {
    // The height goes first, so a direction straight up or down counts as vanishing and yields the
    // fallback.
    direction.y = 0.0f;
    glm::vec3 unit = SafeNormalize(direction);
    if (unit == glm::vec3(0.0f)) return fallback;
    return glm::quatLookAtLH(unit, kUp);
}

// Turns `from` towards `to` (both on the ground plane) by at most maxRadians.
glm::vec3 RotateTowards(glm::vec3 from, glm::vec3 to, float maxRadians) {
    glm::vec3 a = SafeNormalize({from.x, 0.0f, from.z});
    glm::vec3 b = SafeNormalize({to.x, 0.0f, to.z});
    if (a == glm::vec3(0.0f)) return b;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN;
    // the clamp prevents that.
    float angle = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
    if (angle <= maxRadians) return b;
    // The sign of the cross product's y picks the shorter way round: from +z to +x the cross is
    // (0, 1, 0), so the turn about up is positive.
    float sign = glm::cross(a, b).y >= 0.0f ? 1.0f : -1.0f;
    if (std::abs(glm::cross(a, b).y) < 1e-6f) sign = 1.0f;  // opposite: either way round
    return glm::angleAxis(sign * maxRadians, kUp) * a;
}

// The states in which a level is being put up or taken down; SetMovement refuses the stick in
// them.
bool IsBuildingState(GameplayState state) {
    return state == GameplayState::Setup || state == GameplayState::Teardown ||
           state == GameplayState::LevelConstruction || state == GameplayState::LevelDestruction;
}

}  // namespace

// The common gate for stick reading, physics movement, target scan, finisher check and the Run
// animation. Knockback and attacks are not behind it: FixedUpdate runs the first regardless and
// ShouldAttack has its own list.
bool PlayerController::ShouldUpdatePlayer() const {
    if (isFenwoKill || isHidden || bossIntro || isIntro || isOutro || isJumping || dead) return false;
    // Chainsaw mode: a held enemy keeps the hero standing.
    return !isChainsaw || chainsawState != ChainsawState::Attacking;
}

// --- Frame ----------------------------------------------------------------------

void PlayerController::Update() {
    if (leveling || dead || isIntro || isOutro) return;
    // A running finisher is all the frame does (player_finisher.cpp).
    if (isFenwoKill) {
        UpdateFenwoKill();
        return;
    }
    // The order matters: the ground objects are placed under the position FollowBody has just set,
    // and the stick read last is what the next physics step moves by.
    FollowBody();
    PlaceGroundObjects();
    if (ShouldUpdatePlayer()) ReadInput();
}

// With movement off the marker is not placed again and keeps its last position.
void PlayerController::LateUpdate() {
    if (shouldUpdateMovement) PlaceMovementMarker();
}

// The body moves in physics steps; this closes part of the gap to it each frame, so the visible
// hero glides. physicsBodyMoveSpeed is the share of the full speed the last step really used: on a
// 45 degree run with x blocked by a wall it is about (0, 0, 0.71), and the hero follows at 0.71 of
// its speed.
void PlayerController::FollowBody() {
    Engine::Rigidbody* body = physicsBody.Get();
    if (!body) return;
    Engine::Transform& hero = GetTransform();
    glm::vec3 bodyPosition = body->Position();
    glm::vec3 heroPosition = hero.Position();
    float gap = glm::length(bodyPosition - heroPosition);
    float speed = MovementSpeed() * glm::length(physicsBodyMoveSpeed);
    float advance = VisualFollow::Advance(gap, speed, baseMovementSpeed, minSnapDelta, minWalkDelta,
                                          static_cast<float>(Engine::Time::DeltaTime()));
    // Taking this branch first also covers a zero gap, so the division below never sees one. With
    // a gap of 2 and an advance of 0.5 the hero moves a quarter of the way.
    if (advance >= gap) hero.SetPosition(bodyPosition);
    else if (advance > 0.0f) hero.SetPosition(heroPosition + (bodyPosition - heroPosition) / gap * advance);
}

void PlayerController::PlaceGroundObjects() {
    glm::vec3 position = GetTransform().Position();
    if (position.y < 0.0f) return;  // a ray straight down never meets the floor plane
    glm::vec3 ground{position.x, 0.0f, position.z};
    if (Engine::GameObject* indicator = currentIndicator.Get()) indicator->GetTransform().SetPosition(ground);
    if (Engine::GameObject* container = fenwoKillMarkerContainer.Get()) {
        container->GetTransform().SetPosition(ground);
        // The identity rotation, written w first: the container keeps one heading whichever way
        // the hero turns.
        container->GetTransform().SetRotation(glm::quat(1, 0, 0, 0));
    }
}

// While movement is off the vector is left alone; SetMovement has already zeroed it on release.
void PlayerController::ReadInput() {
    if (!shouldUpdateMovement) return;
    movementVector = ReadStick();
}

void PlayerController::PlaceMovementMarker() {
    Engine::GameObject* marker = movementMarker.Get();
    if (!marker) return;
    // The marker's distance grows with the stick: half a push puts it at half of markerDistance,
    // although the hero itself runs at full speed.
    glm::vec3 offset = SafeNormalize(movementVector) * markerDistance * glm::length(movementVector);
    marker->GetTransform().SetPosition(GetTransform().Position() + offset);
}

// --- Physics step -----------------------------------------------------------------

void PlayerController::FixedUpdate() {
    if (leveling || dead || IsPaused()) return;
    Engine::Rigidbody* body = physicsBody.Get();
    // The hero is moved by MovePosition alone, so velocity picked up by the body, from a collision
    // for instance, is removed before it can make the hero drift.
    if (body && glm::length(body->Velocity()) > 0.01f) body->SetVelocity(glm::vec3(0.0f));
    // Movement comes before knockback because its wall casts strip the blocked axis from the
    // knockback vector, and the scan comes before ShouldAttack, which needs a target.
    if (ShouldUpdatePlayer()) {
        UpdateMovement();
        UpdateScan(false);
        UpdateFenwoKillCheck();  // finisher (player_finisher.cpp)
        UpdateReloadAnimation();
    }
    UpdateKnockback();
    if (ShouldAttack()) {
        animation.SetBool("ShootToggle", ActiveIsToggle());
        UpdateAttack();
    } else {
        animation.SetBool("ShootToggle", false);
    }
    if (isChainsaw) UpdateChainsaw();
}

void PlayerController::UpdateMovement() {
    Engine::Rigidbody* body = physicsBody.Get();
    if (!body) return;
    const float dt = static_cast<float>(Engine::Time::FixedDeltaTime());
    const float speed = MovementSpeed();
    glm::vec3 p = body->Position();
    // Only the stick's direction counts, not how far it is pushed. A stick at (0.3, 0, 0.4)
    // becomes (0.6, 0, 0.8); at speed 5 and a step of 0.02 seconds the hero moves (0.06, 0, 0.08).
    glm::vec3 step = shouldUpdateMovement ? SafeNormalize(movementVector) * dt * speed : glm::vec3(0.0f);

    // This turns the visible hero, not the body, by at most rotationSpeed radians per second, so a
    // reversed stick swings it round over several steps.
    if (glm::length(movementVector) > 0.0f) {
        Engine::Transform& hero = GetTransform();
        glm::vec3 forward = RotateTowards(hero.Forward(), movementVector, rotationSpeed * dt);
        hero.SetRotation(LookAlong(forward, hero.Rotation()));
        if (ActiveIsToggle()) animation.SetBool("ShootToggle", false);
    }

    // Built once, on the first call. Pits are in the mask, so they stop the hero just as walls do.
    static const int wallMask = LayerUtil::GetMask({Layer::Wall, Layer::OuterWall, Layer::Pit});
    const float castLength = CapsuleRadius() + collisionBuffer;
    const glm::vec3 origin{p.x, kCastHeight, p.z};
    Engine::RaycastHit hit;
    // Each axis has its own cast, so a hero pushed diagonally into a wall loses only the blocked
    // part and slides along it. Stick and knockback share the ray: the sign of their sum decides
    // which side is probed, and a hit stops both on that axis.
    glm::vec3 alongX{movementVector.x + currentKnockbackVector.x, 0.0f, 0.0f};
    if (Engine::Physics::Raycast(origin, alongX, hit, castLength, {.layerMask = wallMask})) {
        currentKnockbackVector.x = 0.0f;
        step.x = 0.0f;
    }
    glm::vec3 alongZ{0.0f, 0.0f, movementVector.z + currentKnockbackVector.z};
    if (Engine::Physics::Raycast(origin, alongZ, hit, castLength, {.layerMask = wallMask})) {
        currentKnockbackVector.z = 0.0f;
        step.z = 0.0f;
    }

    // No division by zero when the hero has no speed: it moved no fraction of it.
    physicsBodyMoveSpeed = (dt > 0.0f && speed > 0.0f) ? step / (dt * speed) : glm::vec3(0.0f);
    // The step may be zero here; the visible hero's position is left to FollowBody.
    body->MovePosition(p + step);
}

void PlayerController::UpdateKnockback() {
    float length = glm::length(currentKnockbackVector);
    // Only a present knockback moves the hero: moving every step would put the
    // body back on the lagging visual hero and the hero would never move.
    if (length <= 0.0f) return;
    const float dt = static_cast<float>(Engine::Time::FixedDeltaTime());
    // Friction takes a fixed amount off per second, whatever the strength: a knockback of 10 with
    // friction 20 and a step of 0.02 seconds drops to 9.6, which then moves the hero 0.192 units.
    // At zero or below the vector is cleared, so it never turns backwards.
    float shortened = length - knockbackFriction * dt;
    currentKnockbackVector = shortened <= 0.0f ? glm::vec3(0.0f) : currentKnockbackVector / length * shortened;
    // The slide starts from the visible hero, and both it and the body are sent to the same point.
    glm::vec3 q = GetTransform().Position() + currentKnockbackVector * dt;
    if (Engine::Rigidbody* body = physicsBody.Get()) body->MovePosition(q);
    GetTransform().SetPosition(q);
}

// Adds to a knockback already running and drops the height. The direction is not normalised, so
// its length scales the push: force 4 along (2, 0, 0) adds 8.
void PlayerController::AddKnockbackForce(float force, glm::vec3 direction) {
    currentKnockbackVector += force * glm::vec3(direction.x, 0.0f, direction.z);
}

void PlayerController::AddKnockbackForce(glm::vec3 force) { currentKnockbackVector += glm::vec3(force.x, 0.0f, force.z); }

// --- Stick movement ------------------------------------------------------------------

void PlayerController::SetMovement(bool set) {
    GameplayController* gameplay = Gameplay();
    bool refused = IsPaused() || isIntro || (gameplay && IsBuildingState(gameplay->CurrentState()));
    if (refused) {
        shouldUpdateMovement = false;
        movementVector = glm::vec3(0.0f);
        animation.SetBool("Run", false);
        return;
    }
    // The flag is kept even while ShouldUpdatePlayer says no, so a stick held during a jump sets
    // the hero running again in FinishJump.
    shouldUpdateMovement = set;
    // A released stick reads zero: the standing hero faces its target, not its last direction.
    if (!set) movementVector = glm::vec3(0.0f);
    bool running = set && ShouldUpdatePlayer();
    if (Engine::GameObject* marker = movementMarker.Get()) marker->SetActive(running);
    animation.SetBool("Run", running);
    Weapons::Weapon* weapon = ActiveInstance();
    // A hero that stops in the middle of a reload fades back into the reload clip at the point the
    // shot cooldown gives, instead of at its start.
    if (!set && weapon && HeroWeapon::IsReloading(*weapon) && !isFenwoKill)
        animation.CrossFade("Reload", 0, 0.2f, HeroWeapon::ShotCooldownPercent(*weapon));
}

// Visible hero and body get the same point, so FollowBody finds no gap and the hero does not glide
// across the level.
void PlayerController::SnapPlayer(glm::vec3 position) {
    GetTransform().SetPosition(position);
    if (Engine::Rigidbody* body = physicsBody.Get()) {
        body->GetTransform().SetPosition(position);
        body->MovePosition(position);
    }
}

void PlayerController::OnConstructedLevel(const std::shared_ptr<Levels::Level>& level) {
    if (!level) return;
    if (auto entry = EntryPointOf(*level)) {
        SnapPlayer(*entry);
        Engine::Log::Info("Hero snapped to the entry at ({0}, {1})", entry->x, entry->z);
        return;
    }
    glm::vec3 root = level->RootPosition();
    // Half of the width less one tile: with the root at x = 0, a width of 10 and tiles of 1 this
    // gives 4.5, the middle of the row if the root is the centre of its first tile.
    glm::vec3 spot{root.x + (level->WorldDimensions().x - level->TileSize()) * 0.5f, 0.0f, root.z};
    SnapPlayer(spot);
    Engine::Log::Info("Hero snapped to the room's front edge at ({0}, {1})", spot.x, spot.z);
}

std::optional<glm::vec3> PlayerController::EntryPointOf(const Levels::Level& level) {
    if (auto* entry = level.GetPiece<Levels::LevelEntryPoint>()) return entry->GetTransform().Position();
    return std::nullopt;
}

// --- Jump pads ------------------------------------------------------------------------

void PlayerController::UseJumpPad(glm::vec3 destination, float height, float time, const std::string& easeIn) {
    // Closes ShouldUpdatePlayer, so stick, movement and scan rest until FinishJump. ShouldAttack
    // still allows fire in the air, even with the stick held.
    isJumping = true;
    animation.SetBool("Run", false);
    animation.SetBool("isJumping", true);
    if (Engine::GameObject* marker = movementMarker.Get()) marker->SetActive(false);
    StartRoutine(JumpRoutine(destination, height, time, easeIn));
}

// The arc on game time: x and z linear over the whole time, y up to the
// height over the first half with the ease and back down over the second.
Engine::Routine PlayerController::JumpRoutine(glm::vec3 destination, float height, float time, std::string ease) {
    // The ease name is taken by value because the routine outlives the call, and a reference could
    // dangle after the first co_await.
    const glm::vec3 start = GetTransform().Position();
    float elapsed = 0.0f;
    while (elapsed < time) {
        co_await Engine::NextFrame{};
        elapsed += static_cast<float>(Engine::Time::DeltaTime());
        float t = time > 0.0f ? std::min(elapsed / time, 1.0f) : 1.0f;
        // Rises from 0 to 1 and falls back: t of 0.25 gives 0.5, 0.5 gives 1 and 0.75 gives 0.5
        // again. The height is a world height the arc peaks at, not an amount added to the start.
        float leg = t <= 0.5f ? t * 2.0f : (1.0f - t) * 2.0f;
        glm::vec3 position{start.x + (destination.x - start.x) * t,
                           start.y + (height - start.y) * Easing::Evaluate(ease, leg),
                           start.z + (destination.z - start.z) * t};
        GetTransform().SetPosition(position);
        if (Engine::Rigidbody* body = physicsBody.Get()) body->MovePosition(position);
    }
    // Lands at the starting height; the destination's y is not used. With a time of zero or less
    // the loop is skipped and the hero lands at once.
    glm::vec3 landing{destination.x, start.y, destination.z};
    GetTransform().SetPosition(landing);
    if (Engine::Rigidbody* body = physicsBody.Get()) body->MovePosition(landing);
    FinishJump();
}

void PlayerController::FinishJump() {
    // Must be cleared before ShouldUpdatePlayer is asked below, or the hero would never come out
    // of the jump running.
    isJumping = false;
    FenwoKillShockwave();  // the landing pushes (and may hurt) the enemies around, as a finisher's impact does
    bool moving = ShouldUpdatePlayer() && shouldUpdateMovement;
    animation.SetBool("Run", moving);
    if (Engine::GameObject* marker = movementMarker.Get()) marker->SetActive(moving);
    animation.SetBool("isJumping", false);
    // Keeps the heading but removes any tilt, for the visible hero here and for the body below.
    GetTransform().SetRotation(LookAlong(GetTransform().Forward(), GetTransform().Rotation()));
    if (Engine::Rigidbody* body = physicsBody.Get())
        body->GetTransform().SetRotation(LookAlong(body->GetTransform().Forward(), body->GetTransform().Rotation()));
}

// --- Teleport and hiding ------------------------------------------------------------------

void PlayerController::Teleport(glm::vec3 destination, float time) {
    DeactivateVexaBladeInstant();
    GameplayEvents::PlayerTeleport(destination, time);
    HidePlayer(true);
    StartRoutine(TeleportRoutine(destination, time));
}

Engine::Routine PlayerController::TeleportRoutine(glm::vec3 destination, float time) {
    co_await Engine::Seconds{time};
    // The hero is moved while still hidden, so it is never seen at the old place once the wait is
    // over.
    SnapPlayer(destination);
    ShowPlayer(true);
    GetTransform().SetRotation(LookAlong(GetTransform().Forward(), GetTransform().Rotation()));
    // The scan sorts by the distance each enemy has stored, so these are refreshed first;
    // otherwise it would rank them by the old spot.
    if (GameplayController* gameplay = Gameplay())
        for (std::size_t i = 0; i < gameplay->CombatEnemyCount(); ++i)
            if (Combat::ICombatEnemy* enemy = gameplay->CombatEnemyAt(i)) enemy->UpdatePlayerDistance();
    // Forced, because a standing hero with an eligible target would otherwise keep it, however far
    // away it now is.
    UpdateScan(true);
}

// The flag stops stick movement, scan and fire through ShouldUpdatePlayer and ShouldAttack; the
// rest takes the hero's visible parts and its collider out of play.
void PlayerController::HidePlayer(bool usingTeleporter) {
    isHidden = true;
    if (Engine::GameObject* shown = Model()) shown->SetActive(false);
    if (Engine::GameObject* marker = movementMarker.Get()) marker->SetActive(false);
    if (Engine::GameObject* container = fenwoKillMarkerContainer.Get()) container->SetActive(false);
    if (Engine::GameObject* indicator = currentIndicator.Get()) indicator->SetActive(false);
    if (Engine::Collider* collider = capsule.Get()) collider->SetEnabled(false);
    if (Combat::Health* own = health.Get()) own->HideHealth();
    GameplayEvents::HidePlayer(usingTeleporter);
}

// Mirrors HidePlayer piece by piece: anything newly hidden there needs its counterpart here.
void PlayerController::ShowPlayer(bool usingTeleporter) {
    isHidden = false;
    if (Engine::GameObject* shown = Model()) shown->SetActive(true);
    if (Engine::GameObject* marker = movementMarker.Get()) marker->SetActive(true);
    if (Engine::GameObject* container = fenwoKillMarkerContainer.Get()) container->SetActive(true);
    if (Engine::GameObject* indicator = currentIndicator.Get()) indicator->SetActive(true);
    if (Engine::Collider* collider = capsule.Get()) collider->SetEnabled(true);
    if (Combat::Health* own = health.Get()) own->ShowHealth();
    GameplayEvents::ShowPlayer(usingTeleporter);
}

}  // namespace Quor
