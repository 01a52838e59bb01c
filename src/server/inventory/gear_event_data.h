#pragma once
// The telemetry records of the gear operations, made empty and filled by the
// inventory when an answer is applied; the analytics layer turns them into
// the "gear_upgrade" and "gear_fusion" events.

#include <cstdint>
#include <vector>

namespace Quor::Inventories {

struct GearUpgradeEventData {
    std::int64_t GearId = 0;
    int GearUpgradeLevel = 0;
    std::int64_t SequenceId = 0;
    int CurrencyId = 0;
    int CurrencyCost = 0;
    int GearTokenId = 0;
    int GearTokenCost = 0;
};

struct GearFusionEventData {
    std::int64_t SequenceId = 0;
    std::int64_t GearId = 0;  // the output's resource id
    int ResultUpgradeLevel = 0;
    int ResultRarityId = 0;
    std::vector<int> GearUpgradeLevels;  // the inputs' levels, in input order
};

}  // namespace Quor::Inventories
