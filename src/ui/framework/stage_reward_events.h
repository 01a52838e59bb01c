#pragma once
// The stage-reward popup's notifications, raised by the popup when a reward
// is claimed and when it closes; the chapter unlock model and the hub follow
// them. Raising with no listener does nothing.

#include "engine/event/multicast_event.h"

namespace Quor::UI {

struct StageRewards {
    // (chapter id, stage) of the reward the server granted.
    static inline Engine::MulticastEvent<int, int> StageRewardClaimed;
    static inline Engine::MulticastEvent<> StageRewardScreenClosed;
};

}  // namespace Quor::UI
