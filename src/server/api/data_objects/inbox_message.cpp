/*
 * Reads an inbox message from a server reply and makes copies of one that share no resource
 * objects with it.
 */
#include "server/api/data_objects/inbox_message.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::DataObjects::Messages {

using Engine::Json::Field;

InboxMessage InboxMessage::Clone() const {
    InboxMessage copy = *this;
    // The member-wise copy still points at the original's resources, so the list is emptied and
    // refilled with copies. An absent list stays absent, and a null entry stays null to keep the
    // positions.
    if (resources) {
        copy.resources->clear();
        for (const auto& resource : *resources) copy.resources->push_back(resource ? resource->Copy() : nullptr);
    }
    return copy;
}

void from_json(const Engine::Json::Value& j, InboxMessage& value) {
    Field(j, "id", value.id);
    Field(j, "display_type", value.displayType);
    Field(j, "state", value.interactionState);
    Field(j, "title", value.title);
    Field(j, "body", value.body);
    Field(j, "published", value.publishEpoch);
    Field(j, "expires", value.expireEpoch);
    Field(j, "resources", value.resources);
}

}  // namespace Quor::GameApi::DataObjects::Messages
