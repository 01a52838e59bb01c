// Inventory: the gear-table checks, the fusion index and energy regeneration.

#include "engine/log/log.h"
#include "server/data/utc_clock.h"
#include "server/equipment/i_fusible.h"
#include "server/equipment/i_upgradeable.h"
#include "server/inventory/energy_regeneration.h"
#include "server/inventory/inventory.h"

#include <algorithm>

namespace Quor {

namespace DataObjects = GameApi::DataObjects;
namespace GearTables = Inventories::GearTables;
namespace Regeneration = Inventories::EnergyRegeneration;

namespace {
constexpr std::size_t FusionInputCount = 3;  // fixed; the tier's numPieces plays no part

Regeneration::Rules RulesOf(const DataObjects::Resources::EnergyResource& energy) {
    return Regeneration::Rules{energy.regenCap, energy.regenMinutes};
}
}  // namespace

// ---- Gear tables --------------------------------------------------------------

bool Inventory::IsMaxTier(const Equipment::IFusible& item) const { return IsMaxTier(item.Tier()); }
int Inventory::GetItemMaxLevel(const Equipment::IUpgradeable& item) const { return GetItemMaxLevel(item.Tier()); }

// Uses at-least rather than equality, so an item whose level already lies above its tier's maximum
// also counts as finished.
bool Inventory::IsItemMaxLevelForTier(const Equipment::IUpgradeable& item) const {
    return item.Level() >= GetItemMaxLevel(item.Tier());
}

// The row is keyed by the current level, so this is the price of the next step. Zero can mean a
// free step or a missing row; UpgradeCheck tells the two apart by refusing when there is no row.
int Inventory::GetUpgradeLevelGoldCost(const Equipment::IUpgradeable& item) const {
    const auto* row = GearTables::UpgradeCostRow(upgradeData, item.Level());
    return row ? row->currency : 0;
}

int Inventory::GetUpgradeLevelTokenCost(const Equipment::IUpgradeable& item) const {
    const auto* row = GearTables::UpgradeCostRow(upgradeData, item.Level());
    return row ? row->tokens : 0;
}

bool Inventory::UpgradeCheck(const Equipment::IUpgradeable& item) const {
    if (IsItemMaxLevelForTier(item)) return false;
    // Without a cost row the price is unknown: never offered as free.
    const auto* row = GearTables::UpgradeCostRow(upgradeData, item.Level());
    if (!row) return false;
    return CurrencyCheck(goldRid, row->currency) && CurrencyCheck(item.UpgradeTokenId(), row->tokens);
}

// Separates the two shortages: too few tokens makes the item NotUpgradeable whatever the gold,
// while enough tokens but too little gold gives Upsellable. The tokens must therefore be tested
// first. Upgradeable is returned under the same conditions that make UpgradeCheck true.
UpgradeableButtonState Inventory::UpgradeUpsellCheck(const Equipment::IUpgradeable& item) const {
    if (IsItemMaxLevelForTier(item)) return UpgradeableButtonState::NotUpgradeable;
    const auto* row = GearTables::UpgradeCostRow(upgradeData, item.Level());
    if (!row) return UpgradeableButtonState::NotUpgradeable;
    if (!CurrencyCheck(item.UpgradeTokenId(), row->tokens)) return UpgradeableButtonState::NotUpgradeable;
    return CurrencyCheck(goldRid, row->currency) ? UpgradeableButtonState::Upgradeable
                                                  : UpgradeableButtonState::Upsellable;
}

// Counts the indexed items sharing rid and tier: three uids under tier 2 pass unless tier 2 is the
// maximum, and two do not. A key never indexed gives a null list and so false.
bool Inventory::FusionCheck(int rid, int tier) const {
    const auto* list = FusionList(rid, tier);
    return list && list->size() >= FusionInputCount && !IsMaxTier(tier);
}

bool Inventory::FusionCheck(const Equipment::IFusible& item) const { return FusionCheck(item.Rid(), item.Tier()); }

// Returns exactly two entries, currency first and tokens second, even if an amount is zero.
// Nothing is credited here; ApplyDismantle passes the result to AddResources.
std::vector<std::shared_ptr<DataObjects::CurrencyResourceModel>> Inventory::GetDismantleRefundAmount(
    const Equipment::IUpgradeable& gear) const {
    auto refund = GearTables::ComputeDismantleRefund(upgradeData, gear.Tier(), gear.Level());
    return {std::make_shared<DataObjects::CurrencyResourceModel>(upgradeData.upgradeCurrencyId, refund.currency),
            std::make_shared<DataObjects::CurrencyResourceModel>(gear.UpgradeTokenId(), refund.tokens)};
}

// ---- Fusion index -------------------------------------------------------------

void Inventory::AddFusible(const Equipment::IFusible& item) {
    // Gear at the maximum tier cannot be fused further, so it stays out of the index and raises no
    // event.
    if (IsMaxTier(item.Tier())) return;
    fusionDictionary[{item.Rid(), item.Tier()}].push_back(item.Id());
    FusibleUpdated.Raise();
}

// The list is found through the item's present tier, so call this before the tier changes;
// afterwards the uid would be sought under the wrong key. The event is raised even if the uid is
// not in the list, but not when the key has no list at all.
void Inventory::RemoveFusible(const Equipment::IFusible& item) {
    auto it = fusionDictionary.find({item.Rid(), item.Tier()});
    if (it == fusionDictionary.end()) return;
    auto& uids = it->second;
    auto found = std::find(uids.begin(), uids.end(), item.Id());
    if (found != uids.end()) uids.erase(found);  // an emptied list stays
    FusibleUpdated.Raise();
}

// Null means the key was never indexed, while a list emptied by RemoveFusible comes back as a
// non-null empty vector. The pointer leads into the index itself, so do not keep it across changes
// to the index.
const std::vector<std::int64_t>* Inventory::FusionList(int rid, int tier) const {
    auto it = fusionDictionary.find({rid, tier});
    return it == fusionDictionary.end() ? nullptr : &it->second;
}

// ---- Energy -------------------------------------------------------------------

DataObjects::Resources::EnergyResource Inventory::EnergyRules() const {
    // Without a start-chapter energy record nothing regenerates (cap 0, period 0).
    return startChapterEnergy ? *startChapterEnergy : DataObjects::Resources::EnergyResource();
}

// The result ignores the cap. UpdateCurrentEnergyFromRegenEpoch needs this raw figure to move the
// stamp, and CapEnergyGained turns it into what may be added.
int Inventory::GetUncappedEnergyGainedFromRegenEpoch(const DataObjects::EnergyResourceModel& held,
                                                     const DataObjects::Resources::EnergyResource& rules) const {
    return Regeneration::UncappedGain(held.regenEpoch, DataObjects::UtcClock::NowTicks(), RulesOf(rules));
}

int Inventory::CapEnergyGained(const DataObjects::EnergyResourceModel& held,
                               const DataObjects::Resources::EnergyResource& rules, int energyGained) const {
    return Regeneration::CapGain(held.amount, energyGained, RulesOf(rules));
}

int Inventory::GetEnergyGainedFromRegenEpoch(const DataObjects::EnergyResourceModel& held,
                                             const DataObjects::Resources::EnergyResource& rules) const {
    return CapEnergyGained(held, rules, GetUncappedEnergyGainedFromRegenEpoch(held, rules));
}

// Credits the regenerated points and advances the stamp together. With a period of 5 minutes and
// 12 minutes elapsed, the gain is 2, the stamp moves 10 minutes and 2 minutes still count towards
// the next point. Points cut off by the cap use up their time too, so they cannot be claimed later
// once energy is spent.
void Inventory::UpdateCurrentEnergyFromRegenEpoch(DataObjects::EnergyResourceModel& held,
                                                  const DataObjects::Resources::EnergyResource& rules) const {
    // Read once, before either field changes, so that the amount and the stamp are based on the
    // same gain even if the clock moves on.
    int gain = GetUncappedEnergyGainedFromRegenEpoch(held, rules);
    held.amount += CapEnergyGained(held, rules, gain);
    // The stamp moves by the whole uncapped gain, so a period under way carries over.
    held.regenEpoch += static_cast<std::int64_t>(gain) * rules.regenMinutes * DataObjects::UtcClock::TicksPerMinute;
}

// Zero is also returned, after logging an error, when there is no start-chapter energy or none of
// it is held, so a caller cannot take zero as proof that a point is due.
std::chrono::seconds Inventory::GetTimeToNextEnergyRegen() const {
    const auto* held = startChapterEnergy ? energies.Find(startChapterEnergy->id) : nullptr;
    if (!held) {
        Engine::Log::Error("Failed to find start chapter energy in Inventory");
        return std::chrono::seconds(0);
    }
    return std::chrono::seconds(Regeneration::SecondsToNextPoint((*held)->regenEpoch, DataObjects::UtcClock::NowTicks(),
                                                                 RulesOf(*startChapterEnergy)));
}

}  // namespace Quor
