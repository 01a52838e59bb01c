#pragma once
// Health: what makes a scene object damageable (the hero, enemies, bosses,
// shields, props). It holds integer health and armor with their maxima,
// resistances per single damage-type flag, invulnerability sources, a hidden
// flag and death locks, and announces every change through its events. It is
// the only place where a hit lowers health.
//
// Its starting values come from the IHealthDataProvider on the same object,
// read at the end of the frame in which the component was created, so the
// provider (and a Combatant's first totals) are ready by then.

#include "combat/combat_damage.h"
#include "combat/health_data.h"
#include "combat/i_damageable.h"
#include "combat/invulnerability_sources.h"
#include "engine/content/content_fwd.h"
#include "engine/event/multicast_event.h"
#include "engine/object/component.h"
#include "engine/object/ref.h"
#include "server/data/combatant_attributes.h"

#include <array>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Routine;
class Template;
class Transform;
using TemplateRef = std::shared_ptr<const Template>;
}  // namespace Engine

namespace Quor::Combat {

struct HealthIncreasedEventArgs {
    int healthIncrease = 0;
    bool hideFx = false;
    Engine::Transform* source = nullptr;
};

class Health : public Engine::Component, public IDamageable {
public:
    enum class BarDisplay : int { None = 0, HpCanvas = 1, HudCanvas = 2 };

    // A hold that keeps the health from raising Dying. Valid while both the
    // health and the holder exist.
    class DeathLock {
    public:
        DeathLock(Health& health, Engine::GameObject& holder);
        bool IsValid() const;
        // Removes the lock; when it was the last one and health is 0 or
        // less, the health raises Dying.
        void Return();

    private:
        Engine::Ref<Health> health;
        Engine::Ref<Engine::GameObject> holder;
    };

    Engine::MulticastEvent<const HealthIncreasedEventArgs&> HealthIncreased;
    Engine::MulticastEvent<int, Engine::Transform&> MaxHealthIncreased;
    Engine::MulticastEvent<const CombatDamageResult&, Engine::Transform&> HealthReduced;
    Engine::MulticastEvent<const CombatDamageResult&, Engine::Transform&, InvulnerabilitySources> DamageIgnored;
    Engine::MulticastEvent<int, Engine::Transform&> MaxHealthReduced;
    Engine::MulticastEvent<Health&> HealthDepleted;
    Engine::MulticastEvent<const std::string&, Engine::Transform&> SpecialHealthChange;
    Engine::MulticastEvent<int, bool, Engine::Transform&> ArmorIncreased;
    Engine::MulticastEvent<int, Engine::Transform&> ArmorDecreased;
    Engine::MulticastEvent<int> MaxArmorIncreased;
    Engine::MulticastEvent<int> MaxArmorReduced;
    Engine::MulticastEvent<> ArmorDepleted;
    Engine::MulticastEvent<Health&> Dying;
    Engine::MulticastEvent<> ResistancesChanged;

    Health();
    ~Health() override;

    int InitialMaxHealth() const { return initialMaxHealth; }
    int MaxHealth() const { return maxHealth; }
    int CurrentHealth() const { return currentHealth; }
    int InitialMaxArmor() const { return initialMaxArmor; }
    int MaxArmor() const { return maxArmor; }
    int CurrentArmor() const { return currentArmor; }
    float NormalizedHealth() const;
    float NormalizedArmor() const;
    bool IsInvulnerable() const { return invulnerabilityState != InvulnerabilitySources::None; }
    InvulnerabilitySources InvulnerabilityState() const { return invulnerabilityState; }
    bool IsHidden() const { return isHidden; }
    // The hit that brought health to 0, if any.
    const std::optional<CombatDamage>& FinalBlow() const { return finalBlow; }
    float DamagePercentAbsorbed() const { return damagePercentAbsorbed; }
    Engine::GameObject* HealthBarObject() const { return healthBarObj.Get(); }
    std::size_t DeathLockCount() const { return deathLocks.size(); }

