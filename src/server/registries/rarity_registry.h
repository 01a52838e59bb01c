#pragma once
// Rarity tier → its authored display record. Every tier has a record: an
// unknown tier gives a shared default record and is logged once per tier.

#include "server/equipment/ordered_map.h"
#include "server/registries/display_list_assets.h"

#include <memory>
#include <set>
#include <vector>

namespace Quor::Registries {

class RarityRegistry {
public:
    explicit RarityRegistry(const RarityListAsset& asset);

    std::shared_ptr<const RarityDisplayData> GetRarityDisplayData(int rarityTier) const;
    std::vector<std::shared_ptr<const RarityDisplayData>> AllRarityData() const { return rarities.Values(); }

private:
    OrderedMap<int, std::shared_ptr<const RarityDisplayData>> rarities;
    std::shared_ptr<const RarityDisplayData> fallback;
    mutable std::set<int> reportedTiers;
};

}  // namespace Quor::Registries
