/*
 * Keeps each player's row: the record, the idle clock, the daily state and the sequence counter,
 * with fusion counts in a table of their own. Insert has to come first, because the Save methods
 * are updates that silently change nothing without a row, whereas the loads and NextSequence
 * throw. Each save writes only its own columns and leaves the others alone.
 */
#include "devserver/storage/player_store.h"

#include "devserver/api_error.h"
#include "devserver/player_record.h"
#include "devserver/storage/database.h"

#include "engine/log/log.h"

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

namespace Quor::DevServer {

// Idle time counts from now, and a next boost of 0 lies in the past, so the boost is available at
// once. The sequence and daily state start from the schema's defaults, 1 and {}. A second insert
// for the same user breaks the primary key and throws.
void PlayerStore::Insert(std::int64_t userId, const PlayerRecord& record, std::int64_t now) {
    database
        .Prepare("INSERT INTO players (user_id, record, next_uid, idle_last_claim, idle_next_boost) "
                 "VALUES (?, ?, ?, ?, 0)")
        .Bind(1, userId)
        .Bind(2, record.Json().dump())
        .Bind(3, record.NextUid())
        .Bind(4, now)
        .Run();
}

PlayerRecord PlayerStore::Load(std::int64_t userId) {
    // An INTEGER column in SQLite can still hold text, which ColumnInt would quietly turn into a
    // number such as 0. Asking for the stored type lets Load refuse such a row.
    auto query = database.Prepare("SELECT record, next_uid, typeof(next_uid) FROM players WHERE user_id = ?");
    query.Bind(1, userId);
    const bool found = query.Step();
    // Bad JSON gives a discarded value, which is no object, so it meets the same refusal as a
    // missing row.
    auto record = found ? nlohmann::json::parse(query.ColumnText(0), nullptr, false) : nlohmann::json();
    if (!found || !record.is_object() || query.ColumnText(2) != "integer") {
        Engine::Log::Error("The player record of user {0} is {1}", userId, found ? "unreadable" : "missing");
        throw ApiError(ResultCode::ServerError, "The player record cannot be read");
    }
    return PlayerRecord(record, query.ColumnInt(1));
}

// The record and its uid counter go in one statement, so they change together or not at all.
void PlayerStore::Save(std::int64_t userId, const PlayerRecord& record) {
    database.Prepare("UPDATE players SET record = ?, next_uid = ? WHERE user_id = ?")
        .Bind(1, record.Json().dump())
        .Bind(2, record.NextUid())
        .Bind(3, userId)
        .Run();
}

// RETURNING sees the row after the update, hence the minus 1: from the default 1, the first call
// stores 2 and returns 1, the next stores 3 and returns 2.
std::int64_t PlayerStore::NextSequence(std::int64_t userId) {
    auto query = database.Prepare(
        "UPDATE players SET next_sequence = next_sequence + 1 WHERE user_id = ? RETURNING next_sequence - 1");
    query.Bind(1, userId);
    if (!query.Step()) throw std::runtime_error("No player record for user " + std::to_string(userId));
    return query.ColumnInt(0);
}

// Needs no earlier row: the first call inserts 1, and later ones take the conflict branch and
// return 2, 3 and so on.
std::int64_t PlayerStore::NextFusionSequence(std::int64_t userId) {
    auto query = database.Prepare(
        "INSERT INTO fusion_counts (user_id, fusions) VALUES (?, 1) "
        "ON CONFLICT(user_id) DO UPDATE SET fusions = fusions + 1 RETURNING fusions");
    query.Bind(1, userId);
    if (!query.Step()) throw std::runtime_error("No fusion count for user " + std::to_string(userId));
    return query.ColumnInt(0);
}

IdleClock PlayerStore::LoadIdleClock(std::int64_t userId) {
    auto query = database.Prepare("SELECT idle_last_claim, idle_next_boost FROM players WHERE user_id = ?");
    query.Bind(1, userId);
    if (!query.Step()) throw std::runtime_error("No player record for user " + std::to_string(userId));
    return IdleClock{query.ColumnInt(0), query.ColumnInt(1)};
}

void PlayerStore::SaveIdleClock(std::int64_t userId, const IdleClock& clock) {
    database.Prepare("UPDATE players SET idle_last_claim = ?, idle_next_boost = ? WHERE user_id = ?")
        .Bind(1, clock.lastClaim)
        .Bind(2, clock.nextBoost)
        .Bind(3, userId)
        .Run();
}

nlohmann::json PlayerStore::LoadDailyState(std::int64_t userId) {
    auto query = database.Prepare("SELECT daily_state FROM players WHERE user_id = ?");
    query.Bind(1, userId);
    if (!query.Step()) throw std::runtime_error("No player record for user " + std::to_string(userId));
    auto state = nlohmann::json::parse(query.ColumnText(0), nullptr, false);
    // Unlike Load, this falls back to an empty object when the text is unreadable, and the next
    // save then replaces that text.
    return state.is_object() ? state : nlohmann::json::object();
}

void PlayerStore::SaveDailyState(std::int64_t userId, const nlohmann::json& state) {
    database.Prepare("UPDATE players SET daily_state = ? WHERE user_id = ?").Bind(1, state.dump()).Bind(2, userId).Run();
}

}  // namespace Quor::DevServer
