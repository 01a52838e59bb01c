/*
 * Runs a pooled shot from lease to hand-back. InitPoolableObject wipes what the last flight left,
 * the firing code then sets target and responders, and an Initialize overload fills in the values
 * and starts the mover. FixedUpdate drives the mover and the timers. The lease state guards the
 * ending: a flying shot goes idle directly or first lets its trail fade, and calls that come too
 * late do nothing. Stop, the lifetime and Clear all lead to EndLease.
 */
#include "weapons/projectiles/projectile.h"

#include "combat/combatant.h"
#include "core/object_tags.h"
#include "core/quor_math.h"
#include "engine/content/template.h"
#include "engine/fx/trail_renderer.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "gameplay/gameplay_controller.h"
#include "presentation/audio/sound_manager.h"
#include "weapons/projectiles/clear_effects.h"
#include "weapons/projectiles/i_projectile_hit_responder.h"
#include "weapons/projectiles/instance_id.h"
#include "weapons/projectiles/projectile_mover.h"

#include <algorithm>

namespace Quor::Combat {

using Utils::QuorMath;

namespace {
// Shots rarely touch more than a few objects; the set then never grows.
constexpr std::size_t kExpectedHits = 8;
}  // namespace

// Room is reserved up front so that ordinary hits and responders cause no allocation in flight.
Projectile::Projectile() {
    combatantsHit.reserve(kExpectedHits);
    splashVictims.reserve(kExpectedHits);
    hitResponders.reserve(4);
}

Projectile::~Projectile() = default;

void Projectile::Awake() {
    projectileMover = GetComponent<ProjectileMover>();
    // Logged but not fatal: later uses check for a mover, and a shot without one stays in place
    // until its lifetime runs out.
    if (!projectileMover) Engine::Log::Error("This projectile has no Projectile Mover! ({0})", Name());
    trailRenderer = GetComponent<Engine::TrailRenderer>();
    std::vector<Engine::TrailRenderer*> trails;
    GetGameObject().GetComponentsInChildren<Engine::TrailRenderer>(trails, true);
    for (Engine::TrailRenderer* trail : trails)
        if (trail != trailRenderer.Get()) lookTrails.emplace_back(trail);
    hasBlobShadow = static_cast<bool>(blobShadow);
    hasCombatCollider = static_cast<bool>(groundHitCombatEffect);
}

Combatant* Projectile::Spawner() const { return spawner.Get(); }

ProjectileMover* Projectile::Mover() const { return projectileMover.Get(); }

// Null once the target object is gone, which the homing mover takes as a cue to fly straight on.
Engine::Transform* Projectile::Target() const {
    Engine::GameObject* object = target.Get();
    return object ? &object->GetTransform() : nullptr;
}

void Projectile::SetTarget(Engine::Transform* newTarget) {
    target = newTarget ? &newTarget->GetGameObject() : nullptr;
}

// Sets the splash values directly. Each Initialize overload writes the same fields, so a call made
// before it is lost.
void Projectile::SetSplash(int damageValue, float radius, float knockback, bool throughWalls) {
    splashDamage = damageValue;
    splashRadius = radius;
    splashKnockback = knockback;
    applySplashThroughWalls = throughWalls;
}

// --- Lease -------------------------------------------------------------------

void Projectile::InitPoolableObject() {
    // Responders carry counters for a single flight, so the old ones go here and new ones must be
    // added after the lease.
    hitResponders.clear();
    // The firing code sets the target after the lease; an old one must not steer this shot.
    target.Reset();
    shouldDespawn = false;
    if (ProjectileMover* mover = projectileMover.Get()) mover->SetEnabled(true);
    // Otherwise objects touched in the last flight would still count as hit.
    combatantsHit.clear();
    lifeTimer = 0.0f;
    trailTimer = 0.0f;
    lease = LeaseState::Flying;
    ResetTrail();
    if (sfxOnSpawn.IsSet()) PlaySfx(sfxOnSpawn, GetGameObject());
    if (sfxWhileTraveling.IsSet()) PlaySfx(sfxWhileTraveling, GetGameObject());
}

// First half of each Initialize: records who fired and what to ignore. The values are filled in
// next, and EndInitialize must come last.
void Projectile::BeginInitialize(Engine::Ref<Combatant> firingFighter, int ignoreLayerMask,
                                 bool destroyOnEnemyHit) {
    // A shot made in place rather than leased flies from its first Initialize.
    if (lease == LeaseState::Idle && !IsDestroyQueued()) lease = LeaseState::Flying;
    spawner = firingFighter;
    firingObject = spawner ? &spawner->GetGameObject() : nullptr;
    shouldDestroyOnEnemyHit = destroyOnEnemyHit;
    ignoreMask = ignoreLayerMask;
    ResetTrail();
}

// Runs after all values are set because a mover's Init may read them: the parabolic one takes
// range, speed and aim point here and can even land the shot at once.
void Projectile::EndInitialize() {
    if (ProjectileMover* mover = projectileMover.Get()) mover->Init(*this, ignoreMask);
    if (GameplayController* controller = GameplayController::Instance()) controller->RegisterProjectile(this);
}

// Reads range, damage, splash and effects from the fighter's attributes with the current weapon.
// Without a fighter these are all 0, while speed and knockback still come from the weapon values.
void Projectile::Initialize(Engine::Ref<Combatant> firingFighter, const WeaponShotValues& currentWeapon,
                            int ignoreLayerMask, bool destroyOnEnemyHit) {
    BeginInitialize(firingFighter, ignoreLayerMask, destroyOnEnemyHit);
    Combatant* fighter = spawner.Get();
    auto attribute = [fighter](CombatantAttributes which) {
        return fighter ? fighter->GetCombatAttributeWithCurrentWeapon(which) : 0.0f;
    };
    sourceId = fighter ? SourceIdOf(*fighter) : 0;
    range = attribute(CombatantAttributes::WeaponRange);
    damage = QuorMath::RoundToInt(attribute(CombatantAttributes::Damage));
    speed = currentWeapon.speed;
    // The splash attribute is a fraction of the rounded damage, so damage must be set first: 0.5
    // with a damage of 40 gives 20.
    splashDamage = QuorMath::RoundToInt(attribute(CombatantAttributes::SplashDamage) * static_cast<float>(damage));
    splashRadius = attribute(CombatantAttributes::SplashRadius);
    splashKnockback = currentWeapon.splashKnockback;
    applySplashThroughWalls = currentWeapon.applySplashThroughWalls;
    burnDamagePerSecond = QuorMath::RoundToInt(attribute(CombatantAttributes::BurnDamagePerSecond));
    burnDuration = attribute(CombatantAttributes::BurnDuration);
    magicDamagePerSecond = QuorMath::RoundToInt(attribute(CombatantAttributes::MagicDamagePerSecond));
    magicDotDuration = attribute(CombatantAttributes::MagicDotDuration);
    EndInitialize();
}

// Range, damage and splash come from the fighter's attributes combined with the given weapon
// system. Burn, magic and the source id come from the weapon values instead, so they hold even
// without a fighter.
void Projectile::Initialize(Engine::Ref<Combatant> firingFighter, Weapons::ICombatAttributeSystem& weapon,
                            const WeaponShotValues& weaponValues, int ignoreLayerMask, bool destroyOnEnemyHit) {
    BeginInitialize(firingFighter, ignoreLayerMask, destroyOnEnemyHit);
    Combatant* fighter = spawner.Get();
    auto attribute = [fighter, &weapon](CombatantAttributes which) {
        return fighter ? fighter->GetCombatAttributeWithAdditionalSystem(which, weapon) : 0.0f;
    };
    sourceId = weaponValues.sourceId;
    range = attribute(CombatantAttributes::WeaponRange);
    damage = QuorMath::RoundToInt(attribute(CombatantAttributes::Damage));
    speed = weaponValues.speed;
    splashDamage = QuorMath::RoundToInt(attribute(CombatantAttributes::SplashDamage) * static_cast<float>(damage));
    splashRadius = attribute(CombatantAttributes::SplashRadius);
    splashKnockback = weaponValues.splashKnockback;
    applySplashThroughWalls = weaponValues.applySplashThroughWalls;
    burnDamagePerSecond = weaponValues.burnDamagePerSecond;
    burnDuration = weaponValues.burnDuration;
    magicDamagePerSecond = weaponValues.magicDamagePerSecond;
    magicDotDuration = weaponValues.magicDotDuration;
    EndInitialize();
}

void Projectile::Initialize(Engine::Component* firing, int ignoreLayerMask, bool destroyOnEnemyHit) {
    Initialize(Engine::Ref<Combatant>(firing ? firing->GetComponent<Combatant>() : nullptr), WeaponShotValues{},
               ignoreLayerMask, destroyOnEnemyHit);
    // Set again because a firing component without a Combatant leaves no spawner, and DamageSource
    // goes by this object.
    firingObject = firing ? &firing->GetGameObject() : nullptr;
}

// Takes its numbers from the launcher alone; the fighter only tells who fired, so its attributes
// do not change the shot.
void Projectile::Initialize(Engine::Ref<Combatant> firingFighter, const LauncherShotValues& launcher,
                            int ignoreLayerMask, bool destroyOnEnemyHit) {
    BeginInitialize(firingFighter, ignoreLayerMask, destroyOnEnemyHit);
    sourceId = launcher.sourceId;
    range = launcher.range;
    damage = launcher.damage;
    speed = launcher.speed;
    splashDamage = QuorMath::RoundToInt(launcher.splashDamage * static_cast<float>(damage));
    splashRadius = launcher.splashRadius;
    splashKnockback = launcher.splashKnockback;
    applySplashThroughWalls = launcher.applySplashThroughWalls;
    burnDamagePerSecond = launcher.burnDamagePerSecond;
    burnDuration = launcher.burnDuration;
    magicDamagePerSecond = launcher.magicDamagePerSecond;
    magicDotDuration = launcher.magicDotDuration;
    isLauncherProjectile = true;
    EndInitialize();
}

// Takes ownership; a null responder is dropped, so the list holds none.
void Projectile::AddHitResponder(std::unique_ptr<IProjectileHitResponder> responder) {
    if (responder) hitResponders.push_back(std::move(responder));
}

void Projectile::AddHitResponders(std::vector<std::unique_ptr<IProjectileHitResponder>> responders) {
    for (auto& responder : responders) AddHitResponder(std::move(responder));
}

// --- Flight ------------------------------------------------------------------

void Projectile::FixedUpdate() {
    const float step = static_cast<float>(Engine::Time::FixedDeltaTime());
    // While the trail fades the shot no longer moves or ages; it just waits to be handed back.
    if (lease == LeaseState::TrailFading) {
        trailTimer -= step;
        if (trailTimer <= 0.0f) EndLease();
        return;
    }
    if (lease != LeaseState::Flying) return;
    lifeTimer += step;
    // Checked before the move, so an expired shot does not fly one more step.
    if (lifeTimer > lifetime) {
        ReturnPoolableObject();
        return;
    }
    ProjectileMover* mover = projectileMover.Get();
    if (mover && mover->Enabled()) {
        mover->MoveUpdate();
        // The move itself may already have ended the shot; Stop then sees that it is no longer
        // flying and does nothing.
        if (mover->DoneMoving()) Stop();
    }
    if (hasBlobShadow) {
        if (Engine::GameObject* shadow = blobShadow.Get()) {
            const glm::vec3 position = GetTransform().Position();
            // The shadow follows the shot across the ground but stays at height 0.1, however high
            // the shot flies.
            shadow->GetTransform().SetPosition({position.x, 0.1f, position.z});
        }
    }
}

// Ends the flight at the end of the frame rather than now. The mover is switched off at once so
// that no further step moves the shot meanwhile, and a second call while the routine waits is
// ignored.
void Projectile::Stop() {
    if (lease != LeaseState::Flying || stopRoutine.IsRunning()) return;
    if (ProjectileMover* mover = projectileMover.Get()) mover->SetEnabled(false);
    stopRoutine = StartRoutine(ReturnAtEndOfFrame());
}

Engine::Routine Projectile::ReturnAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    stopRoutine = {};  // finishing now: the hand-back must not stop this routine
    ReturnPoolableObject();
}

