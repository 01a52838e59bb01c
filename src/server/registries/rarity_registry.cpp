/*
 * Serves rarity display records by tier, with one shared blank record for unknown tiers.
 */
#include "server/registries/rarity_registry.h"

#include "engine/log/log.h"

namespace Quor::Registries {

RarityRegistry::RarityRegistry(const RarityListAsset& asset) : fallback(std::make_shared<const RarityDisplayData>()) {
    for (const auto& record : asset.Records()) {
        // A list built from ready pointers can contain null.
        if (!record) continue;
        if (!rarities.Set(record->rarityTier, record)) {
            Engine::Log::Error("Duplicate rarity tier {0} in the rarity list; the later record is used",
                               record->rarityTier);
        }
    }
}

std::shared_ptr<const RarityDisplayData> RarityRegistry::GetRarityDisplayData(int rarityTier) const {
    if (const auto* found = rarities.Find(rarityTier)) return *found;
    // insert reports true only for a new tier: asking for unknown tier 9 twice logs once and
    // returns the same fallback both times.
    if (reportedTiers.insert(rarityTier).second) {
        Engine::Log::Error("No rarity display data for tier {0}; a blank record is shown", rarityTier);
    }
    return fallback;
}

}  // namespace Quor::Registries
