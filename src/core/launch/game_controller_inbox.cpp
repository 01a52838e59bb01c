// GameController: the player's mail inbox. Messages are matched by id; when
// several share an id, a state change reaches all of them and a delete
// removes only the first.

#include "core/launch/game_controller.h"

#include "engine/log/log.h"
#include "server/api/i_request_handler.h"
#include "server/api/methods/inbox_api.h"

#include <algorithm>

namespace Quor {

using GameApi::Methods::InboxApi;

// Visits matches in list order: with ids 4, 9, 4, a call for 4 reaches the first and third
// message, and an unknown id reaches none. The visitor may change a message but must not add to or
// remove from the list, which would invalidate the loop's iterators. As a template defined in a
// .cpp file, it serves callers in this file.
template <class Visitor>
void GameController::ForEachMailWithId(std::int64_t id, Visitor visit) {
    for (auto& message : mail)
        if (message.id == id) visit(message);
}

// Replaces the whole list and does not merge. If the list holds 5 and 7 and the reply 7 and 9,
// then 5 disappears, 9 is new and 7 takes the server's state.
void GameController::ApplyInboxReply(std::vector<InboxMessage> messages) {
    // The server's states win over local marks such as a local claim.
    mail = std::move(messages);
    InboxUpdated.Raise();
}

void GameController::FetchMail() { FetchInboxData({}); }

// Without a request handler the error is logged and done is not called, so a caller must not wait
// on it unconditionally.
void GameController::FetchInboxData(Callback done) {
    GameApi::IRequestHandler* handler = RequestHandler();
    if (!handler) {
        Engine::Log::Error("Cannot fetch the inbox without a request handler");
        return;
    }
    // The reply may arrive after the controller is gone, so the callback holds a Ref and checks it
    // before use.
    Engine::Ref<GameController> self(this);
    InboxApi::GetMessages()
        .SetCallback([self, done = std::move(done)](const InboxApi::GetMessagesResponse& reply) {
            GameController* controller = self.Get();
            if (!controller) return;
            std::vector<InboxMessage> messages;
            messages.reserve(reply.messages.size());
            // The reply is const and cannot be moved from, so each message is cloned into a list
            // of our own.
            for (const auto& message : reply.messages) messages.push_back(message.Clone());
            controller->ApplyInboxReply(std::move(messages));
            // Runs after the new list is in place and InboxUpdated has been raised, so done sees
            // the fresh mail.
            if (done) done();
        })
        .Send(*handler);
}

void GameController::ReadMailMessage(std::int64_t id) {
    if (GameApi::IRequestHandler* handler = RequestHandler()) {
        Engine::Ref<GameController> self(this);
        InboxApi::ReadMessage(id)
            .SetCallback([self, id](const InboxApi::ReadMessageResponse&) {
                if (GameController* controller = self.Get())
                    controller->ForEachMailWithId(id, [](InboxMessage& m) { m.interactionState = MessageInteraction::Read; });
            })
            .Send(*handler);
    } else {
        Engine::Log::Error("Cannot mark mail {0} read without a request handler", id);
    }
    // The screens hear of it at once, before any reply.
    InboxUpdated.Raise();
}

// Two paths: Read is sent to the server and set locally only in the reply's callback, while any
// other state, such as Claimed, is set at once and sent nowhere.
void GameController::ChangeMailState(std::int64_t id, MessageInteraction newState) {
    if (newState == MessageInteraction::Read) {
        if (GameApi::IRequestHandler* handler = RequestHandler()) {
            Engine::Ref<GameController> self(this);
            InboxApi::ReadMessage(id)
                .SetCallback([self, id, newState](const InboxApi::ReadMessageResponse&) {
                    if (GameController* controller = self.Get())
                        controller->ForEachMailWithId(id, [newState](InboxMessage& m) { m.interactionState = newState; });
                })
                .Send(*handler);
        } else {
            Engine::Log::Error("Cannot mark mail {0} read without a request handler", id);
        }
    } else {
        ForEachMailWithId(id, [newState](InboxMessage& m) { m.interactionState = newState; });
    }
    InboxUpdated.Raise();
}

// A purely local mark with no request behind it; it lasts until the next fetched list replaces it.
void GameController::SetLocalMailAsClaimed(std::int64_t id) {
    ForEachMailWithId(id, [](InboxMessage& m) { m.interactionState = MessageInteraction::Claimed; });
    InboxUpdated.Raise();
}

// The message stays in the list until the reply's callback runs; without a handler nothing is
// removed.
void GameController::DeleteMailMessage(std::int64_t id) {
    GameApi::IRequestHandler* handler = RequestHandler();
    if (!handler) {
        Engine::Log::Error("Cannot delete mail {0} without a request handler", id);
        return;
    }
    Engine::Ref<GameController> self(this);
    InboxApi::DeleteMessage(id)
        .SetCallback([self, id](const InboxApi::DeleteMessageResponse&) {
            GameController* controller = self.Get();
            if (!controller) return;
            auto& mail = controller->mail;
            // Looked up again when the reply comes, because a fetch may have replaced the list
            // since the request was sent. If the message is already gone, nothing is erased.
            const auto first = std::find_if(mail.begin(), mail.end(), [id](const InboxMessage& m) { return m.id == id; });
            if (first != mail.end()) mail.erase(first);
        })
        .Send(*handler);
}

}  // namespace Quor
