#pragma once
// Accounts, sessions and catalogue download tokens. Only hashes of
// passwords and tokens are stored.

#include "devserver/secrets.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Quor::DevServer {

class Database;

struct Session {
    std::int64_t sessionId = 0;
    std::int64_t userId = 0;
};

struct IssuedSession {
    std::string token;
    std::int64_t sessionId = 0;
};

class AccountStore {
public:
    AccountStore(Database& database, PasswordHashStrength strength) : database(database), strength(strength) {}

    std::int64_t CreateAccount(const std::string& deviceId, const std::string& password, std::int64_t now);
    // True only when the account exists and both device id and password match.
    bool VerifyCredentials(std::int64_t userId, const std::string& deviceId, const std::string& password);
    std::int64_t CreatedAt(std::int64_t userId);
    void SetPushToken(std::int64_t userId, const std::string& pushToken);

    IssuedSession CreateSession(std::int64_t userId, std::int64_t now);
    // The session of a token seen within idleSeconds; refreshes its last-seen time.
    std::optional<Session> UseSession(const std::string& token, std::int64_t now, std::int64_t idleSeconds);

    std::string IssueCatalogueToken(std::int64_t sessionId, std::int64_t expiresAt);
    bool CatalogueTokenValid(std::int64_t sessionId, const std::string& token, std::int64_t now);

private:
    Database& database;
    PasswordHashStrength strength;
};

}  // namespace Quor::DevServer
