#pragma once
// Energy as the client counts it: one point per period since the stored
// stamp, up to the cap, folded into the amount when energy is spent. The
// start-chapter energy's cap and period apply to every energy id.

#include "devserver/catalogue.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace Quor::DevServer {

struct StoredEnergy {
    std::int64_t amount = 0;
    std::int64_t regenEpoch = 0;  // UTC ticks
};

// Whole periods since the stamp, truncated toward zero (negative for a stamp in the future).
std::int64_t UncappedEnergyGain(const EnergyRules& rules, const StoredEnergy& stored, std::int64_t nowTicks);
// The gain that the cap lets through; never below 0.
std::int64_t CappedEnergyGain(const EnergyRules& rules, const StoredEnergy& stored, std::int64_t nowTicks);
// What the player holds now; an amount at or above the cap does not grow (nor shrink).
std::int64_t CurrentEnergy(const EnergyRules& rules, const StoredEnergy& stored, std::int64_t nowTicks);
// Folds the gain in (the stamp moves by the whole uncapped gain), takes cost
// (never below 0) and restarts the stamp when the amount drops below the cap.
StoredEnergy ConsumeEnergy(const EnergyRules& rules, const StoredEnergy& stored, std::int64_t cost,
                           std::int64_t nowTicks);

// The start-chapter energy's rules; cap and period 0 when the catalogue has
// no record of it (nothing regenerates then).
EnergyRules StartEnergyRules(const Catalogue& catalogue);
// The inventory's record of that energy id in the player record, or nullptr.
nlohmann::json* FindEnergy(nlohmann::json& record, int rid);

}  // namespace Quor::DevServer
