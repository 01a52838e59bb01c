#pragma once
// The mail each player has received.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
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

// A stored message as the mail endpoints check it.
struct StoredMessage {
    std::int64_t id = 0;
    std::int64_t userId = 0;
    MessageState state = MessageState::Unread;
    std::int64_t expires = 0;
    std::string resources;  // the resource list as JSON text; empty when none
    bool deleted = false;
};

class InboxStore {
public:
    explicit InboxStore(Database& database) : database(database) {}

    std::int64_t Post(std::int64_t userId, const NewMessage& message);
    // The player's messages that are neither deleted nor expired, as InboxMessage records.
    nlohmann::json ListVisible(std::int64_t userId, std::int64_t now);
    std::optional<StoredMessage> Find(std::int64_t messageId);
    void SetState(std::int64_t messageId, MessageState state);
    void MarkDeleted(std::int64_t messageId);

private:
    Database& database;
};

}  // namespace Quor::DevServer
