/*
 * Builds the inbox requests and reads the replies. GetMessages needs no body; reading, claiming
 * and deleting each name one message by its id and differ in path.
 */
#include "server/api/methods/inbox_api.h"

#include "server/data/json_fields.h"

namespace Quor::GameApi::Methods {

void InboxApi::GetMessagesResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Engine::Json::Field(reply, "messages", messages);
}

void InboxApi::ClaimMessageResponse::ReadMembers(const Engine::Json::Value& reply) {
    Response::ReadMembers(reply);
    Engine::Json::Field(reply, "resources", resources);
}

namespace {
// The single place where the "message" key is written, so the three calls on one message cannot
// drift apart. The result is passed on as a temporary, which is why those callers need no
// std::move.
Parameters MessageBody(std::int64_t messageId) {
    Parameters body;
    body.Add("message", messageId);
    return body;
}
}  // namespace

PendingRequest<InboxApi::GetMessagesResponse> InboxApi::GetMessages() {
    return PendingRequest<GetMessagesResponse>(Request("game/inbox/get-messages"));
}

PendingRequest<InboxApi::ReadMessageResponse> InboxApi::ReadMessage(std::int64_t messageId) {
    return PendingRequest<ReadMessageResponse>(Request("game/inbox/read", MessageBody(messageId)));
}

PendingRequest<InboxApi::ClaimMessageResponse> InboxApi::ClaimMessage(std::int64_t messageId) {
    // Claiming is a request of its own, and nothing here marks the message as read or deletes it.
    return PendingRequest<ClaimMessageResponse>(Request("game/inbox/claim", MessageBody(messageId)));
}

PendingRequest<InboxApi::DeleteMessageResponse> InboxApi::DeleteMessage(std::int64_t messageId) {
    return PendingRequest<DeleteMessageResponse>(Request("game/inbox/delete", MessageBody(messageId)));
}

}  // namespace Quor::GameApi::Methods
