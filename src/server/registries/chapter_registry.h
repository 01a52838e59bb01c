/*
 * Keeps the chapters and the costs tied to them for lookup after construction. The constructor
 * takes everything from the authored list and the game data, and the class has no setters. Single
 * chapters are found by id, with null or false for an unknown one.
 */
#pragma once
// Catalogue chapter id → the chapter (authored asset + catalogue entry), and
// the chapter-start energy and revive price.

#include "server/equipment/ordered_map.h"
#include "server/registries/entity_list_assets.h"

#include <memory>
#include <vector>

namespace Quor::GameApi::DataObjects {
// Forward declarations suffice because this header uses both types only by reference or through a
// shared pointer.
class GameData;
class CurrencyResourceModel;
}  // namespace Quor::GameApi::DataObjects

namespace Quor::Registries {

class ChapterRegistry {
public:
    ChapterRegistry(const ChapterListAsset& asset, const GameApi::DataObjects::GameData& gameData);

    std::shared_ptr<const Chapter> GetChapter(int id) const;
    bool TryGetChapter(int id, std::shared_ptr<const Chapter>& chapter) const;
    std::vector<std::shared_ptr<const Chapter>> AllChapters() const { return chapters.Values(); }

    int StartChapterEnergyResourceId() const { return startChapterEnergyResourceId; }
    int StartChapterEnergyResourceCost() const { return startChapterEnergyResourceCost; }
    // Hands out the same model the registry holds, not a copy, so a change made through it is seen
    // by every holder.
    std::shared_ptr<GameApi::DataObjects::CurrencyResourceModel> ChapterReviveCost() const { return chapterReviveCost; }

private:
    OrderedMap<int, std::shared_ptr<const Chapter>> chapters;
    int startChapterEnergyResourceId = 0;
    int startChapterEnergyResourceCost = 0;
    std::shared_ptr<GameApi::DataObjects::CurrencyResourceModel> chapterReviveCost;
};

}  // namespace Quor::Registries
