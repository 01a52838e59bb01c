/*
 * Keeps the integer health and armor of a damageable object from its setup to its death. Starting
 * values come from the provider at the end of the first frame; the maximum starts at 0, and hits
 * are dropped while it is 0. A hit passes dodge, resistances, armor and health in that order, and
 * the outcome goes out through events. Reaching 0 leads to TryDying, which raises Dying at once or
 * waits while death locks are held.
 */
#include "combat/health.h"

#include "combat/i_health_bar.h"
#include "core/quor_math.h"
#include "engine/content/instantiate.h"
#include "engine/content/type_builder.h"
#include "engine/log/log.h"
#include "engine/object/game_object.h"
#include "engine/routine/routine.h"
#include "gameplay/gameplay_controller.h"
#include "presentation/localization/localizer.h"
#include "ui/framework/ui_controller.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Quor::Combat {

using Utils::QuorMath;

namespace {
// Fractions of the maximum changes are taken in single precision and cut toward zero.
// Saturated: a maximum scaled by a modifier no run grants still gives an int.
int Truncate(float value) { return QuorMath::TruncateToInt(value); }
// a + b held to the int range.
int SaturatingSum(int a, std::int64_t b) {
    // Summed in 64 bits, because an int overflow would be undefined before the clamp could act.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}
}  // namespace

Health::Health() = default;
Health::~Health() = default;

void Health::Describe(Engine::Content::TypeBuilder<Health>& type) {
    type.Field("healthBarPrefab", &Health::healthBarPrefab)
        .Field("displayType", &Health::displayType)
        .Field("hideDamageNumbers", &Health::hideDamageNumbers);
}

// The divisor is at least 1, so the starting values, health 1 of maximum 0, give 1.0 instead of
// dividing by zero.
float Health::NormalizedHealth() const {
    return std::clamp(static_cast<float>(currentHealth) / static_cast<float>(std::max(maxHealth, 1)), 0.0f, 1.0f);
}

float Health::NormalizedArmor() const {
    return std::clamp(static_cast<float>(currentArmor) / static_cast<float>(std::max(maxArmor, 1)), 0.0f, 1.0f);
}

// --- Life cycle -------------------------------------------------------------------

void Health::Awake() { StartRoutine(SetupAtEndOfFrame()); }

// The bar is an object instantiated apart from this one, so its activity is switched by hand.
// Before a bar exists nothing happens.
void Health::OnEnable() {
    if (auto* bar = healthBarObj.Get()) bar->SetActive(true);
}

void Health::OnDisable() {
    if (auto* bar = healthBarObj.Get()) bar->SetActive(false);
}

void Health::OnDestroy() { StopAllRoutines(); }

Engine::Routine Health::SetupAtEndOfFrame() {
    // The provider (the hero, an enemy) sets itself up during the frame first.
    co_await Engine::EndOfFrame{};
    auto* provider = GetGameObject().GetComponent<IHealthDataProvider>();
    // Without a provider Setup never runs, and hits are turned away for as long as the maximum
    // stays 0.
    if (!provider) {
        Engine::Log::Error("No HealthDataProvider found on object {0}", Name());
        co_return;
    }
    Setup(*provider);
}

// Sets the initial maxima, the base of most normalized changes, beside the running ones. The bar
// comes last, so its Initialize meets finished values.
void Health::Setup(IHealthDataProvider& provider) {
    HealthData data = provider.GetHealthData();
    initialMaxArmor = maxArmor = data.maxArmor;
    currentArmor = data.initialArmor;
    initialMaxHealth = maxHealth = data.maxHealth;
    // A negative initial health asks for a full start: -1 with a maximum of 80 gives 80, while 0
    // is taken literally.
    currentHealth = data.initialHealth < 0 ? maxHealth : data.initialHealth;
    // A saved run's health above the maximum (a record from outside) is held to it.
    if (maxHealth > 0) currentHealth = std::min(currentHealth, maxHealth);
    // A provider whose maximum is not known yet (the hero gets its gear's
    // health after its first frame) has not died of it.
    if (currentHealth <= 0 && maxHealth > 0) TryDying();
    damagePercentAbsorbed = data.damagePercentAbsorbed;
    staggerRecovery = data.staggerRecovery;
    for (const auto& resistance : data.resistances) IncreaseResistance(resistance.damageType, resistance.amount);
    CreateBar();
}

void Health::CreateBar() {
    auto* ui = UI::UiController::Instance();
    if (!healthBarPrefab || !ui) return;
    switch (displayType) {
        case BarDisplay::HpCanvas: {
            Engine::GameObject* canvas = ui->EnemyHpCanvas();
            Engine::GameObject* bar =
                Engine::Instantiate(healthBarPrefab, canvas ? &canvas->GetTransform() : nullptr);
            if (!bar) return;
            healthBarObj = bar;
            if (auto* healthBar = bar->GetComponent<UI::IHealthBar>()) healthBar->Initialize(*this);
            break;
        }
        case BarDisplay::HudCanvas:
            // The boss bar belongs to the heads-up display; without one there is no bar.
            break;
        case BarDisplay::None:
            break;
    }
}

// --- Hits ---------------------------------------------------------------------

void Health::TakeDamage(int damage, DamageSource source) {
    CombatDamage hit(damage, DamageType::None, source, DamageModifier::None, 0, 0);
    TakeDamage(hit);
}

void Health::TakeDamage(CombatDamage& hit) { ApplyHit(hit); }

// Only reads the hit, so a passthrough can hand the same one on. Example with 30 health and no
// armor: a typed hit of 100 at a factor of 0.5 gives damage 50 and true damage 30; health stands
// at -20 while HealthReduced runs and is then set to 0.
void Health::ApplyHit(CombatDamage& hit) {
    if (HasFlag(hit.Modifiers(), DamageModifier::HasDodged)) {
        // Only a listener shows the text: with none, the lookup is skipped.
        if (!SpecialHealthChange.Empty())
            SpecialHealthChange.Raise(Localization::Localizer::GetLocalizedString("combat_dodge"), GetTransform());
        return;
    }
    // Covers the time before Setup too, and keeps a dead object from being depleted again by
    // further hits.
    if (maxHealth <= 0 || currentHealth <= 0) return;
    const bool ignored = invulnerabilityState != InvulnerabilitySources::None || isHidden;
    // A typeless hit ignores every resistance, the global one included.
    int damage = hit.Damage();
    if (hit.EffectType() != DamageType::None)
        damage = QuorMath::RoundToInt(GetTotalResistanceMod(hit.EffectType()) * static_cast<float>(damage));
    int trueDamage = 0;
    // An ignored hit costs neither armor nor health, but its result still carries the damage after
    // resistances.
    if (ignored) {
        trueDamage = std::min(currentHealth, damage);
    } else {
        damage -= ApplyArmorAbsorb(damage);
        trueDamage = std::min(currentHealth, damage);
        currentHealth -= damage;
    }
    DamageModifier modifiers = hit.Modifiers();
    if (hideDamageNumbers) modifiers = modifiers | DamageModifier::HideEffect;
    CombatDamageResult result(damage, trueDamage, modifiers, hit.Source());
    if (ignored) {
        DamageIgnored.Raise(result, GetTransform(), invulnerabilityState);
        return;
    }
    HealthReduced.Raise(result, GetTransform());
    // Read after the event, so a listener that heals above 0 during HealthReduced averts the
    // depletion.
    if (currentHealth > 0) return;
    currentHealth = 0;
    // Stored before HealthDepleted, so its listeners can already read FinalBlow.
    finalBlow = hit;
    HealthDepleted.Raise(*this);
    TryDying();
}

int Health::ApplyArmorAbsorb(int damage) {
    if (currentArmor <= 0) return 0;
    int absorb = QuorMath::CeilToInt(damagePercentAbsorbed * static_cast<float>(damage));
    if (absorb <= 0) return absorb;
    int taken = std::clamp(absorb, 0, currentArmor);
    currentArmor -= taken;
    ArmorDecreased.Raise(taken, GetTransform());
    if (currentArmor <= 0) ArmorDepleted.Raise();
    // The whole absorb amount comes off the hit, even when less armor was left.
    return absorb;
}

// --- Healing and armor ---------------------------------------------------------

void Health::Heal(int amount) {
    if (amount <= 0) return;
    currentHealth = static_cast<int>(std::min<std::int64_t>(std::int64_t{currentHealth} + amount, maxHealth));
    // Reports the amount asked for, not the part that fitted: healing 20 at 90 of 100 reports 20.
    HealthIncreased.Raise(HealthIncreasedEventArgs{amount, false, &GetTransform()});
}

// With an initial maximum of 100 and a present one of 200, a fraction of 0.25 heals 25 with
// useInitialHealth and 50 without.
void Health::NormalizedHeal(float fraction, bool useInitialHealth) {
    if (fraction <= 0.0f) return;
    Heal(QuorMath::RoundToInt(fraction * static_cast<float>(useInitialHealth ? initialMaxHealth : maxHealth)));
}

void Health::GainArmor(int amount) {
    if (amount <= 0) return;
    currentArmor = static_cast<int>(std::min<std::int64_t>(std::int64_t{currentArmor} + amount, maxArmor));
    ArmorIncreased.Raise(amount, false, GetTransform());
}

void Health::NormalizedArmorGain(float fraction) {
    if (fraction <= 0.0f) return;
    GainArmor(QuorMath::RoundToInt(static_cast<float>(initialMaxArmor) * fraction));
}

// Rounds up, so a small share still heals at least 1: 0.25 of 50 is 12.5 and heals 13.
void Health::StaggerRecovery() {
    Heal(QuorMath::CeilToInt(staggerRecovery * static_cast<float>(initialMaxHealth)));
}

// --- Maxima ---------------------------------------------------------------------

void Health::IncreaseMaxHealth(int increase) {
    // Taken before the maximum moves, to keep the filled share: 50 of 100 raised by 20 becomes 60
    // of 120. From a maximum of 0 the ratio is 1, so the first real maximum starts full.
    float ratio = maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 1.0f;
    maxHealth = SaturatingSum(maxHealth, increase);
    currentHealth = Truncate(ratio * static_cast<float>(maxHealth));
    MaxHealthIncreased.Raise(increase, GetTransform());
}

// Based on the initial maximum, so repeated bonuses add up instead of compounding: two of 0.5 on
// 100 give 200, not 225.
void Health::IncreaseMaxHealthNormalized(float fraction) {
    IncreaseMaxHealth(Truncate(static_cast<float>(initialMaxHealth) * fraction));
}

// Taking 40 from a maximum of 100 with 50 health leaves 50 of 60 with keepCurrentHealth, and 30 of
// 60 without. The floor of 1 keeps ApplyHit from treating the object as not set up.
void Health::ReduceMaxHealth(int decrease, bool keepCurrentHealth) {
    int oldMax = maxHealth;
    maxHealth = std::max(SaturatingSum(oldMax, -std::int64_t{decrease}), 1);
    if (keepCurrentHealth) {
        currentHealth = std::min(currentHealth, maxHealth);
    } else {
        // A maximum of 0 (no data yet) keeps the ratio 1 instead of dividing by zero.
        float ratio = oldMax > 0 ? static_cast<float>(currentHealth) / static_cast<float>(oldMax) : 1.0f;
        currentHealth = Truncate(ratio * static_cast<float>(maxHealth));
    }
    MaxHealthReduced.Raise(decrease, GetTransform());
}

void Health::ReduceMaxHealthNormalized(float fraction, bool keepCurrentHealth) {
    ReduceMaxHealth(Truncate(static_cast<float>(initialMaxHealth) * fraction), keepCurrentHealth);
}

void Health::IncreaseMaxArmor(int increase) {
    // Empty armor has the ratio 0, so raising a positive maximum grants no armor; from a maximum
    // of 0 it starts full.
    float ratio = maxArmor > 0 ? static_cast<float>(currentArmor) / static_cast<float>(maxArmor) : 1.0f;
    maxArmor = SaturatingSum(maxArmor, increase);
    currentArmor = Truncate(ratio * static_cast<float>(maxArmor));
    MaxArmorIncreased.Raise(increase);
}

void Health::IncreaseMaxArmorNormalized(float fraction) {
    IncreaseMaxArmor(Truncate(static_cast<float>(initialMaxArmor) * fraction));
}

// Unlike health, the armor maximum has no floor of 1 and can reach 0, which the ratio guard below
// allows for.
void Health::ReduceMaxArmor(int decrease, bool keepCurrentArmor) {
    int oldMax = maxArmor;
    maxArmor = SaturatingSum(maxArmor, -std::int64_t{decrease});
    if (keepCurrentArmor) {
        currentArmor = std::min(currentArmor, maxArmor);
    } else {
        float ratio = oldMax > 0 ? static_cast<float>(currentArmor) / static_cast<float>(oldMax) : 1.0f;
        currentArmor = Truncate(ratio * static_cast<float>(maxArmor));
    }
    MaxArmorReduced.Raise(decrease);
}

void Health::ReduceMaxArmorNormalized(float fraction, bool keepCurrentArmor) {
    ReduceMaxArmor(Truncate(static_cast<float>(initialMaxArmor) * fraction), keepCurrentArmor);
}

void Health::ReduceArmorToZero() {
    currentArmor = 0;
    ArmorDepleted.Raise();
}

// Raises the events of a deadly hit in the same order, with Player as the source. Death locks
// still hold Dying back.
void Health::ReduceHealthToZero(bool hideEffects) {
    int damage = currentHealth;
    currentHealth = 0;
    CombatDamageResult result(damage, damage, hideEffects ? DamageModifier::HideEffect : DamageModifier::None,
                              DamageSource::Player);
    HealthReduced.Raise(result, GetTransform());
    HealthDepleted.Raise(*this);
    TryDying();
}

// --- Resistances -----------------------------------------------------------------

namespace {
// The entry index of a single flag: its bit position (MagicDamage 0 ... GlobalDamage 8).
constexpr std::size_t EntryOf(DamageType single) {
    // Needs exactly one set bit: FireDamage, 8, gives 3. None would give an index past the array.
    return static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(single)));
}
constexpr std::size_t kGlobalEntry = EntryOf(DamageType::GlobalDamage);
}  // namespace