    // The hit: dodge text, resistances, armor, health, events (see the .cpp).
    void TakeDamage(CombatDamage& hit) override;
    // A typeless hit of that amount without modifiers, critical part or attacker.
    void TakeDamage(int damage, DamageSource source);
    void Heal(int amount);
    void NormalizedHeal(float fraction, bool useInitialHealth);
    void GainArmor(int amount);
    void NormalizedArmorGain(float fraction);
    void StaggerRecovery();
    void IncreaseMaxHealth(int increase);
    void IncreaseMaxHealthNormalized(float fraction);
    void ReduceMaxHealth(int decrease, bool keepCurrentHealth);
    void ReduceMaxHealthNormalized(float fraction, bool keepCurrentHealth);
    void IncreaseMaxArmor(int increase);
    void IncreaseMaxArmorNormalized(float fraction);
    void ReduceMaxArmor(int decrease, bool keepCurrentArmor);
    void ReduceMaxArmorNormalized(float fraction, bool keepCurrentArmor);

    // Change the entry of every single flag contained in flags.
    void IncreaseResistance(DamageType flags, float amount);
    void DecreaseResistance(DamageType flags, float amount);
    float GetResistance(DamageType type) const;
    float GetResistance(CombatantAttributes attribute) const;
    static DamageType GetDamageTypeForAttribute(CombatantAttributes attribute);
    // The damage factor of a hit of that type: 1 minus every matching
    // resistance and the global one, not below 0.
    float GetTotalResistanceMod(DamageType type) const;
    float GetTotalResistanceMod(CombatantAttributes attribute) const;
    float GetWeakResImmuneMod(DamageType type) const;

    void SetInvulnerability(bool on, InvulnerabilitySources source);
    void HideHealth() { isHidden = true; }
    void ShowHealth() { isHidden = false; }
    void SetBarAlpha(float alpha);
    // No holder: no lock. The lock stays in this health's list until returned
    // or found invalid by a lock check.
    std::shared_ptr<DeathLock> RequestDeathLock(Engine::GameObject* holder);
    void ReduceArmorToZero();
    // Ignores invulnerability and armor; does not set the final blow.
    void ReduceHealthToZero(bool hideEffects);
    void Revive();
    void SpecialHealthChangeEvent(const std::string& text);

    static void Describe(Engine::Content::TypeBuilder<Health>& type);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The plain steps of a hit, shared with the passthrough.
    void ApplyHit(CombatDamage& hit);

private:
    Engine::Routine SetupAtEndOfFrame();
    Engine::Routine CheckDeathLocks();
    Engine::Routine RaiseResistancesChangedAtEndOfFrame();
    void Setup(IHealthDataProvider& provider);
    void CreateBar();
    void MarkResistancesDirty();
    int ApplyArmorAbsorb(int damage);
    void TryDying();
    void RemoveLock(const DeathLock& lock);

    Engine::TemplateRef healthBarPrefab;
    BarDisplay displayType = BarDisplay::HpCanvas;
    // One entry per single flag (kSingleDamageTypes order); a bit of
    // resistanceEntries marks the entries that exist.
    std::array<float, std::size(kSingleDamageTypes)> resistancesDictionary{};
    unsigned resistanceEntries = 0;
    int initialMaxHealth = 0;
    int maxHealth = 0;
    int currentHealth = 1;
    int initialMaxArmor = 100;
    int maxArmor = 100;
    int currentArmor = 0;
    InvulnerabilitySources invulnerabilityState = InvulnerabilitySources::None;
    Engine::Ref<Engine::GameObject> healthBarObj;
    std::vector<std::shared_ptr<DeathLock>> deathLocks;
    bool isHidden = false;
    std::optional<CombatDamage> finalBlow;
    bool resistancesDirty = false;
    float damagePercentAbsorbed = 1.0f;
    float staggerRecovery = 0.3f;
    bool hideDamageNumbers = false;
};

}  // namespace Quor::Combat
