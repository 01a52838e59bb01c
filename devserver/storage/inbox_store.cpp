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
    if (message.resources != nullptr && message.resources->is_array()) insert.Bind(8, message.resources->dump());
    else insert.BindNull(8);
    insert.Run();
    return database.LastInsertId();
}

nlohmann::json InboxStore::ListVisible(std::int64_t userId, std::int64_t now) {
    auto query = database.Prepare(
        "SELECT id, display_type, state, title, body, published, expires, resources FROM inbox_messages "
        "WHERE user_id = ? AND deleted = 0 AND expires > ? ORDER BY id");
    query.Bind(1, userId).Bind(2, now);
    nlohmann::json messages = nlohmann::json::array();
    while (query.Step()) {
        nlohmann::json message = {{"id", query.ColumnInt(0)},         {"display_type", query.ColumnInt(1)},
                                  {"state", query.ColumnInt(2)},      {"title", query.ColumnText(3)},
                                  {"body", query.ColumnText(4)},      {"published", query.ColumnInt(5)},
                                  {"expires", query.ColumnInt(6)}};
        if (!query.ColumnIsNull(7)) {
            auto resources = nlohmann::json::parse(query.ColumnText(7), nullptr, false);
            if (resources.is_array()) message["resources"] = std::move(resources);
        }
        messages.push_back(std::move(message));
    }
    return messages;
}

}  // namespace Quor::DevServer