void Health::IncreaseResistance(DamageType flags, float amount) {
    for (DamageType single : kSingleDamageTypes) {
        if (!SharesBits(flags, single)) continue;
        resistancesDictionary[EntryOf(single)] += amount;
        // Without this bit GetTotalResistanceMod would skip the entry, whatever its amount.
        resistanceEntries |= 1u << EntryOf(single);
    }
    MarkResistancesDirty();
}

// An entry may go below 0, which means extra damage: -0.5 alone gives a factor of 1.5.
void Health::DecreaseResistance(DamageType flags, float amount) {
    for (DamageType single : kSingleDamageTypes) {
        if (!SharesBits(flags, single)) continue;
        resistancesDictionary[EntryOf(single)] -= amount;
        resistanceEntries |= 1u << EntryOf(single);
    }
    MarkResistancesDirty();
}

// The flag lets one routine serve all changes until it runs, so the resistances added by Setup end
// in one event.
void Health::MarkResistancesDirty() {
    if (resistancesDirty) return;
    resistancesDirty = true;
    StartRoutine(RaiseResistancesChangedAtEndOfFrame());
}

Engine::Routine Health::RaiseResistancesChangedAtEndOfFrame() {
    co_await Engine::EndOfFrame{};
    // Cleared before the event, so a resistance changed by a listener starts a new routine instead
    // of going unannounced.
    resistancesDirty = false;
    ResistancesChanged.Raise();
}

