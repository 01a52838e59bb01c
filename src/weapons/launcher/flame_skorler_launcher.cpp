/*
 * Runs a flame launcher as a cycle of waiting, burning and fading, driven from the fixed step. The
 * attack timer leads to Fire, which opens the effect and slows the aim; UpdateFlame then emits
 * projectiles until CloseFlame hands the effect to a fade routine or returns it at once. The flags
 * flameOn and despawing decide which phase a step belongs to, and flameVfx holds the leased effect
 * throughout. Whichever way the flame ends, the effect has to be given up and the aim's speed
 * modifier put back to 1.
 */
#include "weapons/launcher/flame_skorler_launcher.h"

#include "combat/combatant.h"
#include "core/pool_manager.h"
#include "engine/content/template.h"
#include "engine/content/type_builder.h"
#include "engine/fx/particle_system.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/runtime/time.h"
#include "server/equipment/gear_rows.h"
#include "server/gear/launcher_item.h"
#include "weapons/launcher/flame_skorl_vfx_scaler.h"
#include "weapons/launcher/launcher_targeting.h"
#include "weapons/projectiles/hit_responder_factory.h"
#include "weapons/projectiles/projectile.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace Quor::Weapons::Launchers {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;

void FlameSkorlerLauncher::Describe(Engine::Content::TypeBuilder<FlameSkorlerLauncher>& type) {
    type.Inherit<Launcher>()
        .Field("flameOnTime", &FlameSkorlerLauncher::flameOnTime)
        .Field("timeBetweenProjectiles", &FlameSkorlerLauncher::timeBetweenProjectiles)
        .Field("firingTrackingSpeedMod", &FlameSkorlerLauncher::firingTrackingSpeedMod)
        .Field("flameVfxPrefab", &FlameSkorlerLauncher::flameVfxPrefab)
        .Field("muzzle", &FlameSkorlerLauncher::muzzle)
        .Field("skorlerBurnDamagePerSecond", &FlameSkorlerLauncher::skorlerBurnDamagePerSecond)
        .Field("skorlerBurnDuration", &FlameSkorlerLauncher::skorlerBurnDuration);
}

void FlameSkorlerLauncher::OnAwake() {
    // The lifetime is cached from the template, so it is read here for a prefab set by content and
    // again in SetFlameVfxPrefab for one set in code.
    ReadFlameLifetime();
    hitResponders.push_back(Combat::HitResponderType::FireDamageEffect);
    IncreaseCombatAttribute(CombatantAttributes::BurnDuration, CombatantAttributeModType::Flat, skorlerBurnDuration);
}

void FlameSkorlerLauncher::SetFlameVfxPrefab(Engine::TemplateRef prefab) {
    flameVfxPrefab = std::move(prefab);
    ReadFlameLifetime();
}

void FlameSkorlerLauncher::ReadFlameLifetime() {
    // Without a particle system the flame has nothing to fade: it goes at once.
    flameLifetime = 0.0f;
    if (flameVfxPrefab)
        if (auto lifetime = Engine::ParticleSystem::AuthoredStartLifetime(*flameVfxPrefab)) flameLifetime = *lifetime;
}

