/*
 * Collects the claimed loot of a run into a RunSummary and renders that summary as one line of
 * text. CountLoot sorts the records by their dynamic type and totals currencies by display name,
 * and FormatSummary reads those totals back through LootText. The outcome, rooms, kills and number
 * of runs are only read here, so the caller fills them in before formatting.
 */
#include "run_summary.h"

#include "server/data/game_data.h"
#include "server/data/resource_models.h"

#include <fmt/core.h>

#include <algorithm>

namespace QuorApp::Autoplay {

namespace DataObjects = Quor::GameApi::DataObjects;

namespace {

// A null catalogue, an unknown id and an entry with an empty tag all end in the same fallback, so
// the name is never empty.
std::string CurrencyName(int rid, const DataObjects::GameData* catalogue) {
    if (catalogue)
        for (const auto& currency : catalogue->Currencies)
            if (currency.id == rid && !currency.tag.empty()) return currency.tag;
    return fmt::format("resource {0}", rid);
}

std::string LootText(const RunSummary& summary) {
    if (!summary.lootClaimed) return "no loot claimed";
    std::string text;
    auto add = [&text](const std::string& part) { text += (text.empty() ? "" : ", ") + part; };
    for (const auto& [name, amount] : summary.currencies) add(fmt::format("{0} {1}", amount, name));
    if (summary.gearItems > 0)
        add(fmt::format("{0} gear item{1}", summary.gearItems, summary.gearItems == 1 ? "" : "s"));
    return "loot " + (text.empty() ? std::string("none") : text);
}

}  // namespace

void CountLoot(RunSummary& summary, const std::vector<std::shared_ptr<DataObjects::ResourceModel>>& loot,
               const DataObjects::GameData* catalogue) {
    // Set even for an empty list, which lets LootText tell "loot none" from "no loot claimed". The
    // resets below make a second call replace the earlier totals instead of adding to them.
    summary.lootClaimed = true;
    summary.currencies.clear();
    summary.gearItems = 0;
    for (const auto& record : loot) {
        if (dynamic_cast<const DataObjects::GearResourceModel*>(record.get())) {
            ++summary.gearItems;
            continue;
        }
        const auto* currency = dynamic_cast<const DataObjects::CurrencyResourceModel*>(record.get());
        if (!currency) continue;
        const std::string name = CurrencyName(currency->rid, catalogue);
        // Entries are matched by name, not id, so two ids that share a tag are summed into one
        // entry.
        auto same = std::find_if(summary.currencies.begin(), summary.currencies.end(),
                                 [&name](const auto& entry) { return entry.first == name; });
        if (same == summary.currencies.end()) summary.currencies.emplace_back(name, currency->amount);
        else same->second += currency->amount;
    }
}

std::string FormatSummary(const RunSummary& summary, double gameSeconds, double wallSeconds) {
    // The pace is left out when no wall time has passed, which avoids a division by zero; 60 s of
    // game time in 0.5 s gives "120x".
    const std::string pace = wallSeconds > 0.0 ? fmt::format(" ({0:.0f}x real time)", gameSeconds / wallSeconds) : "";
    const std::string timing = fmt::format("{0:.1f} s of game time in {1:.1f} s{2}", gameSeconds, wallSeconds, pace);
    if (summary.runsEnded == 0 || summary.outcome.empty())
        return fmt::format("Autoplay summary: no run ended; {0}", timing);
    const std::string which =
        summary.runsEnded == 1 ? std::string("the run") : fmt::format("the last of {0} runs", summary.runsEnded);
    return fmt::format("Autoplay summary: {0} {1} after {2} room{3}, {4} kill{5}; {6}; {7}", which, summary.outcome,
                       summary.rooms, summary.rooms == 1 ? "" : "s", summary.kills, summary.kills == 1 ? "" : "s",
                       LootText(summary), timing);
}

}  // namespace QuorApp::Autoplay
