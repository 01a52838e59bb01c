/*
 * Carries an ultimate through its cycle of charging on kills, being active and starting again from
 * zero. Initialize fills the attribute table from the item, and the point target and duration are
 * then read from that table combined with the owner's. Kills arrive through an event subscription
 * held while the component is enabled. Derived kinds supply only what happens on activation, on
 * deactivation and in each physics step.
 */
#include "weapons/ultimate/ultimate.h"

#include "weapons/ultimate/chainsaw_ultimate.h"

#include "combat/combatant.h"
#include "core/gameplay_events.h"
#include "core/quor_math.h"
#include "engine/content/registry.h"
#include "engine/content/type_builder.h"
#include "gameplay/gameplay_controller.h"
#include "gameplay/i_enemy_reader.h"
#include "server/equipment/gear_rows.h"
#include "server/gear/ultimate_item.h"

#include <algorithm>

namespace Quor::Weapons::Ultimates {

using Combat::CombatantAttributeModType;
using Combat::CombatantAttributes;

void Ultimate::Describe(Engine::Content::TypeBuilder<Ultimate>& type) {
    type.Field("ultimateName", &Ultimate::ultimateName)
        .Field("ultimateDescription", &Ultimate::ultimateDescription)
        .Field("ultimateType", &Ultimate::ultimateType);
}

// Meant to run once per copy: the amounts are added to the table, so a second call would apply
// them again.
void Ultimate::Initialize(Combat::Combatant& owner, const UltimateItem& ultimateItem) {
    BindOwner(owner);
    charge = 0;
    // OnEnable can run before an owner is bound and then subscribes to nothing, so the
    // subscription is made here too.
    SubscribeToOwner();
    const PlayerUltimate& definition = ultimateItem.Definition();
    const auto& resource = definition.resource;
    for (const auto& base : resource.baseAttributes)
        IncreaseCombatAttribute(static_cast<CombatantAttributes>(base.attribute), CombatantAttributeModType::Flat,
                                base.amount);
    // The bonus is a factor: a flat 10 at a bonus of 1.2 adds 12, and a bonus of 1 changes
    // nothing.
    const float statBonus = Equipment::GearRows::DisplayTierBonus(definition.upgradeData, ultimateItem.Tier());
    // Level 1 reads row 0, and so does level 0 or below; a level past the end of the table adds no
    // level modifiers.
    const auto row = static_cast<std::size_t>(std::max(0, ultimateItem.Level() - 1));
    if (row < resource.levels.size()) {
        // Only flat amounts grow with the tier's stat bonus.
        for (const auto& modifier : resource.levels[row].modifiers) {
            const auto modType = static_cast<CombatantAttributeModType>(modifier.modType);
            const float amount = modType == CombatantAttributeModType::Flat ? modifier.amount * statBonus : modifier.amount;
            IncreaseCombatAttribute(static_cast<CombatantAttributes>(modifier.statType), modType, amount);
        }
    }
    for (const auto& modifier : ultimateItem.TierModifiers())
        IncreaseCombatAttribute(static_cast<CombatantAttributes>(modifier.statType),
                                static_cast<CombatantAttributeModType>(modifier.modType), modifier.amount);
    // Read at once (the hero may restore a saved charge in the same frame).
    attributes.Recalculate();
}

void Ultimate::Activate() {
    // A second press would restart the mode and announce it twice.
    if (ultimateActive) return;
    // Set before the event, so listeners to UltimateStart already see the ultimate as active.
    ultimateActive = true;
    GameplayEvents::UltimateStart(ultimateType);
    OnActivate();
}

void Ultimate::Deactivate() {
    charge = 0;
    GameplayEvents::UltimateEnd(ultimateType);
    // Cleared after UltimateEnd but before OnDeactivate, so points offered by a listener during
    // the event are still ignored.
    ultimateActive = false;
    OnDeactivate();
}

void Ultimate::SubscribeToOwner() {
    Combat::Combatant* owner = combatant.Get();
    if (!owner) return;
    // The callback captures this, so the subscription must not outlive the component; OnDisable
    // drops it.
    ownerAttributes = owner->AttributesPropertyChanged.Subscribe([this] { attributes.Recalculate(); });
}

void Ultimate::OnEnable() {
    // Renews what OnDisable dropped; without an owner it does nothing.
    SubscribeToOwner();
    enemyDeath = GameplayEvents::OnEnemyDeath.Subscribe([this](AI::EnemyController* enemy) {
        if (enemy) OnEnemyDeath(*enemy);
    });
}

void Ultimate::OnDisable() {
    ownerAttributes.Reset();
    enemyDeath.Reset();
}

void Ultimate::OnEnemyDeath(const AI::EnemyController& enemy) {
    const IEnemyReader& reader = GameplayController::EnemyReader();
    int points = reader.PointValue(enemy);
    if (reader.IsFenwoKill(enemy))
        if (const GameplayController* gameplay = GameplayController::Instance())
            points = Utils::QuorMath::RoundToInt(gameplay->UltimateFenwoKillPointMultiplier() *
                                                 static_cast<float>(points));
    IncreaseUltimateCharge(points);
}

void Ultimate::IncreaseUltimateCharge(int points) {
    // Kills made during the ultimate do not count towards the next one.
    if (ultimateActive) return;
    SetCharge(charge + points);
}

void Ultimate::SetCharge(int value) {
    charge = value;
    // Asked for on every change, so a new attribute value moves the target at once. With a target
    // of 120, a charge of 30 reports 0.25 and 150 reports 1.25, so listeners must accept values
    // above 1.
    const int maxCharge = MaxCharge();
    // Without a point target the charge reads as full rather than dividing by zero.
    UltimateChargeUpdate.Raise(maxCharge > 0 ? static_cast<float>(charge) / static_cast<float>(maxCharge) : 1.0f);
}

float Ultimate::Combined(CombatantAttributes attribute) {
    auto* owner = combatant.Get();
    // Without a live owner, only this ultimate's own totals are used.
    return owner ? owner->GetCombatAttributeWithAdditionalSystem(attribute, *this) : GetCombatAttribute(attribute);
}

int Ultimate::MaxCharge() { return Utils::QuorMath::RoundToInt(Combined(CombatantAttributes::UltimatePointsToCharge)); }

float Ultimate::Duration() { return Combined(CombatantAttributes::UltimateDuration); }

void RegisterUltimateContent(Engine::Content::Registry& registry) {
    registry.RegisterComponent<ChainsawUltimate>("ChainsawUltimate");
}

}  // namespace Quor::Weapons::Ultimates
