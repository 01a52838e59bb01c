#pragma once
// The mail each player has received.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace Quor::DevServer {

class Database;

enum class MessageState { Unread = 1, Read = 2, Claimed = 3, Archived = 4 };

struct NewMessage {
    int displayType = 1;
    std::string title;
    std::string body;
    std::int64_t published = 0;  // Unix s
    std::int64_t expires = 0;    // Unix s
    const nlohmann::json* resources = nullptr;  // a list of resource models, or none
};

class InboxStore {
public:
    explicit InboxStore(Database& database) : database(database) {}

    std::int64_t Post(std::int64_t userId, const NewMessage& message);
    // The player's messages that are neither deleted nor expired, as InboxMessage records.
    nlohmann::json ListVisible(std::int64_t userId, std::int64_t now);

private:
    Database& database;
};

}  // namespace Quor::DevServer
