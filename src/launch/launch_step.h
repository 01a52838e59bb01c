#pragma once
// One step of the launch that waits for the server: it sends its request and
// resumes once the reply's callback has run done. A failed request never
// runs done, so the launch goes no further than the failed step; the
// request's own error handler decides what follows (a restart of the launch
// or a popup). The wait is shared with done, so a reply arriving after the
// step was abandoned, or a second run of done, touches nothing.

#include "engine/routine/routine.h"

#include <functional>

namespace Quor::Launch {

using Done = std::function<void()>;
using Send = std::function<void(Done done)>;
using Condition = std::function<bool()>;

// Runs send at once, then resumes on the first frame that sees done run and
// holdWhile (when given) no longer holding.
Engine::Routine Step(Send send, Condition holdWhile = {});

// Never resumes: the launch stops here until it is stopped or restarted.
Engine::Routine Halt();

}  // namespace Quor::Launch