float Health::GetResistance(DamageType type) const {
    // Clearing the lowest set bit leaves something only for combined flags: 9 & 8 is 8, so magic
    // with fire gives 0.
    unsigned bits = static_cast<unsigned>(type);
    // Only single flags have entries.
    if (type == DamageType::None || type == DamageType::Everything || (bits & (bits - 1)) != 0) return 0.0f;
    std::size_t entry = EntryOf(type);
    return entry < resistancesDictionary.size() ? resistancesDictionary[entry] : 0.0f;
}

float Health::GetResistance(CombatantAttributes attribute) const {
    DamageType type = GetDamageTypeForAttribute(attribute);
    return type == DamageType::None ? 0.0f : GetResistance(type);
}

DamageType Health::GetDamageTypeForAttribute(CombatantAttributes attribute) {
    switch (attribute) {
        case CombatantAttributes::MagicDamageResist: return DamageType::MagicDamage;
        case CombatantAttributes::BossDamageResist: return DamageType::BossDamage;
        case CombatantAttributes::PhysicalDamageResist: return DamageType::PhysicalDamage;
        case CombatantAttributes::FireDamageResist: return DamageType::FireDamage;
        case CombatantAttributes::PlasmaDamageResist: return DamageType::PlasmaDamage;
        case CombatantAttributes::RadiationDamageResist: return DamageType::Radiation;
        case CombatantAttributes::ProjectileDamageResist: return DamageType::ProjectileDamage;
        case CombatantAttributes::MeleeDamageResist: return DamageType::MeleeDamage;
        case CombatantAttributes::GlobalDamageResist: return DamageType::GlobalDamage;
        default: return DamageType::None;
    }
}

