#pragma once
// InboxState: the player's mail inbox as the menus see it. It owns the list
// of messages in the server's order and sends the inbox requests; messages
// are matched by id: when several share an id, a state change reaches all of
// them and a delete removes only the first. Its requests have no error
// handler of their own, so failures reach the default network-error popup.

#include "server/api/data_objects/inbox_message.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Engine {
class Component;
}
namespace Quor::GameApi {
class IRequestHandler;
}

namespace Quor {

class InboxState {
public:
    using InboxMessage = GameApi::DataObjects::Messages::InboxMessage;
    using MessageInteraction = GameApi::DataObjects::Messages::MessageInteraction;
    using Callback = std::function<void()>;

    // owner: the component whose lifetime bounds a late reply;
    // raiseUpdated: raises GameController's InboxUpdated.
    InboxState(Engine::Component& owner, Callback raiseUpdated);

    // The request queue; none when the build names no server.
    void Init(GameApi::IRequestHandler* queue);

    const std::vector<InboxMessage>& Mail() const { return mail; }
    // Replaces the list with the server's and raises the update; done runs
    // after that (the launch's inbox step waits for it).
    void FetchInboxData(Callback done);
    void FetchMail() { FetchInboxData({}); }
    // Raises the update at once; the reply marks the messages read.
    void ReadMailMessage(std::int64_t id);
    // Read goes through the server like ReadMailMessage; any other state is
    // set locally. Raises the update either way.
    void ChangeMailState(std::int64_t id, MessageInteraction newState);
    void SetLocalMailAsClaimed(std::int64_t id);
    // The reply removes the first message with that id; no update is raised.
    void DeleteMailMessage(std::int64_t id);

private:
    void ApplyInboxReply(std::vector<InboxMessage> messages);
    void SendRead(std::int64_t id, MessageInteraction newState);
    template <class Visitor>
    void ForEachMailWithId(std::int64_t id, Visitor visit);

    Engine::Component& owner;
    Callback raiseUpdated;
    GameApi::IRequestHandler* queue = nullptr;
    std::vector<InboxMessage> mail;
};

}  // namespace Quor
