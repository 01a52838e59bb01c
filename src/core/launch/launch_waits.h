#pragma once
// Waits of the launch steps: a step raises a shared flag, sends its request
// and waits while the flag is set; the reply's callback clears it. The flag
// is shared so that a callback arriving after an abandoned step touches
// nothing of it.

#include "engine/routine/routine.h"

#include <memory>

namespace Quor::Launch {

using Flag = std::shared_ptr<bool>;

inline Flag RaisedFlag() { return std::make_shared<bool>(true); }

// Resumes on the first frame that sees the flag cleared.
inline Engine::Routine WhileRaised(Flag flag) {
    Engine::While raised{[flag] { return *flag; }};
    co_await raised;
}

}  // namespace Quor::Launch
