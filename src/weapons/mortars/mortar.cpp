/*
 * Carries a shell through one lease. Initialize draws the landing point and lifts the shell above
 * it, FixedUpdate counts down the delay and then lowers the shell, and Land deals the splash
 * damage, leases the effects and gives the shell up. Clear is the other way out and skips the
 * damage. Both ways end in ReturnToPool, which lowers isLive, the flag FixedUpdate and Clear test
 * before doing anything. Since the object is reused, Initialize has to reset whatever the last
 * flight left behind.
 */
#include "weapons/mortars/mortar.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "core/layer.h"
#include "core/layer_util.h"
#include "core/pool_manager.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/physics.h"
#include "engine/random/random.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "levels/level.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "weapons/projectiles/clear_effects.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace Quor::Combat {

namespace {

// Gives null while there is no gameplay controller, so both callers test the result before they
// use it.
Engine::GameObject* HeroObject() {
    GameplayController* controller = GameplayController::Instance();
    return controller ? controller->PlayerObject() : nullptr;
}

// A point drawn uniformly inside the unit circle, on the ground plane.
glm::vec2 InsideUnitCircle() {
    const float angle = Engine::Random::Range(0.0f, glm::two_pi<float>());
    // The square root keeps the spread even: a quarter of the circle's area lies within half its
    // radius, and a draw of 0.25 gives exactly radius 0.5.
    const float radius = std::sqrt(Engine::Random::Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace

void DescribeEnum(Engine::Content::EnumNames<Mortar::TargetingType>& names) {
    names.Add("RandomInLevel", Mortar::TargetingType::RandomInLevel)
        .Add("RadiusOfBrakk", Mortar::TargetingType::RadiusOfBrakk);
}

// Damage, speed, splash radius and spawner are not described here; they arrive with each call of
// Initialize.
void Mortar::Describe(Engine::Content::TypeBuilder<Mortar>& type) {
    type.Field("fallDelay", &Mortar::fallDelay)
        .Field("targetCirclePrefab", &Mortar::targetCirclePrefab)
        .Field("destroyFx", &Mortar::destroyFx)
        .Field("spawnLeftoverObject", &Mortar::spawnLeftoverObject)
        .Field("leftoverObject", &Mortar::leftoverObject)
        .Field("applySplashDamageThroughWalls", &Mortar::applySplashDamageThroughWalls)
        .Field("targeting", &Mortar::targeting)
        .Field("radiusOfBrakk", &Mortar::radiusOfBrakk)
        .Field("impactSfx", &Mortar::impactSfx)
        .Field("onClearVfx", &Mortar::onClearVfx)
        .Field("onClearSfx", &Mortar::onClearSfx);
}

void Mortar::Initialize(Combatant* shellSpawner, float shellSplashRadius, int shellDamage, float fallSpeed) {
    // Drawn before the shell is moved: the new position is built from it, and the fallback without
    // a level reads where the shell stands now.
    crashPos = ChooseLandingPoint();
    GetTransform().SetPosition(crashPos + glm::vec3(0.0f, kDropHeight, 0.0f));
    // Every shell, new or reused from the pool, waits its whole delay.
    timer = fallDelay;
    isFalling = false;
    // A circle still held from an earlier call goes back first; overwriting the reference alone
    // would leave it leased.
    if (Engine::GameObject* previous = currTarget.Get()) Utils::PoolManager::Instance().ReturnLeasedObj(*previous);
    currTarget = targetCirclePrefab ? &Utils::PoolManager::Instance().LeasePooledObj(targetCirclePrefab, crashPos)
                                    : nullptr;
    spawner = shellSpawner;
    splashRadius = shellSplashRadius;
    damage = shellDamage;
    speed = fallSpeed;
    isLive = true;
    if (GameplayController* controller = GameplayController::Instance()) controller->RegisterMortar(this);
}

glm::vec3 Mortar::ChooseLandingPoint() const {
    // Without a hero a shell aimed at the hero falls anywhere in the room.
    if (targeting == TargetingType::RadiusOfBrakk)
        if (Engine::GameObject* hero = HeroObject()) {
            // The offset's second part goes to world z and the height stays the hero's own. With
            // radiusOfBrakk at 2 the shell comes down at most 2 units away.
            const glm::vec2 offset = InsideUnitCircle() * radiusOfBrakk;
            return hero->GetTransform().Position() + glm::vec3(offset.x, 0.0f, offset.y);
        }
    GameplayController* controller = GameplayController::Instance();
    const Levels::Level* level = controller ? controller->CurrentLevel() : nullptr;
    if (!level) {
        // No room to scatter over: land straight below where it was leased.
        Engine::Log::Warning("Mortar {0} has no level to land in; it lands below itself", GetGameObject().Name());
        const glm::vec3 here = GetTransform().Position();
        return {here.x, 0.0f, here.z};
    }
    const Levels::GroundRect bounds = level->WorldBounds();
    // The rectangle lies on the ground plane, so its y and height run along world z. An x of -10
    // with a width of 20 gives draws from -10 to 10.
    const float x = Engine::Random::Range(bounds.x, bounds.x + bounds.width);
    const float z = Engine::Random::Range(bounds.y, bounds.y + bounds.height);
    return {x, 0.0f, z};
}

void Mortar::FixedUpdate() {
    if (!isLive) return;
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    if (!isFalling) {
        // The step that uses up the delay does not move the shell yet; the fall begins with the
        // next one.
        timer -= step;
        if (timer <= 0.0f) isFalling = true;
        return;
    }
    Engine::Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    position.y -= speed * step;
    transform.SetPosition(position);
    // A step seldom ends exactly at height 0, so anything at or below it counts as landed. At
    // speed 50 and a step of 0.02 the shell drops 1 unit at a time.
    if (position.y <= 0.0f) Land();
}

// Damage has to come before the hand-back, because ReturnToPool empties the spawner that the
// splash check depends on.
void Mortar::Land() {
    SplashDamageCheck();
    // The hit may have ended the level and this shell with it.
    if (!isLive || IsDestroyQueued() || GetGameObject().IsDestroyQueued()) return;
    if (impactSfx.IsSet()) Audio::SoundManager::Instance().PlaySfx(&impactSfx, GetGameObject());
    Utils::PoolManager& pool = Utils::PoolManager::Instance();
    // Leased at crashPos and not at the shell's own position, which may have overshot the ground
    // by part of a step.
    if (spawnLeftoverObject && leftoverObject) pool.LeasePooledObj(leftoverObject, crashPos);
    if (destroyFx) pool.LeasePooledObj(destroyFx, crashPos);
    ReturnToPool();
}

// There is no falloff: the hero takes the full damage anywhere up to and including the splash
// radius, measured in all three axes.
void Mortar::SplashDamageCheck() {
    // Shells hurt only the hero, and only those fired by enemies.
    const Combatant* fighter = spawner.Get();
    if (splashRadius <= 0.0f || !fighter || fighter->CombatLayer() != CombatLayerType::Enemy) return;
    Engine::GameObject* hero = HeroObject();
    if (!hero) return;
    const glm::vec3 toHero = hero->GetTransform().Position() - crashPos;
    const float dist = glm::length(toHero);
    if (dist > splashRadius) return;
    // At distance 0 the division below would have no valid result, and no wall can stand between
    // the two points anyway.
    if (!applySplashDamageThroughWalls && dist > 0.0f) {
        Engine::RaycastHit blocked;
        const Engine::QueryFilter walls{.layerMask = LayerUtil::GetMask({Layer::Wall, Layer::OuterWall}),
                                        .triggers = Engine::QueryTriggerInteraction::Ignore};
        // Start and end are both raised by 0.5, so the ray runs parallel to the line from the
        // landing point to the hero and stops above the hero's position.
        if (Engine::Physics::Raycast(crashPos + glm::vec3(0.0f, 0.5f, 0.0f), toHero / dist, blocked, dist, walls))
            return;
    }
    ApplySplashDamageToPlayer(*hero);
}

void Mortar::ApplySplashDamageToPlayer(Engine::GameObject& hero) {
    Combatant* victim = hero.GetComponent<Combatant>();
    if (!victim) return;
    CombatDamage blow(damage, DamageType::Radiation, DamageSource::Enemy, DamageModifier::None, 0,
                      spawner ? spawner->EntityId() : 0);
    victim->TakeDamage(blow);
}

void Mortar::Clear() {
    if (!isLive) return;
    // Played while the shell is still leased, as the effect takes its position from the object.
    ClearEffects::Play(GetGameObject(), ClearEffects::Kind::Mortar, onClearVfx,
                       onClearSfx.IsSet() ? &onClearSfx : nullptr);
    ReturnToPool();
}

// Shared end of Land and Clear. The shell's own object goes back last, after the circle, the
// spawner and the registration have been let go, so that the next lease finds nothing of this
// flight.
void Mortar::ReturnToPool() {
    isLive = false;
    isFalling = false;
    Utils::PoolManager& pool = Utils::PoolManager::Instance();
    if (Engine::GameObject* circle = currTarget.Get()) pool.ReturnLeasedObj(*circle);
    currTarget = nullptr;
    spawner = nullptr;
    if (GameplayController* controller = GameplayController::Instance()) controller->RemoveMortar(this);
    ClearEffects::ReturnToPool(GetGameObject());
}

void Mortar::OnDestroy() {
    // Covers a shell destroyed without passing through ReturnToPool, whose pointer the controller
    // would otherwise keep. After a normal hand-back this is a second removal, so RemoveMortar has
    // to accept a shell it no longer holds.
    if (GameplayController* controller = GameplayController::Instance()) controller->RemoveMortar(this);
}

}  // namespace Quor::Combat
