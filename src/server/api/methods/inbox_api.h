/*
 * Declares the inbox calls and their replies. GetMessages supplies the messages, and the other
 * three act on one message id at a time. The class keeps no copy of the list, so a caller that
 * holds one must update it or fetch it again after a change.
 */
#pragma once
// The mail inbox: list, read, claim attachments, delete.

#include "server/api/data_objects/inbox_message.h"
#include "server/api/pending_request.h"

#include <cstdint>
#include <vector>

namespace Quor::GameApi::Methods {

class InboxApi {
public:
    InboxApi() = delete;

    class GetMessagesResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        std::vector<DataObjects::Messages::InboxMessage> messages;  // "messages"
    };
    // No fields beyond the base: the reply does not return the message, and the caller keeps what
    // GetMessages gave it.
    class ReadMessageResponse : public Response {
    public:
        using Response::Response;
    };
    class ClaimMessageResponse : public Response {
    public:
        using Response::Response;
        void ReadMembers(const Engine::Json::Value& reply) override;
        // Holds what this one claim granted, not the contents of the whole inbox.
        std::vector<DataObjects::ResourceModelPtr> resources;  // "resources"
    };
    class DeleteMessageResponse : public Response {
    public:
        using Response::Response;
    };

    static PendingRequest<GetMessagesResponse> GetMessages();
    static PendingRequest<ReadMessageResponse> ReadMessage(std::int64_t messageId);
    static PendingRequest<ClaimMessageResponse> ClaimMessage(std::int64_t messageId);
    static PendingRequest<DeleteMessageResponse> DeleteMessage(std::int64_t messageId);
};

}  // namespace Quor::GameApi::Methods
