/*
 * Keeps a local copy of the player's mail and changes it as replies to its requests come in. Each
 * reply handler goes through a PartRef and does nothing when that yields null, so a late reply
 * cannot touch an inbox that is gone. A fetch swaps the whole list, while the other operations
 * look messages up by id. Init has to supply a queue first, or requests are logged and dropped.
 */
#include "launch/inbox_state.h"

#include "engine/log/log.h"
#include "launch/component_part.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/inbox_api.h"

#include <algorithm>
#include <utility>

namespace Quor {

using GameApi::Methods::InboxApi;

InboxState::InboxState(Engine::Component& owner, Callback raiseUpdated)
    : owner(owner), raiseUpdated(std::move(raiseUpdated)) {}

// Borrows the queue without owning it, so it must stay alive for as long as requests are sent from
// here.
void InboxState::Init(GameApi::IRequestHandler* requestQueue) { queue = requestQueue; }

// Does not stop at the first match: with ids 7, 9, 7 the visitor runs twice for 7. It must not add
// or remove messages, which would invalidate the loop.
template <class Visitor>
void InboxState::ForEachMailWithId(std::int64_t id, Visitor visit) {
    for (auto& message : mail)
        if (message.id == id) visit(message);
}

void InboxState::ApplyInboxReply(std::vector<InboxMessage> messages) {
    // The server's states win over local marks such as a local claim.
    mail = std::move(messages);
    // Raised after the swap, so a listener that calls Mail() sees the new list.
    raiseUpdated();
}

void InboxState::FetchInboxData(Callback done) {
    if (!queue) {
        Engine::Log::Error("Cannot fetch the inbox without a request handler");
        return;
    }
    PartRef<InboxState> self(owner, *this);
    InboxApi::GetMessages()
        .SetCallback([self, done = std::move(done)](const InboxApi::GetMessagesResponse& reply) {
            InboxState* inbox = self.Get();
            if (!inbox) return;
            std::vector<InboxMessage> messages;
            messages.reserve(reply.messages.size());
            for (const auto& message : reply.messages) messages.push_back(message.Clone());
            inbox->ApplyInboxReply(std::move(messages));
            if (done) done();
        })
        .Send(*queue);
}

void InboxState::SendRead(std::int64_t id, MessageInteraction newState) {
    if (!queue) {
        Engine::Log::Error("Cannot mark mail {0} read without a request handler", id);
        return;
    }
    PartRef<InboxState> self(owner, *this);
    // The id is looked up when the reply arrives, because a fetch may have replaced the list
    // meanwhile; an id no longer present changes nothing.
    InboxApi::ReadMessage(id)
        .SetCallback([self, id, newState](const InboxApi::ReadMessageResponse&) {
            if (InboxState* inbox = self.Get())
                inbox->ForEachMailWithId(id, [newState](InboxMessage& m) { m.interactionState = newState; });
        })
        .Send(*queue);
}

void InboxState::ReadMailMessage(std::int64_t id) {
    SendRead(id, MessageInteraction::Read);
    // The screens hear of it at once, before any reply.
    raiseUpdated();
}

void InboxState::ChangeMailState(std::int64_t id, MessageInteraction newState) {
    if (newState == MessageInteraction::Read) SendRead(id, newState);
    else ForEachMailWithId(id, [newState](InboxMessage& m) { m.interactionState = newState; });
    raiseUpdated();
}

void InboxState::SetLocalMailAsClaimed(std::int64_t id) {
    ForEachMailWithId(id, [](InboxMessage& m) { m.interactionState = MessageInteraction::Claimed; });
    raiseUpdated();
}

void InboxState::DeleteMailMessage(std::int64_t id) {
    if (!queue) {
        Engine::Log::Error("Cannot delete mail {0} without a request handler", id);
        return;
    }
    PartRef<InboxState> self(owner, *this);
    InboxApi::DeleteMessage(id)
        .SetCallback([self, id](const InboxApi::DeleteMessageResponse&) {
            InboxState* inbox = self.Get();
            if (!inbox) return;
            auto& mail = inbox->mail;
            const auto first = std::find_if(mail.begin(), mail.end(), [id](const InboxMessage& m) { return m.id == id; });
            // With ids 7, 9, 7, deleting 7 leaves 9, 7. The check matters because erasing end() is
            // undefined.
            if (first != mail.end()) mail.erase(first);
        })
        .Send(*queue);
}

}  // namespace Quor
