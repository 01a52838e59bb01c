/*
 * Keeps mail as rows and gives it back in two forms: JSON for the player's list and StoredMessage
 * for checks on one message. Deleting only sets a flag, so Find still returns deleted and expired
 * messages and leaves the judgement to its caller, while ListVisible filters them out. SetState
 * and MarkDeleted match the message id alone; the owner is known from Find's userId.
 */
#include "devserver/storage/inbox_store.h"

#include "devserver/storage/database.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer {

std::int64_t InboxStore::Post(std::int64_t userId, const NewMessage& message) {
    auto insert = database.Prepare(
        "INSERT INTO inbox_messages (user_id, display_type, state, title, body, published, expires, resources) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    insert.Bind(1, userId)
        .Bind(2, message.displayType)
        .Bind(3, static_cast<std::int64_t>(MessageState::Unread))
        .Bind(4, message.title)
        .Bind(5, message.body)
        .Bind(6, message.published)
        .Bind(7, message.expires);
    // Anything but an array is stored as NULL, while an empty array is kept as "[]". The temporary
    // text from dump may go at once because Bind has SQLite copy it.
    if (message.resources != nullptr && message.resources->is_array()) insert.Bind(8, message.resources->dump());
    else insert.BindNull(8);
    insert.Run();
    return database.LastInsertId();
}

nlohmann::json InboxStore::ListVisible(std::int64_t userId, std::int64_t now) {
    // A message whose expiry equals now is already left out. Ids grow with each insert, so the
    // oldest message comes first.
    auto query = database.Prepare(
        "SELECT id, display_type, state, title, body, published, expires, resources FROM inbox_messages "
        "WHERE user_id = ? AND deleted = 0 AND expires > ? ORDER BY id");
    query.Bind(1, userId).Bind(2, now);
    // Made an array up front so that a player without mail gets [] and not null.
    nlohmann::json messages = nlohmann::json::array();
    while (query.Step()) {
        nlohmann::json message = {{"id", query.ColumnInt(0)},         {"display_type", query.ColumnInt(1)},
                                  {"state", query.ColumnInt(2)},      {"title", query.ColumnText(3)},
                                  {"body", query.ColumnText(4)},      {"published", query.ColumnInt(5)},
                                  {"expires", query.ColumnInt(6)}};
        if (!query.ColumnIsNull(7)) {
            // With false as the last argument, bad JSON gives a discarded value instead of an
            // exception. That is no array, so the message is still listed, just without resources.
            auto resources = nlohmann::json::parse(query.ColumnText(7), nullptr, false);
            if (resources.is_array()) message["resources"] = std::move(resources);
        }
        messages.push_back(std::move(message));
    }
    return messages;
}

std::optional<StoredMessage> InboxStore::Find(std::int64_t messageId) {
    auto query = database.Prepare("SELECT id, user_id, state, expires, resources, deleted FROM inbox_messages WHERE id = ?");
    query.Bind(1, messageId);
    if (!query.Step()) return std::nullopt;
    StoredMessage message;
    message.id = query.ColumnInt(0);
    message.userId = query.ColumnInt(1);
    message.state = static_cast<MessageState>(query.ColumnInt(2));
    message.expires = query.ColumnInt(3);
    // ColumnText would also give an empty string for NULL; the text is passed on unparsed.
    if (!query.ColumnIsNull(4)) message.resources = query.ColumnText(4);
    message.deleted = query.ColumnInt(5) != 0;
    return message;
}

// Sets the state whatever the current one is, so the order of states is up to the caller.
void InboxStore::SetState(std::int64_t messageId, MessageState state) {
    database.Prepare("UPDATE inbox_messages SET state = ? WHERE id = ?")
        .Bind(1, static_cast<std::int64_t>(state))
        .Bind(2, messageId)
        .Run();
}

void InboxStore::MarkDeleted(std::int64_t messageId) {
    database.Prepare("UPDATE inbox_messages SET deleted = 1 WHERE id = ?").Bind(1, messageId).Run();
}

}  // namespace Quor::DevServer
