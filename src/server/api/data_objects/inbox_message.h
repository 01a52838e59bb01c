#pragma once
// One message of the player's mail inbox.

#include "engine/json/json_fwd.h"
#include "server/data/resource_models.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Quor::GameApi::DataObjects::Messages {

enum class MessageInteraction : std::int32_t { Unread = 1, Read = 2, Claimed = 3, Archived = 4 };

class InboxMessage {
public:
    // The same values with a new list of copied resources.
    InboxMessage Clone() const;

    std::int64_t id = 0;                     // "id"
    std::int32_t displayType = 0;            // "display_type"
    MessageInteraction interactionState{};   // "state"
    std::string title;                       // "title"
    std::string body;                        // "body"
    std::int64_t publishEpoch = 0;           // "published"
    std::int64_t expireEpoch = 0;            // "expires": the list drops the message then
    std::optional<std::vector<ResourceModelPtr>> resources;  // "resources": absent unless given
};

void from_json(const Engine::Json::Value& j, InboxMessage& value);

}  // namespace Quor::GameApi::DataObjects::Messages
