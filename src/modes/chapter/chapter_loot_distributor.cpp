/*
 * Spreads a chapter's loot over its rooms when constructed, then hands each room's part to the
 * loot receivers standing in it. levelLoot is the shared state: the list at index stage - 1
 * belongs to that stage. Currency amounts large enough are divided among the rooms, other records
 * are dealt whole. DistributeStageLoot can move a list on to the next room when nobody is there to
 * receive it, so stages are meant to be called in rising order. UnclaimedLoot and MergeLoot work
 * only on the lists they are given.
 */
#include "modes/chapter/chapter_loot_distributor.h"

#include "engine/log/log.h"
#include "levels/level.h"
#include "levels/level_sequence.h"
#include "rooms/spawning/i_loot_receiver.h"
#include "server/data/resource_models.h"
#include "server/registries/entity_list_assets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace Quor {

namespace {

using GameApi::DataObjects::CurrencyResourceModel;
using GameApi::DataObjects::GearResourceModel;
using GameApi::DataObjects::ResourceModel;

// A currency is exactly the currency model; every other record is an item.
const CurrencyResourceModel* AsCurrency(const ResourceModel* model) {
    // A null record gives null here too, so a caller that does not skip nulls treats them as
    // items.
    return dynamic_cast<const CurrencyResourceModel*>(model);
}

int LevelCountOf(const Registries::Chapter* chapter) {
    const Levels::LevelSequence* sequence =
        chapter && chapter->asset ? Levels::LevelSequenceOf(chapter->asset->levelSequence) : nullptr;
    if (!sequence) {
        Engine::Log::Error("Chapter {0} has no level sequence; its loot goes to one room", chapter ? chapter->id : 0);
        return 1;
    }
    return sequence->LevelCount();
}

int EffectiveThreshold(int threshold) {
    if (threshold >= 1) return threshold;
    // Below one unit a drop of min(threshold, left) never empties the amount.
    Engine::Log::Warning("currencySplitThreshold {0} is below 1; using 1", threshold);
    return 1;
}

}  // namespace

ChapterLootDistributor::ChapterLootDistributor(std::shared_ptr<const Registries::Chapter> chapter,
                                               const ResourceList& chapterLoot, int maxNumberOfDropsPerRoom,
                                               int currencySplitThreshold, int goldRid, int stagesDone)
    : maxNumberOfDropsPerRoom(maxNumberOfDropsPerRoom),
      currencySplitThreshold(EffectiveThreshold(currencySplitThreshold)),
      goldRid(goldRid),
      chapter(std::move(chapter)) {
    // Uses the member because the parameter of the same name has been moved from and is empty by
    // now.
    DistributeToLevels(LevelCountOf(this->chapter.get()), chapterLoot, stagesDone);
}

ChapterLootDistributor::ChapterLootDistributor(int levelCount, const ResourceList& chapterLoot,
                                               int maxNumberOfDropsPerRoom, int currencySplitThreshold, int goldRid,
                                               int stagesDone)
    : maxNumberOfDropsPerRoom(maxNumberOfDropsPerRoom),
      currencySplitThreshold(EffectiveThreshold(currencySplitThreshold)),
      goldRid(goldRid) {
    DistributeToLevels(levelCount, chapterLoot, stagesDone);
}