// Reads the item's level row into three local values, scales them by the tier bonus and adds them
// as flat attributes, with damage handed to FinishInitialize.
void FlameSkorlerLauncher::Initialize(Combat::Combatant& owner, const LauncherItem& launcherItem) {
    BindLauncherOwner(owner);
    const auto& resource = launcherItem.Definition().resource;
    // The field is only a fallback: a flat burn entry in the row replaces it, not adds to it. With
    // the default 5 and a bonus of 1.5, a row burn of 12 gives 18, and a row without burn gives
    // 7.5.
    float burn = static_cast<float>(skorlerBurnDamagePerSecond);
    float launcherBurn = 0.0f;
    float damage = 0.0f;
    for (const auto& modifier : Equipment::GearRows::LevelRow(resource, launcherItem.Level(), true)) {
        // Percent and multiplier entries are skipped; letting them through would store their
        // amounts as flat values.
        if (static_cast<CombatantAttributeModType>(modifier.modType) != CombatantAttributeModType::Flat) continue;
        switch (static_cast<CombatantAttributes>(modifier.statType)) {
            case CombatantAttributes::BurnDamagePerSecond: burn = modifier.amount; break;
            case CombatantAttributes::LauncherBurnDamagePerSecond: launcherBurn = modifier.amount; break;
            case CombatantAttributes::Damage: damage = modifier.amount; break;
            default: break;
        }
    }
    const float bonus = Equipment::GearRows::DisplayTierBonus(launcherItem.Definition().upgradeData, launcherItem.Tier());
    IncreaseCombatAttribute(CombatantAttributes::BurnDamagePerSecond, CombatantAttributeModType::Flat, burn * bonus);
    IncreaseCombatAttribute(CombatantAttributes::LauncherBurnDamagePerSecond, CombatantAttributeModType::Flat,
                            launcherBurn * bonus);
    FinishInitialize(launcherItem, damage * bonus);
}

// --- Responders -------------------------------------------------------------------------

void FlameSkorlerLauncher::AddHitResponder(Combat::HitResponderType hitResponder) {
    hitResponders.push_back(hitResponder);
}

void FlameSkorlerLauncher::RemoveHitResponder(Combat::HitResponderType hitResponder) {
    auto found = std::find(hitResponders.begin(), hitResponders.end(), hitResponder);
    // One occurrence goes per call, so a kind added twice needs two removals. The check matters
    // because erasing end() is undefined; an absent kind is ignored.
    if (found != hitResponders.end()) hitResponders.erase(found);
}

// --- Cycle ------------------------------------------------------------------------------

bool FlameSkorlerLauncher::CheckRange() const {
    LauncherTargeting* aim = Targeting();
    glm::vec3 at;
    // The position is used only once the call has reported success, since it starts uninitialised.
    // An unknown target counts as out of range.
    if (!aim || !aim->TryGetTargetPosition(at)) return false;
    return glm::length(at - GetTransform().Position()) <= Range();
}

void FlameSkorlerLauncher::OnFixedUpdate() {
    // During the fade this returns before the attack timer is touched, so the interval restarted
    // by CloseFlame begins to run down only after EndFade.
    if (!initialized || despawing) return;
    if (flameOn) {
        UpdateFlame();
        return;
    }
    // Out of range the timer keeps falling: the burst starts on the first step in range.
    attackTimer -= static_cast<float>(Engine::Time::FixedDeltaTime());
    // The slack lets a timer that rounding has left a hair above zero still count as finished,
    // instead of costing another step.
    if (attackTimer <= kLauncherTimerSlack && CheckRange() && CanAttack()) Fire();
}

Engine::Transform& FlameSkorlerLauncher::MuzzleTransform() const {
    // Without a live muzzle object the flame comes out of the launcher's own transform.
    Engine::GameObject* at = muzzle.Get();
    return at ? at->GetTransform() : GetTransform();
}

void FlameSkorlerLauncher::Fire() {
    flameOn = true;
    flameTimer = flameOnTime;
    // Starts at a full interval, so no projectile leaves at the moment of opening. With the
    // defaults of 1 second and 0.2 the first comes after 0.2 seconds.
    flameProjectileTimer = timeBetweenProjectiles;
    Engine::Transform& mouth = MuzzleTransform();
    if (flameVfxPrefab) {
        Engine::GameObject& flame = Utils::PoolManager::Instance().LeasePooledObj(flameVfxPrefab, mouth);
        flameVfx = flame;
        // The scaler is bound on every lease because a pooled effect may last have served a
        // launcher with another range.
        if (Combat::Combatant* owner = Owner())
            if (auto* scaler = flame.GetComponent<FlameSkorlVfxScaler>()) scaler->Init(*owner, *this);
        flame.GetTransform().SetRotation(mouth.Rotation());
    }
    // Undone by CloseFlame or EndFade. A new way of ending the flame must restore the modifier
    // too, or the aim stays at the firing speed.
    if (LauncherTargeting* aim = Targeting()) aim->SetTrackingSpeedMod(firingTrackingSpeedMod);
}

