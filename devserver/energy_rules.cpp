/*
 * Computes energy from a stored amount and a time stamp, so nothing has to run while a player is
 * away. The gain functions count finished periods, CurrentEnergy reads without changing anything,
 * and ConsumeEnergy returns a new pair for the caller to store.
 */
#include "devserver/energy_rules.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quor::DevServer {

namespace {

constexpr std::int64_t kTicksPerMinute = 600'000'000;

}  // namespace

std::int64_t UncappedEnergyGain(const EnergyRules& rules, const StoredEnergy& stored, std::int64_t nowTicks) {
    if (rules.regenMinutes <= 0) return 0;
    // With a 5-minute period, 12 minutes give a gain of 2; the 2 minutes left over are dropped
    // here.
    const std::int64_t minutes = (nowTicks - stored.regenEpoch) / kTicksPerMinute;  // truncates toward zero
    return minutes / rules.regenMinutes;
}

std::int64_t CappedEnergyGain(const EnergyRules& rules, const StoredEnergy& stored, std::int64_t nowTicks) {
    const std::int64_t gain = UncappedEnergyGain(rules, stored, nowTicks);
    // With a cap of 20, an amount of 18 and a gain of 5 let 2 through. An amount of 25 gives -5,
    // which the next line raises to 0.
    const std::int64_t capped = stored.amount + gain > rules.cap ? rules.cap - stored.amount : gain;
    return std::max<std::int64_t>(capped, 0);
}

std::int64_t CurrentEnergy(const EnergyRules& rules, const StoredEnergy& stored, std::int64_t nowTicks) {
    if (stored.amount >= rules.cap) return stored.amount;
    return stored.amount + CappedEnergyGain(rules, stored, nowTicks);
}

StoredEnergy ConsumeEnergy(const EnergyRules& rules, const StoredEnergy& stored, std::int64_t cost,
                           std::int64_t nowTicks) {
    StoredEnergy after = stored;
    after.amount += CappedEnergyGain(rules, stored, nowTicks);
    // Moving by whole periods, not to now, keeps the started one: after 12 minutes at 5 per point
    // the stamp moves 10.
    after.regenEpoch += UncappedEnergyGain(rules, stored, nowTicks) * rules.regenMinutes * kTicksPerMinute;
    const std::int64_t before = after.amount;
    after.amount = std::max<std::int64_t>(before - cost, 0);
    // No period was running while the amount was full, so the first one starts with this spend.
    if (before >= rules.cap && after.amount < rules.cap) after.regenEpoch = nowTicks;
    return after;
}

EnergyRules StartEnergyRules(const Catalogue& catalogue) {
    if (const auto rules = catalogue.StartEnergy()) return *rules;
    return EnergyRules{static_cast<int>(IntMember(catalogue.Section("chapter_mode"), "energy_cost_id", -1)), 0, 0};
}

// The result points into record, so changes through it edit the player record; it is invalid once
// the energies array grows or shrinks.
nlohmann::json* FindEnergy(nlohmann::json& record, int rid) {
    auto inventory = record.find("inventory");
    if (inventory == record.end() || !inventory->is_object()) return nullptr;
    auto energies = inventory->find("energies");
    if (energies == inventory->end() || !energies->is_array()) return nullptr;
    for (auto& energy : *energies)
        if (IntMember(energy, "rid", -1) == rid) return &energy;
    return nullptr;
}

}  // namespace Quor::DevServer