void ChapterLootDistributor::DistributeToLevels(int levelCount, const ResourceList& chapterLoot, int stagesDone) {
    // The rooms played before a resume hand out nothing again: they keep empty
    // lists, so a room's list stays at the index of its stage.
    const int played = std::clamp(stagesDone, 0, std::max(levelCount, 0));
    // With 10 rooms and 3 stages done, three empty lists come first, then seven are added: six in
    // the loop below and the last after it.
    levelLoot.resize(static_cast<std::size_t>(played));
    const int n = std::max(levelCount, 0) - played;
    // A chapter of zero rooms does not stop here: the single list added at the end takes
    // everything.
    if (played > 0 && n == 0) return;  // every room played: nothing is left to hand out
    std::vector<const CurrencyResourceModel*> shared;
    std::vector<CurrencyResourceModel> remainder;
    ResourceList items;
    for (const ResourcePtr& record : chapterLoot) {
        if (!record) {
            Engine::Log::Warning("Empty record in the chapter's loot; skipped");
            continue;
        }
        const CurrencyResourceModel* currency = AsCurrency(record.get());
        // An amount below one unit per room is not divided: 5 coins over 7 rooms go as a whole
        // item to one room.
        if (currency && currency->amount >= n) {
            // shared and remainder grow together, so index j means the same currency in both. The
            // pointers borrow from chapterLoot, which outlives this call.
            shared.push_back(currency);
            remainder.emplace_back(currency->rid, currency->amount);
        } else {
            items.push_back(record);
        }
    }

    // The shares follow a geometric series of ratio 1.01 over the rooms that
    // sums to 1; a is taken in single precision, the division in double.
    const float a = std::pow(1.01f, static_cast<float>(n));
    std::mt19937 random = LootRandom::NewGenerator();
    // A single room needs no shares, as the whole remainder goes to it below.
    if (n - 1 > 0) {
        const float oneMinusA = 1.0f - a;
        // First term of the series: for 10 rooms a is about 1.1046, which gives about 0.0956.
        double base = -0.010000000000000009 / static_cast<double>(oneMinusA);
        double sum = 0.0;
        for (int i = 0; i <= n - 2; ++i) {
            ResourceList& room = levelLoot.emplace_back();
            // A draw of 0.5 gives a factor of 0.95, turning 0.0956 into a share of 0.0908; of 1000
            // coins that is 91 after rounding.
            const double factor = LootRandom::NextDouble(random) * 0.3 + 0.8;
            double share = base * factor;
            if (sum + share > 1.0) share = 1.0 - sum;
            for (std::size_t j = 0; j < shared.size(); ++j) {
                // Half-up by truncation.
                const auto amount =
                    static_cast<std::int64_t>(share * static_cast<double>(shared[j]->amount) + 0.5);
                if (amount >= 1) room.push_back(std::make_shared<CurrencyResourceModel>(shared[j]->rid, amount));
                // Subtracts the rounded amount, not the exact share, so rounding differences end
                // up in the last room.
                remainder[j].amount -= amount;
            }
            sum += share;
            // Grows base rather than share, so one room's random factor does not carry over to the
            // next.
            base *= 1.01;
        }
    }
    ResourceList& last = levelLoot.emplace_back();
    for (const CurrencyResourceModel& left : remainder)
        if (left.amount >= 1) last.push_back(std::make_shared<CurrencyResourceModel>(left.rid, left.amount));

    // Runs after every room has its list, since it writes into them by index. The empty check
    // matters because DealWholeItems divides by the item count.
    if (!items.empty()) DealWholeItems(played, n, Shuffle(&items, nullptr), random);
}

void ChapterLootDistributor::DealWholeItems(int firstRoom, int levelCount, ResourceList items, std::mt19937& random) {
    const int count = static_cast<int>(items.size());
    auto room = [&](int index) -> ResourceList& { return levelLoot[static_cast<std::size_t>(firstRoom + index)]; };
    if (count < levelCount) {
        // One band of rooms per item.
        const int step = levelCount / count;
        // For 10 rooms and 3 items the step is 3: the items land at offsets 0-2, 3-5 and 6-8, and
        // offset 9 gets none.
        int lo = 0;
        for (ResourcePtr& item : items) {
            room(LootRandom::NextInt(random, lo, lo + step)).push_back(std::move(item));
            lo += step;
        }
        return;
    }
    // Taken from levelLoot and not from levelCount, because with zero rooms one list still exists.
    // For 3 rooms, 5 items go to offsets 0, 1, 2, 2 and 2.
    const int last = static_cast<int>(levelLoot.size()) - 1 - firstRoom;
    for (int k = 0; k < count; ++k) room(std::min(k, last)).push_back(std::move(items[static_cast<std::size_t>(k)]));
}

void ChapterLootDistributor::DistributeStageLoot(int stage, Levels::Level& level) {
    const int rooms = static_cast<int>(levelLoot.size());
    if (stage < 1 || stage > rooms) {
        Engine::Log::Warning("No loot for requested stage {0}", stage);
        return;
    }
    std::mt19937 random = LootRandom::NewGenerator();
    const std::size_t index = static_cast<std::size_t>(stage - 1);
    std::vector<LevelPieces::ILootReceiver*> carriers = level.GetPieces<LevelPieces::ILootReceiver>();
    if (carriers.size() == 1) {
        // A lone carrier takes the list as it is, with no currency cut into drops.
        carriers[0]->ReceiveLoot(levelLoot[index]);
        return;
    }
    if (carriers.empty()) {
        // Passed on to the next room, unless that one is the last.
        if (stage < rooms - 1) {
            levelLoot[index + 1] = MergeLoot(levelLoot[index], levelLoot[index + 1]);
            levelLoot[index].clear();
        }
        return;
    }
    std::vector<ResourceList> drops(carriers.size());
    SplitAmongCarriers(levelLoot[index], carriers.size(), random, drops);
    for (std::size_t i = 0; i < carriers.size(); ++i) carriers[i]->ReceiveLoot(std::move(drops[i]));
}

