// The mail inbox.

#include "devserver/handlers/handlers.h"

#include "devserver/server_state.h"

#include <nlohmann/json.hpp>

namespace Quor::DevServer::Handlers {

// Visibility is judged at the request's own time, so one reply never mixes messages from two
// moments.
void GetInboxMessages(RequestContext& context) {
    context.reply["messages"] = context.state.inbox.ListVisible(context.UserId(), context.now);
}

}  // namespace Quor::DevServer::Handlers