// Ends a flying shot; in any other state it does nothing, so several causes may end the same shot.
// With a trail time of 0.5 the object stays leased for another 0.5 s while the trail fades, then
// FixedUpdate calls EndLease. Without a trail the lease ends here.
void Projectile::ReturnPoolableObject() {
    if (lease != LeaseState::Flying) return;
    shouldDespawn = true;
    if (GameplayController* controller = GameplayController::Instance()) controller->RemoveProjectile(this);
    Engine::TrailRenderer* trail = trailRenderer.Get();
    if (trail && trail->Time() > 0.0f) {
        trailTimer = trail->Time();
        lease = LeaseState::TrailFading;
        if (ProjectileMover* mover = projectileMover.Get()) mover->SetEnabled(false);
        return;
    }
    EndLease();
}

// Ends the shot at once with its clear effects and skips the fade; it also works on a shot whose
// trail is already fading.
void Projectile::Clear() {
    if (lease == LeaseState::Idle) return;
    ClearEffects::Play(GetGameObject(), ClearEffects::Kind::Projectile, onClearVfx,
                       onClearSfx.IsSet() ? &onClearSfx : nullptr);
    shouldDespawn = true;
    // A fading shot was already removed from the controller when its flight ended.
    if (lease == LeaseState::Flying)
        if (GameplayController* controller = GameplayController::Instance()) controller->RemoveProjectile(this);
    EndLease();
}

