/*
 * Builds the chapters by joining authored entries with catalogue records by id, then copies the
 * start energy and revive price from the catalogue. Only ids present on both sides become
 * chapters.
 */
#include "server/registries/chapter_registry.h"

#include "server/data/game_data.h"
#include "server/registries/catalogue_join.h"

namespace Quor::Registries {

ChapterRegistry::ChapterRegistry(const ChapterListAsset& asset, const GameApi::DataObjects::GameData& gameData) {
    // The join runs in catalogue order, so chapters are entered in that order whatever the order
    // of the asset.
    JoinById(asset.Chapters(), gameData.ChapterMode.chapters, "Missing ChapterAsset for chapter id {0}",
             [&](const auto& record, const ChapterListAsset::Entry& entry) {
                 chapters.Set(record.id, std::make_shared<const Chapter>(Chapter{record.id, entry.chapter, record}));
             });
    startChapterEnergyResourceId = gameData.ChapterMode.energyCostId;
    startChapterEnergyResourceCost = gameData.ChapterMode.energyCostAmount;
    chapterReviveCost = gameData.ChapterMode.reviveCostGems;
}

std::shared_ptr<const Chapter> ChapterRegistry::GetChapter(int id) const {
    const auto* found = chapters.Find(id);
    return found ? *found : nullptr;
}

// The out parameter is overwritten even on failure, when it becomes null.
bool ChapterRegistry::TryGetChapter(int id, std::shared_ptr<const Chapter>& chapter) const {
    chapter = GetChapter(id);
    return chapter != nullptr;
}

}  // namespace Quor::Registries
