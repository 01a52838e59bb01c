/*
 * Stores advert reward tokens and answers questions about them by user, reward and status. A token
 * starts open through Issue and changes status through Close, which also stamps the closing time
 * that the redeemed count relies on. Expiry is recorded but not applied by the queries here, so
 * callers have to compare expiresAt with the clock themselves.
 */
#include "devserver/storage/ad_token_store.h"

#include "devserver/secrets.h"
#include "devserver/storage/database.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Quor::DevServer {

namespace {

std::string Lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

AdToken AdTokenStore::Issue(std::int64_t userId, int reward, std::int64_t now, std::int64_t lifetimeSeconds) {
    AdToken token{RandomGuid(), userId, reward, now, now + lifetimeSeconds, AdTokenStatus::Open};
    // Status is not among the inserted columns, so the table's default has to agree with the Open
    // set in the returned token.
    database.Prepare("INSERT INTO ad_tokens (id, user_id, reward, issued_at, expires_at) VALUES (?, ?, ?, ?, ?)")
        .Bind(1, token.id)
        .Bind(2, userId)
        .Bind(3, reward)
        .Bind(4, token.issuedAt)
        .Bind(5, token.expiresAt)
        .Run();
    return token;
}

std::optional<AdToken> AdTokenStore::Find(const std::string& id) {
    auto query =
        database.Prepare("SELECT id, user_id, reward, issued_at, expires_at, status FROM ad_tokens WHERE id = ?");
    // RandomGuid produces lowercase ids, so lowering the argument is enough for an exact match in
    // SQL.
    query.Bind(1, Lowercase(id));
    if (!query.Step()) return std::nullopt;
    // Columns are read by position, so the order here must follow the SELECT. The status number is
    // cast unchecked, which ties the enum's values to the stored rows. Closed and expired tokens
    // are returned as well.
    return AdToken{query.ColumnText(0),     query.ColumnInt(1),     static_cast<int>(query.ColumnInt(2)),
                   query.ColumnInt(3),      query.ColumnInt(4),     static_cast<AdTokenStatus>(query.ColumnInt(5))};
}

void AdTokenStore::Close(const std::string& id, AdTokenStatus status, std::int64_t now) {
    // Matches on the id alone: an unknown id changes nothing, and closing a token again overwrites
    // its status and closing time.
    database.Prepare("UPDATE ad_tokens SET status = ?, closed_at = ? WHERE id = ?")
        .Bind(1, static_cast<std::int64_t>(status))
        .Bind(2, now)
        .Bind(3, Lowercase(id))
        .Run();
}

int AdTokenStore::CountRedeemedSince(std::int64_t userId, int reward, std::int64_t since) {
    // Cancelled tokens carry a closing time too, so the status condition is what keeps them out of
    // the count. The bound is inclusive: a token closed exactly at since counts.
    auto query = database.Prepare(
        "SELECT COUNT(*) FROM ad_tokens WHERE user_id = ? AND reward = ? AND status = ? AND closed_at >= ?");
    query.Bind(1, userId).Bind(2, reward).Bind(3, static_cast<std::int64_t>(AdTokenStatus::Redeemed)).Bind(4, since);
    return query.Step() ? static_cast<int>(query.ColumnInt(0)) : 0;
}

int AdTokenStore::CountOpen(std::int64_t userId, int reward) {
    // Time plays no part here, so a token past its expiry still counts until Close changes its
    // status.
    auto query = database.Prepare("SELECT COUNT(*) FROM ad_tokens WHERE user_id = ? AND reward = ? AND status = ?");
    query.Bind(1, userId).Bind(2, reward).Bind(3, static_cast<std::int64_t>(AdTokenStatus::Open));
    return query.Step() ? static_cast<int>(query.ColumnInt(0)) : 0;
}

nlohmann::json AdTokenStore::ListOpen(std::int64_t userId) {
    auto query = database.Prepare(
        "SELECT id, reward, issued_at, expires_at FROM ad_tokens WHERE user_id = ? AND status = ? ORDER BY issued_at");
    query.Bind(1, userId).Bind(2, static_cast<std::int64_t>(AdTokenStatus::Open));
    // Created as an array up front so that a user without open tokens gets an empty list and not
    // null. Entries are listed oldest first.
    nlohmann::json tokens = nlohmann::json::array();
    while (query.Step())
        tokens.push_back({{"id", query.ColumnText(0)},
                          {"reward", query.ColumnInt(1)},
                          {"iat", query.ColumnInt(2)},
                          {"exp", query.ColumnInt(3)}});
    return tokens;
}

}  // namespace Quor::DevServer
