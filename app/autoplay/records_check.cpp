/*
 * Checks the server's account of a player against the client's, and the loot granted against the
 * loot claimed, and names the loadout slots without valid gear. The public functions do not depend
 * on each other, keep no state between calls and leave their input unchanged. Each gathers its
 * findings into a list instead of stopping at the first, so an empty result means nothing was
 * found. Loot lists are folded into tallies by id before they are compared, so the order of their
 * records does not matter.
 */
#include "records_check.h"

#include "launch/unlock_display_data.h"
#include "server/data/resource_models.h"
#include "server/data/user_data.h"
#include "server/equipment/gear_types.h"
#include "server/equipment/i_equippable.h"
#include "server/data/utc_clock.h"
#include "server/inventory/energy_regeneration.h"
#include "server/inventory/inventory.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>

namespace QuorApp::Autoplay {

namespace {

// The server's energy record as the client's rules regenerate it at this instant.
std::int64_t RegeneratedNow(const Quor::GameApi::DataObjects::EnergyResourceModel& energy, const Quor::Inventory& client) {
    // Without rules nothing regenerates: the stored amount is returned both times, so both bounds
    // are equal and the client must hold exactly that amount.
    const auto* rules = client.StartChapterEnergy();
    if (!rules) return energy.amount;
    namespace Regeneration = Quor::Inventories::EnergyRegeneration;
    return Regeneration::CurrentAmount(energy.amount, energy.regenEpoch, Quor::GameApi::DataObjects::UtcClock::NowTicks(),
                                       Regeneration::Rules{rules->regenCap, rules->regenMinutes});
}

}  // namespace

std::vector<std::string> CompareRecords(const Quor::GameApi::DataObjects::UserData& server,
                                        const Quor::Inventory& client, const Quor::UI::UnlockDisplayData* chapters) {
    std::vector<std::string> differences;
    const auto& inventory = server.Inventory;
    for (const auto& currency : inventory.currencies) {
        if (!currency) continue;
        const std::int64_t held = client.GetResourceCount(currency->rid);
        if (held != currency->amount)
            differences.push_back(fmt::format("currency {0}: server {1}, client {2}", currency->rid, currency->amount, held));
    }
    for (const auto& energy : inventory.energies) {
        if (!energy) continue;
        // The server stores an energy as it was at its regeneration stamp; the
        // client counts what has regenerated since. Both are taken at the
        // instant the client reads: the server's record regenerated to just
        // before and just after that read brackets it, as regeneration never
        // goes down.
        const std::int64_t before = RegeneratedNow(*energy, client);
        const std::int64_t held = client.GetResourceCount(energy->rid);
        const std::int64_t after = RegeneratedNow(*energy, client);
        // Both bounds are allowed: with 10 before and 11 after, a client reading of 10 or 11
        // passes, while 9 or 12 is reported.
        if (held < before || held > after)
            differences.push_back(fmt::format("energy {0}: server {1}, client {2}", energy->rid, before, held));
    }
    // Counts gear records, not distinct uids, across the lists passed to checkGear; the total is
    // used in the count comparison further down.
    std::size_t serverGear = 0;
    auto checkGear = [&](const auto& list) {
        for (const auto& gear : list) {
            if (!gear) continue;
            ++serverGear;
            if (!client.GetGear(gear->uid))
                differences.push_back(fmt::format("gear uid {0} (rid {1}) is on the server only", gear->uid, gear->rid));
        }
    };
    checkGear(inventory.weapons);
    checkGear(inventory.equipment);
    checkGear(inventory.launchers);
    checkGear(inventory.ultimates);
    // One set for the gear lists together, so a client item matches whichever of them the server
    // keeps it in.
    std::set<std::int64_t> serverUids;
    auto collect = [&](const auto& list) {
        for (const auto& gear : list)
            if (gear) serverUids.insert(gear->uid);
    };
    collect(inventory.weapons);
    collect(inventory.equipment);
    collect(inventory.launchers);
    collect(inventory.ultimates);
    const auto clientGear = client.GetAllGear();
    for (const auto& gear : clientGear)
        if (gear && !serverUids.count(gear->Id()))
            differences.push_back(fmt::format("gear uid {0} (rid {1}) is on the client only", gear->Id(), gear->Rid()));
    // Finds what the uid checks cannot: if the server lists one uid twice and the client holds it
    // once, both lookups succeed, but the counts are 2 and 1.
    if (clientGear.size() != serverGear)
        differences.push_back(fmt::format("gear count: server {0}, client {1}", serverGear, clientGear.size()));

    const auto& progression = server.ChapterProgression;
    if (progression.CurrentRun)
        differences.push_back(fmt::format("the server still has run {0} open", progression.CurrentRun->AttemptId));
    for (const auto& stats : progression.Chapters) {
        // With no chapter data at all, each chapter the server lists is reported as lacking
        // statistics, and the field comparison, which needs a record, is skipped.
        const auto* mine = chapters ? chapters->Record(stats.ChapterId) : nullptr;
        if (!mine) {
            differences.push_back(fmt::format("chapter {0}: the client has no statistics", stats.ChapterId));
            continue;
        }
        if (mine->Attempts != stats.Attempts || mine->Wins != stats.Wins ||
            mine->HighestStageCompleted != stats.HighestStageCompleted)
            differences.push_back(fmt::format(
                "chapter {0}: server attempts {1}, wins {2}, highest stage {3}; client {4}, {5}, {6}", stats.ChapterId,
                stats.Attempts, stats.Wins, stats.HighestStageCompleted, mine->Attempts, mine->Wins,
                mine->HighestStageCompleted));
    }
    return differences;
}

namespace {

namespace DataObjects = Quor::GameApi::DataObjects;

// Currency totals by rid and gear rids by uid of one loot list.
struct LootTally {
    // Ordered maps, so the lines built from them come out by ascending id.
    std::map<int, std::int64_t> currencies;
    std::map<std::int64_t, int> gear;
    std::vector<std::string> odd;  // records of neither kind, and gear seen twice
};

LootTally Tally(const LootList& loot) {
    LootTally tally;
    for (const auto& record : loot) {
        if (!record) continue;
        if (const auto* currency = dynamic_cast<const DataObjects::CurrencyResourceModel*>(record.get())) {
            // Records of the same rid add up, starting from 0: amounts of 30 and 20 become one
            // entry of 50.
            tally.currencies[currency->rid] += currency->amount;
        } else if (const auto* gear = dynamic_cast<const DataObjects::GearResourceModel*>(record.get())) {
            // emplace keeps the first record of a uid, so a repeat leaves the tallied rid as it
            // was and is only noted as odd.
            if (!tally.gear.emplace(gear->uid, gear->rid).second)
                tally.odd.push_back(fmt::format("gear uid {0} twice", gear->uid));
        } else {
            tally.odd.push_back(fmt::format("a record of rid {0} that is neither currency nor gear", record->rid));
        }
    }
    return tally;
}

}  // namespace

std::vector<std::string> CompareGrantedLoot(const LootList& claimed, const LootList& maxLoot, const LootList& granted) {
    const LootTally asked = Tally(claimed);
    const LootTally most = Tally(maxLoot);
    const LootTally got = Tally(granted);
    std::vector<std::string> differences;
    // Only oddities in the granted list count as differences; those in the claim or the maximum do
    // not, so gear claimed twice is expected once.
    for (const std::string& line : got.odd) differences.push_back("granted " + line);

    std::map<int, std::int64_t> expectedCurrencies;
    for (const auto& [rid, amount] : asked.currencies) {
        const auto cap = most.currencies.find(rid);
        // With a maximum of 100, a claim of 120 allows 100, a claim of 70 allows 70 and a negative
        // claim allows 0. A currency missing from the maximum allows 0 as well.
        const std::int64_t allowed = cap == most.currencies.end() ? 0 : std::clamp<std::int64_t>(amount, 0, cap->second);
        // Zero allowances stay out of the map, so a grant of such a currency is reported below as
        // none due.
        if (allowed > 0) expectedCurrencies[rid] = allowed;
    }
    std::map<std::int64_t, int> expectedGear;
    // The maximum must hold the uid with the same rid; a claim that pairs a uid with another rid
    // is not expected.
    for (const auto& [uid, rid] : asked.gear)
        if (const auto cap = most.gear.find(uid); cap != most.gear.end() && cap->second == rid) expectedGear[uid] = rid;

    for (const auto& [rid, amount] : expectedCurrencies) {
        const auto found = got.currencies.find(rid);
        // A missing grant counts as 0, which always differs here because expected amounts are
        // above zero.
        const std::int64_t held = found == got.currencies.end() ? 0 : found->second;
        if (held != amount)
            differences.push_back(fmt::format("currency {0}: claimed {1} of at most {2}, granted {3}", rid,
                                              asked.currencies.at(rid), amount, held));
    }
    // The opposite direction: only currencies that were not expected, as the loop above has
    // compared the others.
    for (const auto& [rid, amount] : got.currencies)
        if (!expectedCurrencies.count(rid))
            differences.push_back(fmt::format("currency {0}: granted {1}, none due", rid, amount));
    // Gear granted under the wrong rid is reported here, and not again below, where only the uid
    // is looked up.
    for (const auto& [uid, rid] : expectedGear)
        if (const auto found = got.gear.find(uid); found == got.gear.end() || found->second != rid)
            differences.push_back(fmt::format("gear uid {0} (rid {1}): claimed, not granted", uid, rid));
    for (const auto& [uid, rid] : got.gear)
        if (!expectedGear.count(uid))
            differences.push_back(fmt::format("gear uid {0} (rid {1}): granted, not claimed within the most", uid, rid));
    return differences;
}

std::vector<std::string> EmptyLoadoutSlots(const DataObjects::UserData& server) {
    const auto& inventory = server.Inventory;
    auto holds = [](const auto& list, std::int64_t uid) {
        // Uid 0 stands for an empty slot, so it is rejected before the list is searched.
        return uid != 0 && std::any_of(list.begin(), list.end(), [uid](const auto& item) { return item && item->uid == uid; });
    };
    auto inSlot = [&inventory](Quor::Equipment::GearSlotType slot) -> std::int64_t {
        for (const auto& entry : inventory.slots)
            if (entry.id == static_cast<int>(slot)) return entry.itemUid;
        // A slot without an entry reads like an empty one, and holds turns both down.
        return 0;
    };
    using Quor::Equipment::GearSlotType;
    std::vector<std::string> empty;
    if (!holds(inventory.weapons, inSlot(GearSlotType::PrimaryWeapon))) empty.push_back("primary weapon");
    if (!holds(inventory.weapons, inSlot(GearSlotType::SecondaryWeapon))) empty.push_back("secondary weapon");
    if (!holds(inventory.launchers, inSlot(GearSlotType::Launcher))) empty.push_back("launcher");
    if (!holds(inventory.ultimates, inSlot(GearSlotType::Ultimate))) empty.push_back("ultimate");
    return empty;
}

}  // namespace QuorApp::Autoplay