void Projectile::EndLease() {
    lease = LeaseState::Idle;
    // A routine still waiting from Stop would otherwise wake after the object is leased again,
    // find it flying and end the new shot.
    StopRoutine(stopRoutine);
    // Stop and the fade switch the mover off; the next user needs it on.
    if (ProjectileMover* mover = projectileMover.Get()) mover->SetEnabled(true);
    ClearEffects::ReturnToPool(GetGameObject());
}

// Drops old trail points, which would otherwise draw a streak from the last place to the new one.
// Called at the lease and again at Initialize.
void Projectile::ResetTrail() {
    if (Engine::TrailRenderer* trail = trailRenderer.Get()) trail->Clear();
    for (const Engine::Ref<Engine::TrailRenderer>& look : lookTrails)
        if (Engine::TrailRenderer* trail = look.Get()) trail->Clear();
}

// A plain search through the keys, cheap because a shot seldom touches many objects.
bool Projectile::HasHitCombatant(std::uint64_t objectKey) const {
    return std::find(combatantsHit.begin(), combatantsHit.end(), objectKey) != combatantsHit.end();
}

// Looked up at the time of the call: a shot whose firing object has since gone reports None.
// Whatever lacks the player tag counts as Enemy.
Combat::DamageSource Projectile::DamageSource() const {
    const Engine::GameObject* object = firingObject.Get();
    if (!object) return Combat::DamageSource::None;
    return object->CompareTag(Tags::Player) ? Combat::DamageSource::Player
                                                              : Combat::DamageSource::Enemy;
}

void Projectile::PlaySfx(const Audio::SfxConfig& sfx, Engine::GameObject& source) const {
    Audio::SoundManager::Instance().PlaySfx(&sfx, source);
}

void Projectile::OnDestroy() {
    // A pool cleared at the end of a level destroys its copies; none stays listed.
    if (GameplayController* controller = GameplayController::Instance()) controller->RemoveProjectile(this);
}

}  // namespace Quor::Combat
