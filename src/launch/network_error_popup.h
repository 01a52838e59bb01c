#pragma once
// NetworkErrorPopup: the game-wide default error handler of the request
// queue. A failed request whose own handler is missing or answers Unhandled
// shows one warning popup whose button relaunches; while it is up (until the
// relaunch clears it), further failures show nothing more.

#include "server/api/api_callbacks.h"

#include <functional>

namespace Quor::GameApi {
class Request;
class Response;
}

namespace Quor {

class NetworkErrorPopup {
public:
    // relaunch: the popup button's action.
    explicit NetworkErrorPopup(std::function<void()> relaunch);

    // Shows the popup unless one is up; always Handled.
    GameApi::ErrorHandlerResult Show(const GameApi::Request& request, const GameApi::Response& reply);
    bool IsShowing() const { return isShowing; }
    // The relaunch takes the popup down.
    void Clear() { isShowing = false; }

private:
    std::function<void()> relaunch;
    bool isShowing = false;
};

}  // namespace Quor
