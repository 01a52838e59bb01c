#pragma once
// FlameSkorlerLauncher: breathes fire. Once its timer has run out and its
// target is within range, it opens a flame effect at its muzzle for
// flameOnTime seconds, emitting a flame projectile every
// timeBetweenProjectiles along its aim; each flame passes through enemies and
// carries the launcher's own responders (fire, and whatever the inferno
// ability adds), not the owner's. While the flame is open the aim is locked
// to firingTrackingSpeedMod. When it closes, the effect stops emitting and
// fades for flameLifetime seconds, during which the launcher does nothing;
// then the timer starts again.

#include "combat/hit_responder_type.h"
#include "engine/object/ref.h"
#include "engine/routine/routine.h"
#include "weapons/launcher/launcher.h"

#include <vector>

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Quor::Weapons::Launchers {

class FlameSkorlerLauncher : public Launcher {
public:
    // The level row's burn, launcher burn and damage only (no tier modifiers).
    void Initialize(Combat::Combatant& combatant, const LauncherItem& launcherItem) override;

    // Appends a kind given to every later flame / removes its first occurrence.
    void AddHitResponder(Combat::HitResponderType hitResponder);
    void RemoveHitResponder(Combat::HitResponderType hitResponder);
    const std::vector<Combat::HitResponderType>& HitResponders() const { return hitResponders; }

    // The target is known and within the cached range.
    bool CheckRange() const;

    bool FlameOn() const { return flameOn; }
    bool Despawning() const { return despawing; }
    float FlameTimer() const { return flameTimer; }
    float FlameLifetime() const { return flameLifetime; }
    float FlameOnTime() const { return flameOnTime; }
    float TimeBetweenProjectiles() const { return timeBetweenProjectiles; }
    float FiringTrackingSpeedMod() const { return firingTrackingSpeedMod; }
    // The live flame effect; nullptr when none.
    Engine::GameObject* FlameVfx() const { return flameVfx.Get(); }

    // For launchers built in code.
    void SetFlameVfxPrefab(Engine::TemplateRef prefab);
    void SetMuzzle(Engine::GameObject* object) { muzzle = object; }
    void SetFiringTrackingSpeedMod(float modifier) { firingTrackingSpeedMod = modifier; }

    static void Describe(Engine::Content::TypeBuilder<FlameSkorlerLauncher>& type);

protected:
    void OnAwake() override;
    void Fire() override;
    void OnFixedUpdate() override;
    void OnDisable() override;

private:
    void UpdateFlame();
    void EmitFlameProjectile();
    void CloseFlame();
    Engine::Routine DelayedDestroyFlames(Engine::Ref<Engine::GameObject> flames, float delay);
    void Release(Engine::GameObject* flames);
    // The fade is over: no flame, the aim free again.
    void EndFade();
    void ReadFlameLifetime();
    Engine::Transform& MuzzleTransform() const;

    float flameOnTime = 1.0f;
    float timeBetweenProjectiles = 0.2f;
    float firingTrackingSpeedMod = 0.0f;
    float flameTimer = 0.0f;
    float flameProjectileTimer = 0.0f;
    bool flameOn = false;
    bool despawing = false;
    Engine::TemplateRef flameVfxPrefab;
    Engine::Ref<Engine::GameObject> flameVfx;
    Engine::Ref<Engine::GameObject> muzzle;
    int skorlerBurnDamagePerSecond = 5;
    float skorlerBurnDuration = 5.0f;
    float flameLifetime = 0.0f;
    std::vector<Combat::HitResponderType> hitResponders;
    Engine::RoutineHandle fadeRoutine;
};

}  // namespace Quor::Weapons::Launchers
