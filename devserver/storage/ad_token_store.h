#pragma once
// Advert reward tokens: issued by begin-watch, closed by a redeem or a cancel.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace Quor::DevServer {

class Database;

enum class AdTokenStatus { Open = 0, Redeemed = 1, Cancelled = 2 };

struct AdToken {
    std::string id;
    std::int64_t userId = 0;
    int reward = 0;
    std::int64_t issuedAt = 0;
    std::int64_t expiresAt = 0;
    AdTokenStatus status = AdTokenStatus::Open;
};

class AdTokenStore {
public:
    explicit AdTokenStore(Database& database) : database(database) {}

    AdToken Issue(std::int64_t userId, int reward, std::int64_t now, std::int64_t lifetimeSeconds);
    // Ids are issued lowercase and looked up in any case: the client sends
    // some back re-written as a GUID and others as the text it was given.
    std::optional<AdToken> Find(const std::string& id);
    void Close(const std::string& id, AdTokenStatus status, std::int64_t now);

    // Redeemed tokens of that kind closed at or after since.
    int CountRedeemedSince(std::int64_t userId, int reward, std::int64_t since);
    int CountOpen(std::int64_t userId, int reward);
    // Open tokens as AdRewardToken records {id, reward, iat, exp}.
    nlohmann::json ListOpen(std::int64_t userId);

private:
    Database& database;
};

}  // namespace Quor::DevServer
