/*
 * Rolls what a chapter run may yield and later cuts the client's claim down to it. RollMaxLoot
 * produces the list that CapRunLoot takes as its limit, so both must sort rids into currency and
 * run gear the same way. Currencies are matched by rid and amount, gear by the uid it received at
 * the roll.
 */
#include "devserver/run_loot.h"

#include "devserver/catalogue.h"
#include "devserver/drop_table_roll.h"
#include "devserver/player_record.h"

#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <set>

namespace Quor::DevServer {

namespace {

// Shared by the roll and the cap: a category added here becomes both droppable and claimable.
bool IsRunGear(ResourceCategory category) {
    return category == ResourceCategory::Weapon || category == ResourceCategory::Equipment ||
           category == ResourceCategory::Launcher;
}

// Adds amount to the currency entry of rid in list, appending one when there is none.
void MergeCurrency(nlohmann::json& list, std::int64_t rid, std::int64_t amount) {
    // Amounts for one rid end up in a single entry: 50 followed by 30 leaves one entry of 80.
    for (auto& entry : list) {
        if (IntMember(entry, "rid", -1) != rid) continue;
        entry["amount"] = IntMember(entry, "amount") + amount;
        return;
    }
    list.push_back({{"rid", rid}, {"amount", amount}});
}

}  // namespace

nlohmann::json RollMaxLoot(const Catalogue& catalogue, const nlohmann::json& chapter, DrawSource& draws,
                           PlayerRecord& player) {
    nlohmann::json loot = nlohmann::json::array();
    for (const auto& drawn : RollDropTables(catalogue, ListMember(chapter, "loot_rolls"), draws)) {
        const std::int64_t rid = IntMember(drawn, "rid", -1);
        const ResourceCategory category = catalogue.Category(static_cast<int>(rid));
        if (category == ResourceCategory::Currency) {
            const std::int64_t amount = IntMember(drawn, "amount");
            // A draw of zero or less adds no entry, so currency entries in the list are positive.
            if (amount > 0) MergeCurrency(loot, rid, amount);
        } else if (IsRunGear(category)) {
            // The uid is taken now, before anything is owned, because the end of the run
            // recognises the item by it. This advances the player's counter even if the item is
            // never claimed.
            loot.push_back({{"rid", rid},
                            {"uid", player.TakeUid()},
                            {"tier", std::max<std::int64_t>(1, IntMember(drawn, "tier", 1))},
                            {"level", std::max<std::int64_t>(1, IntMember(drawn, "level", 1))}});
        } else {
            Engine::Log::Warning("Chapter {0} loot rolls drew rid {1}, which a run cannot drop",
                                 IntMember(chapter, "id"), rid);
        }
    }
    return loot;
}

nlohmann::json CapRunLoot(const Catalogue& catalogue, const nlohmann::json& claimed, const nlohmann::json& maxLoot) {
    std::map<std::int64_t, std::int64_t> currencyLeft;
    // Points into maxLoot, which must therefore stay unchanged while the map is in use.
    std::map<std::int64_t, const nlohmann::json*> gearByUid;
    for (const auto& entry : maxLoot) {
        const std::int64_t rid = IntMember(entry, "rid", -1);
        const ResourceCategory category = catalogue.Category(static_cast<int>(rid));
        if (category == ResourceCategory::Currency)
            currencyLeft[rid] += std::max<std::int64_t>(0, IntMember(entry, "amount"));
        else if (IsRunGear(category))
            gearByUid.emplace(IntMember(entry, "uid"), &entry);
    }

    nlohmann::json granted = nlohmann::json::array();
    std::set<std::int64_t> gearGranted;
    for (const auto& entry : claimed) {
        const std::int64_t rid = IntMember(entry, "rid", -1);
        const ResourceCategory category = catalogue.Category(static_cast<int>(rid));
        if (category == ResourceCategory::Currency) {
            const auto left = currencyLeft.find(rid);
            if (left == currencyLeft.end()) continue;
            // What is left shrinks with each claim, so splitting a claim gains nothing: with 100
            // left, claims of 70 and 50 give 70 and 30, merged into 100.
            const std::int64_t amount = std::clamp<std::int64_t>(IntMember(entry, "amount"), 0, left->second);
            if (amount == 0) continue;
            left->second -= amount;
            MergeCurrency(granted, rid, amount);
        } else if (entry.contains("uid")) {
            const std::int64_t uid = IntMember(entry, "uid");
            const auto gear = gearByUid.find(uid);
            // The insert fails for a uid granted before, so a repeated claim is skipped.
            if (gear == gearByUid.end() || !gearGranted.insert(uid).second) continue;
            // Copies the rolled record, so the rid, tier and level in the claim have no influence
            // on what is granted.
            granted.push_back(*gear->second);
        }
    }
    return granted;
}

}  // namespace Quor::DevServer