// Magic 0.25, fire 0.25 and global 0.125 leave a hit of both types 1 - 0.5 - 0.125 = 0.375. For
// None the global entry would still count, so ApplyHit and GetWeakResImmuneMod test for None
// first.
float Health::GetTotalResistanceMod(DamageType type) const {
    float factor = 1.0f;
    // Every entry sharing a bit with the type, the global one aside...
    unsigned matching = resistanceEntries & static_cast<unsigned>(type) & ~(1u << kGlobalEntry);
    // Each pass takes the lowest set bit and clears it. The global bit is masked out above so that
    // it is not subtracted twice.
    for (; matching != 0; matching &= matching - 1)
        factor -= resistancesDictionary[static_cast<std::size_t>(std::countr_zero(matching))];
    // ...then the global one, which counts for every typed hit.
    if (resistanceEntries & (1u << kGlobalEntry)) factor -= resistancesDictionary[kGlobalEntry];
    // Resistances summing above 1 would otherwise turn damage negative.
    return std::max(factor, 0.0f);
}

float Health::GetTotalResistanceMod(CombatantAttributes attribute) const {
    DamageType type = GetDamageTypeForAttribute(attribute);
    return type == DamageType::None ? 0.0f : GetTotalResistanceMod(type);
}

float Health::GetWeakResImmuneMod(DamageType type) const {
    return type == DamageType::None ? 1.0f : GetTotalResistanceMod(type);
}