void FlameSkorlerLauncher::UpdateFlame() {
    const auto step = static_cast<float>(Engine::Time::FixedDeltaTime());
    flameTimer -= step;
    flameProjectileTimer -= step;
    // Emission is handled before closing, so a projectile due in the burst's last step is still
    // fired. At most one leaves per step, and the timer restarts from the full interval, without
    // carrying over any overshoot.
    if (flameProjectileTimer <= kLauncherTimerSlack) {
        flameProjectileTimer = timeBetweenProjectiles;
        EmitFlameProjectile();
    }
    if (flameTimer <= kLauncherTimerSlack) CloseFlame();
}

void FlameSkorlerLauncher::EmitFlameProjectile() {
    Combat::Combatant* owner = Owner();
    // If the owner goes away mid-burst the flame stays open for its time but emits nothing.
    if (!owner) return;
    Combat::Projectile* flame = LeaseProjectile();
    if (!flame) return;
    flame->Initialize(Engine::Ref<Combat::Combatant>(owner), ShotValues(), owner->IgnoreLayerMask(), false);
    // Each flame gets fresh responders from the launcher's list as it stands now, so a kind added
    // mid-burst affects the next projectile and not those already in flight.
    for (Combat::HitResponderType type : hitResponders)
        if (auto responder = Combat::HitResponderFactory::Create(type)) flame->AddHitResponder(std::move(responder));
}

void FlameSkorlerLauncher::CloseFlame() {
    Engine::GameObject* flames = flameVfx.Get();
    auto* particles = flames ? flames->GetComponent<Engine::ParticleSystem>() : nullptr;
    if (particles) {
        // The routine gets a reference and not a pointer, because the effect may be destroyed
        // while the fade is waiting.
        fadeRoutine = StartRoutine(DelayedDestroyFlames(flames->GetRef(), flameLifetime));
    } else {
        // Nothing to fade: the effect goes now, and so does the aim's lock
        // (left locked, a modifier of 0 would never let the aim turn again).
        if (flames) Utils::PoolManager::Instance().ReturnLeasedObj(*flames);
        flameVfx.Reset();
        if (LauncherTargeting* aim = Targeting()) aim->SetTrackingSpeedMod(1.0f);
    }
    flameOn = false;
    RestartAttackTimer();
}

Engine::Routine FlameSkorlerLauncher::DelayedDestroyFlames(Engine::Ref<Engine::GameObject> flames, float delay) {
    // Blocks the fixed step until EndFade clears it, which keeps a second flame from opening while
    // flameVfx still refers to this one.
    despawing = true;
    if (Engine::GameObject* live = flames.Get())
        if (auto* particles = live->GetComponent<Engine::ParticleSystem>()) particles->Stop();
    co_await Engine::Seconds{delay};
    // Looked up again after the wait; an effect that died meanwhile gives null, and Release still
    // ends the fade, so the launcher can fire again.
    Release(flames.Get());
}

void FlameSkorlerLauncher::Release(Engine::GameObject* flames) {
    if (flames) Utils::PoolManager::Instance().ReturnLeasedObj(*flames);
    EndFade();
}

void FlameSkorlerLauncher::EndFade() {
    despawing = false;
    flameVfx.Reset();
    if (LauncherTargeting* aim = Targeting()) aim->SetTrackingSpeedMod(1.0f);
}

void FlameSkorlerLauncher::OnDisable() {
    Launcher::OnDisable();
    if (!despawing) return;
    Engine::GameObject* flames = flameVfx.Get();
    if (!flames || !flames->GetComponent<Engine::ParticleSystem>()) return;
    // Stopping the fade keeps it from returning the effect to the pool later. Its final Release
    // then never runs, so EndFade has to be called below to clear despawing and free the aim.
    StopAllRoutines();
    // The launcher's subtree, the flame included, may be being disabled or
    // destroyed right now: moving the flame under its lane would pull it out
    // of that walk. Inactive, it is idle for the pool, which moves it on its
    // next lease.
    flames->SetActive(false);
    EndFade();
}

}  // namespace Quor::Weapons::Launchers
