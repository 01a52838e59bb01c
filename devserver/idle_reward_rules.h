#pragma once
// What the idle-reward endpoints grant: the account level's per-minute
// currency rates, paid for whole minutes (accrual capped at the idle limit)
// or for the boost's fixed minutes.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace Quor::DevServer {

class Catalogue;

// The level's idle_generation currencies as {rid, amount} records.
nlohmann::json IdleRatesPerMinute(const Catalogue& catalogue, int level);
// Each rate's amount times minutes, as resource models to grant.
nlohmann::json IdleGrant(const nlohmann::json& rates, std::int64_t minutes);
// Whole minutes of min(now - lastClaim, idle_limit_minutes); never negative.
std::int64_t AccruedIdleMinutes(const Catalogue& catalogue, std::int64_t lastClaim, std::int64_t now);

}  // namespace Quor::DevServer