// --- Invulnerability, bar, text ------------------------------------------------------

void Health::SetInvulnerability(bool on, InvulnerabilitySources source) {
    int state = static_cast<int>(invulnerabilityState);
    int bits = static_cast<int>(source);
    // Switching one source off leaves the bits of the others, so the object stays invulnerable
    // until the last is cleared.
    invulnerabilityState = static_cast<InvulnerabilitySources>(on ? (state | bits) : (state & ~bits));
}

void Health::SetBarAlpha(float alpha) {
    if (auto* bar = healthBarObj.Get())
        if (auto* healthBar = bar->GetComponent<UI::IHealthBar>()) healthBar->SetAlpha(alpha);
}

void Health::SpecialHealthChangeEvent(const std::string& text) { SpecialHealthChange.Raise(text, GetTransform()); }

// Heal caps at the maximum, so health from 0 up ends full. The new bar depends on the prefab
// alone, not on displayType, and the gameplay controller's canvas stands in when there is no UI
// controller.
void Health::Revive() {
    Heal(maxHealth);
    Engine::GameObject* canvas = nullptr;
    if (auto* ui = UI::UiController::Instance()) canvas = ui->EnemyHpCanvas();
    else if (auto* gameplay = GameplayController::Instance()) canvas = gameplay->EnemyHpCanvas();
    if (!healthBarPrefab) return;
    Engine::GameObject* bar = Engine::Instantiate(healthBarPrefab, canvas ? &canvas->GetTransform() : nullptr);
    if (!bar) return;
    healthBarObj = bar;
    if (auto* healthBar = bar->GetComponent<UI::IHealthBar>()) healthBar->Initialize(*this);
}

// --- Death locks --------------------------------------------------------------------

Health::DeathLock::DeathLock(Health& health, Engine::GameObject& holder) : health(health), holder(holder) {}

bool Health::DeathLock::IsValid() const { return health && holder; }

void Health::DeathLock::Return() {
    if (Health* target = health.Get()) target->RemoveLock(*this);
}

void Health::RemoveLock(const DeathLock& lock) {
    auto found = std::find_if(deathLocks.begin(), deathLocks.end(),
                              [&](const std::shared_ptr<DeathLock>& held) { return held.get() == &lock; });
    // A lock already returned or dropped is not in the list, so returning it again does not raise
    // Dying twice.
    if (found == deathLocks.end()) return;
    // Keep the lock alive until this call is done with it.
    std::shared_ptr<DeathLock> keep = *found;
    deathLocks.erase(found);
    if (deathLocks.empty() && currentHealth <= 0) Dying.Raise(*this);
}

// The list shares ownership, so dropping the returned pointer does not end the hold.
std::shared_ptr<Health::DeathLock> Health::RequestDeathLock(Engine::GameObject* holder) {
    if (!holder) return nullptr;
    auto lock = std::make_shared<DeathLock>(*this, *holder);
    deathLocks.push_back(lock);
    return lock;
}

// Reads health at this moment, so a heal by a HealthDepleted listener still averts Dying.
void Health::TryDying() {
    if (!deathLocks.empty()) {
        StartRoutine(CheckDeathLocks());
        return;
    }
    if (currentHealth <= 0) Dying.Raise(*this);
}

Engine::Routine Health::CheckDeathLocks() {
    co_await Engine::Seconds{2.0f};
    // With the list empty, RemoveLock has already raised Dying if it was due; going on could raise
    // it twice.
    if (deathLocks.empty()) co_return;
    // Runs from the back, so an erase does not shift entries still to be visited.
    for (std::size_t i = deathLocks.size(); i-- > 0;)
        if (!deathLocks[i]->IsValid()) deathLocks.erase(deathLocks.begin() + static_cast<std::ptrdiff_t>(i));
    // Raises Dying if no valid lock is left and health is still gone; otherwise remaining locks
    // start another two-second wait.
    TryDying();
}

}  // namespace Quor::Combat