// Places items and other currencies first and counts them, then cuts gold by the drops still left
// under maxNumberOfDropsPerRoom. carrierCount has to be above zero, as a carrier index is drawn
// from it.
void ChapterLootDistributor::SplitAmongCarriers(const ResourceList& roomLoot, std::size_t carrierCount,
                                                std::mt19937& random, std::vector<ResourceList>& drops) const {
    const int m = static_cast<int>(carrierCount);
    auto carrier = [&]() -> ResourceList& { return drops[static_cast<std::size_t>(LootRandom::NextInt(random, 0, m))]; };
    int dropCount = 0;
    const CurrencyResourceModel* gold = nullptr;
    for (const ResourcePtr& record : roomLoot) {
        if (!record) continue;
        const CurrencyResourceModel* currency = AsCurrency(record.get());
        if (!currency) {
            carrier().push_back(record);
            ++dropCount;
            continue;
        }
        if (currency->rid == goldRid) {
            gold = currency;  // the last gold record counts
            continue;
        }
        for (std::int64_t left = currency->amount; left >= 1;) {
            const std::int64_t amount = std::min<std::int64_t>(currencySplitThreshold, left);
            carrier().push_back(std::make_shared<CurrencyResourceModel>(currency->rid, amount));
            ++dropCount;
            left -= amount;
        }
    }
    if (!gold || gold->amount < 1) return;
    std::int64_t goldLeft = gold->amount;
    // Never below 1, so the division holds even when the other drops have used up the limit.
    const int dropsLeft = std::max(1, maxNumberOfDropsPerRoom - dropCount);
    const auto perDrop =
        static_cast<std::int64_t>(std::ceil(static_cast<float>(goldLeft) / static_cast<float>(dropsLeft)));
    // With 6 drops left and a threshold of 50, 1000 gold gives 167 per drop: five of 167 and one
    // of 165. For 100 gold, 17 is below the threshold, so two drops of 50 result.
    const std::int64_t chunk = std::max<std::int64_t>(currencySplitThreshold, perDrop);
    while (goldLeft > 0) {
        carrier().push_back(std::make_shared<CurrencyResourceModel>(gold->rid, std::min(chunk, goldLeft)));
        goldLeft -= chunk;
    }
}

ChapterLootDistributor::ResourceList ChapterLootDistributor::GetLootForStage(int stage) const {
    if (stage < 1 || stage > static_cast<int>(levelLoot.size())) {
        Engine::Log::Warning("No loot for requested stage {0}", stage);
        return {};
    }
    return levelLoot[static_cast<std::size_t>(stage - 1)];
}

// Matches currency by rid and total amount, gear by uid. Records of any other kind stay in the
// result, as nothing claimed can cancel them.
ChapterLootDistributor::ResourceList ChapterLootDistributor::UnclaimedLoot(const ResourceList& maxLoot,
                                                                           const ResourceList& claimed) {
    std::map<int, std::int64_t> claimedCurrency;
    std::set<std::int64_t> claimedGear;
    for (const ResourcePtr& record : claimed) {
        if (!record) continue;
        if (const CurrencyResourceModel* currency = AsCurrency(record.get()))
            claimedCurrency[currency->rid] += std::max<std::int64_t>(currency->amount, 0);
        else if (const auto* gear = dynamic_cast<const GearResourceModel*>(record.get()))
            claimedGear.insert(gear->uid);
    }
    ResourceList left;
    for (const ResourcePtr& record : maxLoot) {
        if (!record) continue;
        if (const CurrencyResourceModel* currency = AsCurrency(record.get())) {
            // A reference, so each record uses up part of the claim: with 120 claimed, records of
            // 100 and 50 leave nothing of the first and 30 of the second.
            std::int64_t& taken = claimedCurrency[currency->rid];
            const std::int64_t fromThis = std::clamp<std::int64_t>(taken, 0, std::max<std::int64_t>(currency->amount, 0));
            taken -= fromThis;
            if (currency->amount - fromThis >= 1)
                left.push_back(fromThis == 0 ? record
                                             : std::make_shared<CurrencyResourceModel>(currency->rid,
                                                                                       currency->amount - fromThis));
            continue;
        }
        const auto* gear = dynamic_cast<const GearResourceModel*>(record.get());
        if (gear && claimedGear.count(gear->uid)) continue;
        left.push_back(record);
    }
    return left;
}

ChapterLootDistributor::ResourceList ChapterLootDistributor::MergeLoot(const ResourceList& first,
                                                                       const ResourceList& second) {
    // Copies pointers, not records. The records stay shared with first, which is why a sum goes
    // into a new record instead of changing the old one: 30 and 12 give a new 42.
    ResourceList merged(first);
    for (const ResourcePtr& record : second) {
        const CurrencyResourceModel* currency = AsCurrency(record.get());
        if (!currency) {
            merged.push_back(record);
            continue;
        }
        auto same = std::find_if(merged.begin(), merged.end(), [&](const ResourcePtr& entry) {
            // The currency test keeps an item with the same rid from being taken for the entry to
            // add to.
            return entry && entry->rid == currency->rid && AsCurrency(entry.get());
        });
        if (same == merged.end()) {
            merged.push_back(record);
            continue;
        }
        *same = std::make_shared<CurrencyResourceModel>(currency->rid,
                                                        AsCurrency(same->get())->amount + currency->amount);
    }
    return merged;
}

}  // namespace Quor
