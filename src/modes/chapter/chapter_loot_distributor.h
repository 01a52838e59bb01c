#pragma once
// ChapterLootDistributor: spreads the most a chapter run can yield over the
// rooms of the chapter before play, and hands each room's share to the
// room's loot carriers once the room is built.
//
// Currencies of at least one unit per room are shared by all rooms on a
// rising geometric curve (the last room takes what is left); every other
// record is dealt out whole, one per band of rooms. Inside a room with two
// or more carriers, currencies break into many small drops. Whole records
// are never copied: the same shared_ptr moves from the run's maximum into a
// room's list and on to a carrier.

#include "engine/object/programming_error.h"
#include "modes/chapter/loot_random.h"

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace Quor::GameApi::DataObjects {
class ResourceModel;
class CurrencyResourceModel;
}  // namespace Quor::GameApi::DataObjects
namespace Quor::Registries {
struct Chapter;
}
namespace Quor::Levels {
class Level;
}

namespace Quor {

class ChapterLootDistributor {
public:
    using ResourcePtr = std::shared_ptr<GameApi::DataObjects::ResourceModel>;
    using ResourceList = std::vector<ResourcePtr>;

    // The gold currency's resource id when no inventory says otherwise.
    static constexpr int DefaultGoldRid = 1;

    // The number of rooms is the chapter asset's level sequence's LevelCount
    // (no chapter or sequence: one room, logged). A resumed run has played
    // its first stagesDone rooms: the loot is dealt over the rooms after them
    // only, and the rooms played keep empty lists.
    ChapterLootDistributor(std::shared_ptr<const Registries::Chapter> chapter, const ResourceList& chapterLoot,
                           int maxNumberOfDropsPerRoom, int currencySplitThreshold, int goldRid = DefaultGoldRid,
                           int stagesDone = 0);
    // The same over an explicit number of rooms.
    ChapterLootDistributor(int levelCount, const ResourceList& chapterLoot, int maxNumberOfDropsPerRoom,
                           int currencySplitThreshold, int goldRid = DefaultGoldRid, int stagesDone = 0);

    // What is left of a run's maximum once the loot already claimed is taken
    // off: each currency less the claimed amount of its rid (gone at 0), the
    // gear records whose uid was not claimed, every other record as it is.
    static ResourceList UnclaimedLoot(const ResourceList& maxLoot, const ResourceList& claimed);

    // Hands room `stage`'s (1-based) loot to the loot carriers of the built room.
    void DistributeStageLoot(int stage, Levels::Level& level);
    // Room `stage`'s list (1-based); out of range: a warning and an empty list.
    ResourceList GetLootForStage(int stage) const;

    // A new list: first's entries, then second's; a currency of second adds to
    // the first currency of the same id (as a new record, so neither source
    // record changes) or is appended; anything else is appended.
    static ResourceList MergeLoot(const ResourceList& first, const ResourceList& second);

    // A shuffled copy (the source is left as it is); a null source throws
    // a ProgrammingError naming "source"; a null random uses a fresh generator.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>* source, std::mt19937* random);

    const std::vector<ResourceList>& LevelLoot() const { return levelLoot; }
    int MaxNumberOfDropsPerRoom() const { return maxNumberOfDropsPerRoom; }
    // The threshold in effect (at least 1).
    int CurrencySplitThreshold() const { return currencySplitThreshold; }
    int GoldRid() const { return goldRid; }

private:
    void DistributeToLevels(int levelCount, const ResourceList& chapterLoot, int stagesDone);
    // Deals the items over levelCount rooms from index firstRoom on.
    void DealWholeItems(int firstRoom, int levelCount, ResourceList items, std::mt19937& random);
    void SplitAmongCarriers(const ResourceList& roomLoot, std::size_t carrierCount, std::mt19937& random,
                            std::vector<ResourceList>& drops) const;

    int maxNumberOfDropsPerRoom = 100;
    int currencySplitThreshold = 6;
    int goldRid = DefaultGoldRid;
    std::shared_ptr<const Registries::Chapter> chapter;
    std::vector<ResourceList> levelLoot;
};

template <class T>
std::vector<T> ChapterLootDistributor::Shuffle(const std::vector<T>* source, std::mt19937* random) {
    if (!source) throw Engine::ProgrammingError("Value cannot be null. (Parameter 'source')");
    std::vector<T> shuffled(*source);
    if (shuffled.size() < 2) return shuffled;
    std::mt19937 own;
    if (!random) {
        own = LootRandom::NewGenerator();
        random = &own;
    }
    for (std::size_t n = shuffled.size(); n >= 2; --n) {
        const int k = LootRandom::NextInt(*random, 0, static_cast<int>(n));
        std::swap(shuffled[n - 1], shuffled[static_cast<std::size_t>(k)]);
    }
    return shuffled;
}

}  // namespace Quor
