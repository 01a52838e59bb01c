/*
 * Turns a callback-style request into a coroutine wait: Step polls a heap flag that the reply
 * clears, so the flag outlives the coroutine frame.
 */
#include "launch/launch_step.h"

#include <memory>
#include <utility>

namespace Quor::Launch {

Engine::Routine Step(Send send, Condition holdWhile) {
    auto waiting = std::make_shared<bool>(true);
    send([waiting] { *waiting = false; });
    Engine::While pending{[waiting, holdWhile = std::move(holdWhile)] { return *waiting || (holdWhile && holdWhile()); }};
    co_await pending;
}

Engine::Routine Halt() {
    Engine::Until never{[] { return false; }};
    co_await never;
}

}  // namespace Quor::Launch
