// Reading, claiming and deleting inbox messages. A message that is not the
// caller's, or no longer exists, is refused alike (2310).

#include "devserver/handlers/handlers.h"

#include "devserver/api_error.h"
#include "devserver/player_record.h"
#include "devserver/server_state.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer::Handlers {

namespace {

// Works as the gate for the three handlers below. It returns a copy, so the state they test does
// not shift when they later call SetState or MarkDeleted.
StoredMessage OwnedMessage(RequestContext& context) {
    const std::int64_t id = context.Body().Int64("message");
    std::optional<StoredMessage> message = context.state.inbox.Find(id);
    // The empty check must come first, since the other two tests dereference the optional.
    if (!message || message->deleted || message->userId != context.UserId())
        throw ApiError(ResultCode::ResourceNotOwned, "Message not found");
    return *message;
}

nlohmann::json Attachments(const StoredMessage& message) {
    if (message.resources.empty()) return nlohmann::json::array();
    // Parsing runs with exceptions off: malformed text yields a discarded value, which is no
    // array, so the message counts as having no attachments.
    auto resources = nlohmann::json::parse(message.resources, nullptr, false);
    return resources.is_array() ? resources : nlohmann::json::array();
}

// A claimed message still carries its resources, so the state must be tested as well as the
// attachments.
bool HoldsUnclaimedRewards(const StoredMessage& message) {
    return !Attachments(message).empty() &&
           (message.state == MessageState::Unread || message.state == MessageState::Read);
}

}  // namespace

void ReadInboxMessage(RequestContext& context) {
    const StoredMessage message = OwnedMessage(context);
    // Only Unread moves to Read. Setting Read on a claimed message would make its rewards
    // claimable again.
    if (message.state == MessageState::Unread) context.state.inbox.SetState(message.id, MessageState::Read);
}

void ClaimInboxMessage(RequestContext& context) {
    ServerState& state = context.state;
    const StoredMessage message = OwnedMessage(context);
    // A message expires at its exact second: with expires 500, a claim at 499 passes and one at
    // 500 is refused.
    if (message.expires <= context.now) throw ApiError(ResultCode::Expired, "The message has expired");
    if (!HoldsUnclaimedRewards(message))
        throw ApiError(ResultCode::StateError, "The message holds no rewards to claim");

    PlayerRecord player = state.players.Load(context.UserId());
    nlohmann::json granted = player.Grant(state.catalogue, Attachments(message), context.now);
    // The player is saved before the message is marked, so a save that throws leaves the rewards
    // claimable.
    state.players.Save(context.UserId(), player);
    state.inbox.SetState(message.id, MessageState::Claimed);
    context.reply["resources"] = std::move(granted);
}

void DeleteInboxMessage(RequestContext& context) {
    const StoredMessage message = OwnedMessage(context);
    if (HoldsUnclaimedRewards(message))
        throw ApiError(ResultCode::StateError, "Claim the message's rewards before deleting it");
    context.state.inbox.MarkDeleted(message.id);
}

}  // namespace Quor::DevServer::Handlers
