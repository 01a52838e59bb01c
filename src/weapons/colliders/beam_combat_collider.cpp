/*
 * Turns trigger entries into damage and one-off effects, and keeps at most one running impact
 * effect for each of two surface kinds at the beam's end. Both halves share the hit record that
 * SetHitInfo stores: OnTriggerEnter leases its effects at the stored point, and the impact methods
 * read the collider, point and normal. A caller therefore sets the record first, then starts the
 * impact, updates it as the end moves and finally stops it.
 */
#include "weapons/colliders/beam_combat_collider.h"

#include "combat/combat_damage.h"
#include "combat/combatant.h"
#include "core/object_tags.h"
#include "core/pool_manager.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/physics/collider.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/default_sfx.h"
#include "presentation/effects/default_vfx.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string_view>

namespace Quor::Combat {

namespace {

constexpr std::string_view kEnergyBarrierTag = "EnergyBarrier";

// The static outlives the call, so the returned reference to an empty template stays valid while
// StartImpact uses it.
const Engine::TemplateRef& NoTemplate() {
    static const Engine::TemplateRef none;
    return none;
}

}  // namespace

// The base Awake comes first because it finds the collider and the owner and keeps the collider
// off until the window opens.
void BeamCombatCollider::Awake() {
    CombatCollider::Awake();
    if (sfxOnSpawn.IsSet()) Play(&sfxOnSpawn);
    if (sfxWhileActive.IsSet()) Play(&sfxWhileActive);
}

void BeamCombatCollider::OnTriggerEnter(Engine::Collider& other) {
    Engine::GameObject& touched = other.GetGameObject();
    // Without an owner (a copy made without a parent) the hit carries attacker 0.
    CombatDamage hit(EffectAmount(), EffectType(), DamageSource::Enemy, DamageModifier::None, 0, OwnerEntityId());
    Combatant* victim = nullptr;
    // A player-tagged collider resolves to the hero's fighter even when that fighter sits on
    // another object; the touched object's own Combatant is the fallback. With neither, no damage
    // is dealt, but the sound and effects below still run.
    if (touched.CompareTag(Tags::Player)) victim = HeroCombatant();
    if (!victim) victim = other.GetComponent<Combatant>();
    if (victim) victim->TakeDamage(hit);
    if (sfxOnCollision.IsSet()) Play(&sfxOnCollision);
    // The hit above may have destroyed the beam's object.
    if (IsDestroyQueued() || GetGameObject().IsDestroyQueued()) return;
    // Walls and barriers get only allHitsEffect, while anything else gets both effects. Both
    // appear at the last point given to SetHitInfo, not at one worked out from this contact.
    const bool isSurface = touched.CompareTag(Tags::Wall) || touched.CompareTag(kEnergyBarrierTag);
    if (!isSurface && entityHitEffects) Utils::PoolManager::Instance().LeasePooledObj(entityHitEffects, hitPoint);
    if (allHitsEffect) Utils::PoolManager::Instance().LeasePooledObj(allHitsEffect, hitPoint);
}

ProjectileHitData BeamCombatCollider::HitInfo() const {
    ProjectileHitData hit;
    hit.collider = hitCollider.Get();
    hit.hitPoint = hitPoint;
    hit.hitNormal = hitNormal;
    hit.moveDistance = hitMoveDistance;
    hit.hasHitGround = hitGround;
    return hit;
}

void BeamCombatCollider::SetHitInfo(const ProjectileHitData& hit) {
    hitCollider = Engine::Ref<Engine::Collider>(hit.collider);
    hitPoint = hit.hitPoint;
    hitNormal = hit.hitNormal;
    hitMoveDistance = hit.moveDistance;
    hitGround = hit.hasHitGround;
}

void BeamCombatCollider::StartBeamImpactEffects() {
    Engine::Collider* touched = hitCollider.Get();
    if (!touched) return;
    const DefaultVfx* defaults = DefaultVfx::Instance();
    if (touched->GetGameObject().CompareTag(Tags::Wall)) {
        StartImpact(playingWallFx, wallHitFx, defaults ? defaults->ProjectileWallImpactVfx() : NoTemplate(),
                    WallHitSfx());
    } else if (touched->GetGameObject().CompareTag(kEnergyBarrierTag)) {
        StartImpact(playingEnergyBarrierFx, energyBarrierHitFx,
                    defaults ? defaults->ProjectileEnergyBarrierImpactVfx() : NoTemplate(), EnergyBarrierHitSfx());
    }
}

// Leases an effect only when none is running, so a repeated start keeps the current one but plays
// the sound again. The beam's own effect wins over the fallback; with both unset only the sound
// plays. The lease dereferences hitCollider, which StartBeamImpactEffects has checked.
void BeamCombatCollider::StartImpact(Engine::Ref<Engine::GameObject>& playing, const Engine::TemplateRef& own,
                                     const Engine::TemplateRef& fallback, const Audio::SfxConfig* sound) {
    if (!playing) {
        const Engine::TemplateRef& effect = own ? own : fallback;
        if (effect)
            playing = Engine::Ref<Engine::GameObject>(
                &Utils::PoolManager::Instance().LeasePooledObj(effect, hitCollider->GetTransform()));
    }
    if (Engine::GameObject* running = playing.Get()) PlaceImpact(*running);
    Play(sound);
}

void BeamCombatCollider::PlaceImpact(Engine::GameObject& effect) const {
    Engine::Transform& transform = effect.GetTransform();
    transform.SetPosition(hitPoint);
    // A normal this short, such as the zero of an empty record, gives no direction to normalize,
    // so the effect moves but keeps its rotation.
    if (glm::length(hitNormal) < 1e-6f) return;
    const glm::vec3 forward = glm::normalize(hitNormal);
    // The up vector must not be parallel to the view direction, or the roll is undefined. A floor
    // normal of (0, 1, 0) therefore uses z as up, while a wall normal of (1, 0, 0) keeps y.
    const glm::vec3 up = std::abs(forward.y) > 0.999f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    transform.LookAt(hitPoint + forward, up);
}

void BeamCombatCollider::UpdateBeamImpactEffects() {
    if (Engine::GameObject* wall = playingWallFx.Get()) PlaceImpact(*wall);
    if (Engine::GameObject* barrier = playingEnergyBarrierFx.Get()) PlaceImpact(*barrier);
}

void BeamCombatCollider::StopBeamImpactEffects() {
    StopImpact(playingWallFx, WallHitSfx());
    StopImpact(playingEnergyBarrierFx, EnergyBarrierHitSfx());
}

void BeamCombatCollider::StopImpact(Engine::Ref<Engine::GameObject>& playing, const Audio::SfxConfig* sound) {
    // Destroyed rather than handed back: the pool drops destroyed entries.
    if (Engine::GameObject* running = playing.Get()) Engine::Destroy(*running);
    // Emptying the reference lets the next StartImpact lease a new effect instead of reusing the
    // one just destroyed.
    playing = Engine::Ref<Engine::GameObject>();
    if (sound && sound->IsSet()) Audio::SoundManager::Instance().StopSfx(*sound, GetGameObject());
}

// Start and stop both resolve the sound here, so the one stopped is the one played as long as the
// settings stay the same. The result is null when neither source exists, which Play and StopImpact
// accept.
const Audio::SfxConfig* BeamCombatCollider::WallHitSfx() const {
    if (wallHitSfx.IsSet()) return &wallHitSfx;
    const Audio::DefaultSfx* defaults = Audio::DefaultSfx::Instance();
    return defaults ? &defaults->ProjectileWallImpactSfx() : nullptr;
}

const Audio::SfxConfig* BeamCombatCollider::EnergyBarrierHitSfx() const {
    if (energyBarrierHitSfx.IsSet()) return &energyBarrierHitSfx;
    const Audio::DefaultSfx* defaults = Audio::DefaultSfx::Instance();
    return defaults ? &defaults->ProjectileEnergyBarrierImpactSfx() : nullptr;
}

void BeamCombatCollider::Play(const Audio::SfxConfig* sound) {
    if (!sound || !sound->IsSet()) return;
    Audio::SoundManager::Instance().PlaySfx(sound, GetGameObject());
}

void BeamCombatCollider::Describe(Engine::Content::TypeBuilder<BeamCombatCollider>& type) {
    type.Inherit<CombatCollider>()
        .Field("sfxOnSpawn", &BeamCombatCollider::sfxOnSpawn)
        .Field("sfxWhileActive", &BeamCombatCollider::sfxWhileActive)
        .Field("sfxOnCollision", &BeamCombatCollider::sfxOnCollision)
        .Field("entityHitEffects", &BeamCombatCollider::entityHitEffects)
        .Field("allHitsEffect", &BeamCombatCollider::allHitsEffect)
        .Field("wallHitFx", &BeamCombatCollider::wallHitFx)
        .Field("wallHitSfx", &BeamCombatCollider::wallHitSfx)
        .Field("energyBarrierHitFx", &BeamCombatCollider::energyBarrierHitFx)
        .Field("energyBarrierHitSfx", &BeamCombatCollider::energyBarrierHitSfx);
}

}  // namespace Quor::Combat
