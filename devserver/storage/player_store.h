#pragma once
// The players table: each player's record plus the server-only reward
// clocks that the record does not carry.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace Quor::DevServer {

class Database;
class PlayerRecord;

struct IdleClock {
    std::int64_t lastClaim = 0;  // Unix s
    std::int64_t nextBoost = 0;  // Unix s; at or before now = available
};

class PlayerStore {
public:
    explicit PlayerStore(Database& database) : database(database) {}

    void Insert(std::int64_t userId, const PlayerRecord& record, std::int64_t now);
    // Throws ApiError(ServerError) when the player has no record or it cannot be read.
    PlayerRecord Load(std::int64_t userId);
    void Save(std::int64_t userId, const PlayerRecord& record);

    // An increasing number per player for replies that carry a sequence_id.
    std::int64_t NextSequence(std::int64_t userId);
    // Counts the player's fusions: 1 for the first.
    std::int64_t NextFusionSequence(std::int64_t userId);

    IdleClock LoadIdleClock(std::int64_t userId);
    void SaveIdleClock(std::int64_t userId, const IdleClock& clock);

    nlohmann::json LoadDailyState(std::int64_t userId);
    void SaveDailyState(std::int64_t userId, const nlohmann::json& state);

private:
    Database& database;
};

}  // namespace Quor::DevServer
