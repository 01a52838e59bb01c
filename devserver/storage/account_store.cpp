/*
 * Keeps accounts, sessions and catalogue tokens in the database. Plain tokens leave this class
 * once, when they are issued; later lookups hash the presented token and search for the digest. A
 * session's lifetime slides with use, while a catalogue token has a fixed end and is tied to one
 * session.
 */
#include "devserver/storage/account_store.h"

#include "devserver/storage/database.h"

namespace Quor::DevServer {

std::int64_t AccountStore::CreateAccount(const std::string& deviceId, const std::string& password,
                                         std::int64_t now) {
    database.Prepare("INSERT INTO accounts (device_id, password_hash, created_at) VALUES (?, ?, ?)")
        .Bind(1, deviceId)
        .Bind(2, HashPassword(password, strength))
        .Bind(3, now)
        .Run();
    // Must directly follow the insert, since another insert on this connection would change the id
    // returned.
    return database.LastInsertId();
}

bool AccountStore::VerifyCredentials(std::int64_t userId, const std::string& deviceId, const std::string& password) {
    auto query = database.Prepare("SELECT device_id, password_hash FROM accounts WHERE user_id = ?");
    query.Bind(1, userId);
    if (!query.Step()) return false;
    const bool deviceMatches = query.ColumnText(0) == deviceId;
    // Verify even on a device mismatch so both refusals take the same time.
    const bool passwordMatches = VerifyPassword(query.ColumnText(1), password);
    return deviceMatches && passwordMatches;
}

std::int64_t AccountStore::CreatedAt(std::int64_t userId) {
    auto query = database.Prepare("SELECT created_at FROM accounts WHERE user_id = ?");
    query.Bind(1, userId);
    // An unknown account yields 0 and no error, so callers cannot tell it from a creation time of
    // 0.
    return query.Step() ? query.ColumnInt(0) : 0;
}

void AccountStore::SetPushToken(std::int64_t userId, const std::string& pushToken) {
    database.Prepare("UPDATE accounts SET push_token = ? WHERE user_id = ?").Bind(1, pushToken).Bind(2, userId).Run();
}

IssuedSession AccountStore::CreateSession(std::int64_t userId, std::int64_t now) {
    // The returned token is the only plain copy; the row below holds just its digest, so it cannot
    // be read back later.
    IssuedSession issued{RandomToken(), 0};
    database.Prepare("INSERT INTO sessions (token_hash, user_id, last_seen) VALUES (?, ?, ?)")
        .Bind(1, TokenDigest(issued.token))
        .Bind(2, userId)
        .Bind(3, now)
        .Run();
    issued.sessionId = database.LastInsertId();
    return issued;
}

std::optional<Session> AccountStore::UseSession(const std::string& token, std::int64_t now,
                                                std::int64_t idleSeconds) {
    auto query = database.Prepare("SELECT session_id, user_id, last_seen FROM sessions WHERE token_hash = ?");
    query.Bind(1, TokenDigest(token));
    if (!query.Step()) return std::nullopt;
    // The limit itself still counts as active: with 900 idle seconds and a last request at 1000, a
    // request at 1900 passes and one at 1901 does not.
    if (now - query.ColumnInt(2) > idleSeconds) return std::nullopt;
    Session session{query.ColumnInt(0), query.ColumnInt(1)};
    // Comes after the idle check, so a session that has run out is not revived by the request that
    // finds it expired.
    database.Prepare("UPDATE sessions SET last_seen = ? WHERE session_id = ?")
        .Bind(1, now)
        .Bind(2, session.sessionId)
        .Run();
    return session;
}

// Takes an absolute end time, unlike UseSession, which takes a duration.
std::string AccountStore::IssueCatalogueToken(std::int64_t sessionId, std::int64_t expiresAt) {
    std::string token = RandomToken();
    database.Prepare("INSERT INTO catalogue_tokens (token_hash, session_id, expires_at) VALUES (?, ?, ?)")
        .Bind(1, TokenDigest(token))
        .Bind(2, sessionId)
        .Bind(3, expiresAt)
        .Run();
    return token;
}

bool AccountStore::CatalogueTokenValid(std::int64_t sessionId, const std::string& token, std::int64_t now) {
    auto query = database.Prepare("SELECT session_id, expires_at FROM catalogue_tokens WHERE token_hash = ?");
    query.Bind(1, TokenDigest(token));
    // Step has to come first, as the columns can be read only once there is a row. The end time is
    // exclusive: a token expiring at 5000 works at 4999 and fails at 5000. Checking does not use
    // the token up, so it can be presented again until then.
    return query.Step() && query.ColumnInt(0) == sessionId && query.ColumnInt(1) > now;
}

}  // namespace Quor::DevServer
