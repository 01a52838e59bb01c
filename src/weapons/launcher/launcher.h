#pragma once
// Launcher: the hero's secondary device, copied from the template of the
// equipped launcher item under the hero's launcher socket and bound to the
// hero. It fires on its own timer, whatever the hero's gun does, at the
// target its LauncherTargeting (on the same object) holds. It keeps its own
// attribute table and caches its launcher values (time per attack, damage,
// range, burn), refreshed after a frame that changed its table and whenever
// the owner's attributes change. The kinds (LobLauncher,
// FlameSkorlerLauncher) say what a shot is.

#include "combat/combatant.h"
#include "engine/content/content_fwd.h"
#include "engine/event/subscription.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "server/gear/weapon_types.h"
#include "weapons/projectiles/projectile_shot_values.h"
#include "weapons/weapon/owned_attribute_table.h"

#include <memory>
#include <string>

namespace Engine {
class Template;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Combat {
class Projectile;
}

namespace Quor::Weapons::Launchers {

class LauncherItem;
class LauncherTargeting;

// Launcher timers count down in float steps; a step that divides an interval
// must still end it on time, so a timer within this of 0 counts as run out.
inline constexpr float kLauncherTimerSlack = 1e-5f;

class Launcher : public AttributeOwnerComponent {
public:
    ~Launcher() override;

    // Once, right after the copy is made: the item's level row, tier bonus
    // and tier modifiers, the resource's gun values; then the timer runs.
    virtual void Initialize(Combat::Combatant& combatant, const LauncherItem& launcherItem);

    // Recomputes the table's totals, then the cached launcher values.
    void RecalculateAttributeTotals();

    // --- Authored and cached values ------------------------------------------

    const Engine::TemplateRef& ModelPrefab() const { return modelPrefab; }
    const std::string& LauncherName() const { return launcherName; }
    const std::string& LauncherDescription() const { return launcherDescription; }
    PlayerLauncherType GetPlayerLauncherType() const { return playerLauncherType; }
    // Infinite while the combined attack speed is not above 0.
    float TimePerAttack() const { return cachedTimePerAttack; }
    int Damage() const { return cachedDamage; }
    int BurnDamagePerSecond() const { return cachedBurnDamagePerSecond; }
    float BurnDuration() const { return cachedBurnDuration; }
    float Range() const { return cachedRange; }
    bool ApplySplashThroughWalls() const { return applySplashThroughWalls; }
    // Read on each call from the owner's totals combined with this launcher.
    float MagicDotDuration();
    int MagicDamagePerSecond();
    float Knockback();
    float SplashDamage();
    float SplashRadius();
    float SplashKnockback();
    // The item's launcher resource's shot speed.
    float Speed() const { return speed; }

    bool Initialized() const { return initialized; }
    // Seconds to the next attempt.
    float AttackTimer() const { return attackTimer; }
    LauncherTargeting* Targeting() const;
    const Engine::TemplateRef& ProjectilePrefab() const { return projectilePrefab; }
    // What the launcher form of Projectile::Initialize takes from this launcher.
    Combat::LauncherShotValues ShotValues();

    // For launchers built in code.
    void SetProjectilePrefab(Engine::TemplateRef prefab) { projectilePrefab = std::move(prefab); }

    static void Describe(Engine::Content::TypeBuilder<Launcher>& type);

protected:
    virtual void OnAwake() {}
    virtual void Fire() = 0;
    // The base: the timer falls each step and Fire runs once it has run out
    // (on every step until Fire restarts it).
    virtual void OnFixedUpdate();
    virtual void RecalculateLauncherSpecificAttributes();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void FixedUpdate() override { OnFixedUpdate(); }

    // Stores the owner and follows its attribute changes.
    void BindLauncherOwner(Combat::Combatant& owner);
    // The resource's gun values as Flat entries, the splash rule, then the
    // timer starts and the targeting learns the hero's transform.
    void FinishInitialize(const LauncherItem& launcherItem, float damage);
    // (owner + launcher) of a and b joined: flats summed, percents summed, multipliers summed.
    float CombineAttributes(Combat::CombatantAttributes a, Combat::CombatantAttributes b) const;
    // The owner's total of the attribute combined with this launcher.
    float Combined(Combat::CombatantAttributes attribute);
    // False (logged once) while the combined attack speed is not above 0: such
    // a launcher has no finite time per attack and never fires.
    bool CanAttack();
    // A copy of the projectile template from the pool at the launcher's
    // position, looking along its forward; nullptr (logged once) without a
    // template or a Projectile on the copy.
    Combat::Projectile* LeaseProjectile();
    void RestartAttackTimer() { attackTimer = cachedTimePerAttack; }

    float attackTimer = 0.0f;
    bool initialized = false;

private:
    void FindTargeting();
    void SubscribeToOwner();

    Engine::Ref<LauncherTargeting> targeting;
    Engine::TemplateRef modelPrefab;
    std::string launcherName;
    std::string launcherDescription;
    Engine::TemplateRef projectilePrefab;
    PlayerLauncherType playerLauncherType = PlayerLauncherType::None;
    float cachedTimePerAttack = 0.0f;
    int cachedDamage = 0;
    int cachedBurnDamagePerSecond = 0;
    float cachedBurnDuration = 0.0f;
    float cachedRange = 0.0f;
    bool applySplashThroughWalls = false;
    float speed = 0.0f;
    Engine::Subscription ownerAttributesChanged;
    bool attackSpeedLogged = false;
    bool missingProjectileLogged = false;
};

}  // namespace Quor::Weapons::Launchers

namespace Engine::Content {
class Registry;
}
namespace Quor::Weapons::Launchers {
// Registers the launcher kinds, their targeting and the flame effect's scaler.
void RegisterLauncherContent(Engine::Content::Registry& registry);
}  // namespace Quor::Weapons::Launchers
