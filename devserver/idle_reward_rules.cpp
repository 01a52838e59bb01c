/*
 * Works out idle rewards from the catalogue without keeping any state: callers pass in the level
 * and the times. The rates from IdleRatesPerMinute and a number of minutes, such as that from
 * AccruedIdleMinutes, go into IdleGrant, which yields a list in the form PlayerRecord::Grant
 * takes.
 */
#include "devserver/idle_reward_rules.h"

#include "devserver/catalogue.h"
#include "devserver/player_levels.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quor::DevServer {

nlohmann::json IdleRatesPerMinute(const Catalogue& catalogue, int level) {
    // Levels count from 1 and the table from 0, so level 1 reads levels[0].
    const nlohmann::json details = LevelDetails(catalogue, level - 1);
    nlohmann::json rates = nlohmann::json::array();
    for (const auto& rate : ListMember(details, "idle_generation")) {
        const std::int64_t rid = IntMember(rate, "rid", -1);
        if (catalogue.Category(static_cast<int>(rid)) == ResourceCategory::Currency)
            rates.push_back({{"rid", rid}, {"amount", IntMember(rate, "amount")}});
    }
    return rates;
}

nlohmann::json IdleGrant(const nlohmann::json& rates, std::int64_t minutes) {
    nlohmann::json grant = nlohmann::json::array();
    // A rate of 5 over 30 minutes gives 150.
    for (const auto& rate : rates) grant.push_back({{"rid", IntMember(rate, "rid")}, {"amount", IntMember(rate, "amount") * minutes}});
    return grant;
}

std::int64_t AccruedIdleMinutes(const Catalogue& catalogue, std::int64_t lastClaim, std::int64_t now) {
    const std::int64_t limitMinutes = IntMember(catalogue.Section("idle_reward"), "idle_limit_minutes");
    // A last claim later than now counts as no time passed.
    const std::int64_t elapsedSeconds = std::max<std::int64_t>(0, now - lastClaim);
    // Division drops the started minute: 125 seconds give 2 minutes, or 1 when the limit is 1.
    return std::min(elapsedSeconds / 60, limitMinutes);
}

}  // namespace Quor::DevServer
